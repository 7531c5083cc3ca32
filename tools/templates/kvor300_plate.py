"""The kVOR300 connectors template: a compact plate with the analog-input module in slot 1 and
the binary I/O module in slot 2, and the figure, texts and state marks of every module.

The I/O module D is the I/O module C fitted beside the analog module D: its three groups only
refer to C's groups, so a plate with D shows C's texts and marks and places none of its own.
"""

from dataclasses import dataclass

import compact_plate
import plate
import style as st
from compact_plate import (COM, WIDTHS, channel_connectors, io_strip, io_terminal_ids, pair_strip,
                           plate_height, stack_tops, terminal_run)
from module_drawing import Box, ModuleDrawing
from svgxml import Element

FAMILY = "kVOR300"
DEFAULT_CODE = "kVOR300-C51-220"
NBSP = "\u00a0"

MODULE_HEIGHT = 212
PLATE_HEIGHT = plate_height(MODULE_HEIGHT)
DEFAULT_MODULES = {1: "module.IA.A", 2: "module.IO.C"}

# ---------------------------------------------------------------- tables

IO_CODES = "A B C D".split()
IA_CODES = "A D".split()
# I/O modules drawn only through another module's groups.
IO_ALIASES = {"D": "C"}

# Measuring channels of the analog modules (name, number), per connector: currents, voltages.
IA_CONNECTORS = {
    "A": [[("I1L1", 1), ("I1L2", 2), ("I1L3", 3), ("3Io", 4)],
          [("U1L1", 5), ("U1L2", 6), ("U1L3", 7), ("3Uo", 8)]],
    "D": [[("I1L1", 1), ("I1L2", 2), ("I1L3", 3), ("I2L1", 4), ("I2L2", 5), ("I2L3", 6)],
          [("UL12", 7), ("3Uo", 8)]],
}


@dataclass(frozen=True)
class IOModule:
    inputs: list
    outputs: list


_ELEVEN_OUTPUTS = terminal_run("OU", 1, 6) + [COM] + terminal_run("OU", 7, 11) + [COM]
IO_MODULES = {
    "A": IOModule(terminal_run("IN", 1, 4) + [COM], _ELEVEN_OUTPUTS),
    "B": IOModule(terminal_run("IN", 1, 4) + [COM], _ELEVEN_OUTPUTS),
    "C": IOModule(terminal_run("IN", 1, 5) + [COM] + terminal_run("IN", 6, 9) + [COM], _ELEVEN_OUTPUTS),
}


def catalogue():
    """Every module identifier of the family, in menu order."""
    return [f"module.IO.{c}" for c in IO_CODES] + [f"module.IA.{c}" for c in IA_CODES]


def expected_ids(module_id):
    """Text ids with their default texts, and state ids, that a module's own groups hold."""
    _, group, code = module_id.split(".")
    texts, states = {}, set()
    if group == "IA":
        for channels in IA_CONNECTORS[code]:
            for name, n in channels:
                suffix = f"IA.{code}.{name}.{n}.{n}"
                texts[f"text.{suffix}"] = name
                texts[f"nom.text.{suffix}"] = NBSP
                states.add(f"state.{suffix}")
        return texts, states
    if code in IO_ALIASES:
        return texts, states
    io_module = IO_MODULES[code]
    texts, states = io_terminal_ids(code, io_module.inputs + io_module.outputs)
    texts[f"text.IO.{code}.BZ.1.1"] = "BZ"
    states |= {f"state.IO.{code}.BZ.1.1", f"c.state.IO.{code}.BZ.1.1"}
    texts[f"text.IO.{code}.PWR.const"] = "ZAS"
    return texts, states


# ---------------------------------------------------------------- module drawings

def frame(module_id, group, type_letter=None):
    """Outline and header; without a type letter the header holds the module name alone."""
    d = ModuleDrawing(module_id, Box(0, 0, WIDTHS[group], MODULE_HEIGHT))
    d.outline_rect(blank=False)
    if type_letter:
        plate.header(d, group, type_letter)
    else:
        o = d.outline
        d.text(d.figure, o.left + 2.5, plate.HEADER_BASELINE, group, st.SIZE_MODULE_NAME,
               bold=True, reserve=st.MODULE_NAME_RESERVE)
        d.line(o.left, plate.HEADER_RULE, o.right, plate.HEADER_RULE)
    return d


def ia_drawing(code):
    d = frame(f"module.IA.{code}", "IA", f"-{code}")
    channel_connectors(d, code, IA_CONNECTORS[code], lambda name: name, nominal=True)
    plate.fixing_screw(d)
    return d


def io_drawing(code):
    io_module = IO_MODULES[code]
    # No type letter: module D shows this drawing too.
    d = frame(f"module.IO.{code}", "IO")
    tops = stack_tops([len(io_module.inputs), len(io_module.outputs), 2, 2])
    io_strip(d, code, tops[0], io_module.inputs, "X21")
    io_strip(d, code, tops[1], io_module.outputs, "X22")
    pair_strip(d, tops[2], "X23", "BZ", f"text.IO.{code}.BZ.1.1", f"state.IO.{code}.BZ.1.1")
    pair_strip(d, tops[3], "X24", "ZAS", f"text.IO.{code}.PWR.const")
    plate.fixing_screw(d)
    return d


def alias_groups(code, target):
    """The three groups of a module that is drawn by reference to another module's groups."""
    groups = []
    for kind in ("figure", "text", "state"):
        g = Element("g", {"id": f"module.IO.{code}.{kind}"})
        g.add(Element("use", {"xlink:href": f"#module.IO.{target}.{kind}"}))
        groups.append(g)
    return groups


# ---------------------------------------------------------------- the template

def build():
    """The connectors template and the module drawings it was made of (for the checks)."""
    drawings = {}
    root, defs = compact_plate.plate_root(FAMILY, PLATE_HEIGHT, DEFAULT_CODE)
    for module_id in catalogue():
        _, group, code = module_id.split(".")
        if group == "IO" and code in IO_ALIASES:
            for g in alias_groups(code, IO_ALIASES[code]):
                defs.add(g)
            continue
        d = ia_drawing(code) if group == "IA" else io_drawing(code)
        drawings[module_id] = d
        for g in (d.figure, d.texts, d.state):
            defs.add(g)
    compact_plate.slot_layers(root, defs, FAMILY, DEFAULT_MODULES)
    return root, drawings
