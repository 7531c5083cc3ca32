"""The exported images at the plate's real size, as other programs read them: ImageMagick's
identify gives the PNG and the JPEG the plate's size in millimetres, and librsvg's PDF of the SVG
has a page of the plate's size.

Usage: true_size_check.py VEMRA-CLI WORK-FOLDER
"""

import shutil
import subprocess
import sys
import unittest
from pathlib import Path

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
WORK = Path(sys.argv[2] if len(sys.argv) > 2 else ".")

# Plates and their real size in millimetres.
PLATES = {
    "kVOR400-S-XKAT-YF-B1577-24-2122": (220.0, 245.0),
    # A rack's drawing is as high as the subracks it shows.
    "kVOR600-W-002-02-15XXXXXXXXX-X-22": (431.0, 273.45),
    "kVOR100-S-I5-220": (70.0, 191.0),
}
MM_PER = {"PixelsPerInch": 25.4, "PixelsPerCentimeter": 10.0}


def export(code, suffix, *extra):
    out = WORK / f"size-{code}.{suffix}"
    subprocess.run([CLI, "export", code, "-o", str(out), *extra], check=True, capture_output=True)
    return out


class TrueSize(unittest.TestCase):
    @unittest.skipUnless(shutil.which("identify"), "ImageMagick is not installed")
    def test_identify_gives_the_real_size(self):
        for code, (width, height) in PLATES.items():
            for suffix, tolerance in (("png", 0.001), ("jpg", 0.005)):
                with self.subTest(code=code, format=suffix):
                    image = export(code, suffix, "--size", "1500")
                    out = subprocess.run(["identify", "-format", "%w %h %x %y %U", str(image)], check=True,
                                         capture_output=True, text=True).stdout.split()
                    pixels_wide, pixels_high = int(out[0]), int(out[1])
                    dots_x, dots_y, units = float(out[2]), float(out[3]), out[4]
                    self.assertIn(units, MM_PER)
                    self.assertAlmostEqual(dots_x, dots_y)
                    self.assertLess(abs(pixels_wide / dots_x * MM_PER[units] - width), tolerance * width)
                    self.assertLess(abs(pixels_high / dots_y * MM_PER[units] - height), tolerance * height + 0.5)

    @unittest.skipUnless(shutil.which("rsvg-convert") and shutil.which("pdfinfo"), "librsvg or poppler is missing")
    def test_svg_page_has_the_real_size(self):
        for code, (width, height) in PLATES.items():
            with self.subTest(code=code):
                pdf = WORK / f"size-{code}.pdf"
                subprocess.run(["rsvg-convert", "-f", "pdf", "-o", str(pdf), str(export(code, "svg"))], check=True)
                info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
                size = next(line for line in info.splitlines() if line.startswith("Page size:")).split()
                points_wide, points_high = float(size[2]), float(size[4])
                self.assertAlmostEqual(width, points_wide / 72 * 25.4, delta=0.5)
                self.assertAlmostEqual(height, points_high / 72 * 25.4, delta=0.5)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
