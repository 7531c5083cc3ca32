"""Invariants the generated templates must hold; any failure stops the generator."""

import re

import plate
from module_drawing import TERMINAL_ATTRIBUTES
import style as st
from tables import (COMMON, IA_CHANNELS, IA_CONNECTORS, IO_MODULES, catalogue, supplies)

ALLOWED_TAGS = {"svg", "g", "defs", "use", "rect", "circle", "ellipse", "line", "polyline",
                "polygon", "path", "text", "tspan", "clipPath"}
ALLOWED_ATTRIBUTES = {
    "id", "transform", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1",
    "x2", "y2", "points", "d", "viewBox", "preserveAspectRatio", "display", "visibility",
    "fill", "stroke", "stroke-width", "stroke-dasharray", "opacity", "fill-opacity",
    "stroke-opacity", "font-family", "font-size", "font-weight", "font-style", "text-anchor",
    "xlink:href", "xmlns", "xmlns:xlink", "version",
    "onclick", "onmouseover", "onmouseout", "onmousedown", "onmouseup",
    "xmlns:kv", *TERMINAL_ATTRIBUTES,
}
TRANSPARENCY = ("opacity", "fill-opacity", "stroke-opacity")


class TemplateError(AssertionError):
    pass


def require(condition, message):
    if not condition:
        raise TemplateError(message)


# ---------------------------------------------------------------- generic document checks

def ids_of(root):
    seen = {}
    for element in root.iter():
        element_id = element.get("id")
        if element_id is None:
            continue
        require(element_id != "", f"empty id on <{element.tag}>")
        require(element_id not in seen, f"id {element_id!r} is not unique")
        seen[element_id] = element
    return seen


def check_subset(root, transparent_ids=()):
    """Only the elements and attributes our renderer supports; user units only."""
    transparent = {id(e) for e in root.iter() if e.get("id") in transparent_ids}
    for element in root.iter():
        require(element.tag in ALLOWED_TAGS, f"<{element.tag}> is outside the SVG subset")
        for name, value in element.attrs.items():
            require(name in ALLOWED_ATTRIBUTES, f"attribute {name} on <{element.tag}>")
            if name in TRANSPARENCY:
                require(id(element) in transparent and value == "0",
                        f"transparency on <{element.tag} id={element.get('id')!r}>")
            if name in ("x", "y", "width", "height", "cx", "cy", "r", "font-size",
                        "stroke-width"):
                require(re.fullmatch(r"-?\d+(\.\d+)?", value),
                        f"{name}={value!r} is not in user units")


def check_references(root, ids):
    for element in root.iter():
        href = element.get("xlink:href")
        if href is not None:
            require(href.startswith("#") and href[1:] in ids, f"dangling reference {href}")


def check_reduced_references(root):
    """What stays after everything whose id holds ".state" is stripped must still resolve."""
    kept = {}

    def walk(element):
        if ".state" in (element.get("id") or ""):
            return
        kept[id(element)] = element
        for child in element.children:
            walk(child)

    walk(root)
    kept_ids = {e.get("id") for e in kept.values() if e.get("id")}
    for element in kept.values():
        href = element.get("xlink:href")
        if href is not None:
            require(href[1:] in kept_ids, f"{href} disappears with the state layer")


def checked_document(root, transparent_ids=()):
    """Unique ids, the SVG subset and resolving references; returns the ids for further checks."""
    ids = ids_of(root)
    check_subset(root, transparent_ids)
    check_references(root, ids)
    return ids


def checked_plate(root):
    """checked_document, and references that survive the removal of the state layer."""
    ids = checked_document(root)
    check_reduced_references(root)
    return ids


# ---------------------------------------------------------------- connectors template

def expected_module_ids(module_id):
    """The text ids and the state ids that a module must hold, and nothing else."""
    _, group, code = module_id.split(".", 2)
    texts, states = set(), set()
    if group == "IO":
        io_module = IO_MODULES[code]
        texts |= {f"text.IO.{code}.MN.0.const", f"text.IO.{code}.MT.0.const"}
        for number, terminals in enumerate(io_module.connectors, 1):
            texts.add(f"text.IO.{code}.XN.{number}.const")
            for t in terminals:
                if t is COMMON:
                    continue
                suffix = f"IO.{code}.{t.signal}.{t.n}.{t.m}"
                texts.add(f"text.{suffix}")
                if io_module.binary:
                    states |= {f"state.{suffix}", f"c.state.{suffix}"}
    elif group == "IA":
        texts |= {f"text.IA.{code}.MN.0.const", f"text.IA.{code}.MT.0.const"}
        texts |= {f"text.IA.{code}.XN.{n}.const" for n in range(1, len(IA_CONNECTORS[code]) + 1)}
        for m, channel in IA_CHANNELS[code].items():
            suffix = f"IA.{code}.{channel}.{m}.{m}"
            texts |= {f"text.{suffix}", f"nom.text.{suffix}"}
            states.add(f"state.{suffix}")
    elif group in ("2xPWR", "PWR"):
        states |= {s.state_id for s in supplies(group, code) if s and s.state_id}
    return texts, states


def check_state_ids(ids, module_id, states):
    found = {e.get("id") for e in ids[f"{module_id}.state"].iter() if e.get("id")}
    found.discard(f"{module_id}.state")
    require(found == states, f"{module_id}: state ids differ: "
            f"missing {sorted(states - found)}, extra {sorted(found - states)}")


def check_texts_and_states(ids, module_id, texts, states):
    """The module's texts are exactly `texts` (id -> content), its state ids exactly `states`."""
    found = {e.get("id"): e.text for e in ids[f"{module_id}.text"].iter() if e.tag == "text"}
    require(found == texts, f"{module_id}: texts differ from {texts}: {found}")
    check_state_ids(ids, module_id, states)


def check_module_groups(ids):
    for module_id in catalogue():
        for kind in ("figure", "text", "state"):
            require(f"{module_id}.{kind}" in ids, f"{module_id}.{kind} is missing")
        texts, states = expected_module_ids(module_id)
        found_texts = {e.get("id") for e in ids[f"{module_id}.text"].iter() if e.get("id")}
        found_texts.discard(f"{module_id}.text")
        require(found_texts == texts, f"{module_id}: text ids differ: "
                f"missing {sorted(texts - found_texts)}, extra {sorted(found_texts - texts)}")
        check_state_ids(ids, module_id, states)
        for element in ids[f"{module_id}.text"].iter():
            if element.tag == "text":
                require(element.get("id") and not element.children and element.text,
                        f"{module_id}: every text needs an id and plain content")
                require(not element.text.isspace() or element.text == "\u00a0",
                        f"{element.get('id')}: a blank text is one no-break space")


def check_catalogue_order(root, modules):
    """The module menu is read two levels deep: exactly `modules`, in their order."""
    offered = [child.get("id")[:-len(".figure")]
               for top in root.children for child in top.children
               if (child.get("id") or "").startswith("module.")
               and child.get("id").endswith(".figure")]
    require(offered == modules, f"offered modules differ from the catalogue: {offered}")


def check_layers(root, ids, family, slots, movable_slots=()):
    """Defs, the figure layer and the hidden state layer; each slot's figure, texts and state
    marks share their place and carry the slot's events (drag events on movable slots only)."""
    top_level = [child.get("id") for child in root.children]
    require(top_level == [None, f"{family}.view", f"{family}.state"],
            f"top level must hold only defs and the two layers, found {top_level}")
    require(root.children[0].tag == "defs", "defs comes first")
    require(ids[f"{family}.view"].get("display") == "inline", "figure layer shown")
    require(ids[f"{family}.state"].get("display") == "none", "state layer hidden")
    for slot in slots:
        name = f"X{slot}"
        figure, text, state = ids[f"{name}.figure"], ids[f"{name}.text"], ids[f"{name}.state"]
        require(figure.get("onclick") == name, f"{name}.figure onclick")
        movable = slot in movable_slots
        for event in ("onmousedown", "onmouseup"):
            require((figure.get(event) == name) if movable else figure.get(event) is None,
                    f"{name}.figure {event}")
        for use in (text, state):
            for event in ("onclick", "onmouseover", "onmouseout"):
                require(use.get(event) == name, f"{use.get('id')} {event}")
        require(text.get("xlink:href") == f"#def.{name}.text", f"{name}.text target")
        require(state.get("xlink:href") == f"#def.{name}.state", f"{name}.state target")
        require(figure.get("transform") == text.get("transform") == state.get("transform"),
                f"{name}: figure, texts and state marks must share their place")
    require(ids["version.kVOR"].tag == "text", "version.kVOR is a text")
    require(ids["version.kVOR"] in list(ids["g.version.kVOR"].iter()),
            "version.kVOR lies inside g.version.kVOR")


def check_module_layout(d):
    """Texts stay inside the outline with clear space, and clear of each other and of shapes."""
    for placed in d.placed_texts:
        require(placed.box.inside(d.outline, st.CLEARANCE),
                f"{d.module_id}: text {placed.label!r} leaves the module at {placed.box}")
    for shape in d.obstacles:
        require(shape.box.inside(d.outline, 1), f"{d.module_id}: {shape.label} leaves the module")
    for i, a in enumerate(d.placed_texts):
        for b in d.placed_texts[i + 1:]:
            require(not a.box.overlaps(b.box),
                    f"{d.module_id}: texts {a.label!r} and {b.label!r} overlap")
        for shape in d.obstacles:
            require(not a.box.overlaps(shape.box),
                    f"{d.module_id}: text {a.label!r} touches {shape.label}")


def check_slot_geometry(drawings):
    """Every module fits the column of a slot it may occupy; columns do not overlap."""
    columns = sorted((plate.SLOT_X[s], plate.SLOT_X[s] + plate.WIDTHS[g])
                     for s, g in plate.SLOT_GROUPS.items())
    require(columns[0][0] >= 2 and columns[-1][1] <= plate.PLATE_WIDTH - 2,
            "columns leave the plate")
    for (_, right), (left, _) in zip(columns, columns[1:]):
        require(left - right == plate.COLUMN_GAP, "columns must keep their gap")
    require(plate.MODULE_TOP + plate.MODULE_HEIGHT <= plate.PLATE_HEIGHT - 2,
            "modules leave the plate")
    require(plate.VERSION_BAND.bottom < plate.MODULE_TOP, "version band overlaps the modules")
    for d in drawings:
        group = d.module_id.split(".")[1]
        width = plate.WIDTHS["PWR" if group in ("2xPWR", "PWR") else group]
        require(d.outline.right == width, f"{d.module_id} is not as wide as its slot")
        if d.outline.left < 0:
            # A double-width module covers exactly the I/O column on its left.
            for slot in (3, 4, 5):
                require(plate.SLOT_X[slot] + d.outline.left == plate.SLOT_X[slot + 1],
                        f"{d.module_id} does not fit over slot {slot + 1}")


def check_connectors(root, drawings):
    ids = checked_plate(root)
    check_layers(root, ids, "kVOR400", plate.SLOT_GROUPS, plate.MOVABLE_SLOTS)
    check_catalogue_order(root, catalogue())
    check_module_groups(ids)
    check_slot_geometry(drawings)
    for d in drawings:
        check_module_layout(d)
