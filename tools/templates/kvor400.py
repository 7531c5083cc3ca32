"""The kVOR400 templates: the connectors plate and the version symbols of both code styles."""

import checks
import plate
import preview
import version_symbol
from version_symbol_checks import check_version_symbol

PREFIX = "kVOR400"


def templates():
    """File name -> root element of every kVOR400 template, checked."""
    connectors, drawings = plate.build()
    checks.check_connectors(connectors, drawings)
    outputs = {"KVOR400_CONNECTORS.svg": connectors}
    for style_version in (2, 1):
        root, default_code, groups = version_symbol.build(style_version)
        check_version_symbol(root, default_code, groups, per_character=style_version == 1)
        outputs[f"KVOR400_VERSION{style_version}.svg"] = root
    return outputs


def write_preview(template_dir, code, show_state, preview_file):
    preview.write_preview(template_dir / "KVOR400_CONNECTORS.svg", code, show_state, preview_file)
