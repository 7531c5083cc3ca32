"""Invariants of the kVOR200 connectors template; any failure stops the generator."""

import checks
import kvor200_plate as kp
from checks import require


def check_layers(root, ids):
    top_level = [child.get("id") for child in root.children]
    require(top_level == [None, f"{kp.FAMILY}.view", f"{kp.FAMILY}.state"],
            f"top level must hold only defs and the two layers, found {top_level}")
    require(ids[f"{kp.FAMILY}.view"].get("display") == "inline", "figure layer shown")
    require(ids[f"{kp.FAMILY}.state"].get("display") == "none", "state layer hidden")
    for slot in kp.SLOT_GROUPS:
        name = f"X{slot}"
        figure, text, state = ids[f"{name}.figure"], ids[f"{name}.text"], ids[f"{name}.state"]
        require(figure.get("onclick") == name, f"{name}.figure onclick")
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


def check_module_groups(root, ids):
    offered = [child.get("id")[:-len(".figure")]
               for top in root.children for child in top.children
               if (child.get("id") or "").startswith("module.")
               and child.get("id").endswith(".figure")]
    require(offered == kp.catalogue(), f"offered modules differ from the catalogue: {offered}")
    for module_id in kp.catalogue():
        texts, states = kp.expected_ids(module_id)
        found_texts = {e.get("id"): e.text for e in ids[f"{module_id}.text"].iter()
                       if e.tag == "text"}
        require(found_texts == texts, f"{module_id}: texts differ: found {found_texts}")
        found_states = {e.get("id") for e in ids[f"{module_id}.state"].iter() if e.get("id")}
        found_states.discard(f"{module_id}.state")
        require(found_states == states, f"{module_id}: state ids differ: "
                f"missing {sorted(states - found_states)}, extra {sorted(found_states - states)}")


def check_connectors(root, drawings):
    ids = checks.ids_of(root)
    checks.check_subset(root)
    checks.check_references(root, ids)
    checks.check_reduced_references(root)
    check_layers(root, ids)
    check_module_groups(root, ids)
    for d in drawings:
        require(d.outline.right == kp.WIDTHS[d.module_id.split(".")[1]],
                f"{d.module_id} is not as wide as its slot")
        checks.check_module_layout(d)
