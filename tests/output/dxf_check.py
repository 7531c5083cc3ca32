"""The DXF export read back by another program: for a plate of every family, ezdxf's audit finds
no error and fixes nothing, the INSERTs of the terminal block are exactly the terminals the SVG
export draws and carry the terminal list's rows as attributes, the plate keeps its true size, two
exports are byte for byte the same, the opening view shows the plate, and ezdxf's own rendering
matches the program's rendering.

Usage: dxf_check.py VEMRA-CLI WORK-FOLDER
"""

import csv
import io
import json
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

import ezdxf
import ezdxf.bbox
import ezdxf.recover
import matplotlib

matplotlib.use("Agg")
import matplotlib.image  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.config import Configuration  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
WORK = Path(sys.argv[2] if len(sys.argv) > 2 else ".")
SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

# One plate per family, with modules in every slot where the family has them, and typed texts.
PLATES = {
    "kVOR100": "kVOR100-S-I5-220",
    "kVOR200": "kVOR200-A5X-A-2",
    "kVOR300": "kVOR300-C51-220",
    "kVOR400": "kVOR400-S-XKAT-YF-B1577-24-2122",
    "kVOR600": "kVOR600-W-002-02-15XXXXXXXXX-X-22",
}
RENDER_WIDTH = 1000
# Rasterisers smooth edges differently; the pictures are compared in blocks of this many pixels
# square (about 0.9 mm of the kVOR400 plate).
COMPARED_BLOCK = 4
# ezdxf finds fonts by file name; this machine has Arial's metric twins under other names, as a CAD
# program on it would substitute them.
FONT_TWINS = {
    "arial.ttf": "LiberationSans-Regular.ttf",
    "arialbd.ttf": "LiberationSans-Bold.ttf",
    "arialn.ttf": "LiberationSansNarrow-Regular.ttf",
    "arialnb.ttf": "LiberationSansNarrow-Bold.ttf",
}


def export(code, suffix, *extra):
    out = WORK / f"{code}.{suffix}"
    subprocess.run([CLI, "export", code, "-o", str(out), *extra], check=True, capture_output=True)
    return out


def unguarded(text):
    """A CSV field without the apostrophe that guards a text a spreadsheet would take for a formula."""
    core = text.lstrip("'")
    return text[1:] if text.startswith("'") and core[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def shown_texts(msp, layer=None):
    """What CAD shows as text: the TEXTs and the visible attributes of the INSERTs."""
    texts = list(msp.query("TEXT"))
    for insert in msp.query("INSERT"):
        texts.extend(a for a in insert.attribs if not a.is_invisible)
    return [t for t in texts if layer is None or t.dxf.layer == layer]


def drawn(svg_file, wanted):
    """How many times the SVG draws an element for which wanted holds, reached from the shown
    layers through the uses."""
    root = ET.parse(svg_file).getroot()
    by_id = {e.get("id"): e for e in root.iter() if e.get("id")}

    def count(element, depth=0):
        if element.get("display") == "none" or element.tag == SVG + "defs" or depth > 20:
            return 0
        if wanted(element):
            return 1
        if element.tag == SVG + "use":
            target = element.get(XLINK_HREF, "")[1:]
            return count(by_id[target], depth + 1) if target in by_id else 0
        return sum(count(child, depth) for child in element)

    return count(root)


def drawn_terminals(svg_file):
    """Terminals the SVG draws: uses of the terminal figure."""
    return drawn(svg_file, lambda e: e.tag == SVG + "use" and e.get(XLINK_HREF) == "#terminal")


def drawn_screws(svg_file):
    """Screws the SVG draws: the small dark filled circles of the sockets."""
    return drawn(svg_file, lambda e: e.tag == SVG + "circle" and e.get("fill") == "#444444")


CAD_SYMBOLS = {"c": "\u00d8", "d": "\u00b0", "p": "\u00b1"}


def cad_text(raw):
    """A TEXT value as a CAD program shows it: the file's caret codes and \\U+XXXX escapes decoded,
    then the %% codes (%%% a percent sign, %%c %%d %%p symbols, %%u %%o %%k switches, %%nnn
    a character by its number)."""
    text = re.sub(r"\^(.)", lambda m: "^" if m.group(1) == " " else chr(ord(m.group(1)) ^ 0x40), raw)
    text = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)
    shown = ""
    i = 0
    while i < len(text):
        if text.startswith("%%", i) and i + 2 < len(text):
            code = text[i + 2].lower()
            number = re.match(r"\d{3}", text[i + 2:])
            if code == "%":
                shown += "%"
                i += 3
                continue
            if code in CAD_SYMBOLS:
                shown += CAD_SYMBOLS[code]
                i += 3
                continue
            if code in "uok":
                i += 3
                continue
            if number:
                shown += chr(int(number.group(0)))
                i += 5
                continue
        shown += text[i]
        i += 1
    return shown


def grey_of_dxf(doc, width_mm, height_mm, dpi):
    """ezdxf's drawing of the model space at true scale on white, as grey levels 0..1."""
    inches = (width_mm / 25.4, height_mm / 25.4)
    fig = plt.figure(figsize=inches, dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    msp = doc.modelspace()
    paper = LayoutProperties.from_layout(msp)
    paper.set_colors("#ffffff")
    # The drawing add-on takes line weights in millimetres as points; scaled, they are drawn at
    # their true width on the page, as the program draws its strokes.
    config = Configuration.defaults().with_changes(lineweight_scaling=72 / 25.4)
    Frontend(RenderContext(doc), MatplotlibBackend(ax, adjust_figure=False), config=config).draw_layout(
        msp, finalize=True, layout_properties=paper)
    ax.set_xlim(0, width_mm)
    ax.set_ylim(0, height_mm)
    ax.set_axis_off()
    fig.canvas.draw()
    rgba = np.asarray(fig.canvas.buffer_rgba(), dtype=float) / 255.0
    plt.close(fig)
    return rgba[..., :3].mean(axis=2)


def blocks(grey, size):
    """The picture in blocks of size x size pixels, each its mean grey."""
    rows, columns = grey.shape[0] // size * size, grey.shape[1] // size * size
    return grey[:rows, :columns].reshape(rows // size, size, columns // size, size).mean(axis=(1, 3))


def grey_of_png(png):
    """The program's own PNG (transparent background) laid on white, as grey levels 0..1."""
    rgba = matplotlib.image.imread(png)
    alpha = rgba[..., 3:4]
    return (rgba[..., :3] * alpha + (1.0 - alpha)).mean(axis=2)


LONG_NAME = "Bardzo długa nazwa sygnału wpisana przez projektanta, 0123456789 ABCDEFGHIJ"


def typable_text_of_every_form(code):
    """One text of every form of text id the user may type into (a channel's name or nominal value
    of each module group, a module's name), as the editor's own step lets a text be typed into."""
    result = subprocess.run([CLI, "edit", code, "--json"], capture_output=True, text=True)
    chosen = {}
    for text_id in json.loads(result.stdout)["texts"]:
        match = re.match(r"^X\d+\.((?:nom\.)?text\.[^.]+)\.", text_id)
        if not match:
            continue
        form = match.group(1) + (".MN" if ".MN." in text_id else "")
        if form in chosen:
            continue
        typed = subprocess.run([CLI, "edit", code, f"{text_id}=Q"], capture_output=True)
        if typed.returncode == 0:
            chosen[form] = text_id
    return list(chosen.values())


def module_walls(msp, plate_height):
    """The vertical lines of the module outlines and the plate's edge, as (x, lowest y, highest y):
    those on their layers at least 0.4 of the plate high, in model space or in the blocks it inserts."""
    entities = []
    for entity in msp:
        if entity.dxftype() == "INSERT" and entity.dxf.name != "terminal":
            entities.extend(entity.virtual_entities())
        else:
            entities.append(entity)
    walls = []
    for entity in entities:
        if entity.dxf.layer not in ("Moduły", "Obrys płyty"):
            continue
        if entity.dxftype() == "LINE":
            points = [entity.dxf.start, entity.dxf.end]
        elif entity.dxftype() == "LWPOLYLINE":
            points = [(x, y) for x, y, *_ in entity.get_points()]
            if entity.closed:
                points.append(points[0])
        else:
            continue
        for (x1, y1, *_), (x2, y2, *_) in zip(points, points[1:]):
            if abs(x1 - x2) < 1e-6 and abs(y1 - y2) >= 0.4 * plate_height:
                walls.append((x1, min(y1, y2), max(y1, y2)))
    return walls


class DxfOfEveryFamily(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {}
        for family, code in PLATES.items():
            cls.files[family] = (export(code, "dxf"), export(code, "svg"))

    def test_audit_finds_no_error(self):
        for family, (dxf, _) in self.files.items():
            with self.subTest(family=family):
                doc = ezdxf.readfile(dxf)
                auditor = doc.audit()
                self.assertEqual([], [str(e.message) for e in auditor.errors])
                self.assertEqual([], [str(f.message) for f in auditor.fixes])
                self.assertEqual(4, doc.header["$INSUNITS"])
                self.assertEqual("AC1015", doc.dxfversion)

    def test_terminal_inserts_are_the_terminals_drawn(self):
        for family, (dxf, svg) in self.files.items():
            with self.subTest(family=family):
                msp = ezdxf.readfile(dxf).modelspace()
                inserts = msp.query('INSERT[name=="terminal"]')
                self.assertGreater(len(inserts), 0)
                self.assertEqual(drawn_terminals(svg), len(inserts))
                self.assertEqual({"Zaciski"}, {insert.dxf.layer for insert in inserts})

    def test_layers_hold_what_they_name(self):
        doc = ezdxf.readfile(self.files["kVOR400"][0])
        msp = doc.modelspace()
        for layer in ("Obrys płyty", "Moduły", "Zaciski", "Numery zacisków", "Nazwy wejść i wyjść", "Nagłówki",
                      "Diody"):
            self.assertIn(layer, doc.layers)
        texts = {layer: {t.dxf.text for t in shown_texts(msp, layer)}
                 for layer in ("Numery zacisków", "Nazwy wejść i wyjść", "Nagłówki")}
        self.assertIn("15", texts["Numery zacisków"])
        self.assertIn("I201", texts["Nazwy wejść i wyjść"])
        self.assertIn("kVOR400-S-XKAT-YF-B1577-24-2122", texts["Nagłówki"])
        self.assertIn("X32", texts["Nagłówki"])
        self.assertEqual(0, len(msp.query('*[layer=="Diody"]')))

    def test_kvor400_plate_keeps_its_true_size(self):
        doc = ezdxf.readfile(self.files["kVOR400"][0])
        self.assertEqual((0, 0), tuple(doc.header["$EXTMIN"])[:2])
        self.assertEqual((220, 245), tuple(doc.header["$EXTMAX"])[:2])
        outlines = doc.modelspace().query('LWPOLYLINE[layer=="Obrys płyty"]')
        outline = max(outlines, key=lambda o: max(p[0] for p in o.get_points()) - min(p[0] for p in o.get_points()))
        xs = [p[0] for p in outline.get_points()]
        ys = [p[1] for p in outline.get_points()]
        # The outline's stroke of 0.7 stands within the 220 x 245 plate.
        self.assertAlmostEqual(219.0, max(xs) - min(xs), places=9)
        self.assertAlmostEqual(244.0, max(ys) - min(ys), places=9)
        self.assertAlmostEqual(0.5, min(xs), places=9)

    def test_terminals_keep_their_pitch(self):
        msp = ezdxf.readfile(self.files["kVOR400"][0]).modelspace()
        columns = {}
        for insert in msp.query('INSERT[name=="terminal"]'):
            x, y = insert.dxf.insert.x, insert.dxf.insert.y
            columns.setdefault(round(x, 6), []).append(y)
        steps = [round(a - b, 9) for ys in columns.values() for a, b in zip(sorted(ys)[1:], sorted(ys))]
        self.assertEqual(5.0, max(set(steps), key=steps.count))
        self.assertTrue(all(step >= 4.5 for step in steps))

    def test_typed_text_reaches_the_file(self):
        doc_file = WORK / "typed.xml"
        typed = "Wyłącznik 50%"
        subprocess.run([CLI, "save", PLATES["kVOR400"], "-o", str(doc_file)], check=True, capture_output=True)
        tree = ET.parse(doc_file)
        texts = tree.getroot().find("Profile/Texts")
        ET.SubElement(texts, "Text").text = f"X5.text.IO.K.IN.1.1={typed}"
        tree.write(doc_file, encoding="utf-8")
        out = WORK / "typed.dxf"
        subprocess.run([CLI, "export", "--doc", str(doc_file), "-o", str(out)], check=True, capture_output=True)
        names = {t.dxf.text for t in shown_texts(ezdxf.readfile(out).modelspace())}
        self.assertIn(typed, names)

    def test_typed_texts_show_as_typed_in_cad(self):
        # What CAD reads as codes: percent pairs before a code letter or number, carets, a
        # backslash before U+; beside them a lone percent sign, a plain backslash, Polish letters.
        typed = ["50%%d", "100% x%", "%%%c%%p%%u", "%%123 kV", "^J ^ a", "\\U+0041 \\ ą"]
        steps = [f"X5.text.IO.K.IN.{n}.{n}={text}" for n, text in enumerate(typed, start=1)]
        doc_file = WORK / "typed-codes.xml"
        subprocess.run([CLI, "edit", PLATES["kVOR400"], *steps, "--save", str(doc_file)], check=True,
                       capture_output=True)
        out = WORK / "typed-codes.dxf"
        subprocess.run([CLI, "export", "--doc", str(doc_file), "-o", str(out)], check=True, capture_output=True)
        values = [t.dxf.text for t in shown_texts(ezdxf.readfile(out).modelspace())]
        # The recovering reader turns the file's \\U+XXXX escapes into characters, as CAD does.
        doc, _ = ezdxf.recover.readfile(out)
        texts = shown_texts(doc.modelspace())
        for text in typed:
            with self.subTest(text=text):
                self.assertIn(text, {cad_text(value) for value in values})
                # ezdxf reads every percent pair as a code, an escaped one too.
                if "%%" not in text:
                    self.assertIn(text, {t.plain_text() for t in texts})

    def test_terminal_attributes_are_the_terminal_list(self):
        for family, code in PLATES.items():
            with self.subTest(family=family):
                listed = WORK / f"{family}-list.csv"
                subprocess.run([CLI, "export", code, "-o", str(listed)], check=True, capture_output=True)
                rows = [[unguarded(field) for field in row] for row in
                        csv.reader(io.StringIO(listed.read_bytes().decode("utf-8-sig"), newline=""), delimiter=";")]
                header = rows[0]
                wanted = sorted((r[header.index("Slot")], r[header.index("Złącze")], r[header.index("Zacisk")],
                                 r[header.index("Nazwa")], r[header.index("Rodzaj")]) for r in rows[1:])
                doc, _ = ezdxf.recover.readfile(self.files[family][0])
                block = doc.blocks.get("terminal")
                self.assertEqual(["SLOT", "CONNECTOR", "NUMBER", "NAME", "KIND"],
                                 [a.dxf.tag for a in block.query("ATTDEF")])
                # The attributes are data; the number and the name are drawn as texts, which every
                # CAD program shows (LibreCAD draws no attributes).
                msp = doc.modelspace()
                texts = [(t.dxf.text, t.dxf.insert) for t in msp.query("TEXT")]
                got = []
                for insert in msp.query('INSERT[name=="terminal"]'):
                    values = {a.dxf.tag: a.dxf.text for a in insert.attribs}
                    got.append(tuple(values[t] for t in ("SLOT", "CONNECTOR", "NUMBER", "NAME", "KIND")))
                    self.assertEqual([], [a.dxf.tag for a in insert.attribs if not a.is_invisible])
                    near = {text for text, at in texts if (at - insert.dxf.insert).magnitude < 8.0}
                    self.assertIn(values["NUMBER"], near)
                    name = values["NAME"].strip()
                    if name:
                        self.assertTrue(any(text == values["NAME"] or (text.endswith("...") and
                                                                        values["NAME"].startswith(text[:-3].strip()))
                                            for text, _ in texts), values["NAME"])
                # CAD fonts have no no-break space and no minus sign: they stand as a space and a hyphen.
                self.assertEqual(sorted(tuple(v.replace("\u00a0", " ").replace("\u2212", "-") for v in row) for row in wanted),
                                 sorted(got))

    def test_two_exports_are_byte_identical(self):
        first = export(PLATES["kVOR600"], "dxf")
        again = WORK / "again.dxf"
        subprocess.run([CLI, "export", PLATES["kVOR600"], "-o", str(again)], check=True, capture_output=True)
        self.assertEqual(first.read_bytes(), again.read_bytes())

    def test_only_characters_cad_fonts_have(self):
        doc_file = WORK / "minus.xml"
        subprocess.run([CLI, "edit", PLATES["kVOR400"], "X5.text.IO.K.IN.1.1=\u2212Upn1=220\u00a0V ą\u2192",
                        "--save", str(doc_file)], check=True, capture_output=True)
        out = WORK / "minus.dxf"
        subprocess.run([CLI, "export", "--doc", str(doc_file), "-o", str(out)], check=True, capture_output=True)
        raw = out.read_bytes()
        self.assertNotIn(b"\xa0", raw)
        doc, _ = ezdxf.recover.readfile(out)
        self.assertIn("-Upn1=220 V ą\u2192", {t.plain_text() for t in shown_texts(doc.modelspace())})

    def test_long_name_stays_within_its_module(self):
        # Every form of text the user may type into, in every family, narrowed no further than one
        # can read and cut where its module ends.
        for family, code in PLATES.items():
            with self.subTest(family=family):
                chosen = typable_text_of_every_form(code)
                self.assertGreater(len(chosen), 0)
                names = {text_id: f"N{i} {LONG_NAME}" for i, text_id in enumerate(chosen)}
                doc_file = WORK / f"long-{family}.xml"
                subprocess.run([CLI, "edit", code, *(f"{i}={n}" for i, n in names.items()), "--save", str(doc_file)],
                               check=True, capture_output=True)
                out = WORK / f"long-{family}.dxf"
                subprocess.run([CLI, "export", "--doc", str(doc_file), "-o", str(out)], check=True, capture_output=True)
                doc, _ = ezdxf.recover.readfile(out)
                for style in doc.styles:
                    style.dxf.font = FONT_TWINS.get(style.dxf.font, style.dxf.font)
                msp = doc.modelspace()
                walls = module_walls(msp, doc.header["$EXTMAX"][1])
                shown = shown_texts(msp)
                for text_id, name in names.items():
                    prefix = name.split(" ")[0] + " "
                    texts = [t for t in shown if t.dxf.text.startswith(prefix)]
                    self.assertEqual(1, len(texts), text_id)
                    text = texts[0]
                    self.assertGreaterEqual(text.dxf.width, 0.6 - 1e-9, text_id)
                    box = ezdxf.bbox.extents([text])
                    middle = (box.extmin.y + box.extmax.y) / 2
                    start = text.dxf.insert[0]
                    wall = min(x for x, low, high in walls if x > start + 0.5 and low <= middle <= high)
                    # The wall is a line's middle; the module reaches to the outer edge of its stroke.
                    self.assertLessEqual(box.extmax.x, wall + 0.5, f"{text_id}: {text.dxf.text}")

    def test_opening_view_shows_the_whole_plate(self):
        for family, (dxf, _) in self.files.items():
            with self.subTest(family=family):
                doc = ezdxf.readfile(dxf)
                width, height = doc.header["$EXTMAX"][0], doc.header["$EXTMAX"][1]
                active = doc.viewports.get("*Active")[0]
                self.assertAlmostEqual(width / 2, active.dxf.center[0])
                self.assertAlmostEqual(height / 2, active.dxf.center[1])
                self.assertGreaterEqual(active.dxf.height, height)
                self.assertGreaterEqual(active.dxf.height * active.dxf.aspect_ratio, width)
                self.assertLess(active.dxf.height, 1.2 * height)

    def test_dark_fills_are_solid_hatches(self):
        for family, (dxf, svg) in self.files.items():
            with self.subTest(family=family):
                msp = ezdxf.readfile(dxf).modelspace()
                screws = [c for c in msp.query("CIRCLE") if abs(c.dxf.radius - 0.8) < 1e-9]
                hatches = [h for h in msp.query("HATCH") if h.dxf.true_color == 0x444444]
                self.assertEqual(drawn_screws(svg), len(hatches))
                self.assertEqual(len(screws), len(hatches))
                # Each under its screw's outline: a circle of arcs about the same centre.
                centres = {(round(c.dxf.center.x, 6), round(c.dxf.center.y, 6)) for c in screws}
                for hatch in hatches:
                    self.assertTrue(hatch.dxf.solid_fill)
                    edges = [edge for path in hatch.paths for edge in path.edges]
                    self.assertTrue(all(edge.EDGE_TYPE == "ArcEdge" and abs(edge.radius - 0.8) < 1e-9 for edge in edges))
                    self.assertIn((round(edges[0].center.x, 6), round(edges[0].center.y, 6)), centres)
        self.assertGreater(drawn_screws(self.files["kVOR400"][1]), 0)

    def test_version_symbol_has_its_fields(self):
        out = WORK / "symbol.dxf"
        subprocess.run([CLI, "export", PLATES["kVOR400"], "--version-symbol", "-o", str(out)], check=True,
                       capture_output=True)
        doc = ezdxf.readfile(out)
        self.assertEqual([], [str(e.message) for e in doc.audit().errors])
        texts = [t.dxf.text for t in doc.modelspace().query("TEXT")]
        self.assertIn("kVOR400", texts)
        self.assertIn("XKAT", "".join(texts))

    def test_ezdxf_rendering_matches_ours(self):
        for family, (dxf, _) in self.files.items():
            with self.subTest(family=family):
                # The recovering reader also turns the \U+XXXX escapes back into characters.
                doc, _ = ezdxf.recover.readfile(dxf)
                for style in doc.styles:
                    style.dxf.font = FONT_TWINS.get(style.dxf.font, style.dxf.font)
                width, height = doc.header["$EXTMAX"][0], doc.header["$EXTMAX"][1]
                ours = grey_of_png(export(PLATES[family], "png", "--size", str(round(RENDER_WIDTH * max(1.0, height / width)))))
                # At our scale: our image reaches its size on the longer side exactly, the shorter
                # side being rounded up to whole pixels.
                dpi = max(ours.shape) / (max(width, height) / 25.4)
                theirs = grey_of_dxf(doc, width, height, dpi)
                rows = min(ours.shape[0], theirs.shape[0])
                columns = min(ours.shape[1], theirs.shape[1])
                matplotlib.image.imsave(WORK / f"{family}-ezdxf.png", theirs, cmap="gray", vmin=0, vmax=1)
                difference = np.abs(blocks(ours[:rows, :columns], COMPARED_BLOCK) -
                                    blocks(theirs[:rows, :columns], COMPARED_BLOCK)).mean()
                print(f"{family}: mean difference {difference:.4f}", file=sys.stderr)
                self.assertLess(difference, 0.02)
                # Not a blank page on either side.
                self.assertLess(theirs.mean(), 0.995)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
