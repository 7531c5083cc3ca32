"""The kVOR600 version symbol: one boxed, clickable field per character the rack or user sets."""

import version_symbol as vs
from version_symbol import Field

FAMILY_TEXT = "kVOR600"
DEFAULT_CODE = "kVOR600-W-002-02-15XXXXXXXXX-X-22"

# Counts of modules: hexadecimal or decimal digits, G for sixteen, a blank for too many.
HEX_COUNT = vs.chars("0123456789ABCDEF ")
DECIMAL_COUNT = vs.chars("0123456789 ")


def _field(field_id, codes):
    return Field(field_id, 1, vs.chars(codes) if isinstance(codes, str) else codes)


# Groups of one-character fields between the "-" separators, after the family name.
GROUPS = [
    [_field("value.QOP.8", "WPS")],
    [_field("value.QCO.10", HEX_COUNT), _field("value.QSO.11", HEX_COUNT),
     _field("value.QTO.12", DECIMAL_COUNT)],
    [_field("value.QBI.14", HEX_COUNT + ("G",)), _field("value.QBI.15", "12")],
    [_field("value.QUV.17", DECIMAL_COUNT)]
    + [_field(f"value.QIC.{p}", "145689X") for p in range(18, 28)],
    [_field("value.IEC.29", "XYJ")],
    [_field("value.Upn.31", "123X"), _field("value.Upn.32", "123")],
]

# Fields the rack decides are shaded like the module fields of the other families: the user
# changes them by placing modules, not from the field's menu.
DERIVED = {"value.QCO.10", "value.QSO.11", "value.QTO.12", "value.QBI.14", "value.QUV.17",
           "value.Upn.31"}


def build():
    symbol = vs.build_symbol(FAMILY_TEXT, DEFAULT_CODE, GROUPS,
                             shaded=lambda field: field.field_id in DERIVED)
    return symbol, DEFAULT_CODE, GROUPS
