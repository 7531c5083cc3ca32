"""The version symbol: the order code as a strip of boxed, clickable fields."""

from dataclasses import dataclass

import fontmetrics
import style as st
from svgxml import Element, svg_root, translate

BOX_WIDTH = 6
BOX_HEIGHT = 8
CODE_SIZE = 7          # bold "Arial" at 7 gives capitals 5 high
MARGIN = 1
SEPARATOR_WIDTH = 5    # room for an unboxed "-" between two groups
TICK = 1.2             # length of the cell marks inside a multi-character field
MODULE_FIELD_FILL = st.BLANK_FILL  # module fields stand out from value fields


@dataclass(frozen=True)
class Field:
    field_id: str
    width: int  # characters

    @property
    def position(self):
        return int(self.field_id.rsplit(".", 1)[1])


def _fields(*specs):
    return [Field(field_id, width) for field_id, width in specs]


# Groups of fields between the "-" separators, after the family name.
LAYOUTS = {
    2: ("kVOR400-P-XXXX-XP-XXXXX-22-XXXX", [
        _fields(("value.QOP.8", 1)),
        _fields(("X6.module.IO.10", 1), ("X5.module.IO.11", 1), ("X4.module.IO.12", 1),
                ("X3.module.IO.13", 1)),
        _fields(("X2.module.CPU.15", 2)),
        _fields(("X1.module.IA.18", 1), ("value.Current.19", 1), ("value.Current.20", 1),
                ("value.Current.21", 1), ("value.Voltage.22", 1)),
        _fields(("value.Upn.24", 1), ("value.Upn.25", 1)),
        _fields(("value.Usn.27", 1), ("value.Usn.28", 1), ("value.Usn.29", 1),
                ("value.Usn.30", 1)),
    ]),
    1: ("kVOR400-P-XXXX-XP-XXX-220-220", [
        _fields(("value.QOP.8", 1)),
        _fields(("X6.module.IO.10", 1), ("X5.module.IO.11", 1), ("X4.module.IO.12", 1),
                ("X3.module.IO.13", 1)),
        _fields(("X2.module.CPU.15", 2)),
        _fields(("X1.module.IA.18", 1), ("value.Current.19", 1), ("value.Voltage.20", 1)),
        _fields(("value.Upn.22", 3)),
        _fields(("value.Usn.26", 3)),
    ]),
}

FAMILY_TEXT = "kVOR400"


def _code_text(parent, x, content, field_id=None, anchor="middle"):
    baseline = MARGIN + BOX_HEIGHT / 2 + CODE_SIZE * 0.358  # capitals centred in the box
    return parent.add(Element("text", {"id": field_id, "x": x, "y": baseline,
                                       "text-anchor": None if anchor == "start" else anchor},
                              text=content))


def is_module_field(field):
    return ".module." in field.field_id


def field_box(boxes, x, width, fill):
    """The box of a field of `width` characters at x."""
    span = width * BOX_WIDTH
    boxes.add(Element("rect", {"x": x, "y": MARGIN, "width": span, "height": BOX_HEIGHT,
                               "fill": fill}))
    # A field of several characters is one text, which cannot keep to character
    # cells; short ticks mark the cells without crossing the glyphs.
    for i in range(1, width):
        cell = x + i * BOX_WIDTH
        for y1, y2 in ((MARGIN, MARGIN + TICK), (MARGIN + BOX_HEIGHT - TICK, MARGIN + BOX_HEIGHT)):
            boxes.add(Element("line", {"x1": cell, "y1": y1, "x2": cell, "y2": y2}))
    return span


def field_masks(x, field_id, width, per_character):
    """The masks over a field's box: one stretched over the field, or one per character."""
    events = {"onclick": field_id, "onmouseover": field_id}
    if per_character:
        return [Element("use", {"xlink:href": "#mask",
                                "transform": translate(x + i * BOX_WIDTH, MARGIN), **events})
                for i in range(width)]
    scale = "" if width == 1 else f" scale({width},1)"
    return [Element("use", {"xlink:href": "#mask", "transform": translate(x, MARGIN) + scale,
                            **events})]


def first_field_x(family_text):
    family_width = fontmetrics.text_width(family_text, CODE_SIZE, st.CODE_FONT, bold=True)
    return MARGIN + round(family_width * 2 + 1) / 2


def symbol_group():
    """The symbol's group and, inside it, the group the field boxes are drawn into."""
    symbol = Element("g", {"id": "version.kVOR", "font-family": st.CODE_FONT,
                           "font-weight": "bold", "font-size": CODE_SIZE})
    boxes = symbol.add(Element("g", {"stroke": st.BLACK, "stroke-width": st.STRIP_STROKE}))
    return symbol, boxes


def symbol_root(symbol, masks, right):
    """The document around a symbol whose last field ends at `right`; masks go on top."""
    for mask in masks:
        symbol.add(mask)
    root = svg_root(right + MARGIN, BOX_HEIGHT + 2 * MARGIN)
    defs = root.add(Element("defs"))
    # The masks catch the pointer over a field without hiding it.
    defs.add(Element("rect", {"id": "mask", "x": 0, "y": 0, "width": BOX_WIDTH,
                              "height": BOX_HEIGHT, "fill": st.WHITE, "fill-opacity": 0}))
    root.add(symbol)
    return root


def build_symbol(family_text, default_code, groups, per_character=False,
                 shaded=is_module_field):
    """One box per field, as wide as its characters, a "-" before every group, and one mask
    per field (or per character) carrying the field's id; shaded fields stand out."""
    x = first_field_x(family_text)
    symbol, boxes = symbol_group()
    _code_text(symbol, MARGIN, family_text, anchor="start")
    masks = []
    for group in groups:
        _code_text(symbol, x + SEPARATOR_WIDTH / 2, "-")
        x += SEPARATOR_WIDTH
        for f in group:
            span = field_box(boxes, x, f.width, MODULE_FIELD_FILL if shaded(f) else st.WHITE)
            _code_text(symbol, x + span / 2, default_code[f.position:f.position + f.width],
                       field_id=f.field_id)
            masks += field_masks(x, f.field_id, f.width, per_character)
            x += span
    return symbol_root(symbol, masks, x)


def build(style_version):
    """The version symbol of one code style; style 1 has one mask per character."""
    default_code, groups = LAYOUTS[style_version]
    return (build_symbol(FAMILY_TEXT, default_code, groups, per_character=style_version == 1),
            default_code, groups)
