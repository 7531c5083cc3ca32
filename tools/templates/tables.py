"""The module catalogue of the kVOR400 family and the terminal tables of its modules.

Everything the drawing shows per module is data here; the plate builder only lays it out.
"""

from dataclasses import dataclass

NBSP = "\u00a0"

# Module codes per group, in the order in which the editor offers them.
IO_CODES = "X A B C D E F G K P R S T U W".split()
IA_CODES = "X A B C K G Z D E F S".split()
CPU_CODES = "XP YP XZ YZ FP IP IF FF XF YF JX".split()
DOUBLE_SUPPLY_CODES = "1X 2X 4X 11 22 44 12 14 24".split()
SINGLE_SUPPLY_CODES = "024 110 220".split()


def catalogue():
    """Every module identifier of the family, in menu order."""
    return ([f"module.IO.{c}" for c in IO_CODES]
            + [f"module.IA.{c}" for c in IA_CODES]
            + [f"module.CPU.{c}" for c in CPU_CODES]
            + [f"module.2xPWR.{c}" for c in DOUBLE_SUPPLY_CODES]
            + [f"module.PWR.{c}" for c in SINGLE_SUPPLY_CODES])


# ---------------------------------------------------------------- I/O modules


@dataclass(frozen=True)
class Terminal:
    """A named terminal: signal kind, ordinal n within the signal, channel number m."""
    signal: str
    n: int
    m: int


COMMON = None  # a common (return) terminal without a name of its own


def _positions(length, named):
    """A strip of `length` positions; `named` maps position -> Terminal, the rest are commons."""
    return [named.get(p, COMMON) for p in range(1, length + 1)]


def _binary_inputs(in_channels, io_channels=()):
    named = {m: Terminal("IN", n, m) for n, m in enumerate(in_channels, 1)}
    named.update({m: Terminal("IO", n, m) for n, m in enumerate(io_channels, 1)})
    return _positions(15, named)


NINE_OUTPUTS = _positions(9, {m: Terminal("OU", m, m) for m in range(1, 10)})
# Outputs 1..6 on channels 4..9; the first three positions carry the contact commons.
SIX_OUTPUTS = _positions(9, {m: Terminal("OU", m - 3, m) for m in range(4, 10)})

_K_INPUTS = _positions(12, {
    **{m: Terminal("IN", m, m) for m in range(1, 7)},
    7: Terminal("IO1", 1, 7), 8: Terminal("IO2", 1, 8),
    9: Terminal("IO1", 2, 9), 10: Terminal("IO2", 2, 10),
    11: Terminal("IO1", 3, 11), 12: Terminal("IO2", 3, 12),
})
# Each fast double output has two contacts side by side, then the three signalling relays.
_K_OUTPUTS = [
    Terminal("OU1", 1, 1), Terminal("OU2", 1, 1),
    Terminal("OU1", 2, 2), Terminal("OU2", 2, 2),
    Terminal("OU1", 3, 3), Terminal("OU2", 3, 3),
    Terminal("OU", 4, 4), Terminal("OU", 5, 5), Terminal("OU", 6, 6),
]

# Six transducer inputs are numbered from the bottom terminal up: ordinal n sits on channel 7 - n.
def _six_analog_inputs(signal):
    return _positions(7, {m: Terminal(signal, 7 - m, m) for m in range(1, 7)})


FOUR_ANALOG_OUTPUTS = _positions(5, {m: Terminal("OAN", m, m) for m in range(1, 5)})

_GAPPED_INPUTS = [1, 2, 3, 4, 7, 9, 10, 11, 12]


@dataclass(frozen=True)
class IoModule:
    connectors: tuple          # each a list of Terminal or COMMON, top to bottom
    binary: bool               # binary modules show one LED per named terminal
    double_width: bool = False  # spreads into the slot on its left


IO_MODULES = {
    "X": IoModule((), binary=False),
    "A": IoModule((_binary_inputs(range(1, 13), range(13, 16)), NINE_OUTPUTS), binary=True),
    "B": IoModule((_binary_inputs(range(1, 13), range(13, 16)), NINE_OUTPUTS), binary=True),
    "C": IoModule((_binary_inputs(_GAPPED_INPUTS, range(13, 16)), NINE_OUTPUTS), binary=True),
    "D": IoModule((_binary_inputs(range(1, 16)), SIX_OUTPUTS), binary=True),
    "E": IoModule((_binary_inputs(range(1, 16)), SIX_OUTPUTS), binary=True),
    "F": IoModule((_binary_inputs(range(1, 16)), SIX_OUTPUTS), binary=True),
    "G": IoModule((_binary_inputs(_GAPPED_INPUTS + [13, 14, 15]), SIX_OUTPUTS), binary=True),
    "K": IoModule((_K_INPUTS, _K_OUTPUTS), binary=True, double_width=True),
    "P": IoModule((_six_analog_inputs("IAN"),), binary=False),
    "R": IoModule((_six_analog_inputs("PT"),), binary=False),
    "S": IoModule((FOUR_ANALOG_OUTPUTS,), binary=False),
    "T": IoModule((_six_analog_inputs("IAN"), FOUR_ANALOG_OUTPUTS), binary=False),
    "U": IoModule((_six_analog_inputs("PT"), FOUR_ANALOG_OUTPUTS), binary=False),
    "W": IoModule((_six_analog_inputs("PT"),), binary=False),
}


def io_placeholder(terminal):
    """What a template shows for an I/O terminal before the model names it (as in IO1)."""
    s, n = terminal.signal, terminal.n
    return {
        "IN": f"I1{n:02d}",
        "OU": f"O1{n:02d}",
        "OU1": f"O1{n:02d}.1",
        "OU2": f"O1{n:02d}.2",
        "IO": f"IO1{n:02d}",
        "IO1": f"IO1{n:02d}.1",
        "IO2": f"IO1{n:02d}.2",
        "IAN": f"Ia{n}",
        "PT": f"IT{n}",
        "OAN": f"Oa{n}",
    }[s]


# ---------------------------------------------------------------- analog input (IA) modules

# Measuring channel number -> channel name, per IA module code.
IA_CHANNELS = {
    "X": {},
    "A": {1: "U1L2", 2: "I1L3", 4: "I1L2", 5: "U1L1", 6: "3Io", 7: "3Uo", 8: "I1L1", 9: "I3",
          10: "U2", 12: "U1L3"},
    "B": {1: "U1L2", 2: "I1L3", 3: "I2L3", 4: "I1L2", 5: "U1L1", 6: "3Io", 7: "3Uo", 8: "I1L1",
          9: "I2L1", 10: "U2", 11: "I2L2", 12: "U1L3"},
    "C": {1: "U1L2", 2: "I1L3", 3: "U2L1", 4: "I1L2", 5: "U1L1", 6: "3Io", 8: "I1L1", 9: "U2L2",
          10: "U2L3", 11: "3Uo", 12: "U1L3"},
    "D": {1: "I1L1", 2: "I3L1", 3: "I4L3", 4: "I3L2", 5: "I1L2", 6: "I3L3", 7: "I1L3", 8: "I2L2",
          9: "I4L1", 10: "I2L3", 11: "I4L2", 12: "I2L1"},
    "E": {1: "U1L1", 2: "I2L1", 3: "I3L3", 4: "I2L2", 5: "U1L2", 6: "I2L3", 7: "U1L3", 8: "I1L2",
          9: "I3L1", 10: "I1L3", 11: "I3L2", 12: "I1L1"},
    "F": {1: "U1L1L2", 2: "I2L1", 3: "I3L3", 4: "I2L2", 5: "3Uo", 6: "I2L3", 7: "3Io", 8: "I1L2",
          9: "I3L1", 10: "I1L3", 11: "I3L2", 12: "I1L1"},
    "G": {1: "U1L2", 2: "I1L3", 3: "I2L3", 4: "I1L2", 5: "U1L1", 6: "3Uo", 7: "Uw1", 8: "I1L1",
          9: "I2L1", 10: "Uw2", 11: "I2L2", 12: "U1L3"},
    "K": {1: "U1L2", 2: "I1L3", 3: "U2L1", 4: "I1L2", 5: "U1L1", 6: "U3L2", 7: "U3L1", 8: "I1L1",
          9: "U2L2", 10: "U2L3", 11: "U3L3", 12: "U1L3"},
    "S": {1: "Us1L2", 3: "Us2L3", 5: "Us1L1", 7: "Ut1L1L2", 9: "Us2L2", 10: "Ut2L1L2",
          11: "Us2L1", 12: "Us1L3"},
    "Z": {1: "U1L2", 2: "I1L3", 4: "I1L2", 5: "U1L1", 6: "3Io", 7: "3Uo", 8: "I1L1", 10: "U2",
          12: "U1L3"},
}


def _phases(*stems):
    return [f"{stem}L{p}" for stem in stems for p in (1, 2, 3)]


# Connectors of each IA module, top to bottom, as lists of channel names. Currents and
# voltages never share a connector; phases of one three-phase input stay together.
IA_CONNECTORS = {
    "X": [],
    "A": [_phases("I1") + ["3Io", "I3"], _phases("U1") + ["U2", "3Uo"]],
    "B": [_phases("I1", "I2") + ["3Io"], _phases("U1") + ["U2", "3Uo"]],
    "C": [_phases("I1") + ["3Io"], _phases("U1", "U2") + ["3Uo"]],
    "D": [_phases("I1", "I2"), _phases("I3", "I4")],
    "E": [_phases("I1", "I2"), _phases("I3"), _phases("U1")],
    "F": [_phases("I1", "I2"), _phases("I3") + ["3Io"], ["U1L1L2", "3Uo"]],
    "G": [_phases("I1", "I2"), _phases("U1") + ["3Uo", "Uw1", "Uw2"]],
    "K": [_phases("I1"), _phases("U1", "U2"), _phases("U3")],
    "S": [_phases("Us1", "Us2"), ["Ut1L1L2", "Ut2L1L2"]],
    "Z": [_phases("I1") + ["3Io"], _phases("U1") + ["U2", "3Uo"]],
}

VALUE_PLACEHOLDER = "\u2013"  # a measured value not yet received


# ---------------------------------------------------------------- CPU modules


@dataclass(frozen=True)
class CpuModule:
    com1: str           # "wire" or "fibre"
    com2: str           # "wire", "fibre" or "none"
    lan_fibre: bool     # a fibre LAN port beside the wired one
    prp: bool           # the two redundant PRP ports
    iec61850: bool


def cpu_module(code):
    first, second = code[0], code[1]
    return CpuModule(
        com1="fibre" if second == "Z" else "wire",
        com2={"P": "wire", "Z": "fibre", "F": "fibre"}.get(second, "none"),
        lan_fibre=first in "FIJ",
        prp=first == "J",
        iec61850=first in "YIJ",
    )


# ---------------------------------------------------------------- power supplies

SUPPLY_VOLTS = {"1": "110", "2": "220", "4": "24"}


@dataclass(frozen=True)
class Supply:
    connector: int       # connector number on the supply module (X71, X72)
    rating: str          # rating plate text
    state_id: str | None  # supply LED, when the module reports this supply


def supplies(group, code):
    """The supply inputs of a supply module, or None for the absent second supply."""
    if group == "2xPWR":
        result = [Supply(1, f"Upn1={SUPPLY_VOLTS[code[0]]}{NBSP}V",
                         f"state.2xPWR.{code}.PWR.1.23")]
        if code[1] == "X":
            result.append(None)
        else:
            result.append(Supply(2, f"Upn2={SUPPLY_VOLTS[code[1]]}{NBSP}V",
                                 f"state.2xPWR.{code}.PWR.2.22"))
        return result
    volts = code.lstrip("0")
    # Only the 220 V single supply carries a state mark of its own.
    state_id = f"state.PWR.{code}.PWR.1.0" if code == "220" else None
    return [Supply(1, f"Upn={volts}{NBSP}V", state_id)]
