"""The connectors template: the plate, its layers and slots, and the drawing of every module."""

from dataclasses import dataclass, replace

import style as st
from module_drawing import TERMINAL_NAMESPACE, Box, ModuleDrawing, terminal_symbol
from svgxml import Element, svg_root, translate
from tables import (COMMON, IA_CHANNELS, IA_CONNECTORS, IO_MODULES, NBSP, VALUE_PLACEHOLDER,
                    catalogue, cpu_module, io_placeholder, supplies)

FAMILY = "kVOR400"
DEFAULT_CODE = "kVOR400-P-XXXX-XP-XXXXX-22-XXXX"
PLATE_WIDTH = 220
PLATE_HEIGHT = 245

# Columns seen from the rear, left to right: supply, IO4, IO3, IO2, IO1, CPU, IA.
# Each I/O slot stands left of the slot numbered one lower, so a double-width module
# spreads into the slot above its own.
COLUMN_GAP = 1
WIDTHS = {"PWR": 26, "IO": 30, "CPU": 26.5, "IA": 36.5}
SLOT_GROUPS = {1: "IA", 2: "CPU", 3: "IO", 4: "IO", 5: "IO", 6: "IO", 7: "PWR"}
SLOT_X = {7: 2.5, 6: 29.5, 5: 60.5, 4: 91.5, 3: 122.5, 2: 153.5, 1: 181}
MOVABLE_SLOTS = (3, 4, 5, 6)
DEFAULT_MODULES = {1: "module.IA.X", 2: "module.CPU.XP", 3: "module.IO.X", 4: "module.IO.X",
                   5: "module.IO.X", 6: "module.IO.X", 7: "module.2xPWR.22"}
# Slots are painted from the left, so that a module spreading left covers the empty slot there.
PAINT_ORDER = (7, 6, 5, 4, 3, 2, 1)

MODULE_TOP = 16
MODULE_HEIGHT = 226
VERSION_BAND = Box(2.5, 3, 217.5, 13)

# Vertical grid inside a module
HEADER_BASELINE = 6.5
HEADER_RULE = 9.5
FIRST_ROW = 15           # baseline of the first connector name
LAST_STRIP_BOTTOM = 212  # the last connector of a module ends here, above the fixing screw
CONNECTOR_GAP = 8
FIXING_SCREW_FROM_BOTTOM = 6


@dataclass(frozen=True)
class StripColumns:
    """Horizontal places of one terminal strip: marks on the far side, names on the near side."""
    mark_x: float       # LED centre, or right end of a measured value
    strip_left: float
    box_left: float
    strip_right: float
    name_x: float

    def shifted(self, dx):
        return replace(self, mark_x=self.mark_x + dx, strip_left=self.strip_left + dx,
                       box_left=self.box_left + dx, strip_right=self.strip_right + dx,
                       name_x=self.name_x + dx)


IO_COLUMNS = StripColumns(mark_x=4.5, strip_left=7, box_left=11, strip_right=15.5, name_x=16.5)
IA_COLUMNS = StripColumns(mark_x=12.5, strip_left=13.5, box_left=17.5, strip_right=22, name_x=23)


def module_frame(module_id, left, width, blank):
    d = ModuleDrawing(module_id, Box(left, 0, left + width, MODULE_HEIGHT))
    d.outline_rect(blank)
    return d


def header(d, name, type_letter, id_prefix=None, name_left=None):
    """Module name (bold) and type letter above a rule; with ids they are the module's texts.
    The name starts at the module's left edge unless `name_left` says otherwise."""
    group = d.texts if id_prefix else d.figure
    o = d.outline
    left = o.left if name_left is None else name_left
    d.text(group, left + 2.5, HEADER_BASELINE, name, st.SIZE_MODULE_NAME, bold=True,
           text_id=f"{id_prefix}.MN.0.const" if id_prefix else None,
           reserve=st.MODULE_NAME_RESERVE)
    d.text(group, o.right - 2.5, HEADER_BASELINE, type_letter, st.SIZE_TYPE_LETTER, anchor="end",
           text_id=f"{id_prefix}.MT.0.const" if id_prefix else None,
           reserve=st.TYPE_LETTER_RESERVE)
    d.line(o.left, HEADER_RULE, o.right, HEADER_RULE)


def fixing_screw(d):
    o = d.outline
    cx = (o.left + o.right) / 2
    cy = o.bottom - FIXING_SCREW_FROM_BOTTOM
    d.screw(cx, cy, 1.5)
    d.obstacle("fixing screw", cx - 1.5, cy - 1.5, cx + 1.5, cy + 1.5)


def connector_height(count, caption=None):
    """From the baseline of the connector name to the bottom of its strip."""
    return 1.5 + (4 if caption else 0) + count * st.PITCH + 1


def spread_tops(counts):
    """Name baselines of connectors spread over the module: first at the top, last at the bottom."""
    heights = [connector_height(count) for count in counts]
    if len(heights) < 2:
        return [FIRST_ROW] * len(heights)
    gap = (LAST_STRIP_BOTTOM - FIRST_ROW - sum(heights)) / (len(heights) - 1)
    tops, top = [], FIRST_ROW
    for height in heights:
        tops.append(round(top * 2) / 2)  # keep to the half-unit grid
        top += height + gap
    return tops


def connector(d, cols, top, count, name, name_id=None, caption=None):
    """A named strip of `count` numbered terminals; returns the terminal centres and its bottom.
    Without a name the strip's name comes from elsewhere (the texts of another drawing)."""
    if name is not None:
        d.text(d.texts if name_id else d.figure, cols.strip_left, top, name,
               st.SIZE_CONNECTOR_NAME, text_id=name_id, reserve=st.CONNECTOR_NAME_RESERVE)
    strip_top = top + 1.5
    if caption:
        d.text(d.figure, cols.strip_left, top + 4, caption, st.SIZE_IO_NAME)
        strip_top += 4
    strip_bottom = top + connector_height(count, caption)
    d.strip(cols.strip_left, strip_top, cols.strip_right, strip_bottom)
    centres = [strip_top + 0.5 + st.PITCH / 2 + i * st.PITCH for i in range(count)]
    for number, cy in enumerate(centres, 1):
        d.text(d.figure, cols.box_left - 0.5, cy + 0.8, str(number), st.SIZE_TERMINAL_NUMBER,
               anchor="end")
        d.terminal_box(cols.box_left, cy, name, number, connector_id=name_id)
    return centres, strip_bottom


def name_beside(d, group, cols, cy, content, text_id=None, reserve=st.NAME_RESERVE):
    # Baseline one unit below the terminal centre puts the name's middle on the screw.
    d.text(group, cols.name_x, cy + 1, content, st.SIZE_IO_NAME, text_id=text_id, reserve=reserve)
    d.name_terminals(cols.box_left, cy, content, text_id)


# ---------------------------------------------------------------- I/O modules

def io_drawing(code):
    io_module = IO_MODULES[code]
    width = WIDTHS["IO"]
    spread = width + COLUMN_GAP if io_module.double_width else 0
    d = module_frame(f"module.IO.{code}", -spread, width + spread, blank=code == "X")
    # The name stands in the module's own slot, where it stays when the module is crowded.
    header(d, "IO1", f"-{code}", id_prefix=f"text.IO.{code}", name_left=0)
    tops = spread_tops([len(terminals) for terminals in io_module.connectors])
    for number, terminals in enumerate(io_module.connectors, 1):
        if io_module.double_width:
            # The second connector sits in the slot the module spreads into.
            cols, top = IO_COLUMNS.shifted(-spread if number == 2 else 0), FIRST_ROW
        else:
            cols, top = IO_COLUMNS, tops[number - 1]
        centres, _ = connector(d, cols, top, len(terminals), f"X3{number}",
                               name_id=f"text.IO.{code}.XN.{number}.const")
        for terminal, cy in zip(terminals, centres):
            if terminal is COMMON:
                name_beside(d, d.figure, cols, cy, "COM", reserve=0)
                continue
            suffix = f"IO.{code}.{terminal.signal}.{terminal.n}.{terminal.m}"
            name_beside(d, d.texts, cols, cy, io_placeholder(terminal), text_id=f"text.{suffix}")
            if io_module.binary:
                d.led_mark(f"state.{suffix}", cols.mark_x, cy, bezel_id=f"c.state.{suffix}")
    fixing_screw(d)
    return d


def crowded_io_drawing(code):
    """A double-width module whose left neighbour is taken: its own slot only, the first strip
    (its names and marks come from the module's own texts), and a conflict mark where the
    second strip would start."""
    io_module = IO_MODULES[code]
    width = WIDTHS["IO"]
    d = module_frame(f"module.IO.{code}.single", 0, width, blank=False)
    d.line(0, HEADER_RULE, width, HEADER_RULE)
    centres, bottom = connector(d, IO_COLUMNS, FIRST_ROW, len(io_module.connectors[0]), None)
    # The strip and its terminals are named by the module's own texts, placed in the slot.
    for _, _, use, _ in d.terminals:
        use.set("kv:connector", "X31")
        use.set("kv:connector-id", f"text.IO.{code}.XN.1.const")
    for terminal, cy in zip(io_module.connectors[0], centres):
        if terminal is COMMON:
            name_beside(d, d.figure, IO_COLUMNS, cy, "COM", reserve=0)
        else:
            d.name_terminals(IO_COLUMNS.box_left, cy, io_placeholder(terminal),
                             f"text.IO.{code}.{terminal.signal}.{terminal.n}.{terminal.m}")
    conflict_mark(d, width / 2, bottom + CONNECTOR_GAP + 10)
    fixing_screw(d)
    return d


def conflict_mark(d, cx, top):
    """A warning triangle with an exclamation mark: the module does not fit where it stands."""
    half, height = 6, 10.5
    d.figure.add(Element("path", {
        "d": f"M{cx} {top}L{cx + half} {top + height}H{cx - half}Z",
        **st.filled(st.LED_COLOURS["yellow"], st.BLACK, st.MODULE_STROKE)}))
    d.text(d.figure, cx, top + height - 1.5, "!", st.SIZE_MODULE_NAME * 2, anchor="middle", bold=True)
    d.obstacle("conflict mark", cx - half, top, cx + half, top + height)


# ---------------------------------------------------------------- analog input modules

def ia_drawing(code):
    d = module_frame(f"module.IA.{code}", 0, WIDTHS["IA"], blank=code == "X")
    header(d, "IA1", f"-{code}", id_prefix=f"text.IA.{code}")
    channel_of = {name: m for m, name in IA_CHANNELS[code].items()}
    drawn = [name for names in IA_CONNECTORS[code] for name in names]
    assert sorted(drawn) == sorted(channel_of), f"IA {code}: connectors do not hold every channel"
    cols = IA_COLUMNS
    tops = spread_tops([2 * len(names) for names in IA_CONNECTORS[code]])
    for number, (names, top) in enumerate(zip(IA_CONNECTORS[code], tops), 1):
        centres, _ = connector(d, cols, top, 2 * len(names), f"X1{number}",
                                    name_id=f"text.IA.{code}.XN.{number}.const")
        for index, name in enumerate(names):
            m = channel_of[name]
            suffix = f"IA.{code}.{name}.{m}.{m}"
            start, end = centres[2 * index], centres[2 * index + 1]
            if index:
                d.line(cols.strip_left, start - st.PITCH / 2, cols.strip_right, start - st.PITCH / 2)
            # Channel name at the first terminal of the pair, its nominal value at the second.
            name_beside(d, d.texts, cols, start, name, text_id=f"text.{suffix}")
            name_beside(d, d.texts, cols, end, NBSP, text_id=f"nom.text.{suffix}",
                        reserve=st.NOMINAL_RESERVE)
            d.text(d.state, cols.mark_x, (start + end) / 2 + 1, VALUE_PLACEHOLDER,
                   st.SIZE_IO_NAME, text_id=f"state.{suffix}", anchor="end",
                   reserve=st.VALUE_RESERVE)
    fixing_screw(d)
    return d


# ---------------------------------------------------------------- CPU modules

def port_label(d, left, top, label):
    d.text(d.figure, left, top, label, st.SIZE_CONNECTOR_NAME)


def wired_com(d, top, label):
    centres, bottom = connector(d, IO_COLUMNS, top, 3, label)
    for cy, signal in zip(centres, ("D+", "D\u2212", "GND")):
        name_beside(d, d.figure, IO_COLUMNS, cy, signal, reserve=0)
    return bottom


def socket_pair(d, left, top, label, square):
    """Two optical sockets side by side (round ST or square LC) under their name, transmitter
    on the left; returns the bottom of their signal names."""
    port_label(d, left, top, label)
    body_top, body_bottom = top + 1.5, top + 8.5
    right = left + 15
    d.figure.add(Element("rect", {"x": left, "y": body_top, "width": right - left,
                                  "height": body_bottom - body_top,
                                  **st.filled(st.STRIP_FILL, st.BLACK, st.STRIP_STROKE)}))
    d.obstacle(label, left, body_top, right, body_bottom)
    cy = (body_top + body_bottom) / 2
    for cx, signal in ((left + 4, "TX"), (left + 11, "RX")):
        if square:
            d.figure.add(Element("rect", {"x": cx - 2, "y": cy - 2, "width": 4, "height": 4,
                                          **st.filled(st.WHITE, st.BLACK, st.BOX_STROKE)}))
        else:
            d.figure.add(Element("circle", {"cx": cx, "cy": cy, "r": 2.5,
                                            **st.filled(st.WHITE, st.BLACK, st.BOX_STROKE)}))
        d.figure.add(Element("circle", {"cx": cx, "cy": cy, "r": 0.8,
                                        **st.filled(st.THIN_COLOUR, st.BLACK, st.SCREW_STROKE)}))
        d.text(d.figure, cx, body_bottom + 2.5, signal, st.SIZE_TERMINAL_NUMBER, anchor="middle")
    return body_bottom + 3


def rj45(d, left, top, label):
    """A LAN socket under its name; returns the bottom of the socket."""
    port_label(d, left, top, label)
    body_top = top + 1.5
    width, height = 11, 9
    d.figure.add(Element("rect", {"x": left, "y": body_top, "width": width, "height": height,
                                  **st.filled(st.STRIP_FILL, st.BLACK, st.STRIP_STROKE)}))
    d.obstacle(label, left, body_top, left + width, body_top + height)
    # The jack opening with the latch notch at the bottom, and its eight contacts.
    x0, x1, y0, y1 = left + 1.5, left + 9.5, body_top + 1.5, body_top + 6.5
    d.figure.add(Element("path", {
        "d": f"M{x0} {y0}H{x1}V{y1}H{left + 7}V{y1 + 1.5}H{left + 4}V{y1}H{x0}Z",
        **st.filled(st.WHITE, st.BLACK, st.BOX_STROKE)}))
    for i in range(8):
        d.line(x0 + 0.5 + i, y0 + 0.5, x0 + 0.5 + i, y0 + 2)
    return body_top + height


def cpu_drawing(code):
    io_module = cpu_module(code)
    d = module_frame(f"module.CPU.{code}", 0, WIDTHS["CPU"], blank=False)
    header(d, "CPU", f"-{code}")
    top, left = FIRST_ROW, IO_COLUMNS.strip_left
    ports = [("COM1", io_module.com1)]
    if io_module.com2 != "none":
        ports.append(("COM2", io_module.com2))
    for label, kind in ports:
        bottom = (wired_com(d, top, label) if kind == "wire"
                  else socket_pair(d, left, top, label, False))
        top = bottom + CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME
    top = rj45(d, left, top, "LAN") + CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME
    optical = (["LAN FO"] if io_module.lan_fibre else []) + (["PRP-A", "PRP-B"] if io_module.prp else [])
    for label in optical:
        top = socket_pair(d, left, top, label, True) + CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME
    if io_module.iec61850:
        d.text(d.figure, left, top, "IEC 61850", st.SIZE_IO_NAME, bold=True)
    fixing_screw(d)
    return d


# ---------------------------------------------------------------- power supplies

def earth_symbol(d, cx, top):
    for i, half in enumerate((1.6, 1.1, 0.6)):
        y = top + 1.2 + i * 0.8
        d.figure.add(Element("line", {"x1": cx - half, "y1": y, "x2": cx + half, "y2": y,
                                      **st.stroke(st.BLACK, st.BOX_STROKE)}))
    d.figure.add(Element("line", {"x1": cx, "y1": top - 0.5, "x2": cx, "y2": top + 1.2,
                                  **st.stroke(st.BLACK, st.BOX_STROKE)}))
    d.obstacle("earth", cx - 1.6, top - 0.5, cx + 1.6, top + 2.8)


def supply_drawing(group, code):
    d = module_frame(f"module.{group}.{code}", 0, WIDTHS["PWR"], blank=False)
    header(d, "PWR", f"-{code}")
    cols = IO_COLUMNS
    top = FIRST_ROW
    for number, supply in enumerate(supplies(group, code), 1):
        if supply is None:
            # The second supply is absent: its opening is closed with a blanking plate.
            bottom = top + 5.5 + 2 * st.PITCH + 1
            d.figure.add(Element("rect", {"x": cols.strip_left, "y": top - 2.5,
                                          "width": cols.strip_right - cols.strip_left + 8,
                                          "height": bottom - top + 2.5,
                                          **st.filled(st.BLANK_FILL, st.BLACK, st.STRIP_STROKE)}))
        else:
            centres, bottom = connector(d, cols, top, 2, f"X7{number}", caption=supply.rating)
            for cy, pole in zip(centres, ("+", "\u2212")):
                name_beside(d, d.figure, cols, cy, pole, reserve=0)
            if supply.state_id:
                d.led_mark(supply.state_id, cols.mark_x, sum(centres) / 2)
        top = bottom + CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME
    # Protective earth stud at the bottom, in line with the last connectors of the I/O modules.
    centres, _ = connector(d, cols, LAST_STRIP_BOTTOM - connector_height(1), 1, "PE")
    earth_symbol(d, cols.name_x + 2, centres[0] - 1.5)
    fixing_screw(d)
    return d


# ---------------------------------------------------------------- the template

def module_drawing(module_id):
    _, group, code = module_id.split(".", 2)
    if group == "IO":
        return io_drawing(code)
    if group == "IA":
        return ia_drawing(code)
    if group == "CPU":
        return cpu_drawing(code)
    return supply_drawing(group, code)


def plate_figure(family, width, height):
    g = Element("g", {"id": f"{family}.figure"})
    g.add(Element("rect", {"x": 0.5, "y": 0.5, "width": width - 1, "height": height - 1,
                           **st.filled(st.WHITE, st.BLACK, st.PLATE_STROKE)}))
    return g


def version_group(band, default_code):
    """The boxed band that carries the plate's version text."""
    g = Element("g", {"id": "g.version.kVOR"})
    g.add(Element("rect", {"x": band.left, "y": band.top, "width": band.right - band.left,
                           "height": band.bottom - band.top,
                           **st.filled(st.WHITE, st.BLACK, st.STRIP_STROKE)}))
    size = st.SIZE_VERSION_ON_PLATE
    g.add(Element("text", {"id": "version.kVOR", "x": (band.left + band.right) / 2,
                           "y": (band.top + band.bottom) / 2 + size * 0.36,
                           "font-family": st.CODE_FONT, "font-size": size,
                           "text-anchor": "middle"}, text=default_code))
    return g


def led_symbols():
    symbols = []
    for name, colour in st.LED_COLOURS.items():
        g = Element("g", {"id": f"LED_{name}"})
        g.add(Element("circle", {"cx": 0, "cy": 0, "r": st.LED_RADIUS,
                                 **st.filled(colour, st.BLACK, st.LED_STROKE)}))
        symbols.append(g)
    for level, led in (("LOW", "LED_gray"), ("HIGH", "LED_green")):
        g = Element("g", {"id": f"STATE_{level}"})
        g.add(Element("use", {"xlink:href": f"#{led}"}))
        symbols.append(g)
    return symbols


def slot_events(slot, movable):
    name = f"X{slot}"
    return {"onclick": name, "onmousedown": name if movable else None,
            "onmouseup": name if movable else None}


def pointer_events(slot):
    name = f"X{slot}"
    return {"onclick": name, "onmouseover": name, "onmouseout": name}


def plate_root(family, width, height, band, default_code):
    """The document and its defs, holding the plate outline, the version band and the terminal."""
    root = svg_root(width, height, {"xmlns:kv": TERMINAL_NAMESPACE})
    defs = root.add(Element("defs"))
    defs.add(plate_figure(family, width, height))
    defs.add(version_group(band, default_code))
    defs.add(terminal_symbol())
    return root, defs


def slot_containers(defs, slots):
    """The empty groups the program fills with the texts and state marks of a slot's module."""
    for slot in sorted(slots):
        defs.add(Element("g", {"id": f"def.X{slot}.text"}))
        defs.add(Element("g", {"id": f"def.X{slot}.state"}))


def slot_layers(root, family, slots, place_of, default_modules, figure_events):
    """The figure layer (plate, version band, each slot's module and texts) and the hidden
    state layer (each slot's state marks), the slots painted in the given order."""
    view = root.add(Element("g", {"id": f"{family}.view", "display": "inline"}))
    view.add(Element("use", {"xlink:href": f"#{family}.figure"}))
    view.add(Element("use", {"xlink:href": "#g.version.kVOR"}))
    state = root.add(Element("g", {"id": f"{family}.state", "display": "none"}))
    for slot in slots:
        place = place_of(slot)
        view.add(Element("use", {"id": f"X{slot}.figure",
                                 "xlink:href": f"#{default_modules[slot]}.figure",
                                 "transform": place, **figure_events(slot)}))
        # Texts follow their own slot's figure, so a module spreading over this slot covers both.
        view.add(Element("use", {"id": f"X{slot}.text", "xlink:href": f"#def.X{slot}.text",
                                 "transform": place, **pointer_events(slot)}))
        state.add(Element("use", {"id": f"X{slot}.state", "xlink:href": f"#def.X{slot}.state",
                                  "transform": place, **pointer_events(slot)}))


def build():
    """The connectors template and the module drawings it was made of (for the checks)."""
    drawings = [module_drawing(module_id) for module_id in catalogue()]
    root, defs = plate_root(FAMILY, PLATE_WIDTH, PLATE_HEIGHT, VERSION_BAND, DEFAULT_CODE)
    for symbol in led_symbols():
        defs.add(symbol)
    for d in drawings:
        defs.add(d.figure)
        defs.add(d.texts)
        defs.add(d.state)
    # The crowded forms are not modules of their own: nested one level deeper than the module
    # figures, they stay out of the list of offered modules.
    crowded = defs.add(Element("g", {"id": "crowded.modules"}))
    for code, io_module in IO_MODULES.items():
        if io_module.double_width:
            crowded.add(crowded_io_drawing(code).figure)
    slot_containers(defs, SLOT_GROUPS)
    slot_layers(root, FAMILY, PAINT_ORDER, lambda slot: translate(SLOT_X[slot], MODULE_TOP),
                DEFAULT_MODULES, lambda slot: slot_events(slot, slot in MOVABLE_SLOTS))
    return root, drawings
