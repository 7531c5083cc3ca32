"""The kVOR100 version symbol: "kVOR100 -", then the I/O, analog and supply fields of the code,
each field in a box of one cell per character and each cell under its own mask."""

import style as st
import version_symbol as vs
from svgxml import Element

FAMILY_TEXT = "kVOR100 -"
DEFAULT_CODE = "kVOR100-S-I5-220"

# (field id, characters); a "-" stands between two fields.
FIELDS = [("X2.module.IO.8", 1), ("X1.module.IA.10", 2), ("value.Upn.13", 3)]


def position(field_id):
    return int(field_id.rsplit(".", 1)[1])


def _code_text(parent, x, content, attrs=None):
    baseline = vs.MARGIN + vs.BOX_HEIGHT / 2 + vs.CODE_SIZE * 0.358  # capitals centred in the box
    return parent.add(Element("text", {"x": x, "y": baseline, **(attrs or {})}, text=content))


def build():
    x = vs.first_field_x(FAMILY_TEXT)
    symbol, boxes = vs.symbol_group()
    _code_text(symbol, vs.MARGIN, FAMILY_TEXT)
    masks = []
    for index, (field_id, width) in enumerate(FIELDS):
        if index:
            _code_text(symbol, x + vs.SEPARATOR_WIDTH / 2, "-", {"text-anchor": "middle"})
            x += vs.SEPARATOR_WIDTH
        fill = vs.MODULE_FIELD_FILL if ".module." in field_id else st.WHITE
        span = vs.field_box(boxes, x, width, fill)
        start = position(field_id)
        _code_text(symbol, x + span / 2, DEFAULT_CODE[start:start + width],
                   {"id": field_id, "text-anchor": "middle", "onclick": str(start)})
        masks += vs.field_masks(x, field_id, width, per_character=True)
        x += span
    return vs.symbol_root(symbol, masks, x)
