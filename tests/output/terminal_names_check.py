"""Names of terminals brought back from a filled-in terminal list, as a wiring engineer fills it:
the CSV edited with plain CSV tools, the XLSX with a spreadsheet library, the list of either
language; the drawing's typed texts then equal the sheet's, the list written again equals the
edited one, and one undo takes the whole import back. For every family, a list written in one
language and read in the other changes nothing, and a fixed label typed over is a row report
while the rest is imported. LibreOffice Calc reads the CSV into exactly the columns written, with
no formula evaluated.

Usage: terminal_names_check.py VEMRA-CLI WORK-FOLDER
"""

import csv
import io
import json
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

import openpyxl

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
WORK = Path(sys.argv[2] if len(sys.argv) > 2 else ".")
CODE = "kVOR400-S-XKAT-YF-B1577-24-2122"
PLATES = {
    "kVOR100": "kVOR100-S-I5-220",
    "kVOR200": "kVOR200-A5X-A-2",
    "kVOR300": "kVOR300-C51-220",
    "kVOR400": CODE,
    "kVOR600": "kVOR600-W-002-02-15XXXXXXXXX-X-22",
}
LANGUAGES = {"pl": (), "en": ("--lang", "en")}
# How the import's report begins, in each language: the count of names set, a row left out.
NAMES_SET = {"pl": "Ustawione nazwy: ", "en": "Names set: "}
ROW = {"pl": "Wiersz ", "en": "Row "}

# Names that spreadsheets and CSV tools are known to break.
NASTY = [
    '=HYPERLINK("http://x";"klik")',
    "Q1, Q2",
    "2,5 mm²",
    "a\tb",
    'say "hi"',
    "Zażółć gęślą jaźń",
    "Upn1=220\u00a0V",
    "+48 22",
    "-5 V",
    "@SUM(A1)",
]
# A workbook cell holds its text as typed, a leading apostrophe too.
NASTY_CELLS = NASTY + ["'=już z apostrofem"]


def run(*args, check=True):
    result = subprocess.run([CLI, *map(str, args)], capture_output=True, text=True)
    if check and result.returncode not in (0, 1):
        raise AssertionError(f"{args}: {result.returncode} {result.stderr}")
    return result


def export(name, *source, lang=()):
    out = WORK / name
    run("export", *source, "-o", out, *lang)
    return out


def read_csv(path):
    text = path.read_bytes().decode("utf-8-sig")
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))


def unguarded(text):
    core = text.lstrip("'")
    return text[1:] if text.startswith("'") and core[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def write_csv(path, rows):
    with open(path, "w", encoding="utf-8-sig", newline="") as out:
        csv.writer(out, delimiter=";").writerows(rows)


def write_list(family, what, rows):
    path = WORK / f"{family}-{what}.csv"
    write_csv(path, rows)
    return path


def edit(*steps, code=CODE, lang=()):
    result = run(*lang, "edit", code, *steps, "--json")
    return json.loads(result.stdout), result.stderr


def report_of(stderr, lang):
    """The import's report in the tool's error output: the count of names set and the rows left out."""
    lines = stderr.splitlines()
    count = [int(line[len(NAMES_SET[lang]):]) for line in lines if line.startswith(NAMES_SET[lang])]
    return count, [line for line in lines if line.startswith(ROW[lang])]


def typable(code, key):
    """Whether the drawing lets a text be typed into: the editor's own step decides."""
    return run("edit", code, f"{key}=Q", check=False).returncode == 0


def fixed_label_row(code, rows, key):
    """A row whose name is a fixed label of the plate: keyed to a text the drawing refuses to
    change where the plate has one, else one without a key."""
    for index, row in enumerate(rows[1:], start=1):
        if row[key] and row[key].endswith(".const") and not typable(code, row[key]):
            return index
    return next(index for index, row in enumerate(rows[1:], start=1) if not row[key])


class NamesComeBack(unittest.TestCase):
    def test_csv_edited_with_csv_tools_comes_back_and_writes_again_equal(self):
        rows = read_csv(export("list.csv", CODE))
        header = rows[0]
        name, key = header.index("Nazwa"), header.index("Identyfikator")
        keyed = [row for row in rows[1:] if row[key]]
        self.assertGreater(len(keyed), len(NASTY))
        wanted = {}
        for row, text in zip(keyed, NASTY):
            row[name] = text
            wanted[row[key]] = text
        edited = WORK / "edited.csv"
        write_csv(edited, rows)
        saved = WORK / "edited.xml"
        result, report = edit(f"names:{edited}", "--save", saved)
        self.assertIn(f"Ustawione nazwy: {len(NASTY)}", report)
        for text_id, text in wanted.items():
            self.assertEqual(text, result["texts"][text_id])
        again = read_csv(export("again.csv", "--doc", saved))
        self.assertEqual([unguarded(r[name]) for r in rows[1:]], [unguarded(r[name]) for r in again[1:]])
        # The list written from the imported drawing brings nothing new.
        _, report = edit(f"names:{edited}", f"names:{WORK / 'again.csv'}")
        self.assertIn("Ustawione nazwy: 0", report.splitlines()[-1])

    def test_xlsx_edited_with_openpyxl_comes_back(self):
        book = openpyxl.load_workbook(export("list.xlsx", CODE))
        sheet = book.worksheets[0]
        header = [cell.value for cell in sheet[1]]
        name, key = header.index("Nazwa") + 1, header.index("Identyfikator") + 1
        wanted = {}
        rows = [r for r in range(2, sheet.max_row + 1) if sheet.cell(r, key).value]
        for row, text in zip(rows, NASTY_CELLS):
            sheet.cell(row, name).value = text
            sheet.cell(row, name).data_type = "s"
            wanted[sheet.cell(row, key).value] = text
        edited = WORK / "edited.xlsx"
        book.save(edited)
        saved = WORK / "edited-xlsx.xml"
        result, report = edit(f"names:{edited}", "--save", saved)
        self.assertIn(f"Ustawione nazwy: {len(NASTY_CELLS)}", report)
        for text_id, text in wanted.items():
            self.assertEqual(text, result["texts"][text_id])
        # Written again, the sheet equals the edited one; only the rows filled in now say their
        # name was typed.
        again = openpyxl.load_workbook(export("again.xlsx", "--doc", saved)).worksheets[0]
        typed = header.index("Wpisana")
        edited_rows = [[cell.value for cell in row] for row in openpyxl.load_workbook(edited).worksheets[0].iter_rows()]
        again_rows = [[cell.value for cell in row] for row in again.iter_rows()]
        self.assertEqual(len(edited_rows), len(again_rows))
        for number, (before, after) in enumerate(zip(edited_rows, again_rows), start=1):
            expected = list(before)
            if number > 1:
                expected[typed] = "tak" if before[key - 1] in wanted else before[typed]
            self.assertEqual(expected, after, f"row {number}")

    def test_english_list_comes_back_and_one_undo_takes_the_import_back(self):
        rows = read_csv(export("list-en.csv", CODE, lang=("--lang", "en")))
        header = rows[0]
        self.assertNotIn("Nazwa", header)
        name = next(i for i, title in enumerate(header) if title == "Name")
        key = len(header) - 1
        for row in rows[1:4]:
            row[name] = "Q" + row[name]
        edited = WORK / "edited-en.csv"
        write_csv(edited, rows)
        result, report = edit(f"names:{edited}")
        self.assertIn("Ustawione nazwy: 3", report)
        for row in rows[1:4]:
            self.assertEqual(row[name], result["texts"][row[key]])
        undone, _ = edit(f"names:{edited}", "undo")
        untouched, _ = edit()
        self.assertEqual(untouched["texts"], undone["texts"])

    def test_list_of_either_language_comes_back_in_the_other_for_every_family(self):
        for family, code in PLATES.items():
            for written, read in (("pl", "en"), ("en", "pl")):
                with self.subTest(family=family, written=written, read=read):
                    self.check_list_of_other_language(family, code, written, read)

    def check_list_of_other_language(self, family, code, written, read):
        untouched, _ = edit(code=code, lang=LANGUAGES[read])
        rows = read_csv(export(f"{family}-{written}.csv", code, lang=LANGUAGES[written]))
        name = next(i for i, title in enumerate(rows[0]) if title in ("Nazwa", "Name"))
        key = next(i for i, title in enumerate(rows[0]) if title in ("Identyfikator", "Key"))
        # Unchanged, the list sets nothing and reports nothing: a default name in either language
        # is the default, a fixed label in either language is that label.
        result, stderr = edit(f"names:{write_list(family, 'unchanged', rows)}", code=code, lang=LANGUAGES[read])
        self.assertEqual(([0], []), report_of(stderr, read), stderr)
        self.assertEqual(untouched["texts"], result["texts"])
        # A fixed label typed over is a row report; the name beside it is set all the same.
        fixed = fixed_label_row(code, rows, key)
        # A name of one terminal alone (a pair of terminals under one name takes one name).
        keys = [row[key] for row in rows[1:]]
        named = next(i for i, row in enumerate(rows[1:], start=1)
                     if row[key] and keys.count(row[key]) == 1 and typable(code, row[key]))
        rows[fixed][name] = "zmieniona"
        rows[named][name] = "Nowa nazwa " + family
        result, stderr = edit(f"names:{write_list(family, 'fixed', rows)}", code=code, lang=LANGUAGES[read])
        count, problems = report_of(stderr, read)
        self.assertEqual([1], count, stderr)
        self.assertEqual(1, len(problems), stderr)
        self.assertTrue(problems[0].startswith(f"{ROW[read]}{fixed + 1}: "), problems)
        self.assertEqual("Nowa nazwa " + family, result["texts"][rows[named][key]])
        expected = dict(untouched["texts"], **{rows[named][key]: "Nowa nazwa " + family})
        self.assertEqual(expected, result["texts"])

    def test_list_of_another_device_is_refused_whole(self):
        rows = read_csv(export("other.csv", "kVOR400-P-XXXX-XP-B4X-220-220"))
        edited = WORK / "other-edited.csv"
        write_csv(edited, rows)
        result = run("edit", CODE, f"names:{edited}", check=False)
        self.assertEqual(2, result.returncode)
        self.assertIn("innego urządzenia", result.stderr)


@unittest.skipUnless(shutil.which("soffice"), "LibreOffice Calc is not installed")
class CalcReadsTheCsv(unittest.TestCase):
    # Calc's CSV import as its dialog starts: tab, comma and semicolon separate, UTF-8, formulas evaluated.
    FILTER = "CSV:9/44/59,34,76,1,,0,false,false,true,false,false,0,true"

    def test_columns_as_written_and_no_formula(self):
        rows = read_csv(export("calc.csv", CODE))
        name, key = rows[0].index("Nazwa"), rows[0].index("Identyfikator")
        for row, text in zip([r for r in rows[1:] if r[key]], NASTY):
            row[name] = text
        edited = WORK / "calc-names.csv"
        write_csv(edited, rows)
        saved = WORK / "calc.xml"
        edit(f"names:{edited}", "--save", saved)
        written = export("calc-written.csv", "--doc", saved)
        expected = read_csv(written)
        profile = WORK / "lo-profile"
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile.resolve()}", "--headless",
                        "--infilter=" + self.FILTER, "--convert-to", "xlsx", "--outdir", str(WORK / "calc"), str(written)],
                       check=True, capture_output=True, timeout=300)
        sheet = openpyxl.load_workbook(WORK / "calc" / "calc-written.xlsx").worksheets[0]
        cells = [[c for c in row] for row in sheet.iter_rows()]
        self.assertEqual(len(expected), len(cells))
        for written_row, calc_row in zip(expected, cells):
            values = [c for c in calc_row if c.value is not None]
            self.assertEqual(len([f for f in written_row if f]), len(values), written_row)
            for cell in calc_row:
                self.assertNotEqual("f", cell.data_type, cell.value)
            shown = ["" if c.value is None else str(c.value) for c in calc_row]
            shown += [""] * (len(written_row) - len(shown))
            self.assertEqual(written_row, shown[: len(written_row)])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
