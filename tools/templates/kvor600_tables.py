"""The module catalogue of the kVOR600 rack and what each module's template must carry."""

from dataclasses import dataclass

NBSP = "\u00a0"
ADDRESS_PLACEHOLDER = "000-0000"

# Ratings the program writes into an analog module's header; their places are reserved.
CURRENT_RATINGS = ("In=1 A, Imax=25 A", "In=5/1 A, Imax=125/25 A", "In=5 A, Imax=125 A",
                   "In=1 A, Imax=2 A", "In=5/5 A, Imax=10/125 A", "In=5 A, Imax=10 A", "?")
VOLTAGE_RATINGS = ("Un=100 V",)


@dataclass(frozen=True)
class Channel:
    """An analog input: its label in the template and how many terminals it takes."""
    label: str
    terminals: int = 2


@dataclass(frozen=True)
class Module:
    module_id: str
    width: int                  # rack positions covered: the own one and the one to its right
    name: str | None = None     # template's module name (MN.1), None for modules without one
    address: bool = False       # carries the address text (MN.2)
    channels: tuple = ()        # analog inputs (IA modules)
    outputs: str | None = None  # "independent", "common" or "trip" (relay output modules)
    inputs: int = 0             # binary inputs

    @property
    def group(self):
        return self.module_id.split(".")[1]

    @property
    def code(self):
        return self.module_id.split(".", 2)[2]

    @property
    def rating(self):
        return self.code.startswith(("QIC", "QUV"))


def _voltage(last):
    return tuple(Channel(f"U1 L{p}") for p in (1, 2, 3)) + (last,)


_RELAY_VARIANTS = "ABCDE"

CATALOGUE = (
    [Module("module.X.X", 1),
     Module("module.IA.QIC-40", 2, "AJ1", True,
            tuple(Channel(f"I1 L{p}") for p in (1, 2, 3)) + (Channel("I11"),)),
     Module("module.IA.QUV-40", 1, "AU1", True, _voltage(Channel("U11"))),
     Module("module.IA.QUV-40-R", 1, "AU1", True, _voltage(Channel("We_T1", 3))),
     Module("module.IA.QUV-40-S", 1, "AU1", True, _voltage(Channel("We_an1"))),
     Module("module.IA.QRX-40", 1, "AU1", True, tuple(Channel(f"We_T{n}", 3) for n in (1, 2, 3))),
     Module("module.IA.QSX-40", 1, "AU1", True, tuple(Channel(f"We_an{n}") for n in (1, 2, 3, 4))),
     Module("module.IO.QBI-40", 1, "AD1", True, inputs=8)]
    + [Module(f"module.IO.QSO-40-{v}", 1, "YS1", True, outputs="independent")
       for v in _RELAY_VARIANTS]
    + [Module(f"module.IO.QCO-40-{v}", 1, "YZ1", True, outputs="common") for v in _RELAY_VARIANTS]
    + [Module("module.IO.QTO-40", 2, "YW1", True, outputs="trip"),
       Module("module.IO.QTC-40", 1, address=True),
       Module("module.PWR.QPD-20", 2),
       Module("module.PWR.QPS-20-Z1", 2),
       Module("module.PWR.QPS-20-Z2", 2),
       Module("module.CPU.QCX-50", 1),
       Module("module.CPU.QCA-20K", 2),
       Module("module.CPU.QCM-70", 1),
       Module("module.CPU.QOP-50", 1),
       Module("module.X.Z1", 1),
       Module("module.X.Z2", 2)]
)


def catalogue():
    """Every module identifier of the rack, in menu order."""
    return [m.module_id for m in CATALOGUE]


def module(module_id):
    return next(m for m in CATALOGUE if m.module_id == module_id)


def output_ordinals(m):
    """Ordinals n of the OU texts of a relay output module, top to bottom per contact set."""
    if m.outputs == "trip":
        return [10 * s + c for s in (1, 2) for c in (1, 2, 3, 4)]
    return list(range(1, (15 if m.outputs == "common" else 8) + 1))


def output_label(m, n):
    return f"-{n // 10}.{n % 10}" if m.outputs == "trip" else f"-{n}"


# Supply inputs of the power-supply modules: (label, connector name)
SUPPLIES = {
    "QPD-20": (("Upn1", "X1"), ("Upn2", "X2")),
    "QPS-20-Z1": (("Upn", "X1"),),
    "QPS-20-Z2": (("Upn", "X1"),),
}
