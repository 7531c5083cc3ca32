"""The kVOR200 templates: the connectors plate and the version symbols of both code styles."""

import copy
import xml.etree.ElementTree as ET

import kvor200_checks
import kvor200_plate
import kvor200_version
import preview
from checks import check_version_symbol

PREFIX = "kVOR200"


def templates():
    """File name -> root element of every kVOR200 template, checked."""
    connectors, drawings = kvor200_plate.build()
    kvor200_checks.check_connectors(connectors, drawings)
    outputs = {"KVOR200_CONNECTORS.svg": connectors}
    for style_version in (2, 1):
        root, default_code, groups = kvor200_version.build(style_version)
        check_version_symbol(root, style_version, default_code, groups)
        outputs[f"KVOR200_VERSION{style_version}.svg"] = root
    return outputs


def module_ids(code):
    """The module of each slot that a code of either style selects."""
    code = code.upper()
    analog = code[8]
    version = code[12] if len(code) > 13 and code[13] == "-" else ""
    io = analog if analog in "TS" else ("B" if version == "B" else "A")
    return {1: f"module.IA.{analog}", 2: f"module.IO.{io}"}


def write_preview(template_dir, code, show_state, preview_file):
    """Places the modules of the code with their template texts into a throw-away copy."""
    tree = ET.parse(template_dir / "KVOR200_CONNECTORS.svg")
    by_id = {e.get("id"): e for e in tree.getroot().iter() if e.get("id")}
    for slot, module_id in module_ids(code).items():
        by_id[f"X{slot}.figure"].set(preview.HREF, f"#{module_id}.figure")
        for kind in ("text", "state"):
            container = by_id[f"def.X{slot}.{kind}"]
            placed = copy.deepcopy(by_id[f"{module_id}.{kind}"])
            for element in placed.iter():
                if element.get("id"):
                    element.set("id", f"X{slot}.{element.get('id')}")
            container.append(placed)
    by_id["version.kVOR"].text = code
    if show_state:
        by_id[f"{PREFIX}.state"].set("display", "inline")
    tree.write(preview_file, encoding="UTF-8", xml_declaration=True)
