"""Drawing primitives of one module: its three groups and the boxes its checks need."""

import re
from dataclasses import dataclass, field

import fontmetrics
import style as st
from svgxml import Element, translate


TERMINAL_SYMBOL = "terminal"

# Every terminal of a plate tells the program its connector, its number, the name drawn beside it
# and its kind, in attributes of this namespace; the terminal list is read from them.
TERMINAL_NAMESPACE = "urn:kvor:terminal"
TERMINAL_ATTRIBUTES = ("kv:connector", "kv:connector-id", "kv:number", "kv:name", "kv:name-id", "kv:kind")

# The kind of a terminal by the signal of its name's id, by a fixed label, or by the first letter
# of an analog channel's name (currents I..., 3Io; voltages U..., 3Uo).
KIND_OF_SIGNAL = {
    "IN": "input", "IO": "input", "IO1": "input", "IO2": "input", "BZ": "output",
    "OU": "output", "OU1": "output", "OU2": "output",
    "IAN": "current", "OAN": "current", "PT": "voltage", "PWR": "supply",
}
KIND_OF_LABEL = {
    "COM": "common", "błysku": "input",
    "D+": "communication", "D\u2212": "communication", "GND": "communication",
    "L+": "supply", "L\u2212": "supply", "L": "supply", "N": "supply", "~": "supply", "+": "supply",
    "\u2212": "supply", "PE": "earth",
}
# Labels of a family: poles of the supply, of the control and blocking inputs, contacts of the
# ready relay and of the relay outputs.
KIND_OF_LABEL_PATTERN = (
    (re.compile("[+\u2212]Upn"), "supply"),
    (re.compile("[+\u2212]W[BS]"), "input"),
    (re.compile(r"BZ\.N?[CO]"), "output"),
    (re.compile(r"P\d+\.\d+"), "output"),
    (re.compile(r"We_an\d+"), "current"),
    (re.compile(r"We_T\d+"), "voltage"),
)


def terminal_kind(content, text_id):
    """The kind of the terminal a name stands beside; None for a blank name of an analog channel
    (its nominal value), whose terminal is of its channel's kind."""
    if text_id:
        parts = text_id.split(".")
        if parts[0] == "nom":
            parts = parts[1:]
        group, signal = parts[1], parts[3]
        if group != "IA":
            if signal in KIND_OF_SIGNAL:
                return KIND_OF_SIGNAL[signal]
            content = signal
        elif not content.strip():
            return None
        # An analog channel is named by its label (the rack's ids number the channels only).
    if content in KIND_OF_LABEL:
        return KIND_OF_LABEL[content]
    for pattern, kind in KIND_OF_LABEL_PATTERN:
        if pattern.fullmatch(content):
            return kind
    channel = content.lstrip("3")
    if channel[:1] in ("I", "U"):
        return "current" if channel[0] == "I" else "voltage"
    raise AssertionError(f"no terminal kind for {content!r} ({text_id})")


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
    terminals: list = field(default_factory=list)  # [box left, centre y, use, rank of its name]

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

    def terminal_box(self, left, cy, connector, number, connector_id=None):
        """Terminal `number` of a connector; a connector whose name follows the slot names the
        text that shows it. A terminal with no name beside it is a strip's common return."""
        use = self.figure.add(Element("use", {"xlink:href": f"#{TERMINAL_SYMBOL}",
                                              "transform": translate(left + st.BOX / 2, cy),
                                              "kv:connector": connector,
                                              "kv:connector-id": connector_id,
                                              "kv:number": number,
                                              "kv:kind": "earth" if connector == "PE" else "common"}))
        self.terminals.append([left, cy, use, None])
        self.obstacle(f"{connector} terminal {number}", left, cy - st.BOX / 2, left + st.BOX, cy + st.BOX / 2)

    def name_terminals(self, box_left, y, content, text_id=None):
        """A name centred on y names the terminals of the strip at box_left within half a pitch of
        it: its own terminal, or both of a pair it stands between. A nearer name wins, and a
        visible one over a blank one (a nominal value not given yet) at the same place."""
        for terminal in self.terminals:
            left, cy, use, named_rank = terminal
            distance = abs(cy - y)
            if abs(left - box_left) > 1e-6 or distance > st.PITCH / 2 + 1e-6:
                continue
            rank = (distance, not content.strip())
            if named_rank is not None and named_rank <= rank:
                continue
            use.attrs.pop("kv:name", None)
            use.attrs.pop("kv:name-id", None)
            use.set("kv:name-id" if text_id else "kv:name", text_id or content)
            kind = terminal_kind(content, text_id) or self._kind_above(left, cy, use)
            use.set("kv:kind", kind)
            terminal[3] = rank
            if kind not in ("common", "earth"):
                self._carry_kind(terminal, kind)

    def _kind_above(self, left, cy, use):
        """The kind of the nearest terminal above on the same connector."""
        above = [t for t in self.terminals
                 if t[0] == left and t[1] < cy and t[2].get("kv:connector") == use.get("kv:connector")]
        return max(above, key=lambda t: t[1])[2].get("kv:kind") if above else "common"

    def _carry_kind(self, named, kind):
        """The unnamed terminals under a named one, on the same connector, are further terminals
        of its channel or contact; a name given to them later overrides this."""
        left, cy, use, _ = named
        below = sorted((t for t in self.terminals
                        if t[0] == left and t[1] > cy and t[2].get("kv:connector") == use.get("kv:connector")),
                       key=lambda t: t[1])
        for terminal in below:
            if terminal[3] is not None:
                break
            terminal[2].set("kv:kind", kind)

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
