"""The kVOR200 templates: the connectors plate and the version symbols of both code styles."""

import kvor200_checks
import kvor200_plate
import kvor200_version
import preview
from version_symbol_checks import check_version_symbol

PREFIX = "kVOR200"


def templates():
    """File name -> root element of every kVOR200 template, checked."""
    connectors, drawings = kvor200_plate.build()
    kvor200_checks.check_connectors(connectors, drawings)
    outputs = {"KVOR200_CONNECTORS.svg": connectors}
    for style_version in (2, 1):
        root, default_code, groups = kvor200_version.build(style_version)
        check_version_symbol(root, default_code, groups, per_character=style_version == 1)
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
    preview.write_placed(template_dir / "KVOR200_CONNECTORS.svg", module_ids(code), code,
                         f"{PREFIX}.state", show_state, preview_file)
