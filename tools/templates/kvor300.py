"""The kVOR300 templates: the connectors plate and the version symbol."""

import checks
import compact_plate as cp
import kvor300_plate as kp
import preview
import version_symbol as vs
from checks import require
from version_symbol_checks import check_version_symbol

PREFIX = "kVOR300"

# Groups of fields between the "-" separators, after the family name.
VERSION_GROUPS = [
    vs._fields(("X2.module.IO.8", 1, vs.chars("ABCD")),
               ("value.Current.9", 1, vs.chars("12345679LMNO")),
               ("value.Voltage.10", 1, vs.chars("14"))),
    vs._fields(("value.Upn.12", 3, ("024", "048", "060", "110", "220"))),
]


def templates():
    """File name -> root element of every kVOR300 template, checked."""
    connectors, drawings = kp.build()
    check_connectors(connectors, drawings)
    symbol = build_version_symbol()
    # One mask per field, as in the kVOR400 symbol of style 2.
    check_version_symbol(symbol, kp.DEFAULT_CODE, VERSION_GROUPS, per_character=False)
    return {"KVOR300_CONNECTORS.svg": connectors, "KVOR300_VERSION.svg": symbol}


# ---------------------------------------------------------------- version symbol

def build_version_symbol():
    return vs.build_symbol(PREFIX, kp.DEFAULT_CODE, VERSION_GROUPS)


# ---------------------------------------------------------------- checks of the plate

def check_alias(ids, module_id, target_id):
    """Each group holds one use of the target's group and nothing else."""
    for kind in ("figure", "text", "state"):
        group = ids[f"{module_id}.{kind}"]
        require([c.tag for c in group.children] == ["use"]
                and group.children[0].get("xlink:href") == f"#{target_id}.{kind}"
                and group.children[0].get("id") is None,
                f"{module_id}.{kind} must be only a use of {target_id}.{kind}")


def check_module_groups(ids):
    for module_id in kp.catalogue():
        code = module_id.split(".")[2]
        if module_id.startswith("module.IO.") and code in kp.IO_ALIASES:
            check_alias(ids, module_id, f"module.IO.{kp.IO_ALIASES[code]}")
            continue
        checks.check_texts_and_states(ids, module_id, *kp.expected_ids(module_id))


def check_geometry(drawings):
    require(cp.SLOT_X[2] + cp.WIDTHS["IO"] + 1 == cp.SLOT_X[1], "columns must keep their gap")
    require(cp.MODULE_TOP + kp.MODULE_HEIGHT <= kp.PLATE_HEIGHT - 2, "modules leave the plate")
    require(cp.VERSION_BAND.bottom < cp.MODULE_TOP, "version band overlaps the modules")
    for module_id, d in drawings.items():
        group = module_id.split(".")[1]
        require(d.outline.left == 0 and d.outline.right == kp.WIDTHS[group],
                f"{module_id} is not as wide as its slot")
        checks.check_module_layout(d)


def check_connectors(root, drawings):
    ids = checks.checked_plate(root)
    checks.check_layers(root, ids, PREFIX, cp.SLOT_GROUPS)
    checks.check_catalogue_order(root, kp.catalogue())
    check_module_groups(ids)
    check_geometry(drawings)


# ---------------------------------------------------------------- preview

def module_ids(code):
    io = code.upper()[8]
    return {1: f"module.IA.{'D' if io == 'D' else 'A'}", 2: f"module.IO.{io}"}


def write_preview(template_dir, code, show_state, preview_file):
    """Places the modules of the code with their template texts into a throw-away copy."""
    preview.write_placed(template_dir / "KVOR300_CONNECTORS.svg", module_ids(code), code,
                         f"{PREFIX}.state", show_state, preview_file)
