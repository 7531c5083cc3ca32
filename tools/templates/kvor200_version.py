"""The kVOR200 version symbols: "kVOR200", then the analog module with its channel codes, the
I/O version and the supply (style 2), or the three-digit supply (style 1)."""

import version_symbol as vs

FAMILY_TEXT = "kVOR200"

ANALOG_GROUP = vs._fields(("X1.module.IA.8", 1, vs.chars("ABCDEFGHTS")),
                          ("value.Current.9", 1, vs.chars("X15LMNO7P")),
                          ("value.Voltage.10", 1, vs.chars("X147Z")))

# Groups of fields between the "-" separators, after the family name.
LAYOUTS = {
    2: ("kVOR200-A5X-A-2", [
        ANALOG_GROUP,
        vs._fields(("value.Ver.12", 1, vs.chars("ABST"))),
        vs._fields(("value.Upn.14", 1, vs.chars("45612"))),
    ]),
    1: ("kVOR200-A5X-220", [
        ANALOG_GROUP,
        vs._fields(("value.Upn.12", 3, ("024", "048", "060", "110", "220"))),
    ]),
}


def build(style_version):
    """One mask per field in style 2 and one per character in style 1."""
    default_code, groups = LAYOUTS[style_version]
    return (vs.build_symbol(FAMILY_TEXT, default_code, groups, per_character=style_version == 1),
            default_code, groups)
