"""The kVOR100 connectors template: a narrow plate with the I/O module on the left (slot 2)
and the analog-input module on the right (slot 1). Modules carry no state marks; the only
texts the program places are the nominal values of the current and voltage modules."""

from dataclasses import dataclass

import style as st
from module_drawing import Box, ModuleDrawing
from plate import StripColumns, connector, fixing_screw, header, name_beside, plate_root
from svgxml import Element, translate
from tables import NBSP

FAMILY = "kVOR100"
DEFAULT_CODE = "kVOR100-S-I5-220"
MINUS = "\u2212"

IO_CODES = ["4", "A", "S", "V-Io"]
IA_CODES = ["I1", "I5", "IS", "Io", "U1", "U2", "V-Io"]
SLOT_GROUPS = {1: "IA", 2: "IO"}
DEFAULT_MODULES = {2: "module.IO.S", 1: "module.IA.I5"}

COLUMN_GAP = 1
WIDTHS = {"IO": 30, "IA": 34}
SLOT_X = {2: 2.5, 1: 33.5}
PAINT_ORDER = (2, 1)   # as the slot uses stand in the figure layer
PLATE_WIDTH = 70
MODULE_TOP = 16
MODULE_HEIGHT = 172
PLATE_HEIGHT = MODULE_TOP + MODULE_HEIGHT + 3
VERSION_BAND = Box(2.5, 3, PLATE_WIDTH - 2.5, 13)

FIRST_ROW = 15        # baseline of the first connector name
CONNECTOR_GAP = 7     # between the bottom of one strip and the next connector name's cap height

COLUMNS = StripColumns(mark_x=0, strip_left=3, box_left=7, strip_right=11.5, name_x=12.5)
NOMINAL_X = 19.5      # a voltage module's nominal value stands right of its channel names


def catalogue():
    """Every module identifier of the family, in menu order."""
    return [f"module.IO.{c}" for c in IO_CODES] + [f"module.IA.{c}" for c in IA_CODES]


@dataclass(frozen=True)
class Connector:
    caption: str
    names: tuple        # one name per terminal, from the top


def relay_outputs(count):
    return tuple(f"P{k}.{contact}" for k in range(1, count + 1) for contact in (1, 2))


SUPPLY = Connector("Upn", ("+Upn", f"{MINUS}Upn"))
READY_RELAY = ("BZ.NO", "BZ.C", "BZ.NC")
RS485 = Connector("RS-485", ("D+", f"D{MINUS}", "GND"))

IO_MODULES = {
    "4": [SUPPLY, Connector("We", ("+WS", f"{MINUS}WS")),
          Connector("Wy", relay_outputs(4) + READY_RELAY)],
    "A": [SUPPLY, Connector("We", ("+WS", f"{MINUS}WS")),
          Connector("Wy", relay_outputs(3) + READY_RELAY)],
    "S": [SUPPLY, Connector("We", ("+WS", f"{MINUS}WS")),
          Connector("Wy", relay_outputs(3) + READY_RELAY), RS485],
    "V-Io": [SUPPLY, Connector("We", ("+WS", f"{MINUS}WS", "+WB", f"{MINUS}WB")),
             Connector("Wy", relay_outputs(3) + READY_RELAY), RS485],
}


def next_top(bottom):
    return bottom + CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME


def module_frame(module_id, group):
    d = ModuleDrawing(module_id, Box(0, 0, WIDTHS[group], MODULE_HEIGHT))
    d.outline_rect(blank=False)
    return d


def flash_sensor_socket(d, top):
    """The optical input of the arc-flash sensor: a round socket under its caption."""
    cols = COLUMNS
    d.text(d.figure, cols.strip_left, top, "X24", st.SIZE_CONNECTOR_NAME,
           reserve=st.CONNECTOR_NAME_RESERVE)
    d.text(d.figure, cols.strip_left, top + 4, "czujnik", st.SIZE_IO_NAME)
    body_top, body_bottom = top + 5.5, top + 14.5
    left, right = cols.strip_left, cols.strip_left + 9
    d.figure.add(Element("rect", {"x": left, "y": body_top, "width": right - left,
                                  "height": body_bottom - body_top,
                                  **st.filled(st.STRIP_FILL, st.BLACK, st.STRIP_STROKE)}))
    cx, cy = (left + right) / 2, (body_top + body_bottom) / 2
    d.figure.add(Element("circle", {"cx": cx, "cy": cy, "r": 3,
                                    **st.filled(st.WHITE, st.BLACK, st.BOX_STROKE)}))
    d.figure.add(Element("circle", {"cx": cx, "cy": cy, "r": 1,
                                    **st.filled(st.THIN_COLOUR, st.BLACK, st.SCREW_STROKE)}))
    d.obstacle("flash sensor", left, body_top, right, body_bottom)
    name_beside(d, d.figure, cols, cy - 1, "błysku", reserve=0)
    return body_bottom


def io_drawing(code):
    d = module_frame(f"module.IO.{code}", "IO")
    header(d, "IO", f"-{code}")
    top = FIRST_ROW
    for number, conn in enumerate(IO_MODULES[code], 1):
        centres, bottom = connector(d, COLUMNS, top, len(conn.names), f"X2{number}",
                                    caption=conn.caption)
        for name, cy in zip(conn.names, centres):
            name_beside(d, d.figure, COLUMNS, cy, name, reserve=0)
        top = next_top(bottom)
    if code == "A":
        flash_sensor_socket(d, top)
    fixing_screw(d)
    return d


def paired_channels(d, code, top, channels, nominal):
    """Two terminals per channel: its name at the first and its nominal value at the second,
    or its name between the two when it has no nominal value."""
    centres, bottom = connector(d, COLUMNS, top, 2 * len(channels), "X11")
    for index, channel in enumerate(channels):
        start, end = centres[2 * index], centres[2 * index + 1]
        if index:
            d.line(COLUMNS.strip_left, start - st.PITCH / 2, COLUMNS.strip_right,
                   start - st.PITCH / 2)
        if nominal:
            name_beside(d, d.figure, COLUMNS, start, channel, reserve=0)
            name_beside(d, d.texts, COLUMNS, end, NBSP, text_id=f"nom.text.IA.{code}.{channel}.1.1",
                        reserve=st.NOMINAL_RESERVE)
        else:
            name_beside(d, d.figure, COLUMNS, (start + end) / 2, channel, reserve=0)
    return bottom


def phase_voltages(d, code, top, nominal, number=1):
    """UL1, UL2, UL3 and N; one nominal value for the three, beside UL2."""
    centres, bottom = connector(d, COLUMNS, top, 4, f"X1{number}")
    for channel, cy in zip(("UL1", "UL2", "UL3", "N"), centres):
        name_beside(d, d.figure, COLUMNS, cy, channel, reserve=0)
    if nominal:
        d.text(d.texts, NOMINAL_X, centres[1] + 1, NBSP, st.SIZE_IO_NAME,
               text_id=f"nom.text.IA.{code}.UL2.1.1", reserve=st.NOMINAL_RESERVE)
    return bottom


def sensor_sockets(d, top):
    """Three current-sensor sockets, one per phase."""
    cols = COLUMNS
    d.text(d.figure, cols.strip_left, top, "X11", st.SIZE_CONNECTOR_NAME,
           reserve=st.CONNECTOR_NAME_RESERVE)
    body_top = top + 1.5
    for phase in ("IL1", "IL2", "IL3"):
        left, width, height = cols.strip_left, 11, 9
        d.figure.add(Element("rect", {"x": left, "y": body_top, "width": width, "height": height,
                                      **st.filled(st.STRIP_FILL, st.BLACK, st.STRIP_STROKE)}))
        d.obstacle(phase, left, body_top, left + width, body_top + height)
        x0, x1, y0, y1 = left + 1.5, left + 9.5, body_top + 1.5, body_top + 6.5
        d.figure.add(Element("path", {
            "d": f"M{x0} {y0}H{x1}V{y1}H{left + 7}V{y1 + 1.5}H{left + 4}V{y1}H{x0}Z",
            **st.filled(st.WHITE, st.BLACK, st.BOX_STROKE)}))
        d.text(d.figure, left + width + 2, body_top + height / 2 + 1, phase, st.SIZE_IO_NAME)
        body_top += height + 3
    return body_top - 3


def ia_drawing(code):
    d = module_frame(f"module.IA.{code}", "IA")
    header(d, "IA", f"-{code}")
    top = FIRST_ROW
    if code in ("I1", "I5"):
        paired_channels(d, code, top, ("IL1", "IL2", "IL3"), nominal=True)
    elif code == "IS":
        sensor_sockets(d, top)
    elif code in ("U1", "U2"):
        phase_voltages(d, code, top, nominal=True)
    elif code == "Io":
        paired_channels(d, code, top, ("3Io", "3Uo"), nominal=False)
    else:
        bottom = paired_channels(d, code, top, ("3Io",), nominal=False)
        phase_voltages(d, code, next_top(bottom), nominal=False, number=2)
    fixing_screw(d)
    return d


def module_drawing(module_id):
    _, group, code = module_id.split(".", 2)
    return io_drawing(code) if group == "IO" else ia_drawing(code)


def build():
    """The connectors template and the module drawings it was made of (for the checks)."""
    drawings = [module_drawing(module_id) for module_id in catalogue()]
    root, defs = plate_root(FAMILY, PLATE_WIDTH, PLATE_HEIGHT, VERSION_BAND, DEFAULT_CODE)
    for d in drawings:
        defs.add(d.figure)
        if d.module_id.startswith("module.IA."):
            defs.add(d.texts)
    for slot in sorted(SLOT_GROUPS):
        defs.add(Element("g", {"id": f"def.X{slot}.text"}))

    view = root.add(Element("g", {"id": f"{FAMILY}.view", "display": "inline"}))
    view.add(Element("use", {"xlink:href": f"#{FAMILY}.figure"}))
    view.add(Element("use", {"xlink:href": "#g.version.kVOR"}))
    for slot in PAINT_ORDER:
        place = translate(SLOT_X[slot], MODULE_TOP)
        view.add(Element("use", {"id": f"X{slot}.figure",
                                 "xlink:href": f"#{DEFAULT_MODULES[slot]}.figure",
                                 "transform": place, "onclick": f"X{slot}"}))
        view.add(Element("use", {"id": f"X{slot}.text", "xlink:href": f"#def.X{slot}.text",
                                 "transform": place}))
    return root, drawings
