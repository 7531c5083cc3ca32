"""The kVOR100 version symbol: "kVOR100 -", then the I/O, analog and supply fields of the code,
each field in a box of one cell per character and each cell under its own mask."""

import fontmetrics
import style as st
import version_symbol as vs
from svgxml import Element, svg_root, translate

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
    family_width = fontmetrics.text_width(FAMILY_TEXT, vs.CODE_SIZE, st.CODE_FONT, bold=True)
    x = vs.MARGIN + round(family_width * 2 + 1) / 2

    symbol = Element("g", {"id": "version.kVOR", "font-family": st.CODE_FONT,
                           "font-weight": "bold", "font-size": vs.CODE_SIZE})
    boxes = symbol.add(Element("g", {"stroke": st.BLACK, "stroke-width": st.STRIP_STROKE}))
    _code_text(symbol, vs.MARGIN, FAMILY_TEXT)
    masks = []
    for index, (field_id, width) in enumerate(FIELDS):
        if index:
            _code_text(symbol, x + vs.SEPARATOR_WIDTH / 2, "-", {"text-anchor": "middle"})
            x += vs.SEPARATOR_WIDTH
        fill = vs.MODULE_FIELD_FILL if ".module." in field_id else st.WHITE
        span = width * vs.BOX_WIDTH
        boxes.add(Element("rect", {"x": x, "y": vs.MARGIN, "width": span, "height": vs.BOX_HEIGHT,
                                   "fill": fill}))
        # The field is one text, which cannot keep to character cells; short ticks mark the
        # cells without crossing the glyphs.
        for i in range(1, width):
            cell = x + i * vs.BOX_WIDTH
            for y1, y2 in ((vs.MARGIN, vs.MARGIN + vs.TICK),
                           (vs.MARGIN + vs.BOX_HEIGHT - vs.TICK, vs.MARGIN + vs.BOX_HEIGHT)):
                boxes.add(Element("line", {"x1": cell, "y1": y1, "x2": cell, "y2": y2}))
        start = position(field_id)
        _code_text(symbol, x + span / 2, DEFAULT_CODE[start:start + width],
                   {"id": field_id, "text-anchor": "middle", "onclick": str(start)})
        for i in range(width):
            masks.append(Element("use", {"xlink:href": "#mask",
                                         "transform": translate(x + i * vs.BOX_WIDTH, vs.MARGIN),
                                         "onclick": field_id, "onmouseover": field_id}))
        x += span
    for mask in masks:
        symbol.add(mask)

    root = svg_root(x + vs.MARGIN, vs.BOX_HEIGHT + 2 * vs.MARGIN)
    defs = root.add(Element("defs"))
    # The masks catch the pointer over a field without hiding it.
    defs.add(Element("rect", {"id": "mask", "x": 0, "y": 0, "width": vs.BOX_WIDTH,
                              "height": vs.BOX_HEIGHT, "fill": st.WHITE, "fill-opacity": 0}))
    root.add(symbol)
    return root
