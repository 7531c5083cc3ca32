"""The DXF export drawn by LibreCAD (its dxf2pdf console tool): the dashed outline of an empty
kVOR600 slot comes out dashed. The exported file itself is printed, and a copy of it with every
dashed entity made continuous; the dashes are the pixels the second print has dark and the first light.

Usage: librecad_check.py VEMRA-CLI WORK-FOLDER
"""

import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

import ezdxf
import matplotlib.image
import numpy as np

CLI = sys.argv[1] if len(sys.argv) > 1 else "vemra-cli"
WORK = Path(sys.argv[2] if len(sys.argv) > 2 else ".")
# A rack with empty positions, which the plate outlines dashed.
CODE = "kVOR600-W-002-02-15XXXXXXXXX-X-22"
SOLID = {"CONTINUOUS", "BYLAYER", "BYBLOCK"}


def printed(dxf):
    """LibreCAD's print of the file, as grey levels 0..1."""
    pdf = dxf.with_suffix(".pdf")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run(["librecad", "dxf2pdf", "-o", str(pdf), str(dxf)], check=True, capture_output=True,
                   env=environment, timeout=300)
    subprocess.run(["pdftoppm", "-r", "150", "-gray", "-png", "-singlefile", str(pdf), str(dxf.with_suffix(""))],
                   check=True)
    picture = matplotlib.image.imread(dxf.with_suffix(".png"))
    return picture if picture.ndim == 2 else picture[..., :3].mean(axis=2)


def near(drawn):
    """The pixels within one pixel of a drawn one: two prints may round a line a pixel apart."""
    grown = drawn.copy()
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            grown |= np.roll(np.roll(drawn, dy, axis=0), dx, axis=1)
    return grown


@unittest.skipUnless(shutil.which("librecad") and shutil.which("pdftoppm"), "LibreCAD or poppler is missing")
class LibreCadDrawsDashes(unittest.TestCase):
    def test_empty_slot_outline_is_dashed(self):
        exported = WORK / "librecad.dxf"
        subprocess.run([CLI, "export", CODE, "-o", str(exported)], check=True, capture_output=True)
        doc = ezdxf.readfile(exported)
        width, height, *_ = doc.header["$EXTMAX"]
        # In model space or in a block that model space inserts.
        dashed = [e for block in doc.blocks for e in block
                  if e.dxf.hasattr("linetype") and e.dxf.linetype.upper() not in SOLID]
        self.assertGreater(len(dashed), 0)
        for entity in dashed:
            entity.dxf.linetype = "CONTINUOUS"
        # ezdxf writes the paper of its paper space layout; the copy keeps the file's paper.
        paper = doc.layouts.active_layout().dxf_layout.dxf
        paper.limmin, paper.limmax = doc.header["$PLIMMIN"], doc.header["$PLIMMAX"]
        solid = WORK / "librecad-solid.dxf"
        doc.saveas(solid)
        with_dashes, without = printed(exported), printed(solid)
        # The file names its paper: the plate's size, printed whole.
        self.assertEqual(with_dashes.shape, without.shape)
        self.assertAlmostEqual(width / height, with_dashes.shape[1] / with_dashes.shape[0], delta=0.01)
        # Thin lines print grey, and the copy's a shade lighter: a pixel is drawn where it is
        # darker than this, and counts where the other print has nothing drawn within a pixel of it.
        drawn_dashed, drawn_solid = with_dashes < 0.7, without < 0.7
        gaps = np.count_nonzero(drawn_solid & ~near(drawn_dashed))
        extra = np.count_nonzero(drawn_dashed & ~near(drawn_solid))
        print(f"pixels in the gaps of the dashes: {gaps}, dark only with dashes: {extra}", file=sys.stderr)
        self.assertGreater(gaps, 200)
        self.assertLess(extra, gaps / 10)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
