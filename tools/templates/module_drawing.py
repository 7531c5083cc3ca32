"""Drawing primitives of one module: its three groups and the boxes its checks need."""

from dataclasses import dataclass, field

import fontmetrics
import style as st
from svgxml import Element, translate


TERMINAL_SYMBOL = "terminal"


def screw_head(parent, cx, cy, radius):
    """A screw head with its slot."""
    parent.add(Element("circle", {"cx": cx, "cy": cy, "r": radius,
                                  **st.filled(st.WHITE, st.BLACK, st.SCREW_STROKE)}))
    d = radius * 0.6
    parent.add(Element("line", {"x1": cx - d, "y1": cy + d, "x2": cx + d, "y2": cy - d,
                                **st.stroke(st.THIN_COLOUR, st.THIN_STROKE)}))


def terminal_symbol():
    """One terminal box with its screw, centred on the origin; every strip refers to it."""
    g = Element("g", {"id": TERMINAL_SYMBOL})
    half = st.BOX / 2
    g.add(Element("rect", {"x": -half, "y": -half, "width": st.BOX, "height": st.BOX,
                           **st.filled(st.WHITE, st.BLACK, st.BOX_STROKE)}))
    screw_head(g, 0, 0, st.SCREW_RADIUS)
    return g


@dataclass
class Box:
    left: float
    top: float
    right: float
    bottom: float

    def overlaps(self, other):
        return (self.left < other.right and other.left < self.right
                and self.top < other.bottom and other.top < self.bottom)

    def inside(self, outer, margin=0.0):
        eps = 1e-6
        return (self.left >= outer.left + margin - eps and self.right <= outer.right - margin + eps
                and self.top >= outer.top + margin - eps
                and self.bottom <= outer.bottom - margin + eps)


@dataclass
class PlacedText:
    label: str    # id, or the content of a fixed label
    box: Box


@dataclass
class ModuleDrawing:
    """Figure, texts and state marks of one module in module coordinates (top left of its slot)."""
    module_id: str
    outline: Box
    figure: Element = field(init=False)
    texts: Element = field(init=False)
    state: Element = field(init=False)
    placed_texts: list = field(default_factory=list)
    obstacles: list = field(default_factory=list)

    def __post_init__(self):
        font = {"font-family": st.PLATE_FONT}
        self.figure = Element("g", {"id": f"{self.module_id}.figure", **font})
        self.texts = Element("g", {"id": f"{self.module_id}.text", **font})
        self.state = Element("g", {"id": f"{self.module_id}.state", **font})

    # -- texts

    def text(self, group, x, y, content, size, *, text_id=None, anchor="start", bold=False,
             reserve=0.0):
        """A text whose box, widened to `reserve`, must stay clear of everything else."""
        width = max(fontmetrics.text_width(content, size, st.PLATE_FONT, bold), reserve)
        left = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]
        box = Box(left, y - fontmetrics.ASCENT * size, left + width, y + fontmetrics.DESCENT * size)
        self.placed_texts.append(PlacedText(text_id or content, box))
        return group.add(Element("text", {
            "id": text_id,
            "x": x,
            "y": y,
            "font-size": size,
            "font-weight": "bold" if bold else None,
            "text-anchor": None if anchor == "start" else anchor,
        }, text=content))

    # -- shapes that texts must not touch

    def obstacle(self, label, left, top, right, bottom):
        self.obstacles.append(PlacedText(label, Box(left, top, right, bottom)))

    def outline_rect(self, blank):
        o = self.outline
        self.figure.add(Element("rect", {
            "x": o.left, "y": o.top, "width": o.right - o.left, "height": o.bottom - o.top,
            **st.filled(st.BLANK_FILL if blank else st.WHITE, st.BLACK, st.MODULE_STROKE),
        }))

    def line(self, x1, y1, x2, y2):
        self.figure.add(Element("line", {"x1": x1, "y1": y1, "x2": x2, "y2": y2,
                                         **st.stroke(st.THIN_COLOUR, st.THIN_STROKE)}))

    def screw(self, cx, cy, radius):
        screw_head(self.figure, cx, cy, radius)

    def terminal_box(self, left, cy, label):
        self.figure.add(Element("use", {"xlink:href": f"#{TERMINAL_SYMBOL}",
                                        "transform": translate(left + st.BOX / 2, cy)}))
        self.obstacle(label, left, cy - st.BOX / 2, left + st.BOX, cy + st.BOX / 2)

    def strip(self, left, top, right, bottom):
        self.figure.add(Element("rect", {"x": left, "y": top, "width": right - left,
                                         "height": bottom - top,
                                         **st.filled(st.STRIP_FILL, st.BLACK, st.STRIP_STROKE)}))

    def led_mark(self, state_id, cx, cy, bezel_id=None):
        """A state mark: a bezel ring (clickable, opaque) under an LED that starts neutral."""
        self.state.add(Element("circle", {"id": bezel_id, "cx": cx, "cy": cy,
                                          "r": st.BEZEL_RADIUS,
                                          **st.filled(st.WHITE, st.THIN_COLOUR, st.THIN_STROKE)}))
        self.state.add(Element("use", {"id": state_id, "xlink:href": "#STATE_LOW",
                                       "transform": translate(cx, cy)}))
        r = st.BEZEL_RADIUS
        self.obstacle(state_id, cx - r, cy - r, cx + r, cy + r)
