"""vemra-server's JSON API: one table of cases answered by the API and by vemra-cli --json alike,
and every error the API itself adds."""
import json
import os
import tempfile
import unittest

from server_support import Server, cli_error, run_cli

CODE400 = "kVOR400-P-XXXX-XP-XXXXX-22-XXXX"
CODE600 = "kVOR600-W-002-02-15XXXXXXXXX-X-22"
CODE300 = "kVOR300-D51-110"
CODE200 = "kVOR200-A5X-A-2"
STEPS400 = ["3=module.IO.A", "value.Usn.30=2", "X3.text.IO.A.IN.1.1=Pompa 1", "6=module.IO.K", "undo"]

# name, command, arguments of the request (a "document" names one of DOCUMENTS), and the status
# expected where the tool fails (exit 2).
CASES = [
    ("validate valid", "validate", {"code": CODE400}, None),
    ("validate invalid", "validate", {"code": "kVOR400-Q-XXXX-XP-XXXXX-22-XXXX"}, None),
    ("validate english", "validate", {"code": "kVOR400-Q-XXXX-XP-XXXXX-22-XXXX", "lang": "en"}, None),
    ("validate other family", "validate", {"code": CODE200}, None),
    ("reconstruct", "reconstruct", {"code": "kVOR400 S XXAB YP A55XX 2X 4"}, None),
    ("reconstruct hopeless", "reconstruct", {"code": "abc"}, None),
    ("values", "values", {"code": CODE400, "field": "value.Upn.25"}, None),
    ("values english", "values", {"code": CODE400, "field": "value.Upn.25", "lang": "en"}, None),
    ("values no field", "values", {"code": CODE400, "field": "value.Nothing.8"}, None),
    ("values outside code", "values", {"code": CODE400, "field": "value.Upn.99"}, 400),
    ("values invalid code", "values", {"code": "kVOR400-Q", "field": "value.Upn.25"}, 400),
    ("hint", "hint", {"code": CODE400, "id": "X4.module.IO.12"}, None),
    ("hint english", "hint", {"code": CODE400, "id": "X4.module.IO.12", "lang": "en"}, None),
    ("modules", "modules", {"code": CODE400, "slot": "X3"}, None),
    ("modules rack", "modules", {"code": CODE600, "slot": "301"}, None),
    ("modules no slot", "modules", {"code": CODE400, "slot": "X99"}, 400),
    ("edit code", "edit", {"code": CODE400}, None),
    ("edit steps", "edit", {"code": CODE400, "steps": STEPS400}, None),
    ("edit steps english", "edit", {"code": CODE400, "steps": STEPS400, "lang": "en"}, None),
    ("edit redo", "edit", {"code": CODE400, "steps": STEPS400 + ["redo", "undo", "undo"]}, None),
    ("edit rack", "edit", {"code": CODE600, "style": 1, "steps": ["301=module.IO.QBI-40", "addr:301=3"]}, None),
    ("edit rack style", "edit", {"code": CODE600, "style": 1}, None),
    ("edit other family", "edit", {"code": CODE300, "steps": ["undo"]}, None),
    ("edit other family refused", "edit", {"code": CODE300, "steps": ["value.Upn.9=2"]}, 422),
    ("edit refused move", "edit", {"code": CODE400, "steps": ["move:7:3"]}, 422),
    ("edit refused address", "edit", {"code": CODE600, "style": 1, "steps": ["301=module.IO.QBI-40", "addr:301=16"]}, 422),
    ("edit refused module", "edit", {"code": CODE600, "steps": ["301=module.IO.QBI-40"]}, 422),
    ("edit refused text", "edit", {"code": CODE400, "steps": ["3=module.IO.A", "X3.text.IO.A.XN.1.const=HACK"]}, 422),
    ("edit unknown step", "edit", {"code": CODE400, "steps": ["nonsense"]}, 400),
    ("edit title and comment", "edit",
     {"code": CODE400, "steps": ["title:Rozdzielnia R7", "comment:Pole 3\nzasilanie", "title:R8", "undo"]}, None),
    ("edit bad style", "edit", {"code": CODE600, "style": 7}, 400),
    ("edit document", "edit", {"document": "drawing400", "steps": ["undo", "4=module.IO.K"]}, None),
    ("edit rack document", "edit", {"document": "rack600"}, None),
    ("edit no drawing", "edit", {"document": "empty"}, 400),
    ("edit broken xml", "edit", {"document": "broken"}, 400),
    ("describe", "describe", {"code": CODE400}, None),
    ("describe english", "describe", {"code": CODE400, "lang": "en"}, None),
    ("describe document", "describe", {"document": "rack600"}, None),
    ("describe steps", "describe", {"code": CODE400, "steps": STEPS400}, None),
    ("describe invalid", "describe", {"code": "kVOR400-Q-XXXX-XP-XXXXX-22-XXXX"}, 400),
]


def cli_arguments(command, arguments):
    """The vemra-cli call of a case: the list of runs, the last one answering."""
    language = ["--lang", arguments["lang"]] if "lang" in arguments else []
    source = [arguments["code"]] if "code" in arguments else ["--doc", "document.xml"]
    style = ["--style", str(arguments["style"])] if "style" in arguments else []
    steps = arguments.get("steps", [])
    if command in ("validate", "reconstruct"):
        return [[command, arguments["code"], "--json", *language]]
    if command == "values":
        return [[command, arguments["code"], arguments["field"], "--json", *language]]
    if command == "hint":
        return [[command, arguments["code"], arguments["id"], "--json", *language]]
    if command == "modules":
        return [[command, arguments["code"], arguments["slot"], "--json", *language]]
    if command == "edit":
        return [["edit", *source, *steps, *style, "--json", *language]]
    if steps:  # describe after the steps: the drawing they make, saved
        return [["edit", *source, *steps, *style, "--save", "edited.xml", *language],
                [command, "--doc", "edited.xml", "--json", *language]]
    return [[command, *source, *style, "--json", *language]]


class ApiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server("--workers", "2")
        cls.folder = tempfile.TemporaryDirectory()
        cls.documents = {}
        cls.texts = {}

        def document(name, text):
            # Each document in a folder of its own under the name the service gives it, so that
            # the tool's messages name it alike.
            os.mkdir(os.path.join(cls.folder.name, name))
            cls.documents[name] = os.path.join(name, "document.xml")
            cls.texts[name] = text
            with open(os.path.join(cls.folder.name, cls.documents[name]), "w", encoding="utf-8") as out:
                out.write(text)

        for name, args in (("drawing400", ["edit", CODE400, *STEPS400[:4], "--save"]),
                           ("rack600", ["edit", CODE600, "--style", "1", "301=module.IO.QBI-40", "addr:301=3", "--save"])):
            exit_code, _, err = run_cli([*args, os.path.join(cls.folder.name, "made.xml")])
            assert exit_code in (0, 1), err
            with open(os.path.join(cls.folder.name, "made.xml"), encoding="utf-8") as made:
                document(name, made.read())
        document("empty", '<?xml version="1.0" encoding="UTF-8"?>\n<Kolvex/>\n')
        document("broken", "<Kolvex><Profile>")

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.folder.cleanup()

    def api(self, command, arguments, headers=None):
        body = dict(arguments)
        if "document" in body:
            body["document"] = self.texts[body["document"]]
        return self.server.api(command, body, headers)

    def test_api_answers_as_the_tool(self):
        for name, command, arguments, failing_status in CASES:
            with self.subTest(name):
                status, headers, body = self.api(command, arguments)
                folder = os.path.join(self.folder.name, arguments.get("document", ""))
                for args in cli_arguments(command, arguments):
                    exit_code, out, err = run_cli(args, cwd=folder)
                if failing_status:
                    self.assertEqual(exit_code, 2, err)
                    self.assertEqual(status, failing_status, body)
                    self.assertEqual(json.loads(body), {"error": cli_error(err)})
                    continue
                self.assertIn(exit_code, (0, 1), err)
                self.assertEqual(status, 200, body)
                self.assertTrue(headers["Content-Type"].startswith("application/json"))
                answer = json.loads(body)
                if command == "edit":
                    for drawing in ("plate_svg", "symbol_svg"):
                        self.assertRegex(answer.pop(drawing), r"^<\?xml[^>]*>\s*<svg\b")
                self.assertEqual(answer, json.loads(out))

    def test_plate_of_edit_shows_the_typed_text(self):
        status, _, body = self.api("edit", {"code": CODE400, "steps": ["3=module.IO.A", "X3.text.IO.A.IN.1.1=Pompa <1>"]})
        self.assertEqual(status, 200)
        plate = json.loads(body)["plate_svg"]
        self.assertIn("Pompa &lt;1&gt;", plate)

    def test_accept_language_chooses_when_the_request_does_not(self):
        arguments = {"code": CODE400, "id": "X4.module.IO.12"}
        for header, expected in (("en-GB,en;q=0.9", "IO module configuration"), ("de, pl;q=0.5", "Konfiguracja modułu IO"),
                                 ("fr", "Konfiguracja modułu IO"), ("", "Konfiguracja modułu IO")):
            with self.subTest(header):
                status, _, body = self.api("hint", arguments, {"Accept-Language": header})
                self.assertEqual((status, json.loads(body)["prompt"]), (200, expected))
        status, _, body = self.api("hint", dict(arguments, lang="pl"), {"Accept-Language": "en"})
        self.assertEqual(json.loads(body)["prompt"], "Konfiguracja modułu IO")

    def test_requests_the_api_refuses(self):
        cases = [
            # path, body, status, part of the message
            ("/api/v1/validate", b"{\"code\": ", 400, "not JSON"),
            ("/api/v1/validate", b"[1, 2]", 400, "not a JSON object"),
            ("/api/v1/validate", b"", 400, "not JSON"),
            ("/api/v1/validate", b"{}", 400, "validate needs \"code\""),
            ("/api/v1/validate", b"{\"code\": 5}", 400, "\"code\" must be a text"),
            ("/api/v1/validate", b"{\"code\": \"x\", \"out\": \"/etc/passwd\"}", 400, "validate takes no \"out\""),
            ("/api/v1/edit", b"{\"code\": \"" + CODE400.encode() + b"\", \"steps\": \"undo\"}", 400, "list of texts"),
            ("/api/v1/edit", b"{\"code\": \"" + CODE400.encode() + b"\", \"steps\": [1]}", 400, "list of texts"),
            ("/api/v1/edit", b"{\"code\": \"" + CODE400.encode() + b"\", \"document\": \"<x/>\"}", 400, "either \"code\" or \"document\""),
            ("/api/v1/edit", b"{\"code\": \"" + CODE400.encode() + b"\", \"steps\": [\"names:/etc/passwd\"]}", 400, "czyta plik"),
            ("/api/v1/edit", b"{\"code\": \"" + CODE400.encode() + b"\", \"steps\": [\"--save\", \"/tmp/x.xml\"]}", 400, "krok '--save'"),
            ("/api/v1/validate", b"{\"code\": \"x\", \"lang\": \"de\"}", 400, "\"lang\" takes"),
            ("/api/v1/save", b"{\"code\": \"x\"}", 404, "unknown command 'save'"),
            ("/api/v1/render", b"{\"code\": \"x\"}", 404, "unknown command 'render'"),
            ("/api/v1/export", b"{\"code\": \"" + CODE400.encode() + b"\"}", 400, "export needs \"format\""),
            ("/api/v1/export", b"{\"code\": \"" + CODE400.encode() + b"\", \"format\": \"exe\"}", 400, "\"format\" is one of"),
            ("/api/v1/export", b"{\"code\": \"" + CODE400.encode() + b"\", \"format\": \"png\", \"size\": 0}", 400, "size przyjmuje liczbę całkowitą"),
            ("/api/v1/export", b"{\"code\": \"" + CODE400.encode() + b"\", \"format\": \"png\", \"size\": 99999}", 400, "size przyjmuje liczbę całkowitą"),
        ]
        for path, body, status, message in cases:
            with self.subTest(path=path, body=body):
                got, headers, answer = self.server.request("POST", path, body, {"Content-Type": "application/json"})
                self.assertEqual(got, status, answer)
                self.assertTrue(headers["Content-Type"].startswith("application/json"))
                self.assertIn(message, json.loads(answer)["error"])

    def test_a_document_message_names_no_folder_of_the_server(self):
        status, _, body = self.api("edit", {"document": "empty"})
        self.assertEqual(status, 400)
        error = json.loads(body)["error"]
        self.assertIn("document.xml", error)
        self.assertNotIn(tempfile.gettempdir(), error)

    def test_families_start_from_codes_the_tool_takes(self):
        status, _, body = self.server.api("families", {})
        self.assertEqual(status, 200)
        families = json.loads(body)["families"]
        self.assertEqual([entry["family"] for entry in families], ["kVOR100", "kVOR200", "kVOR300", "kVOR400", "kVOR600"])
        for entry in families:
            with self.subTest(entry["family"]):
                self.assertTrue(entry["code"].startswith(entry["family"]))
                self.assertEqual(run_cli(["validate", entry["code"]])[0], 0)
        status, _, body = self.server.api("families", {"code": CODE400})
        self.assertEqual((status, json.loads(body)["error"]), (400, "families takes no \"code\"; it takes \"lang\""))

    def test_health(self):
        status, headers, body = self.server.request("GET", "/healthz")
        self.assertEqual(status, 200)
        health = json.loads(body)
        self.assertEqual((health["status"], health["workers"]), ("ok", 2))

    def test_every_request_is_logged(self):
        self.server.request("GET", "/healthz?probe=log")
        self.server.api("validate", {"code": CODE400})
        import time
        time.sleep(0.3)
        log = "".join(self.server.log)
        self.assertRegex(log, r"127\.0\.0\.1 GET /healthz 200 \d+ [\d.]+ ms")
        self.assertRegex(log, r"127\.0\.0\.1 POST /api/v1/validate 200 \d+ [\d.]+ ms")


if __name__ == "__main__":
    unittest.main(verbosity=2)
