"""What a customer receives is in one language: the plate (its SVG and DXF texts), the version
symbol (its DXF texts), the PDF (its text as pdftotext reads it), the terminal list (CSV and
XLSX) and the electrical CAD element of every family, in both kVOR400 numbering styles and with
a kVOR600 rack holding a module of every kind, drawn in English hold no Polish word, letter or plate designation, and drawn in Polish no English word or English
designation. Apart from texts a user typed, only the maker's name and street may be Polish.
A drawing saved in one language and opened in the other keeps every typed text as typed and
shows the other language's default names.

Usage: language_check.py VEMRA-CLI ENGLISH-SOURCE.ts LETTERHEAD-FOLDER WORK-FOLDER
"""

import csv
import json
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

import openpyxl

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
SOURCE = Path(sys.argv[2] if len(sys.argv) > 2 else "vemra_en.ts")
LETTERHEAD = Path(sys.argv[3] if len(sys.argv) > 3 else "letterhead")
WORK = Path(sys.argv[4] if len(sys.argv) > 4 else ".")

SVG = "{http://www.w3.org/2000/svg}"
POLISH_LETTERS = re.compile("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")
# The maker's name and address stay as they are in every language, as do web and mail addresses.
MAKER = re.compile(r"Kolvex Sp\. z o\.o\.|Przemysłowa|\S+@\S+|www\.\S+")

RACK = "kVOR600-W-002-02-15XXXXXXXXX-X-22"
RACK_MODULES = [
    "IA.QIC-40", "IA.QUV-40", "IA.QUV-40-R", "IA.QUV-40-S", "IA.QRX-40", "IA.QSX-40",
    "IO.QBI-40", "IO.QCO-40-A", "IO.QSO-40-A", "IO.QTC-40", "IO.QTO-40",
    "CPU.QCX-50", "CPU.QOP-50", "PWR.QPS-20-Z1",
]
# Between them, an I/O module of every kind.
KVOR400 = ["kVOR400-S-XKAT-YF-B1577-24-2122", "kVOR400-P-UWFE-XP-XXXXX-22-XXXX", "kVOR400-P-BCDG-IF-XXXXX-22-XXXX",
           "kVOR400-P-PRAB-XP-XXXXX-22-XXXX", "kVOR400-P-STCD-XP-XXXXX-22-XXXX"]
# (name, code or document, export options)
DRAWINGS = [
    ("kVOR100", "kVOR100-S-I5-220", []),
    ("kVOR100-A", "kVOR100-A-I1-220", []),
    ("kVOR100-V", "kVOR100-V-Io-024", []),
    ("kVOR200", "kVOR200-A5X-A-2", []),
    ("kVOR200-B", "kVOR200-A5X-B-2", []),
    ("kVOR200-1", "kVOR200-A5X-220", []),
    ("kVOR300", "kVOR300-C51-220", []),
] + [(f"kVOR400-{i}-style{style}", code, ["--style-io", str(style)])
     for i, code in enumerate(KVOR400) for style in (0, 1)]


def words(text):
    return {w.lower() for w in re.findall(r"[^\W\d_]{3,}", text)}


def letterhead_words(folder):
    return set().union(*(words(MAKER.sub(" ", (folder / name).read_text(encoding="utf-8")))
                         for name in ("address.txt", "contact.txt", "registration.txt", "PRINTLOGOSVGTEXT.svg")))


def read_source():
    """Words only the Polish texts use, words only the English ones use (the translations' and
    the letterheads'), and the plate designations of both languages."""
    polish, english, designations = letterhead_words(LETTERHEAD), letterhead_words(LETTERHEAD / "en"), []
    for context in ET.parse(SOURCE).getroot():
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            forms = [f.text or "" for f in translation] if len(translation) else [translation.text or ""]
            polish |= words(source)
            for form in forms:
                english |= words(form)
                if name == "PlateLabels" and form != source:
                    designations.append((source, form))
    return polish - english, english - polish, designations


POLISH_WORDS, ENGLISH_WORDS, DESIGNATIONS = read_source()
# kVOR400 plates label their supply terminals PWR in either language.
SHARED = {"PWR"}
ENGLISH_WORDS -= words(" ".join(SHARED))


def uses_designation(text, designation):
    """A label built on the designation: the designation alone, or followed by its number or
    suffix ("We01", "Wy01.1", "We_an6", "BZ.NC", "-WS"); a one-letter designation only with a number."""
    for token in re.split(r"[\s,;()]+", text):
        token = token.lstrip("+-−")
        if " " in designation:
            if designation in text:
                return True
            continue
        if token == designation and len(designation) > 1:
            return True
        rest = token[len(designation):]
        if token.startswith(designation) and rest and (rest[0].isdigit() or (len(designation) > 1 and rest[0] in "._")):
            return True
    return False


def foreign_texts(texts, language):
    """The texts that do not belong to the language."""
    found = []
    for text in texts:
        own = MAKER.sub(" ", text)
        if language == "en":
            wrong = bool(POLISH_LETTERS.search(own)) or bool(words(own) & POLISH_WORDS) or any(
                uses_designation(own, polish) for polish, _ in DESIGNATIONS)
        else:
            wrong = bool(words(own) & ENGLISH_WORDS) or any(
                uses_designation(own, english) for _, english in DESIGNATIONS if english not in SHARED)
        if wrong:
            found.append(text)
    return found


def run(*args):
    result = subprocess.run([CLI, *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(args)}: {result.stderr}")
    return result.stdout


def source_args(drawing):
    return ["--doc", str(drawing)] if str(drawing).endswith(".xml") else [drawing]


def svg_texts(path):
    return ["".join(t.itertext()).strip() for t in ET.parse(path).getroot().iter(SVG + "text")]


def dxf_texts(path):
    # The CAD file keeps its texts in its code page (ANSI_1250).
    lines = Path(path).read_text(encoding="cp1250").splitlines()
    texts, entity = [], None
    for code, value in zip(lines[::2], lines[1::2]):
        if code.strip() == "0":
            entity = value.strip()
        elif code.strip() == "1" and entity in ("TEXT", "MTEXT"):
            texts.append(value)
    return texts


def xlsx_texts(path):
    workbook = openpyxl.load_workbook(path, read_only=True)
    return [";".join("" if cell is None else str(cell) for cell in row)
            for sheet in workbook for row in sheet.iter_rows(values_only=True)]


def element_texts(path, language):
    """The drawn texts and terminal names of the electrical CAD element, and its name in the
    language in use (the element names itself in each language its receiver offers)."""
    root = ET.parse(path).getroot()
    texts = [t.get("text", "") for t in root.iter("text")] + [t.get("name", "") for t in root.iter("terminal")]
    texts += [n.text or "" for n in root.iter("name") if n.get("lang") == language]
    return texts + [i.text or "" for i in root.iter("informations")]


def drawn_texts(name, drawing, options, language):
    """Every text of the plate's SVG and DXF files, the version symbol's DXF file, the PDF, the
    terminal list (CSV and XLSX) and the electrical CAD element."""
    out = WORK / f"{name}-{language}"
    lang = ["--lang", "en"] if language == "en" else []
    texts = []
    run("export", *source_args(drawing), "-o", f"{out}.svg", *options, *lang)
    texts += svg_texts(f"{out}.svg")
    run("export", *source_args(drawing), "-o", f"{out}.dxf", *options, *lang)
    texts += dxf_texts(f"{out}.dxf")
    run("export", *source_args(drawing), "-o", f"{out}-symbol.dxf", "--version-symbol", *options, *lang)
    texts += dxf_texts(f"{out}-symbol.dxf")
    run("export", *source_args(drawing), "-o", f"{out}.xlsx", *options, *lang)
    texts += xlsx_texts(f"{out}.xlsx")
    run("export", *source_args(drawing), "-o", f"{out}.elmt", *options, *lang)
    texts += element_texts(f"{out}.elmt", language)
    run("export", *source_args(drawing), "-o", f"{out}.pdf", *options, *lang)
    pdf = subprocess.run(["pdftotext", "-enc", "UTF-8", f"{out}.pdf", "-"], capture_output=True, text=True, check=True)
    texts += pdf.stdout.splitlines()
    run("export", *source_args(drawing), "-o", f"{out}.csv", *options, *lang)
    with open(f"{out}.csv", encoding="utf-8-sig") as table:
        texts += [";".join(row) for row in csv.reader(table, delimiter=";")]
    return [t for t in texts if t.strip()]


def rack_document():
    path = WORK / "rack.xml"
    if not path.exists():
        # The code's modules at X106 and X220 stand where two-position modules of the list would
        # cover them: those positions start empty.
        steps, subrack, position = ["106=module.X.X", "220=module.X.X"], 1, 21
        for module in RACK_MODULES:
            if position < 2:
                subrack, position = subrack + 1, 21
            steps.append(f"{subrack * 100 + position}=module.{module}")
            position -= 2
        run("edit", RACK, "--style", "1", *steps, "--save", str(path))
    return path


class DrawnTextsAreInTheLanguageInUse(unittest.TestCase):
    def check(self, language):
        for name, drawing, options in DRAWINGS + [("kVOR600", rack_document(), [])]:
            with self.subTest(drawing=name, language=language):
                texts = drawn_texts(name, drawing, options, language)
                self.assertGreater(len(texts), 20)
                self.assertEqual([], foreign_texts(texts, language))

    def test_english(self):
        self.check("en")

    def test_polish(self):
        self.check("pl")

    def test_the_check_sees_either_language(self):
        self.assertEqual(["We01", "Wy01.1", "We_an6", "−WS", "ZAS", "czujnik", "BZ.NC", "P1.1", "moduł wejść"],
                         foreign_texts(["We01", "Wy01.1", "We_an6", "−WS", "ZAS", "czujnik", "BZ.NC", "P1.1",
                                        "moduł wejść", "-P", "PT100", "I101", "Kolvex Sp. z o.o., Przemysłowa 14"], "en"))
        self.assertEqual(["BI01", "WD.NC", "binary input", "Fax +48"],
                         foreign_texts(["BI01", "WD.NC", "binary input", "Fax +48", "We01", "moduł", "-R", "PWR"], "pl"))


class SavedInOneLanguageOpenedInTheOther(unittest.TestCase):
    def placed(self, document, language):
        lang = ["--lang", "en"] if language == "en" else []
        return json.loads(run("edit", "--doc", str(document), "--json", *lang))["texts"]

    def round_trip(self, saved_in, opened_in, typed, default_prefix):
        document = WORK / f"typed-{saved_in}.xml"
        lang = ["--lang", "en"] if saved_in == "en" else []
        run("save", KVOR400[0], "--style-io", "1", "-o", str(document), *lang)
        inputs = [i for i in self.placed(document, saved_in) if ".IN." in i and ".text.IO." in i]
        self.assertGreater(len(inputs), 2)
        run("edit", "--doc", str(document), f"{inputs[0]}={typed}", "--save", str(document), *lang)
        texts = self.placed(document, opened_in)
        self.assertEqual(typed, texts[inputs[0]])
        for other in inputs[1:]:
            self.assertRegex(texts[other], f"^{default_prefix}[0-9]+$")

    def test_polish_document_opened_in_english(self):
        self.round_trip("pl", "en", "Wyłącznik Q1 – zał.", "BI")

    def test_english_document_opened_in_polish(self):
        self.round_trip("en", "pl", "Breaker Q1 closed", "We")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
