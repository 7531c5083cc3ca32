"""The electrical CAD element read back: for a plate of every family, the element has one
terminal per row of the terminal list, named as the list names it, within the element's size;
where QElectroTech is installed, it opens the element under a virtual display: its element editor
is the one window shown, titled with the element's name (no error dialog), and a screenshot of it
is left in the work folder.

Usage: elmt_check.py VEMRA-CLI WORK-FOLDER
"""

import csv
import io
import os
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

import matplotlib.image

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
WORK = Path(sys.argv[2] if len(sys.argv) > 2 else ".")
PLATES = {
    "kVOR100": "kVOR100-S-I5-220",
    "kVOR200": "kVOR200-A5X-A-2",
    "kVOR300": "kVOR300-C51-220",
    "kVOR400": "kVOR400-S-XKAT-YF-B1577-24-2122",
    "kVOR600": "kVOR600-W-002-02-15XXXXXXXXX-X-22",
}


def export(code, suffix):
    out = WORK / f"element-{code}.{suffix}"
    subprocess.run([CLI, "export", code, "-o", str(out)], check=True, capture_output=True)
    return out


def unguarded(text):
    """A CSV field without the apostrophe that guards a text a spreadsheet would take for a formula."""
    core = text.lstrip("'")
    return text[1:] if text.startswith("'") and core[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def list_names(code):
    rows = list(csv.reader(io.StringIO(export(code, "csv").read_bytes().decode("utf-8-sig"), newline=""), delimiter=";"))
    name = rows[0].index("Nazwa")
    return sorted(unguarded(row[name]) for row in rows[1:])


def shown_window_titles(xwininfo_output):
    """The titles of the windows that xwininfo reports as viewable."""
    titles = []
    for report in xwininfo_output.split("xwininfo: Window id:")[1:]:
        title = report.split('"', 2)[1] if report.count('"') >= 2 else ""
        if "Map State: IsViewable" in report:
            titles.append(title)
    return titles


class ElementOfEveryFamily(unittest.TestCase):
    def test_one_terminal_per_listed_terminal(self):
        for family, code in PLATES.items():
            with self.subTest(family=family):
                root = ET.parse(export(code, "elmt")).getroot()
                self.assertEqual("definition", root.tag)
                self.assertEqual("element", root.get("type"))
                width, height = int(root.get("width")), int(root.get("height"))
                self.assertEqual(0, width % 10)
                terminals = root.findall("description/terminal")
                self.assertEqual(list_names(code), sorted(t.get("name") for t in terminals))
                for terminal in terminals:
                    self.assertTrue(0 <= float(terminal.get("x")) <= width and 0 <= float(terminal.get("y")) <= height)
                self.assertGreater(len(root.findall("description/polygon")), 0)
                self.assertEqual(code, root.find("names/name").text)

    @unittest.skipUnless(shutil.which("qelectrotech") and shutil.which("xvfb-run") and shutil.which("import")
                         and shutil.which("xwininfo"),
                         "QElectroTech, Xvfb, ImageMagick or xwininfo is missing")
    def test_qelectrotech_opens_the_element(self):
        element = export(PLATES["kVOR400"], "elmt")
        shot = WORK / "qelectrotech-element.png"
        shot.unlink(missing_ok=True)
        home = WORK / "qet-home"
        home.mkdir(exist_ok=True)
        windows = WORK / "qelectrotech-windows.txt"
        windows.unlink(missing_ok=True)
        # Every top-level window with its title and whether it is shown, under the same display.
        script = (f"qelectrotech '{element}' & sleep 12; import -window root '{shot}'; "
                  "for w in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do xwininfo -id $w; done "
                  f"> '{windows}'; kill %1")
        environment = dict(os.environ, HOME=str(home), QT_QPA_PLATFORM="xcb")
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "sh", "-c", script], env=environment,
                       capture_output=True, timeout=120)
        self.assertTrue(shot.exists())
        shown = shown_window_titles(windows.read_text())
        # The element editor names the element it edits; an error dialog would be a second window.
        self.assertEqual(1, len(shown), shown)
        self.assertIn(PLATES["kVOR400"], shown[0])
        picture = matplotlib.image.imread(shot)
        self.assertGreater(picture[..., :3].std(), 0.02, "the screen shows nothing")
        print(f"QElectroTech with the element: {shot}", file=sys.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
