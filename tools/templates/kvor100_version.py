"""The kVOR100 version symbol: "kVOR100 -", then the I/O, analog and supply fields of the code,
each field in a box of one cell per character and each cell under its own mask."""

import kvor100_plate as kp
import version_symbol as vs

FAMILY_TEXT = "kVOR100 -"
DEFAULT_CODE = kp.DEFAULT_CODE

# One field per group; a "-" stands between two fields. The special version shows "V" and "Io".
GROUPS = [
    vs._fields(("X2.module.IO.8", 1, [c[0] for c in kp.IO_CODES])),
    vs._fields(("X1.module.IA.10", 2, [c for c in kp.IA_CODES if len(c) == 2])),
    vs._fields(("value.Upn.13", 3, ("012", "024", "048", "060", "110", "220"))),
]


def build():
    """Each field text also names its code position in onclick."""
    return vs.build_symbol(FAMILY_TEXT, DEFAULT_CODE, GROUPS, per_character=True,
                           text_attrs=lambda field: {"onclick": str(field.position)})
