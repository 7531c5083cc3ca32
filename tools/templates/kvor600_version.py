"""The kVOR600 version symbol: one boxed, clickable field per character the rack or user sets."""

import version_symbol as vs
from version_symbol import Field

FAMILY_TEXT = "kVOR600"
DEFAULT_CODE = "kVOR600-W-002-02-15XXXXXXXXX-X-22"

# Groups of one-character fields between the "-" separators, after the family name.
GROUPS = [
    [Field("value.QOP.8", 1)],
    [Field("value.QCO.10", 1), Field("value.QSO.11", 1), Field("value.QTO.12", 1)],
    [Field("value.QBI.14", 1), Field("value.QBI.15", 1)],
    [Field("value.QUV.17", 1)] + [Field(f"value.QIC.{p}", 1) for p in range(18, 28)],
    [Field("value.IEC.29", 1)],
    [Field("value.Upn.31", 1), Field("value.Upn.32", 1)],
]

# Fields the rack decides are shaded like the module fields of the other families: the user
# changes them by placing modules, not from the field's menu.
DERIVED = {"value.QCO.10", "value.QSO.11", "value.QTO.12", "value.QBI.14", "value.QUV.17",
           "value.Upn.31"}


def build():
    symbol = vs.build_symbol(FAMILY_TEXT, DEFAULT_CODE, GROUPS,
                             shaded=lambda field: field.field_id in DERIVED)
    return symbol, DEFAULT_CODE, GROUPS
