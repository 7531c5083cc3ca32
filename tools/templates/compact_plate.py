"""The compact two-column plate of the kVOR200 and kVOR300 families: its layout, its binary
I/O terminals and the strips both families draw them with."""

from dataclasses import dataclass

import plate
import style as st
from module_drawing import Box
from svgxml import translate
from tables import NBSP

# Columns seen from the rear, left to right: the I/O module (slot 2), the analog module (slot 1).
SLOT_GROUPS = {1: "IA", 2: "IO"}
WIDTHS = {"IA": plate.WIDTHS["IA"], "IO": plate.WIDTHS["IO"]}
SLOT_X = {2: 2.5, 1: 2.5 + WIDTHS["IO"] + plate.COLUMN_GAP}
PLATE_WIDTH = SLOT_X[1] + WIDTHS["IA"] + 2.5
MODULE_TOP = 16
VERSION_BAND = Box(2.5, 3, PLATE_WIDTH - 2.5, 13)
# Space between one strip's bottom and the next connector's name.
STACK_GAP = plate.CONNECTOR_GAP + st.SIZE_CONNECTOR_NAME

IO_DEFAULT_NAMES = {"IN": "We{n}", "OU": "Wy{n}"}


def plate_height(module_height):
    return MODULE_TOP + module_height + 3


@dataclass(frozen=True)
class IOTerminal:
    signal: str   # "IN", "OU", "BZ", or "COM" for an unnamed common terminal
    n: int = 0


COM = IOTerminal("COM")


def terminal_run(signal, first, last):
    return [IOTerminal(signal, n) for n in range(first, last + 1)]


def io_terminal_ids(code, terminals):
    """Text ids with their default names, and state ids, of a module's named terminals."""
    texts, states = {}, set()
    for terminal in terminals:
        if terminal.signal != "COM":
            suffix = f"IO.{code}.{terminal.signal}.{terminal.n}.{terminal.n}"
            texts[f"text.{suffix}"] = IO_DEFAULT_NAMES[terminal.signal].format(n=terminal.n)
            states |= {f"state.{suffix}", f"c.state.{suffix}"}
    return texts, states


def stack_tops(counts):
    """Name baselines of connectors stacked from the top of the module."""
    tops, top = [], plate.FIRST_ROW
    for count in counts:
        tops.append(top)
        top += plate.connector_height(count) + STACK_GAP
    return tops


def channel_connectors(d, code, connectors, label_of, nominal):
    """The connectors of an analog module, two terminals per channel: the channel's label at
    the first, its nominal value (where `nominal`) at the second, its measured value between."""
    cols = plate.IA_COLUMNS
    tops = stack_tops([2 * len(channels) for channels in connectors])
    for number, (channels, top) in enumerate(zip(connectors, tops), 1):
        centres, _ = plate.connector(d, cols, top, 2 * len(channels), f"X1{number}")
        for index, (name, n) in enumerate(channels):
            suffix = f"IA.{code}.{name}.{n}.{n}"
            start, end = centres[2 * index], centres[2 * index + 1]
            if index:
                between = start - st.PITCH / 2
                d.line(cols.strip_left, between, cols.strip_right, between)
            plate.name_beside(d, d.texts, cols, start, label_of(name), text_id=f"text.{suffix}")
            if nominal:
                plate.name_beside(d, d.texts, cols, end, NBSP, text_id=f"nom.text.{suffix}",
                                  reserve=st.NOMINAL_RESERVE)
                d.text(d.state, cols.mark_x, (start + end) / 2 + 1, NBSP, st.SIZE_IO_NAME,
                       text_id=f"state.{suffix}", anchor="end", reserve=st.VALUE_RESERVE)


def io_strip(d, code, top, terminals, name):
    """A strip of named binary terminals, each with its LED; commons are labelled in the figure."""
    cols = plate.IO_COLUMNS
    centres, bottom = plate.connector(d, cols, top, len(terminals), name)
    for terminal, cy in zip(terminals, centres):
        if terminal.signal == "COM":
            plate.name_beside(d, d.figure, cols, cy, "COM", reserve=0)
            continue
        suffix = f"IO.{code}.{terminal.signal}.{terminal.n}.{terminal.n}"
        default_name = IO_DEFAULT_NAMES[terminal.signal].format(n=terminal.n)
        plate.name_beside(d, d.texts, cols, cy, default_name, text_id=f"text.{suffix}")
        d.led_mark(f"state.{suffix}", cols.mark_x, cy, bezel_id=f"c.state.{suffix}")
    return bottom


def pair_strip(d, top, name, label, text_id, mark_id=None):
    """Two terminals of one contact or of the supply, named once between them."""
    cols = plate.IO_COLUMNS
    centres, bottom = plate.connector(d, cols, top, 2, name)
    middle = sum(centres) / 2
    d.line(cols.strip_right, centres[0], cols.strip_right + 0.8, middle)
    d.line(cols.strip_right, centres[1], cols.strip_right + 0.8, middle)
    plate.name_beside(d, d.texts, cols, middle, label, text_id=text_id)
    if mark_id:
        d.led_mark(mark_id, cols.mark_x, middle, bezel_id=f"c.{mark_id}")
    return bottom


def plate_root(family, plate_height, default_code):
    """The plate document and its defs, with the LED symbols the state marks use."""
    root, defs = plate.plate_root(family, PLATE_WIDTH, plate_height, VERSION_BAND, default_code)
    for symbol in plate.led_symbols():
        defs.add(symbol)
    return root, defs


def slot_layers(root, defs, family, default_modules):
    """The slots' containers and both layers; a click on a slot's figure names the slot."""
    plate.slot_containers(defs, SLOT_GROUPS)
    plate.slot_layers(root, family, sorted(SLOT_GROUPS),
                      lambda slot: translate(SLOT_X[slot], MODULE_TOP), default_modules,
                      lambda slot: {"onclick": f"X{slot}"})
