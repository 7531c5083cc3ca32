"""Drawings of the kVOR600 modules: front panels one or two rack positions wide."""

from dataclasses import dataclass

import fontmetrics
import style as st
from kvor600_tables import (ADDRESS_PLACEHOLDER, CURRENT_RATINGS, NBSP, SUPPLIES,
                            VOLTAGE_RATINGS, module, output_label, output_ordinals)
from module_drawing import Box, ModuleDrawing
from plate import earth_symbol, rj45, socket_pair
from svgxml import Element

POSITION_WIDTH = 20.32
MODULE_HEIGHT = 128.55

NAME_BASELINE = 6.5
TYPE_BASELINE = 11
RATING_BASELINE = 15.5
ADDRESS_BASELINE = 122.5
# The subrack writes its position numbers below this line, over every module.
NUMBER_BAND_TOP = 125
VALUE_PLACEHOLDER = "\u2013"  # a measured value not yet received
ADDRESS_RESERVE = 10
CONNECTOR_GAP = 6
VALUE_DROP = 4.5      # from a strip's bottom to the bottom of the measured value below it
ANALOG_BOTTOM = 114   # the last analog channel ends here, clear of the address


def background_id(width):
    return f"module.sizeX{width}"


def backgrounds():
    """The plain module panels, one and two positions wide, that the module figures build on."""
    result = []
    for width in (1, 2):
        g = Element("g", {"id": background_id(width)})
        g.add(Element("rect", {"x": 0, "y": 0, "width": width * POSITION_WIDTH,
                               "height": MODULE_HEIGHT,
                               **st.filled(st.WHITE, st.BLACK, st.MODULE_STROKE)}))
        result.append(g)
    return result


@dataclass(frozen=True)
class Columns:
    """Horizontal places of a terminal strip within one position, left to right."""
    mark_x: float     # LED centre (binary modules)
    strip_left: float
    box_left: float
    name_x: float
    name_reserve: float

    @property
    def strip_right(self):
        return self.box_left + st.BOX + 0.4

    def shifted(self, dx):
        return Columns(self.mark_x + dx, self.strip_left + dx, self.box_left + dx,
                       self.name_x + dx, self.name_reserve)


# Binary modules keep an LED column on the left; analog modules use the room for longer labels.
BINARY_COLUMNS = Columns(mark_x=3, strip_left=5, box_left=7.8, name_x=12.6, name_reserve=5.7)
ANALOG_COLUMNS = Columns(mark_x=0, strip_left=1.5, box_left=3.5, name_x=8.3, name_reserve=10)
PORT_LEFT = 2.5


def frame(module_id, width):
    d = ModuleDrawing(module_id, Box(0, 0, width * POSITION_WIDTH, MODULE_HEIGHT))
    d.figure.add(Element("use", {"xlink:href": f"#{background_id(width)}"}))
    return d


def header(d, m):
    """Module name, type and (analog modules) rating above a rule; returns the rule's height."""
    prefix = f"text.{m.group}.{m.code}"
    if m.name:
        d.text(d.texts, 2.5, NAME_BASELINE, m.name, st.SIZE_MODULE_NAME, bold=True,
               text_id=f"{prefix}.MN.1", reserve=st.MODULE_NAME_RESERVE)
    d.text(d.figure, 2.5, TYPE_BASELINE, m.code, st.SIZE_CONNECTOR_NAME)
    rule = TYPE_BASELINE + 1.5
    if m.rating:
        ratings = CURRENT_RATINGS if m.code.startswith("QIC") else VOLTAGE_RATINGS
        reserve = max(fontmetrics.text_width(r, st.SIZE_IO_NAME) for r in ratings)
        d.text(d.texts, 2.5, RATING_BASELINE, NBSP, st.SIZE_IO_NAME, text_id=f"{prefix}.MD.3",
               reserve=reserve)
        rule = RATING_BASELINE + 1.5
    d.line(0, rule, d.outline.right, rule)
    if m.address:
        d.text(d.texts, m.width * POSITION_WIDTH / 2, ADDRESS_BASELINE, ADDRESS_PLACEHOLDER,
               st.SIZE_IO_NAME, text_id=f"{prefix}.MN.2", anchor="middle",
               reserve=ADDRESS_RESERVE)
    return rule


def strip(d, cols, name_baseline, count, name):
    """A named strip of numbered terminals; returns the terminal centres and the strip's bottom."""
    d.text(d.figure, cols.strip_left + 0.5, name_baseline, name, st.SIZE_CONNECTOR_NAME)
    top = name_baseline + 1.5
    bottom = top + count * st.PITCH + 1
    d.strip(cols.strip_left, top, cols.strip_right, bottom)
    centres = [top + 0.5 + st.PITCH / 2 + i * st.PITCH for i in range(count)]
    for number, cy in enumerate(centres, 1):
        d.text(d.figure, cols.box_left - 0.4, cy + 0.8, str(number), st.SIZE_TERMINAL_NUMBER,
               anchor="end")
        d.terminal_box(cols.box_left, cy, name, number)
    return centres, bottom


def pair_dividers(d, cols, centres):
    """Lines between the terminal pairs of a strip whose signals take two terminals each."""
    for cy in centres[2::2]:
        y = cy - st.PITCH / 2
        d.line(cols.strip_left, y, cols.strip_right, y)


def beside(d, group, cols, cy, content, text_id=None, reserve=None):
    # Baseline one unit below the terminal centre puts the name's middle on the screw.
    d.text(group, cols.name_x, cy + 1, content, st.SIZE_IO_NAME, text_id=text_id,
           reserve=cols.name_reserve if reserve is None else reserve)
    d.name_terminals(cols.box_left, cy, content, text_id)


def led(d, m, cols, cy, signal, n):
    suffix = f"{m.group}.{m.code}.{signal}.{n}"
    d.led_mark(f"state.{suffix}", cols.mark_x, cy, bezel_id=f"c.state.{suffix}")


# ---------------------------------------------------------------- I/O modules

def binary_inputs(d, m, rule):
    cols = BINARY_COLUMNS
    centres, _ = strip(d, cols, rule + 4, 2 * m.inputs, "X1")
    pair_dividers(d, cols, centres)
    for n in range(1, m.inputs + 1):
        cy = centres[2 * n - 2]
        beside(d, d.texts, cols, cy, f"-{n}", text_id=f"text.IO.{m.code}.IN.{n}")
        led(d, m, cols, cy, "IN", n)


def relay_outputs(d, m, rule):
    ordinals = output_ordinals(m)
    if m.outputs == "common":
        # One common terminal feeds every contact.
        cols = BINARY_COLUMNS
        centres, _ = strip(d, cols, rule + 4, len(ordinals) + 1, "X1")
        beside(d, d.figure, cols, centres[0], "COM", reserve=0)
        d.line(cols.strip_left, centres[0] + st.PITCH / 2, cols.strip_right,
               centres[0] + st.PITCH / 2)
        rows = zip(ordinals, centres[1:])
        columns = [cols] * len(ordinals)
    else:
        # Every contact has its own pair of terminals; trip contact sets each fill a position.
        sets = [ordinals] if m.outputs == "independent" else [ordinals[:4], ordinals[4:]]
        rows, columns = [], []
        for index, contacts in enumerate(sets):
            cols = BINARY_COLUMNS.shifted(index * POSITION_WIDTH)
            centres, _ = strip(d, cols, rule + 4, 2 * len(contacts), f"X{index + 1}")
            pair_dividers(d, cols, centres)
            rows += zip(contacts, centres[::2])
            columns += [cols] * len(contacts)
    for (n, cy), cols in zip(rows, columns):
        beside(d, d.texts, cols, cy, output_label(m, n), text_id=f"text.IO.{m.code}.OU.{n}")
        led(d, m, cols, cy, "OU", n)


# ---------------------------------------------------------------- analog input modules

def analog_inputs(d, m, rule):
    """Each channel on its own short strip: label at its first terminal, nominal value at the
    second, and the measured value of the state layer on the free line below the strip."""
    cols = ANALOG_COLUMNS
    if m.width == 2:
        cols = Columns(cols.mark_x, cols.strip_left, cols.box_left, cols.name_x,
                       st.NOMINAL_RESERVE)
    # The channels are spread over the panel down to the address, as the connectors sit on it.
    heights = [1.5 + channel.terminals * st.PITCH + 1 + VALUE_DROP for channel in m.channels]
    first = rule + 4
    room = ANALOG_BOTTOM - first - sum(heights)
    gap = max(st.SIZE_CONNECTOR_NAME + 1.5, room / max(len(heights) - 1, 1))
    baseline = first
    for n, (channel, height) in enumerate(zip(m.channels, heights), 1):
        centres, bottom = strip(d, cols, baseline, channel.terminals, f"X{n}")
        suffix = f"IA.{m.code}.IN.{n}"
        beside(d, d.texts, cols, centres[0], channel.label, text_id=f"text.{suffix}")
        beside(d, d.texts, cols, centres[1], NBSP, text_id=f"nom.text.{suffix}")
        d.text(d.state, d.outline.right - 2.5, bottom + 3.5, VALUE_PLACEHOLDER, st.SIZE_IO_NAME,
               text_id=f"state.{suffix}", anchor="end", reserve=st.VALUE_RESERVE)
        baseline = round((baseline + height + gap) * 2) / 2  # keep to the half-unit grid


# ---------------------------------------------------------------- CPU and supply modules

def serial_port(d, left, baseline, label):
    cols = Columns(0, left, left + 2.9, left + 7.8, 0)
    centres, bottom = strip(d, cols, baseline, 3, label)
    for cy, signal in zip(centres, ("D+", "D\u2212", "GND")):
        beside(d, d.figure, cols, cy, signal, reserve=0)
    return bottom


def next_baseline(bottom):
    return bottom + CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME


def cpu_ports(d, m, rule):
    baseline = rule + 4
    if m.code == "QCX-50":
        bottom = serial_port(d, PORT_LEFT, baseline, "Z131")
        bottom = rj45(d, PORT_LEFT, next_baseline(bottom), "Z132")
        # The second LAN port is a group of its own: a PRP module in the rack takes its place.
        group = d.figure.add(Element("g", {"id": "module.CPU.QCX-50.Z133", "display": "inline"}))
        panel, d.figure = d.figure, group
        rj45(d, PORT_LEFT, next_baseline(bottom), "Z133")
        d.figure = panel
    elif m.code == "QCA-20K":
        bottom = serial_port(d, PORT_LEFT, baseline, "Z121")
        serial_port(d, PORT_LEFT, next_baseline(bottom), "Z122")
        right = PORT_LEFT + POSITION_WIDTH
        bottom = socket_pair(d, right, baseline, "Z123", square=False)
        socket_pair(d, right, next_baseline(bottom), "Z124", square=False)
    elif m.code == "QCM-70":
        bottom = socket_pair(d, PORT_LEFT, baseline, "Z141 A", square=True)
        bottom = socket_pair(d, PORT_LEFT, next_baseline(bottom), "Z141 B", square=True)
        rj45(d, PORT_LEFT, next_baseline(bottom), "Z143")
    else:
        rj45(d, PORT_LEFT, baseline, "Z151")


def supply_inputs(d, m, rule):
    baseline = rule + 4
    cols = Columns(0, PORT_LEFT, PORT_LEFT + 2.9, PORT_LEFT + 7.8, 0)
    for k, (label, connector) in enumerate(SUPPLIES[m.code], 1):
        d.text(d.texts, cols.strip_left + 9, baseline, label, st.SIZE_IO_NAME,
               text_id=f"text.PWR.{m.code}.UP.{k}", reserve=st.NAME_RESERVE)
        centres, bottom = strip(d, cols, baseline, 2, connector)
        for cy, pole in zip(centres, ("+", "\u2212")):
            beside(d, d.figure, cols, cy, pole, reserve=0)
        baseline = next_baseline(bottom)
    centres, _ = strip(d, cols, baseline, 1, "PE")
    earth_symbol(d, cols.name_x + 2, centres[0] - 1.5)


def trip_control(d, rule):
    """The supply of the trip contacts that this module switches."""
    cols = Columns(0, PORT_LEFT, PORT_LEFT + 2.9, PORT_LEFT + 7.8, 0)
    centres, _ = strip(d, cols, rule + 4, 2, "X1")
    for cy, pole in zip(centres, ("+", "\u2212")):
        beside(d, d.figure, cols, cy, pole, reserve=0)


# ---------------------------------------------------------------- every module

def blank(d, m):
    o = d.outline
    d.figure.add(Element("rect", {"x": o.left, "y": o.top, "width": o.right - o.left,
                                  "height": o.bottom - o.top,
                                  **st.filled(st.BLANK_FILL, st.BLACK, st.MODULE_STROKE)}))


def empty_position(d):
    """A free position: a dashed frame that still catches the pointer."""
    d.figure.add(Element("rect", {"x": 0.5, "y": 0.5, "width": POSITION_WIDTH - 1,
                                  "height": MODULE_HEIGHT - 1, "fill": st.WHITE,
                                  "stroke": st.THIN_COLOUR, "stroke-width": st.THIN_STROKE,
                                  "stroke-dasharray": "1,1"}))


def module_drawing(module_id):
    m = module(module_id)
    if m.group == "X":
        d = ModuleDrawing(module_id, Box(0, 0, m.width * POSITION_WIDTH, MODULE_HEIGHT))
        if m.code == "X":
            empty_position(d)
        else:
            blank(d, m)
        return d
    d = frame(module_id, m.width)
    rule = header(d, m)
    if m.channels:
        analog_inputs(d, m, rule)
    elif m.inputs:
        binary_inputs(d, m, rule)
    elif m.outputs:
        relay_outputs(d, m, rule)
    elif m.group == "CPU":
        cpu_ports(d, m, rule)
    elif m.group == "PWR":
        supply_inputs(d, m, rule)
    else:
        trip_control(d, rule)
    return d
