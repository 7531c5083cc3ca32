"""The kVOR100 templates: the connectors plate and the version symbol."""

import copy
import xml.etree.ElementTree as ET

import kvor100_plate as plate
import kvor100_version as version
import preview
from checks import (check_catalogue_order, check_module_layout, checked_document, checked_plate,
                    require)
from tables import NBSP
from version_symbol_checks import check_version_symbol as check_version_symbol_layout

PREFIX = "kVOR100"

# The texts each module's text group must hold; I/O modules have no text group at all.
NOMINAL_TEXTS = {
    "I1": ["IL1", "IL2", "IL3"], "I5": ["IL1", "IL2", "IL3"],
    "U1": ["UL2"], "U2": ["UL2"],
    "IS": [], "Io": [], "V-Io": [],
}


def check_connectors(root, drawings):
    ids = checked_plate(root)
    top_level = [child.get("id") for child in root.children]
    require(top_level == [None, "kVOR100.view"], f"only defs and the figure layer, found {top_level}")
    require(ids["kVOR100.view"].get("display") == "inline", "figure layer shown")
    require(not any(".state" in i or i.startswith("state.") for i in ids), "no state marks")

    check_catalogue_order(root, plate.catalogue())
    for module_id in plate.catalogue():
        code = module_id.split(".", 2)[2]
        if module_id.startswith("module.IO."):
            require(f"{module_id}.text" not in ids, f"{module_id} has no texts")
            continue
        texts = ids[f"{module_id}.text"]
        expected = [f"nom.text.IA.{code}.{channel}.1.1" for channel in NOMINAL_TEXTS[code]]
        found = [e.get("id") for e in texts.iter() if e is not texts]
        require(found == expected, f"{module_id}: texts {found}, expected {expected}")
        require(all(e.text == NBSP for e in texts.iter() if e is not texts),
                f"{module_id}: a nominal value starts as one no-break space")

    for slot, module_id in plate.DEFAULT_MODULES.items():
        figure = ids[f"X{slot}.figure"]
        require(figure.get("onclick") == f"X{slot}", f"X{slot}.figure onclick")
        require(figure.get("xlink:href") == f"#{module_id}.figure", f"X{slot}.figure default")
        require(ids[f"X{slot}.text"].get("xlink:href") == f"#def.X{slot}.text", f"X{slot}.text target")
        require(ids[f"X{slot}.text"].get("transform") == figure.get("transform"),
                f"X{slot}: texts must share the figure's place")
    require(ids["version.kVOR"] in list(ids["g.version.kVOR"].iter()),
            "version.kVOR lies inside g.version.kVOR")
    for d in drawings:
        check_module_layout(d)
        group = d.module_id.split(".")[1]
        require(d.outline.right == plate.WIDTHS[group], f"{d.module_id} is not as wide as its slot")
    right_of_io = plate.SLOT_X[2] + plate.WIDTHS["IO"]
    require(plate.SLOT_X[1] - right_of_io == plate.COLUMN_GAP, "columns keep their gap")
    require(plate.SLOT_X[1] + plate.WIDTHS["IA"] <= plate.PLATE_WIDTH - 2, "columns leave the plate")


def check_version_symbol(root):
    """The common checks, and each field text names its code position in onclick."""
    check_version_symbol_layout(root, version.DEFAULT_CODE, version.GROUPS, per_character=True)
    ids = checked_document(root, transparent_ids={"mask"})
    for field in (f for group in version.GROUPS for f in group):
        require(ids[field.field_id].get("onclick") == str(field.position),
                f"{field.field_id} onclick")


def templates():
    """File name -> root element of every kVOR100 template, checked."""
    connectors, drawings = plate.build()
    check_connectors(connectors, drawings)
    symbol = version.build()
    check_version_symbol(symbol)
    return {"KVOR100_CONNECTORS.svg": connectors, "KVOR100_VERSION.svg": symbol}


def module_ids(code):
    if code[8:9].upper() == "V":
        return {1: "module.IA.V-Io", 2: "module.IO.V-Io"}
    return {1: f"module.IA.{code[10:12]}", 2: f"module.IO.{code[8:9].upper()}"}


def write_preview(template_dir, code, show_state, preview_file):
    """The plate of one code; kVOR100 has no state layer, so show_state changes nothing."""
    tree = ET.parse(template_dir / "KVOR100_CONNECTORS.svg")
    by_id = preview.ids_in(tree)
    for slot, module_id in module_ids(code).items():
        by_id[f"X{slot}.figure"].set(preview.HREF, f"#{module_id}.figure")
        container = by_id[f"def.X{slot}.text"]
        container.clear()
        container.set("id", f"def.X{slot}.text")
        if f"{module_id}.text" in by_id:
            placed = copy.deepcopy(by_id[f"{module_id}.text"])
            for element in placed.iter():
                element.set("id", f"X{slot}.{element.get('id')}")
            container.append(placed)
    by_id["version.kVOR"].text = code
    tree.write(preview_file, encoding="UTF-8", xml_declaration=True)
