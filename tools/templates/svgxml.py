"""A minimal SVG element tree with deterministic, diff-friendly serialisation."""

from xml.sax.saxutils import escape, quoteattr


def fmt(value):
    """Numbers on the 0.01 grid without trailing zeros, everything else as text."""
    if isinstance(value, bool):
        raise TypeError("boolean attribute value")
    if isinstance(value, (int, float)):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def _escape_text(text):
    # The no-break space is written as a character reference so that blank
    # texts stay visible when the file is read or diffed.
    return escape(text).replace("\u00a0", "&#160;")


class Element:
    """One SVG element: tag, ordered attributes, optional character content, children."""

    def __init__(self, tag, attrs=None, text=None):
        self.tag = tag
        self.attrs = {}
        self.text = text
        self.children = []
        for name, value in (attrs or {}).items():
            self.set(name, value)

    def set(self, name, value):
        if value is not None:
            self.attrs[name] = fmt(value)
        return self

    def get(self, name, default=None):
        return self.attrs.get(name, default)

    def add(self, child):
        self.children.append(child)
        return child

    def iter(self):
        yield self
        for child in self.children:
            yield from child.iter()

    def serialize(self, depth=0):
        pad = "  " * depth
        attrs = "".join(f" {name}={quoteattr(value)}" for name, value in self.attrs.items())
        if self.text is not None:
            return [f"{pad}<{self.tag}{attrs}>{_escape_text(self.text)}</{self.tag}>"]
        if not self.children:
            return [f"{pad}<{self.tag}{attrs}/>"]
        lines = [f"{pad}<{self.tag}{attrs}>"]
        for child in self.children:
            lines.extend(child.serialize(depth + 1))
        lines.append(f"{pad}</{self.tag}>")
        return lines


def document(root):
    """The complete file text of an SVG document rooted at root."""
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + "\n".join(root.serialize()) + "\n"


def svg_root(width, height, attrs=None):
    root = Element("svg", {
        "xmlns": "http://www.w3.org/2000/svg",
        "xmlns:xlink": "http://www.w3.org/1999/xlink",
        "version": "1.1",
        "width": width,
        "height": height,
        "viewBox": f"0 0 {fmt(width)} {fmt(height)}",
    })
    for name, value in (attrs or {}).items():
        root.set(name, value)
    return root


def translate(x, y):
    return f"translate({fmt(x)},{fmt(y)})"
