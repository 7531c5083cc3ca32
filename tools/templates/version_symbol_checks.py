"""Invariants of every version symbol, measured on the written elements with the ink of the code
font: masks over the boxes, one gap along the row, equal inner margins, ticks clear of glyphs."""

import re

import fontmetrics as fm
import version_symbol as vs
from checks import checked_document, require

# Coordinates are written on the 0.01 grid; a cell is rounded up to it.
TOLERANCE = 0.011


def _mask_span(use):
    match = re.fullmatch(r"translate\(([-\d.]+),([-\d.]+)\) scale\(([\d.]+),1\)",
                         use.get("transform") or "")
    require(match, f"mask transform {use.get('transform')!r}")
    x, y, width = (float(v) for v in match.groups())
    return x, y, x + width


def _text_inks(text):
    """The ink boxes of a text element's glyphs, placed as the renderer places them."""
    x, y = float(text.get("x")), float(text.get("y"))
    if text.get("text-anchor") == "middle":
        x -= fm.code_advance(text.text, vs.CODE_SIZE) / 2
    else:
        require(text.get("text-anchor") is None, f"anchor of {text.text!r}")
    return [fm.Ink(i.char, x + i.left, x + i.right, y + i.top, y + i.bottom)
            for i in fm.code_inks(text.text, vs.CODE_SIZE)]


def _inks_showing(text, code):
    """The inks of a field text once the program has written `code` into it."""
    shown = type(text)(text.tag, dict(text.attrs), text=code)
    return _text_inks(shown)


def _distance(ink, x, y1, y2):
    """From a vertical line of the box group's stroke to a glyph's ink box."""
    half = vs.STROKE / 2
    dx = max(ink.left - (x + half), (x - half) - ink.right, 0)
    dy = max(ink.top - y2, y1 - ink.bottom, 0)
    return (dx * dx + dy * dy) ** 0.5


def _check_masks(f, box, masks, per_character):
    own = [m for m in masks if m.get("onclick") == f.field_id]
    require(all(m.get("onmouseover") == f.field_id for m in own),
            f"{f.field_id}: onmouseover must carry the field")
    require(len(own) == (f.width if per_character else 1), f"{f.field_id}: wrong number of masks")
    spans = sorted(_mask_span(m) for m in own)
    left, right = box["x"], box["x"] + box["width"]
    require(all(y == box["y"] for _, y, _ in spans), f"{f.field_id}: mask off its box")
    edges = [left + (right - left) * i / len(spans) for i in range(len(spans) + 1)]
    require(all(abs(a - edges[i]) < TOLERANCE and abs(b - edges[i + 1]) < TOLERANCE
                for i, (a, _, b) in enumerate(spans)),
            f"{f.field_id}: the masks must cover its box (or each of its cells) exactly")


def _check_ticks(f, box, lines, text):
    """The field's ticks stand on its cell boundaries and clear every code's glyphs."""
    left, top = box["x"], box["y"]
    bottom = top + box["height"]
    cell = box["width"] / f.width
    ticks = [ln for ln in lines if left < ln["x1"] < left + box["width"]]
    require(len(ticks) == 2 * (f.width - 1), f"{f.field_id}: a tick above and below each cell edge")
    for ln in ticks:
        require(ln["x1"] == ln["x2"], f"{f.field_id}: ticks are vertical")
        require(any(abs(ln["x1"] - (left + i * cell)) < TOLERANCE for i in range(1, f.width)),
                f"{f.field_id}: a tick off its cell edge")
        y1, y2 = sorted((ln["y1"], ln["y2"]))
        require((abs(y1 - top) < TOLERANCE or abs(y2 - bottom) < TOLERANCE)
                and abs(y2 - y1 - vs.TICK) < TOLERANCE, f"{f.field_id}: ticks start at the box")
    clearance = vs.TICK_CLEARANCE * fm.code_cap_height(vs.CODE_SIZE)
    for code in f.codes:
        for ink in _inks_showing(text, code):
            for ln in ticks:
                y1, y2 = sorted((ln["y1"], ln["y2"]))
                require(_distance(ink, ln["x1"], y1, y2) >= clearance,
                        f"{f.field_id}: a tick comes within {clearance:.2f} of {ink.char!r} "
                        f"of {code!r}")


def _margins(f, box, text):
    """The least space between the box's lines (inner edges) and the ink of any code."""
    inner_left = box["x"] + vs.STROKE / 2
    inner_right = box["x"] + box["width"] - vs.STROKE / 2
    least = []
    for code in f.codes:
        inks = _inks_showing(text, code)
        if inks:
            least += [inks[0].left - inner_left, inner_right - inks[-1].right]
    return min(least)


def _check_vertical_centre(box, texts):
    """Capitals stand in the middle of the boxes, all on one baseline."""
    baselines = {float(t.get("y")) for t in texts}
    require(len(baselines) == 1, "every text of the symbol stands on one baseline")
    (baseline,) = baselines
    cap_top = baseline - fm.code_cap_height(vs.CODE_SIZE)
    above = cap_top - box["y"]
    below = box["y"] + box["height"] - baseline
    require(abs(above - below) < TOLERANCE, "capitals are not centred in the boxes")


def _words(text):
    """The ink extent of every blank-separated word of a fixed text."""
    pen = float(text.get("x"))
    if text.get("text-anchor") == "middle":
        pen -= fm.code_advance(text.text, vs.CODE_SIZE) / 2
    words = []
    for word in text.text.split(" "):
        inks = fm.code_inks(word, vs.CODE_SIZE)
        if inks:
            words.append((pen + inks[0].left, pen + inks[-1].right))
        pen += fm.code_advance(word + " ", vs.CODE_SIZE)
    return words


def _row_items(symbol, fields, boxes):
    """Left and right ink (or outer line) edges of what stands in the row, in order: every
    word of a fixed text, and every group of touching boxes."""
    items = []
    by_id = {f.field_id: box for f, box in zip(fields, boxes)}
    group = None
    for element in symbol.children:
        if element.tag != "text":
            continue
        if element.get("id") is None:
            group = None
            items += [list(word) for word in _words(element)]
        else:
            box = by_id[element.get("id")]
            left = box["x"] - vs.STROKE / 2
            right = box["x"] + box["width"] + vs.STROKE / 2
            if group is not None:
                require(abs(left + vs.STROKE - group[1]) < TOLERANCE,
                        f"{element.get('id')}: boxes of one group must touch")
                group[1] = right
            else:
                group = [left, right]
                items.append(group)
    return items


def _check_box_height():
    """The house style's boxes are 8 high; with capitals about 5 high that leaves 1.5 above
    and below them, less than a visible tick and its clearance need. The boxes grow instead."""
    cap = fm.code_cap_height(vs.CODE_SIZE)
    needed = cap + 2 * (vs.TICK + vs.TICK_CLEARANCE * cap)
    require(vs.BOX_HEIGHT >= needed,
            f"boxes {vs.BOX_HEIGHT} high leave no room for ticks {vs.TICK} long and "
            f"{vs.TICK_CLEARANCE} cap heights clear of the capitals: at least {needed:.2f}")


def check_version_symbol(root, default_code, groups, per_character):
    _check_box_height()
    ids = checked_document(root, transparent_ids={"mask"})
    mask = ids["mask"]
    require((mask.get("x"), mask.get("y"), mask.get("width")) == ("0", "0", "1")
            and float(mask.get("height")) == vs.BOX_HEIGHT, "the mask is a unit-wide box")
    symbol = ids["version.kVOR"]
    fields = [f for group in groups for f in group]
    texts = [c for c in symbol.children if c.tag == "text"]
    field_texts = [t for t in texts if t.get("id")]
    require([t.get("id") for t in field_texts] == [f.field_id for f in fields],
            "field texts must follow the code layout")
    shown = "".join(t.text for t in texts).replace(" ", "")
    require(shown == default_code, f"the symbol reads {shown!r}, not {default_code!r}")
    for f in fields:
        require(all(len(code) == f.width for code in f.codes), f"{f.field_id}: code lengths")
        require(default_code[f.position:f.position + f.width] in f.codes,
                f"{f.field_id}: the default code is not one the field may show")

    box_group = [c for c in symbol.children if c.tag == "g"][0]
    boxes = [{k: float(e.get(k)) for k in ("x", "y", "width", "height")}
             for e in box_group.children if e.tag == "rect"]
    lines = [{k: float(e.get(k)) for k in ("x1", "y1", "x2", "y2")}
             for e in box_group.children if e.tag == "line"]
    require(len(boxes) == len(fields), "one box per field")
    require(all(b["y"] == vs.OUTER_MARGIN and b["height"] == vs.BOX_HEIGHT for b in boxes),
            "every box has the same height and top")
    _check_vertical_centre(boxes[0], texts)
    masks = [c for c in symbol.children if c.tag == "use"]
    require(all(m.get("onclick") in {f.field_id for f in fields} for m in masks),
            "every mask belongs to a field")

    margins = {}
    for f, text, box in zip(fields, field_texts, boxes):
        _check_masks(f, box, masks, per_character)
        require(abs(float(text.get("x")) - (box["x"] + box["width"] / 2)) < TOLERANCE,
                f"{f.field_id}: text not centred in its box")
        _check_ticks(f, box, lines, text)
        margins[f.field_id] = _margins(f, box, text)
    require(all(abs(m - vs.INNER_MARGIN) < 2 * TOLERANCE for m in margins.values()),
            f"boxes leave unequal margins around their widest codes: {margins}")

    items = _row_items(symbol, fields, boxes)
    gaps = [b[0] - a[1] for a, b in zip(items, items[1:])]
    require(all(abs(g - vs.GAP) < TOLERANCE for g in gaps),
            f"the gaps along the symbol differ from {vs.GAP:.2f}: {[round(g, 2) for g in gaps]}")
    require(abs(items[0][0] - vs.OUTER_MARGIN) < TOLERANCE,
            "the family name starts at the margin")
