"""The kVOR600 templates: the rack plate and the version symbol."""

import kvor600_checks
import kvor600_plate
import kvor600_preview
import kvor600_version
from version_symbol_checks import check_version_symbol

PREFIX = "kVOR600"


def templates():
    """File name -> root element of every kVOR600 template, checked."""
    connectors, drawings = kvor600_plate.build()
    kvor600_checks.check_connectors(connectors, drawings)
    symbol, default_code, groups = kvor600_version.build()
    # One mask per field, as in the kVOR400 symbol of the current code style.
    check_version_symbol(symbol, default_code, groups, per_character=False)
    return {"KVOR600_CONNECTORS.svg": connectors, "KVOR600_VERSION.svg": symbol}


def write_preview(template_dir, code, show_state, preview_file):
    kvor600_preview.write_preview(template_dir / "KVOR600_CONNECTORS.svg", code, show_state,
                                  preview_file)
