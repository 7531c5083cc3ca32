"""A throw-away composition of the plate for one version code, for looking at the artwork.

It mimics what the program does when it places modules: points every slot at its module,
copies the module's texts and state marks into the slot with I/O names of the first
numbering style, and writes the code into the plate. It is not the program's composition.
"""

import copy
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
HREF = f"{{{XLINK_NS}}}href"

ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)


def module_ids(code):
    """Module identifier per slot, read from a version code of either style."""
    groups = code.split("-")
    sv2 = len(groups) > 4 and len(groups[4]) == 5
    code = code.upper()
    ids = {1: f"module.IA.{code[18]}", 2: f"module.CPU.{code[15:17]}"}
    for slot, position in ((3, 13), (4, 12), (5, 11), (6, 10)):
        ids[slot] = f"module.IO.{code[position]}"
    if sv2:
        supply = code[24:26]
        if supply in ("21", "41", "42"):
            supply = supply[0] * 2
        ids[7] = f"module.2xPWR.{supply}"
    else:
        ids[7] = f"module.PWR.{code[22:25]}"
    return ids


def default_name(text_id, slot, text):
    """I/O names as the first numbering style gives them with start number 1."""
    parts = text_id[text_id.find("text.") + 5:].split(".")
    group, signal, n = parts[0], parts[2], int(parts[3]) if parts[3].isdigit() else 0
    k = slot - 2
    names = {
        "MN": "IA1" if group == "IA" else f"IO{k}",
        "XN": f"X{slot}{n}",
        "IN": f"I{k}{n:02d}", "OU": f"O{k}{n:02d}", "OU1": f"O{k}{n:02d}.1",
        "OU2": f"O{k}{n:02d}.2", "IO": f"IO{k}{n:02d}", "IO1": f"IO{k}{n:02d}.1",
        "IO2": f"IO{k}{n:02d}.2", "IAN": f"Ia{n}", "PT": f"IT{n}", "OAN": f"Oa{n}",
    }
    return names.get(signal, text)


def place_modules(by_id, modules):
    """Points each slot at its module and copies the module's texts and state marks, as they
    are, into the slot's containers, every id prefixed with the slot."""
    for slot, module_id in modules.items():
        by_id[f"X{slot}.figure"].set(HREF, f"#{module_id}.figure")
        for kind in ("text", "state"):
            placed = copy.deepcopy(by_id[f"{module_id}.{kind}"])
            for element in placed.iter():
                if element.get("id"):
                    element.set("id", f"X{slot}.{element.get('id')}")
            by_id[f"def.X{slot}.{kind}"].append(placed)


def ids_in(tree):
    return {e.get("id"): e for e in tree.getroot().iter() if e.get("id")}


def write_placed(template_path, modules, code, state_layer, show_state, out_path):
    """The template with `modules` placed by place_modules, the code written into the plate and,
    when asked, the state layer shown."""
    tree = ET.parse(template_path)
    by_id = ids_in(tree)
    place_modules(by_id, modules)
    by_id["version.kVOR"].text = code
    if show_state:
        by_id[state_layer].set("display", "inline")
    tree.write(out_path, encoding="UTF-8", xml_declaration=True)


def compose(template_path, code, show_state):
    tree = ET.parse(template_path)
    by_id = ids_in(tree)
    for slot, module_id in module_ids(code).items():
        by_id[f"X{slot}.figure"].set(HREF, f"#{module_id}.figure")
        for kind in ("text", "state"):
            container = by_id[f"def.X{slot}.{kind}"]
            container.clear()
            container.set("id", f"def.X{slot}.{kind}")
            placed = copy.deepcopy(by_id[f"{module_id}.{kind}"])
            for element in placed.iter():
                element_id = element.get("id")
                if not element_id or element is placed:
                    continue
                if kind == "text" and element.tag == f"{{{SVG_NS}}}text":
                    element.text = default_name(element_id, slot, element.text)
                element.set("id", f"X{slot}.{element_id}")
            placed.set("id", f"X{slot}.{placed.get('id')}")
            container.append(placed)
    by_id["version.kVOR"].text = code
    if show_state:
        by_id["kVOR400.state"].set("display", "inline")
    return tree


def write_preview(template_path, code, show_state, out_path):
    compose(template_path, code, show_state).write(out_path, encoding="UTF-8",
                                                   xml_declaration=True)
