"""The kVOR600 connectors template: a rack of three subracks of 21 positions each."""

import style as st
from kvor600_modules import (NUMBER_BAND_TOP, POSITION_WIDTH, backgrounds,
                             module_drawing)
from kvor600_tables import catalogue
from module_drawing import TERMINAL_NAMESPACE, terminal_symbol
from plate import led_symbols
from svgxml import Element, svg_root, translate

FAMILY = "kVOR600"
DEFAULT_CODE = "kVOR600-W-002-02-15XXXXXXXXX-X-22"
PLATE_WIDTH = 431
PLATE_HEIGHT = 404
SUBRACKS = (1, 2, 3)
POSITIONS = 21
SUBRACK_WIDTH = 426.72
SUBRACK_HEIGHT = 130.55
RACK_ORIGIN = (2, 10)
VERSION_ORIGIN = (2, 8)
MODULE_DROP = 1  # modules hang one unit below the top rail of their subrack
NUMBER_BASELINE = MODULE_DROP + NUMBER_BAND_TOP + 2.4
RAIL = 1


def position_x(position):
    """Position 21 stands at the left, position 1 at the right."""
    return (POSITIONS - position) * POSITION_WIDTH


def slot_of(subrack, position):
    return subrack * 100 + position


def subrack_drawing():
    """Outline, position marks on both rails and the position numbers.

    It is painted over the modules, so it has no fill and draws its position frames as marks
    on the rails: the numbers stay readable under every module and a module two positions wide
    is not cut in half."""
    g = Element("g", {"id": "Subrack", "font-family": st.PLATE_FONT})
    g.add(Element("rect", {"id": "sizeSubrack", "x": 0, "y": 0, "width": SUBRACK_WIDTH,
                           "height": SUBRACK_HEIGHT,
                           **st.stroke(st.BLACK, st.PLATE_STROKE)}))
    marks = g.add(Element("g", st.stroke(st.THIN_COLOUR, st.THIN_STROKE)))
    for k in range(1, POSITIONS):
        x = k * POSITION_WIDTH
        marks.add(Element("line", {"x1": x, "y1": 0, "x2": x, "y2": RAIL}))
        marks.add(Element("line", {"x1": x, "y1": SUBRACK_HEIGHT - RAIL, "x2": x,
                                   "y2": SUBRACK_HEIGHT}))
    numbers = g.add(Element("g", {"fill": st.THIN_COLOUR, "font-size": st.SIZE_TERMINAL_NUMBER,
                                  "text-anchor": "middle"}))
    for position in range(POSITIONS, 0, -1):
        numbers.add(Element("text", {"x": position_x(position) + POSITION_WIDTH / 2,
                                     "y": NUMBER_BASELINE}, text=str(position)))
    return g


def plate_figure():
    """The band of the version text. Each subrack brings its own background, so a hidden third
    subrack leaves nothing painted below the shortened view box."""
    g = Element("g", {"id": f"{FAMILY}.figure"})
    g.add(Element("rect", {"x": 0, "y": 0, "width": PLATE_WIDTH, "height": RACK_ORIGIN[1],
                           "fill": st.WHITE}))
    return g


def version_group():
    g = Element("g", {"id": "g.version.kVOR"})
    x, y = VERSION_ORIGIN
    g.add(Element("text", {"id": "version.kVOR", "x": x, "y": y, "font-family": st.CODE_FONT,
                           "font-size": st.SIZE_VERSION_ON_PLATE}, text=DEFAULT_CODE))
    return g


def empty_events(*names):
    return {name: "" for name in names}


def level_group(layer, subrack):
    g = Element("g", {"id": f"{FAMILY}.{layer}.level{subrack}",
                      "transform": translate(0, (subrack - 1) * SUBRACK_HEIGHT)})
    if layer == "view" and subrack == 3:
        g.set("display", "none")
    return g


def view_level(subrack):
    g = level_group("view", subrack)
    g.add(Element("rect", {"x": 0, "y": 0, "width": SUBRACK_WIDTH, "height": SUBRACK_HEIGHT,
                           "fill": st.WHITE}))
    # Painted from the right, so that a module two positions wide covers its right neighbour.
    for position in range(1, POSITIONS + 1):
        name = f"X{slot_of(subrack, position)}"
        place = g.add(Element("g", {"transform": translate(position_x(position), MODULE_DROP)}))
        place.add(Element("use", {"id": f"{name}.figure", "xlink:href": "#module.X.X.figure",
                                  **empty_events("onclick", "onmousedown", "onmouseup")}))
        place.add(Element("use", {"id": f"{name}.text", "xlink:href": f"#def.{name}.text",
                                  **empty_events("onclick", "onmouseover", "onmouseout")}))
    g.add(Element("use", {"xlink:href": "#Subrack"}))
    return g


def state_level(subrack):
    g = level_group("state", subrack)
    for position in range(1, POSITIONS + 1):
        name = f"X{slot_of(subrack, position)}"
        g.add(Element("use", {"id": f"{name}.state", "xlink:href": f"#def.{name}.state",
                              "transform": translate(position_x(position), MODULE_DROP),
                              **empty_events("onclick", "onmouseover", "onmouseout")}))
    return g


def slots():
    return [slot_of(s, p) for s in SUBRACKS for p in range(1, POSITIONS + 1)]


def build():
    """The connectors template and the module drawings it was made of (for the checks)."""
    drawings = [module_drawing(module_id) for module_id in catalogue()]
    root = svg_root(PLATE_WIDTH, PLATE_HEIGHT, {"xmlns:kv": TERMINAL_NAMESPACE})
    # Without a width and height of its own the drawing takes its aspect from the view box,
    # which shrinks when the third subrack is hidden.
    del root.attrs["width"], root.attrs["height"]
    root.set("viewBox", f"0,0,{PLATE_WIDTH},{PLATE_HEIGHT}")
    defs = root.add(Element("defs"))
    defs.add(plate_figure())
    defs.add(version_group())
    defs.add(subrack_drawing())
    defs.add(terminal_symbol())
    for symbol in led_symbols() + backgrounds():
        defs.add(symbol)
    for d in drawings:
        defs.add(d.figure)
        defs.add(d.texts)
        defs.add(d.state)
    texts = defs.add(Element("g", {"id": f"{FAMILY}.text"}))
    states = defs.add(Element("g", {"id": f"g.{FAMILY}.state"}))
    for slot in slots():
        texts.add(Element("g", {"id": f"def.X{slot}.text"}))
        states.add(Element("g", {"id": f"def.X{slot}.state"}))

    view = root.add(Element("g", {"id": f"{FAMILY}.view", "display": "inline"}))
    view.add(Element("use", {"xlink:href": f"#{FAMILY}.figure"}))
    view.add(Element("use", {"xlink:href": "#g.version.kVOR"}))
    rack = view.add(Element("g", {"transform": translate(*RACK_ORIGIN)}))
    state = root.add(Element("g", {"id": f"{FAMILY}.state", "display": "none"}))
    state_rack = state.add(Element("g", {"transform": translate(*RACK_ORIGIN)}))
    for subrack in SUBRACKS:
        rack.add(view_level(subrack))
        state_rack.add(state_level(subrack))
    return root, drawings

