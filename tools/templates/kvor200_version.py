"""The kVOR200 version symbols: "kVOR200", then the analog module with its channel codes, the
I/O version and the supply (style 2), or the three-digit supply (style 1)."""

import fontmetrics
import style as st
import version_symbol as vs
from svgxml import Element, svg_root, translate

FAMILY_TEXT = "kVOR200"

# Groups of fields between the "-" separators, after the family name.
LAYOUTS = {
    2: ("kVOR200-A5X-A-2", [
        vs._fields(("X1.module.IA.8", 1), ("value.Current.9", 1), ("value.Voltage.10", 1)),
        vs._fields(("value.Ver.12", 1)),
        vs._fields(("value.Upn.14", 1)),
    ]),
    1: ("kVOR200-A5X-220", [
        vs._fields(("X1.module.IA.8", 1), ("value.Current.9", 1), ("value.Voltage.10", 1)),
        vs._fields(("value.Upn.12", 3)),
    ]),
}


def _code_text(parent, x, content, field_id=None, anchor="middle"):
    baseline = vs.MARGIN + vs.BOX_HEIGHT / 2 + vs.CODE_SIZE * 0.358  # capitals centred in the box
    return parent.add(Element("text", {"id": field_id, "x": x, "y": baseline,
                                       "text-anchor": None if anchor == "start" else anchor},
                              text=content))


def build(style_version):
    """One box per field, as wide as its characters; one mask per field in style 2 and one per
    character in style 1, each carrying the field's id."""
    default_code, groups = LAYOUTS[style_version]
    family_width = fontmetrics.text_width(FAMILY_TEXT, vs.CODE_SIZE, st.CODE_FONT, bold=True)
    x = vs.MARGIN + round(family_width * 2 + 1) / 2

    symbol = Element("g", {"id": "version.kVOR", "font-family": st.CODE_FONT,
                           "font-weight": "bold", "font-size": vs.CODE_SIZE})
    boxes = symbol.add(Element("g", {"stroke": st.BLACK, "stroke-width": st.STRIP_STROKE}))
    _code_text(symbol, vs.MARGIN, FAMILY_TEXT, anchor="start")
    masks = []
    for group in groups:
        _code_text(symbol, x + vs.SEPARATOR_WIDTH / 2, "-")
        x += vs.SEPARATOR_WIDTH
        for f in group:
            fill = vs.MODULE_FIELD_FILL if ".module." in f.field_id else st.WHITE
            span = f.width * vs.BOX_WIDTH
            boxes.add(Element("rect", {"x": x, "y": vs.MARGIN, "width": span,
                                       "height": vs.BOX_HEIGHT, "fill": fill}))
            for i in range(1, f.width):
                cell = x + i * vs.BOX_WIDTH
                for y1, y2 in ((vs.MARGIN, vs.MARGIN + vs.TICK),
                               (vs.MARGIN + vs.BOX_HEIGHT - vs.TICK, vs.MARGIN + vs.BOX_HEIGHT)):
                    boxes.add(Element("line", {"x1": cell, "y1": y1, "x2": cell, "y2": y2}))
            _code_text(symbol, x + span / 2, default_code[f.position:f.position + f.width],
                       field_id=f.field_id)
            events = {"onclick": f.field_id, "onmouseover": f.field_id}
            if style_version == 2:
                masks.append(Element("use", {"xlink:href": "#mask",
                                             "transform": translate(x, vs.MARGIN), **events}))
            else:
                masks.extend(Element("use", {"xlink:href": "#mask",
                                             "transform": translate(x + i * vs.BOX_WIDTH, vs.MARGIN),
                                             **events}) for i in range(f.width))
            x += span
    for mask in masks:
        symbol.add(mask)

    root = svg_root(x + vs.MARGIN, vs.BOX_HEIGHT + 2 * vs.MARGIN)
    defs = root.add(Element("defs"))
    # The masks catch the pointer over a field without hiding it.
    defs.add(Element("rect", {"id": "mask", "x": 0, "y": 0, "width": vs.BOX_WIDTH,
                              "height": vs.BOX_HEIGHT, "fill": st.WHITE, "fill-opacity": 0}))
    root.add(symbol)
    return root, default_code, groups
