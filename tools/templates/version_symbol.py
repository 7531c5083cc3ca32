"""The version symbol: the order code as a strip of boxed, clickable fields.

Everything is placed from the ink of the code font, not from advance boxes:
- one gap between neighbours in the row (family name, dash, group of boxes, dash, ...): the gap
  that a space leaves between the ink of "0" and of "-", as in "kVOR100 -";
- every box leaves the same margin between its line and the ink of the widest code its field
  may show, so a box is as wide as its field needs;
- the cell ticks of a field of several characters stop short of the glyphs by a fixed share of
  the cap height, whatever code the field shows.
"""

import math
from dataclasses import dataclass

import fontmetrics as fm
import style as st
from svgxml import Element, fmt, svg_root, translate
from tables import CPU_CODES, IA_CODES, IO_CODES, SINGLE_SUPPLY_CODES

CODE_SIZE = 7            # bold "Arial" at 7 gives capitals 4.8 high
OUTER_MARGIN = 1         # around the strip
STROKE = st.STRIP_STROKE
INNER_MARGIN = 1.2       # from a box's line to the ink of the widest code of its field
TICK = 0.8               # length of the cell marks inside a field of several characters
TICK_CLEARANCE = 0.3     # of the cap height, between a tick's end and any glyph
# An 8 high box leaves 1.6 above 4.8 high capitals: less than a visible tick plus its
# clearance. The box grows to keep both.
BOX_HEIGHT = 9.5
MODULE_FIELD_FILL = st.BLANK_FILL  # module fields stand out from value fields


def _gap_of_a_space():
    zero, dash = fm.code_inks("0 -", CODE_SIZE)
    return dash.left - zero.right


GAP = _gap_of_a_space()


@dataclass(frozen=True)
class Field:
    field_id: str
    width: int     # characters
    codes: tuple   # every code the field may show, each `width` characters long

    @property
    def position(self):
        return int(self.field_id.rsplit(".", 1)[1])


def _fields(*specs):
    return [Field(field_id, width, tuple(codes)) for field_id, width, codes in specs]


def chars(text):
    """One-character codes written as one string."""
    return tuple(text)


def _same(field_ids, width, codes):
    return [(field_id, width, codes) for field_id in field_ids]


SWITCHED = chars("X124")  # a supply or control voltage, or none

# Groups of fields between the "-" separators, after the family name.
LAYOUTS = {
    2: ("kVOR400-P-XXXX-XP-XXXXX-22-XXXX", [
        _fields(("value.QOP.8", 1, chars("XPS"))),
        _fields(*_same(("X6.module.IO.10", "X5.module.IO.11", "X4.module.IO.12",
                        "X3.module.IO.13"), 1, IO_CODES)),
        _fields(("X2.module.CPU.15", 2, CPU_CODES)),
        _fields(("X1.module.IA.18", 1, IA_CODES),
                *_same(("value.Current.19", "value.Current.20", "value.Current.21"), 1,
                       chars("X12567LMNO")),
                ("value.Voltage.22", 1, chars("X1234567"))),
        _fields(("value.Upn.24", 1, chars("124")), ("value.Upn.25", 1, SWITCHED)),
        _fields(*_same(("value.Usn.27", "value.Usn.28", "value.Usn.29", "value.Usn.30"), 1,
                       SWITCHED)),
    ]),
    1: ("kVOR400-P-XXXX-XP-XXX-220-220", [
        _fields(("value.QOP.8", 1, chars("XPS"))),
        _fields(*_same(("X6.module.IO.10", "X5.module.IO.11", "X4.module.IO.12",
                        "X3.module.IO.13"), 1, IO_CODES)),
        _fields(("X2.module.CPU.15", 2, CPU_CODES)),
        _fields(("X1.module.IA.18", 1, IA_CODES), ("value.Current.19", 1, chars("X123456789")),
                ("value.Voltage.20", 1, chars("X134S"))),
        _fields(("value.Upn.22", 3, SINGLE_SUPPLY_CODES)),
        _fields(("value.Usn.26", 3, SINGLE_SUPPLY_CODES)),
    ]),
}

FAMILY_TEXT = "kVOR400"


def is_module_field(field):
    return ".module." in field.field_id


def baseline():
    """Capitals centred in the boxes."""
    return OUTER_MARGIN + (BOX_HEIGHT + fm.code_cap_height(CODE_SIZE)) / 2


def _code_text(parent, x, content, attrs):
    return parent.add(Element("text", {"x": x, "y": round(baseline(), 2), **attrs},
                              text=content))


def _reach(code):
    """How far the ink of a code centred on x = 0 reaches to the left and to the right."""
    inks = fm.code_inks(code, CODE_SIZE)
    if not inks:
        return 0, 0
    half = fm.code_advance(code, CODE_SIZE) / 2
    return half - inks[0].left, inks[-1].right - half


def cell_width(field):
    """The width of one character cell of the field's box (between the lines' centres): the
    widest code with the inner margin on both sides, split into equal cells on the 0.01 grid."""
    half = max(max(_reach(code)) for code in field.codes)
    span = 2 * (half + INNER_MARGIN + STROKE / 2)
    return math.ceil(round(span * 100 / field.width, 6)) / 100


def field_box(boxes, x, field, fill):
    """The box of a field at x (the left line's centre); returns its width."""
    cell = cell_width(field)
    span = round(cell * field.width, 2)
    top, bottom = OUTER_MARGIN, OUTER_MARGIN + BOX_HEIGHT
    boxes.add(Element("rect", {"x": x, "y": top, "width": span, "height": BOX_HEIGHT,
                               "fill": fill}))
    # A field of several characters is one centred text, which cannot keep to character
    # cells; short ticks mark the cells at the edges, clear of any glyph.
    for i in range(1, field.width):
        tick_x = round(x + i * cell, 2)
        for y1, y2 in ((top, top + TICK), (bottom - TICK, bottom)):
            boxes.add(Element("line", {"x1": tick_x, "y1": y1, "x2": tick_x, "y2": y2}))
    return span


def field_masks(x, field, span, per_character):
    """The masks over a field's box: one over the whole box, or one over each cell."""
    events = {"onclick": field.field_id, "onmouseover": field.field_id}
    cells = field.width if per_character else 1
    width = span / cells
    return [Element("use", {"xlink:href": "#mask",
                            "transform": f"{translate(round(x + i * width, 2), OUTER_MARGIN)}"
                                         f" scale({fmt(width)},1)",
                            **events})
            for i in range(cells)]


def symbol_group():
    """The symbol's group and, inside it, the group the field boxes are drawn into."""
    symbol = Element("g", {"id": "version.kVOR", "font-family": st.CODE_FONT,
                           "font-weight": "bold", "font-size": CODE_SIZE})
    boxes = symbol.add(Element("g", {"stroke": st.BLACK, "stroke-width": STROKE}))
    return symbol, boxes


def symbol_root(symbol, masks, right):
    """The document around a symbol whose last box ends at `right`; masks go on top."""
    for mask in masks:
        symbol.add(mask)
    root = svg_root(round(right + OUTER_MARGIN, 2), BOX_HEIGHT + 2 * OUTER_MARGIN)
    defs = root.add(Element("defs"))
    # The masks catch the pointer over a field without hiding it; each use stretches the
    # unit-wide mask over its box or cell.
    defs.add(Element("rect", {"id": "mask", "x": 0, "y": 0, "width": 1,
                              "height": BOX_HEIGHT, "fill": st.WHITE, "fill-opacity": 0}))
    root.add(symbol)
    return root


def _dash(symbol, ink_left):
    """A "-" whose ink starts at ink_left; returns where its ink ends."""
    (ink,) = fm.code_inks("-", CODE_SIZE)
    origin = ink_left - ink.left
    _code_text(symbol, round(origin + fm.code_advance("-", CODE_SIZE) / 2, 2), "-",
               {"text-anchor": "middle"})
    return origin + ink.right


def build_symbol(family_text, default_code, groups, per_character=False,
                 shaded=is_module_field, text_attrs=lambda field: {}):
    """The family text, then each group of boxes after a "-" (the family text may end with
    the first one); one mask per field or per character, carrying the field's id."""
    symbol, boxes = symbol_group()
    family_inks = fm.code_inks(family_text, CODE_SIZE)
    family_x = round(OUTER_MARGIN - family_inks[0].left, 2)
    _code_text(symbol, family_x, family_text, {})
    right = family_x + family_inks[-1].right
    masks = []
    for index, group in enumerate(groups):
        if index or not family_text.endswith("-"):
            right = _dash(symbol, right + GAP)
        x = round(right + GAP + STROKE / 2, 2)
        for f in group:
            span = field_box(boxes, x, f, MODULE_FIELD_FILL if shaded(f) else st.WHITE)
            _code_text(symbol, round(x + span / 2, 2), default_code[f.position:f.position + f.width],
                       {"id": f.field_id, "text-anchor": "middle", **text_attrs(f)})
            masks += field_masks(x, f, span, per_character)
            x = round(x + span, 2)
        right = x + STROKE / 2
    return symbol_root(symbol, masks, right)


def build(style_version):
    """The version symbol of one code style; style 1 has one mask per character."""
    default_code, groups = LAYOUTS[style_version]
    return (build_symbol(FAMILY_TEXT, default_code, groups, per_character=style_version == 1),
            default_code, groups)
