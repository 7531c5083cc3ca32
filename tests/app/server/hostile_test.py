"""Requests meant to harm vemra-server: each is answered correctly and the service keeps serving."""
import concurrent.futures
import json
import socket
import time
import unittest

from server_support import Server

CODE400 = "kVOR400-P-XXXX-XP-XXXXX-22-XXXX"
CODE600 = "kVOR600-W-002-02-15XXXXXXXXX-X-22"


def raw(port, data, timeout=10):
    """What the server sends back to raw bytes, up to its closing the connection."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as connection:
        connection.sendall(data)
        answer = b""
        try:
            while chunk := connection.recv(65536):
                answer += chunk
        except (ConnectionResetError, socket.timeout):
            pass
        return answer


class HostileTest(unittest.TestCase):
    def setUp(self):
        self.server = None

    def tearDown(self):
        if self.server:
            self.server.stop()

    def start(self, *options):
        self.server = Server(*options)
        return self.server

    def assertServing(self):
        status, _, body = self.server.api("validate", {"code": CODE400})
        self.assertEqual((status, json.loads(body)["valid"]), (200, True))

    def test_bodies_over_the_limit_and_malformed_requests(self):
        server = self.start("--max-body", "64")
        big = json.dumps({"code": "x" * 100_000}).encode()
        status, headers, body = server.request("POST", "/api/v1/validate", big, {"Content-Type": "application/json"})
        self.assertEqual(status, 413)
        self.assertIn("larger than 65536 bytes", json.loads(body)["error"])
        # A body sent in chunks is held to the same limit.
        answer = raw(server.port, b"POST /api/v1/validate HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                     + b"".join(b"%x\r\n%s\r\n" % (10000, b"y" * 10000) for _ in range(10)) + b"0\r\n\r\n")
        self.assertRegex(answer, rb"^HTTP/1\.1 (413|400) ")
        for request in (b"GARBAGE\r\n\r\n",
                        b"GET / HTTP/1.1\r\nHost: x\r\n" + b"X-Long: " + b"a" * 20000 + b"\r\n\r\n",
                        b"POST /api/v1/validate HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n",
                        b"\x00\x01\x02\xff\xfe\r\n\r\n"):
            with self.subTest(request=request[:30]):
                answer = raw(server.port, request)
                self.assertTrue(answer == b"" or answer.startswith(b"HTTP/1.1 4"), answer[:100])
        for body in (b"\xff\xfe{\"code\"", json.dumps({"code": CODE400, "steps": [["deep"] * 3]}).encode(),
                     b"[" * 100000, b'{"code": "' + b"\\u0000" * 1000 + b'"}'):
            with self.subTest(body=body[:30]):
                status, _, answer = server.request("POST", "/api/v1/edit", body, {"Content-Type": "application/json"})
                self.assertIn(status, (400, 413))
                self.assertIn("error", json.loads(answer))
        self.assertServing()

    def test_slow_clients_do_not_stop_the_service(self):
        server = self.start("--client-timeout", "2")
        slow = []
        for _ in range(4):
            connection = socket.create_connection(("127.0.0.1", server.port), timeout=10)
            connection.sendall(b"POST /api/v1/validate HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"co")
            slow.append(connection)
        self.assertServing()
        time.sleep(3)
        for connection in slow:
            with self.subTest("dropped"):
                try:
                    data = connection.recv(1000)
                except ConnectionResetError:
                    data = b""
                # Dropped without an answer, or told the request was incomplete.
                self.assertTrue(data == b"" or data.startswith(b"HTTP/1.1 4"), data)
            connection.close()
        self.assertServing()

    def test_static_files_only_from_the_program_folder(self):
        server = self.start()
        status, headers, body = server.request("GET", "/")
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/html"))
        self.assertIn(b"app.js", body)
        for path in ("/../../../../etc/passwd", "/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/passwd", "/..%2f..%2f..%2f..%2fetc%2fpasswd",
                     "/web/../../vemra-cli", "/../vemra-server", "/%2e%2e%2fvemra-server", "//etc/passwd",
                     "/index.html/../../CMakeFiles", "/....//....//etc/passwd", "/.%00./etc/passwd"):
            with self.subTest(path):
                answer = raw(server.port, b"GET " + path.encode() + b" HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                self.assertRegex(answer, rb"^HTTP/1\.1 40[04] ")
                self.assertNotIn(b"root:", answer)
                self.assertNotIn(b"\x7fELF", answer)
        self.assertServing()

    def test_a_flood_past_the_queue_is_told_to_come_back(self):
        server = self.start("--workers", "1", "--queue", "2")
        request = {"code": CODE600, "format": "png", "size": 2000}

        def export(_):
            status, headers, body = server.api("export", request)
            return status, headers.get("Retry-After"), body[:4]

        with concurrent.futures.ThreadPoolExecutor(12) as pool:
            answers = list(pool.map(export, range(12)))
        statuses = [status for status, _, _ in answers]
        self.assertEqual(set(statuses) - {200, 503}, set(), statuses)
        self.assertIn(503, statuses)
        self.assertGreaterEqual(statuses.count(200), 3)
        for status, retry, start in answers:
            if status == 503:
                self.assertEqual(retry, "1")
            else:
                self.assertEqual(start, b"\x89PNG")
        self.assertServing()

    def test_a_request_over_its_time_is_stopped_alone(self):
        server = self.start("--workers", "1", "--timeout", "1", "--memory", "4096")
        # The largest JPEG of the rack takes four seconds of a quiet machine: surely past the one allowed.
        began = time.monotonic()
        status, _, body = server.api("export", {"code": CODE600, "format": "jpg", "size": 20000})
        self.assertEqual((status, json.loads(body)), (504, {"error": "the request took longer than 1 s and was stopped"}))
        self.assertLess(time.monotonic() - began, 5)
        # The worker put in place of the stopped one answers the next request.
        self.assertServing()
        status, headers, body = server.request("GET", "/healthz")
        self.assertEqual((status, json.loads(body)["busy"]), (200, 0))

    def test_a_request_over_its_time_or_memory_is_stopped_alone(self):
        server = self.start("--workers", "1", "--timeout", "1", "--memory", "1024")
        status, _, body = server.api("export", {"code": CODE600, "format": "png", "size": 20000})
        self.assertIn(status, (400, 500, 504), body[:200])
        self.assertIn("error", json.loads(body))
        self.assertServing()


if __name__ == "__main__":
    unittest.main(verbosity=2)
