"""The terminal list read back by a spreadsheet library: for a plate of every family, the XLSX
workbook holds the same rows as the CSV file (its formula-like texts guarded), with its header frozen, filters on and columns
wide enough, and a rack has one sheet per subrack.

Usage: terminal_list_check.py VEMRA-CLI WORK-FOLDER
"""

import csv
import io
import subprocess
import sys
import unittest
from pathlib import Path

import openpyxl

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
WORK = Path(sys.argv[2] if len(sys.argv) > 2 else ".")

PLATES = {
    "kVOR100": ("kVOR100-S-I5-220",),
    "kVOR200": ("kVOR200-A5X-A-2",),
    "kVOR300": ("kVOR300-C51-220",),
    "kVOR400": ("kVOR400-S-XKAT-YF-B1577-24-2122",),
    "kVOR600": ("kVOR600-W-002-02-15XXXXXXXXX-X-22", "--style", "1"),
}


def export(family, suffix):
    code, *options = PLATES[family]
    out = WORK / f"{family}.{suffix}"
    subprocess.run([CLI, "export", code, "-o", str(out), *options], check=True, capture_output=True)
    return out


FORMULA_START = ("=", "+", "-", "@", "\t", "\r")


def unguarded(field):
    """A field without the apostrophe that guards a text a spreadsheet would read as a formula;
    no field starts like a formula unguarded."""
    assert not field.startswith(FORMULA_START), f"unguarded formula-like field {field!r}"
    core = field.lstrip("'")
    return field[1:] if field.startswith("'") and core.startswith(FORMULA_START) else field


def csv_rows(path):
    raw = path.read_bytes()
    assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
    text = raw[3:].decode("utf-8")
    return [[unguarded(field) for field in row] for row in csv.reader(io.StringIO(text, newline=""), delimiter=";")]


def cell_text(value):
    return "" if value is None else str(value)


class TerminalListOfEveryFamily(unittest.TestCase):
    def test_workbook_rows_equal_the_csv_rows(self):
        for family in PLATES:
            with self.subTest(family=family):
                rows = csv_rows(export(family, "csv"))
                book = openpyxl.load_workbook(export(family, "xlsx"))
                header = rows[0]
                workbook_rows = []
                for sheet in book.worksheets:
                    sheet_rows = [[cell_text(v) for v in row] for row in sheet.iter_rows(values_only=True)]
                    self.assertEqual(header, sheet_rows[0])
                    self.assertEqual("A2", sheet.freeze_panes)
                    self.assertTrue(sheet.auto_filter.ref and sheet.auto_filter.ref.startswith("A1:"))
                    for index, title in enumerate(header):
                        width = sheet.column_dimensions[openpyxl.utils.get_column_letter(index + 1)].width
                        longest = max(len(title), *(len(row[index]) for row in sheet_rows[1:] or [[""] * len(header)]))
                        self.assertGreaterEqual(width, longest)
                    workbook_rows.extend(sheet_rows[1:])
                self.assertGreater(len(rows), 1)
                self.assertEqual(rows[1:], workbook_rows)

    def test_rack_has_a_sheet_per_subrack_with_module_name_and_address(self):
        rows = csv_rows(export("kVOR600", "csv"))
        book = openpyxl.load_workbook(export("kVOR600", "xlsx"))
        subracks = sorted({int(row[1]) // 100 for row in rows[1:]})
        self.assertEqual(len(subracks), len(book.worksheets))
        self.assertEqual(["Nazwa modułu", "Adres"], rows[0][-2:])
        for sheet, subrack in zip(book.worksheets, subracks):
            slots = {int(row[1]) // 100 for row in sheet.iter_rows(min_row=2, values_only=True)}
            self.assertEqual({subrack}, slots)

    def test_kinds_and_typed_column_use_the_lists_words(self):
        rows = csv_rows(export("kVOR400", "csv"))
        self.assertEqual({"nie"}, {row[6] for row in rows[1:]})
        kinds = {row[7] for row in rows[1:]}
        self.assertTrue({"wejście dwustanowe", "wyjście", "zasilanie", "uziemienie"} <= kinds, kinds)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
