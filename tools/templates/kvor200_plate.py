"""The kVOR200 connectors template: a compact plate with the analog-input module in slot 1 and
the binary I/O module in slot 2, and the figure, texts and state marks of every module."""

from dataclasses import dataclass

import compact_plate
import plate
from compact_plate import (COM, WIDTHS, channel_connectors, io_strip, io_terminal_ids, pair_strip,
                           plate_height, stack_tops, terminal_run)
from module_drawing import Box, ModuleDrawing
from tables import NBSP

FAMILY = "kVOR200"
DEFAULT_CODE = "kVOR200-A5X-A-2"

MODULE_HEIGHT = 170
PLATE_HEIGHT = plate_height(MODULE_HEIGHT)
DEFAULT_MODULES = {1: "module.IA.A", 2: "module.IO.A"}

# ---------------------------------------------------------------- tables

IA_CODES = "A B C D E F G H T S".split()
IO_CODES = "A B T S".split()

# Measuring channels of the analog modules: (channel, number); the texts show the channel name.
IA_CHANNELS = {
    "A": [("I1L1", 1), ("I1L2", 2), ("I1L3", 3), ("3Io", 4)],
    "B": [("U1L1", 1), ("U1L2", 2), ("U1L3", 3), ("3Uo", 4)],
    "C": [("I2L1", 1), ("I2L2", 2), ("3Uo", 3), ("3Io", 4)],
    "D": [("U2L1", 1), ("U2L2", 2), ("I2L1", 3), ("I2L2", 4)],
    "E": [("3Io", 2), ("3Uo", 3)],
    "F": [("I1L1", 1), ("I1L2", 2), ("I1L3", 3), ("3Uo", 4)],
    "G": [("U1L1", 1), ("U1L2", 2), ("U1L3", 3), ("I1L1", 4)],
    "H": [("U1L1", 1), ("U1L2", 2), ("U1L3", 3), ("Ia1", 4)],
    "T": [(name, n) for n, name in enumerate(
        "I1L1 I1L2 I1L3 3Io U1L1 U1L2 U1L3 U2L1 U2L2 U2L3".split(), 1)],
    "S": [],
}
# Default texts that differ from the channel name.
IA_DEFAULT_TEXTS = {("E", "3Io"): "3Io.WN"}
# Modules whose channels carry a nominal value beside their second terminal.
IA_WITH_NOMINAL = set("ABCDEFGH")


def ia_connectors(code):
    """The channels of each connector: the special version puts currents and voltages apart."""
    channels = IA_CHANNELS[code]
    if code == "T":
        return [channels[:4], channels[4:]]
    return [channels] if channels else []


@dataclass(frozen=True)
class IOModule:
    inputs: list
    outputs: list
    bz_text: bool
    bz_mark: bool


_TEN_INPUTS = terminal_run("IN", 1, 5) + [COM] + terminal_run("IN", 6, 10) + [COM]
_THREE_OUTPUTS = terminal_run("OU", 1, 3) + [COM]
IO_MODULES = {
    "A": IOModule(terminal_run("IN", 1, 2) + [COM], terminal_run("OU", 1, 4) + [COM] + terminal_run("OU", 5, 7) + [COM],
                  bz_text=True, bz_mark=True),
    "B": IOModule(_TEN_INPUTS, _THREE_OUTPUTS, bz_text=True, bz_mark=False),
    "S": IOModule(_TEN_INPUTS, _THREE_OUTPUTS, bz_text=True, bz_mark=True),
    "T": IOModule(_TEN_INPUTS, _THREE_OUTPUTS, bz_text=False, bz_mark=False),
}


def catalogue():
    """Every module identifier of the family, in menu order."""
    return [f"module.IA.{c}" for c in IA_CODES] + [f"module.IO.{c}" for c in IO_CODES]


def expected_ids(module_id):
    """Text ids with their default texts, and state ids, that a module must hold."""
    _, group, code = module_id.split(".")
    texts, states = {}, set()
    if group == "IA":
        for name, n in IA_CHANNELS[code]:
            suffix = f"IA.{code}.{name}.{n}.{n}"
            texts[f"text.{suffix}"] = IA_DEFAULT_TEXTS.get((code, name), name)
            if code in IA_WITH_NOMINAL:
                texts[f"nom.text.{suffix}"] = NBSP
                states.add(f"state.{suffix}")
        return texts, states
    module = IO_MODULES[code]
    texts, states = io_terminal_ids(code, module.inputs + module.outputs)
    if module.bz_text:
        texts[f"text.IO.{code}.BZ.1.1"] = "BZ"
    if module.bz_mark:
        states |= {f"state.IO.{code}.BZ.1.1", f"c.state.IO.{code}.BZ.1.1"}
    texts[f"text.IO.{code}.PWR.const"] = "ZAS"
    return texts, states


# ---------------------------------------------------------------- module drawings

def frame(module_id, group, code, blank=False):
    d = ModuleDrawing(module_id, Box(0, 0, WIDTHS[group], MODULE_HEIGHT))
    d.outline_rect(blank)
    plate.header(d, group, f"-{code}")
    return d


def ia_drawing(code):
    d = frame(f"module.IA.{code}", "IA", code, blank=not IA_CHANNELS[code])
    channel_connectors(d, code, ia_connectors(code),
                       lambda name: IA_DEFAULT_TEXTS.get((code, name), name),
                       nominal=code in IA_WITH_NOMINAL)
    plate.fixing_screw(d)
    return d


def io_drawing(code):
    module = IO_MODULES[code]
    d = frame(f"module.IO.{code}", "IO", code)
    # Inputs, outputs, the readiness relay where the module has one, and the supply.
    counts = [len(module.inputs), len(module.outputs)] + [2] * (2 if module.bz_text else 1)
    tops = stack_tops(counts)
    io_strip(d, code, tops[0], module.inputs, "X21")
    io_strip(d, code, tops[1], module.outputs, "X22")
    if module.bz_text:
        pair_strip(d, tops[2], "X23", "BZ", f"text.IO.{code}.BZ.1.1",
                   f"state.IO.{code}.BZ.1.1" if module.bz_mark else None)
    pair_strip(d, tops[-1], f"X2{len(counts)}", "ZAS", f"text.IO.{code}.PWR.const")
    plate.fixing_screw(d)
    return d


# ---------------------------------------------------------------- the template

def build():
    """The connectors template and the module drawings it was made of (for the checks)."""
    drawings = [ia_drawing(m.split(".")[2]) if ".IA." in m else io_drawing(m.split(".")[2])
                for m in catalogue()]
    root, defs = compact_plate.plate_root(FAMILY, PLATE_HEIGHT, DEFAULT_CODE)
    for d in drawings:
        defs.add(d.figure)
        defs.add(d.texts)
        defs.add(d.state)
    compact_plate.slot_layers(root, defs, FAMILY, DEFAULT_MODULES)
    return root, drawings
