"""A throw-away composition of the rack plate, for looking at the artwork.

The version code does not say which modules sit in the rack, so the preview shows the rack
the program starts with and, in its third subrack, one module of every other kind. Texts keep
their template contents; it is not the program's composition.
"""

import xml.etree.ElementTree as ET

from kvor600_tables import CATALOGUE
from preview import ids_in, place_modules

DEFAULT_RACK = {121: "module.PWR.QPS-20-Z2", 119: "module.PWR.QPS-20-Z1",
                221: "module.CPU.QCX-50", 220: "module.CPU.QCA-20K", 101: "module.IA.QUV-40",
                106: "module.IA.QIC-40", 202: "module.IO.QTO-40", 204: "module.IO.QTO-40",
                205: "module.IO.QTC-40"}


def showcase_rack():
    """The default rack, then one of every module it lacks from position 321 rightwards."""
    rack = dict(DEFAULT_RACK)
    position = 21
    shown = set(DEFAULT_RACK.values())
    for m in CATALOGUE:
        if m.module_id in shown or m.code == "X" or m.code.endswith(("-B", "-C", "-D", "-E")):
            continue
        if position - m.width + 1 < 1:
            break
        rack[300 + position] = m.module_id
        position -= m.width
    return rack


def compose(template_path, code, show_state):
    tree = ET.parse(template_path)
    by_id = ids_in(tree)
    place_modules(by_id, showcase_rack())
    by_id["version.kVOR"].text = code
    by_id["kVOR600.view.level3"].set("display", "inline")
    if show_state:
        by_id["kVOR600.state"].set("display", "inline")
    return tree


def write_preview(template_path, code, show_state, out_path):
    compose(template_path, code, show_state).write(out_path, encoding="UTF-8",
                                                   xml_declaration=True)
