"""The kVOR600 version symbol: one boxed, clickable field per character the rack or user sets."""

import fontmetrics
import style as st
from svgxml import Element, svg_root, translate
from version_symbol import (BOX_HEIGHT, BOX_WIDTH, CODE_SIZE, MARGIN, SEPARATOR_WIDTH, Field,
                            _code_text)

FAMILY_TEXT = "kVOR600"
DEFAULT_CODE = "kVOR600-W-002-02-15XXXXXXXXX-X-22"

# Groups of one-character fields between the "-" separators, after the family name.
GROUPS = [
    [Field("value.QOP.8", 1)],
    [Field("value.QCO.10", 1), Field("value.QSO.11", 1), Field("value.QTO.12", 1)],
    [Field("value.QBI.14", 1), Field("value.QBI.15", 1)],
    [Field("value.QUV.17", 1)] + [Field(f"value.QIC.{p}", 1) for p in range(18, 28)],
    [Field("value.IEC.29", 1)],
    [Field("value.Upn.31", 1), Field("value.Upn.32", 1)],
]

# Fields the rack decides are shaded like the module fields of the other families: the user
# changes them by placing modules, not from the field's menu.
DERIVED = {"value.QCO.10", "value.QSO.11", "value.QTO.12", "value.QBI.14", "value.QUV.17",
           "value.Upn.31"}


def build():
    family_width = fontmetrics.text_width(FAMILY_TEXT, CODE_SIZE, st.CODE_FONT, bold=True)
    x = MARGIN + round(family_width * 2 + 1) / 2
    symbol = Element("g", {"id": "version.kVOR", "font-family": st.CODE_FONT,
                           "font-weight": "bold", "font-size": CODE_SIZE})
    boxes = symbol.add(Element("g", {"stroke": st.BLACK, "stroke-width": st.STRIP_STROKE}))
    _code_text(symbol, MARGIN, FAMILY_TEXT, anchor="start")
    masks = []
    for group in GROUPS:
        _code_text(symbol, x + SEPARATOR_WIDTH / 2, "-")
        x += SEPARATOR_WIDTH
        for f in group:
            fill = st.BLANK_FILL if f.field_id in DERIVED else st.WHITE
            boxes.add(Element("rect", {"x": x, "y": MARGIN, "width": BOX_WIDTH,
                                       "height": BOX_HEIGHT, "fill": fill}))
            _code_text(symbol, x + BOX_WIDTH / 2, DEFAULT_CODE[f.position], field_id=f.field_id)
            masks.append(Element("use", {"xlink:href": "#mask", "transform": translate(x, MARGIN),
                                         "onclick": f.field_id, "onmouseover": f.field_id}))
            x += BOX_WIDTH
    for mask in masks:
        symbol.add(mask)
    root = svg_root(x + MARGIN, BOX_HEIGHT + 2 * MARGIN)
    defs = root.add(Element("defs"))
    defs.add(Element("rect", {"id": "mask", "x": 0, "y": 0, "width": BOX_WIDTH,
                              "height": BOX_HEIGHT, "fill": st.WHITE, "fill-opacity": 0}))
    root.add(symbol)
    return root, DEFAULT_CODE, GROUPS
