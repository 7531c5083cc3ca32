"""Invariants of the kVOR600 templates; any failure stops the generator."""

import re

import kvor600_plate as plate
from checks import check_catalogue_order, check_module_layout, checked_plate, require
from kvor600_modules import MODULE_HEIGHT, NUMBER_BAND_TOP, POSITION_WIDTH
from kvor600_tables import (ADDRESS_PLACEHOLDER, CATALOGUE, NBSP, SUPPLIES, catalogue,
                            output_label, output_ordinals)


def expected_texts(m):
    """Text id -> template content of every text a module must hold, and nothing else."""
    prefix = f"text.{m.group}.{m.code}"
    texts = {}
    if m.name:
        texts[f"{prefix}.MN.1"] = m.name
    if m.address:
        texts[f"{prefix}.MN.2"] = ADDRESS_PLACEHOLDER
    if m.rating:
        texts[f"{prefix}.MD.3"] = NBSP
    for n, channel in enumerate(m.channels, 1):
        texts[f"{prefix}.IN.{n}"] = channel.label
        texts[f"nom.{prefix}.IN.{n}"] = NBSP
    for n in range(1, m.inputs + 1):
        texts[f"{prefix}.IN.{n}"] = f"-{n}"
    if m.outputs:
        for n in output_ordinals(m):
            texts[f"{prefix}.OU.{n}"] = output_label(m, n)
    for k, (label, _) in enumerate(SUPPLIES.get(m.code, ()), 1):
        texts[f"{prefix}.UP.{k}"] = label
    return texts


def expected_states(m):
    states = set()
    for n in range(1, len(m.channels) + 1):
        states.add(f"state.IA.{m.code}.IN.{n}")
    signals = [("IN", n) for n in range(1, m.inputs + 1)]
    signals += [("OU", n) for n in output_ordinals(m)] if m.outputs else []
    for signal, n in signals:
        suffix = f"IO.{m.code}.{signal}.{n}"
        states |= {f"state.{suffix}", f"c.state.{suffix}"}
    return states


def check_module_groups(ids):
    for m in CATALOGUE:
        for kind in ("figure", "text", "state"):
            require(f"{m.module_id}.{kind}" in ids, f"{m.module_id}.{kind} is missing")
        texts = {e.get("id"): e.text for e in ids[f"{m.module_id}.text"].iter()
                 if e.tag == "text"}
        require(texts == expected_texts(m), f"{m.module_id}: texts differ: {texts}")
        states = {e.get("id") for e in ids[f"{m.module_id}.state"].iter() if e.get("id")}
        states.discard(f"{m.module_id}.state")
        require(states == expected_states(m), f"{m.module_id}: state ids differ: {states}")
        for use in ids[f"{m.module_id}.state"].iter():
            if use.tag == "use":
                require(use.get("xlink:href") == "#STATE_LOW", f"{use.get('id')} starts low")
    z133 = ids.get("module.CPU.QCX-50.Z133")
    require(z133 is not None and z133.get("display") == "inline"
            and z133 in list(ids["module.CPU.QCX-50.figure"].iter()),
            "the QCX-50 figure holds its shown Z133 port group")


def check_geometry(root, ids):
    require(root.get("viewBox") == "0,0,431,404", "view box of the rack")
    size = ids["sizeSubrack"]
    require(size.tag == "rect" and size.get("width") == "426.72"
            and size.get("height") == "130.55", "sizeSubrack is 426.72 x 130.55")
    require(size in list(ids["Subrack"].iter()), "sizeSubrack lies in Subrack")
    numbers = [t.text for t in ids["Subrack"].iter() if t.tag == "text"]
    require(numbers == [str(p) for p in range(21, 0, -1)], "positions numbered 21 ... 1")
    for width in (1, 2):
        rect = ids[f"module.sizeX{width}"].children[0]
        require(float(rect.get("width")) == round(width * POSITION_WIDTH, 2)
                and rect.get("height") == "128.55", f"module.sizeX{width} size")
    require(ids["version.kVOR"].get("x") == "2" and ids["version.kVOR"].get("y") == "8",
            "version text at (2, 8)")


def check_layers(root, ids):
    top_level = [child.get("id") for child in root.children]
    require(top_level == [None, "kVOR600.view", "kVOR600.state"],
            f"top level must hold only defs and the two layers, found {top_level}")
    require(ids["kVOR600.view"].get("display") == "inline", "figure layer shown")
    require(ids["kVOR600.state"].get("display") == "none", "state layer hidden")
    for layer in ("view", "state"):
        rack = [c for c in ids[f"kVOR600.{layer}"].children if c.tag == "g"][0]
        require(rack.get("transform") == "translate(2,10)", f"{layer}: the rack stands at (2, 10)")
        for subrack in plate.SUBRACKS:
            level = ids[f"kVOR600.{layer}.level{subrack}"]
            require(level in rack.children, f"{layer} level{subrack} lies in the rack group")
            offset = float(level.get("transform")[len("translate(0,"):-1])
            require(abs(offset - (subrack - 1) * 130.55) < 1e-9, f"{layer} level{subrack} offset")
            hidden = layer == "view" and subrack == 3
            require((level.get("display") == "none") == hidden,
                    f"{layer} level{subrack} display")
    require([c.get("id") for c in ids["kVOR600.text"].children]
            == [f"def.X{s}.text" for s in plate.slots()], "kVOR600.text holds the 63 containers")
    require([c.get("id") for c in ids["g.kVOR600.state"].children]
            == [f"def.X{s}.state" for s in plate.slots()],
            "g.kVOR600.state holds the 63 containers")
    for slot in plate.slots():
        check_slot(ids, slot)


def _translate(element):
    match = re.fullmatch(r"translate\(([-\d.]+),([-\d.]+)\)", element.get("transform") or "")
    require(match, f"transform of {element.get('id')}")
    return float(match.group(1)), float(match.group(2))


def check_slot(ids, slot):
    name = f"X{slot}"
    subrack, position = divmod(slot, 100)
    figure, text, state = ids[f"{name}.figure"], ids[f"{name}.text"], ids[f"{name}.state"]
    level = ids[f"kVOR600.view.level{subrack}"]
    place = next(g for g in level.children if figure in g.children)
    require(text in place.children, f"{name}: texts share the figure's position group")
    x, y = _translate(place)
    require(abs(x - (21 - position) * 20.32) < 1e-9 and y == 1, f"{name}: position")
    require(_translate(state) == (x, y), f"{name}: state marks at the figure's place")
    require(state in ids[f"kVOR600.state.level{subrack}"].children, f"{name}.state level")
    for use, events in ((figure, ("onclick", "onmousedown", "onmouseup")),
                        (text, ("onclick", "onmouseover", "onmouseout")),
                        (state, ("onclick", "onmouseover", "onmouseout"))):
        for event in events:
            require(use.get(event) == "", f"{use.get('id')} carries an empty {event}")
    require(text.get("xlink:href") == f"#def.{name}.text", f"{name}.text target")
    require(state.get("xlink:href") == f"#def.{name}.state", f"{name}.state target")
    require(figure.get("xlink:href") == "#module.X.X.figure", f"{name} starts empty")


def check_module_sizes(drawings):
    """Every module is as wide as its positions and leaves the position number band free."""
    for d, m in zip(drawings, CATALOGUE):
        require(abs(d.outline.right - m.width * POSITION_WIDTH) < 1e-9
                and d.outline.bottom == MODULE_HEIGHT, f"{m.module_id} size")
        for placed in d.placed_texts + d.obstacles:
            require(placed.box.bottom <= NUMBER_BAND_TOP,
                    f"{m.module_id}: {placed.label!r} reaches into the position numbers")


def check_connectors(root, drawings):
    ids = checked_plate(root)
    check_layers(root, ids)
    check_geometry(root, ids)
    check_catalogue_order(root, catalogue())
    check_module_groups(ids)
    check_module_sizes(drawings)
    for d in drawings:
        check_module_layout(d)
