"""Advance widths of the plate fonts, used to check that texts fit their reserved places, and
the ink of the code font, from which the version symbol is laid out and checked.

"Arial Narrow" and "Arial" resolve to Liberation Sans Narrow and Liberation Sans, which
share their metrics; the widths are in thousandths of an em, for the printable ASCII range
plus the few other characters the templates use.
"""

from dataclasses import dataclass

ASCENT = 0.936   # of the font size, above the baseline
DESCENT = 0.212  # of the font size, below the baseline

_FIRST = 32

_WIDTHS = {
    "narrow": (
        [
            228, 228, 291, 456, 456, 729, 547, 157, 273, 273, 319, 479, 228, 273, 228, 228,
            456, 456, 456, 456, 456, 456, 456, 456, 456, 456, 228, 228, 479, 479, 479, 456,
            832, 547, 547, 592, 592, 547, 501, 638, 592, 228, 410, 547, 456, 683, 592, 638,
            547, 638, 592, 547, 501, 592, 547, 774, 547, 547, 501, 228, 228, 228, 385, 456,
            273, 456, 456, 410, 456, 456, 228, 456, 456, 182, 182, 410, 182, 683, 456, 456,
            456, 456, 273, 410, 228, 456, 410, 592, 410, 410, 410, 274, 213, 274, 479,
        ],
        {"\u00a0": 228, "\u2013": 456, "\u2212": 479, "\u00f7": 549, "\u2026": 820},
    ),
    "narrow-bold": (
        [
            228, 273, 389, 456, 456, 729, 592, 195, 273, 273, 319, 479, 228, 273, 228, 228,
            456, 456, 456, 456, 456, 456, 456, 456, 456, 456, 273, 273, 479, 479, 479, 501,
            800, 592, 592, 592, 592, 547, 501, 638, 592, 228, 456, 592, 501, 683, 592, 638,
            547, 638, 592, 547, 501, 592, 547, 774, 547, 547, 501, 273, 228, 273, 479, 456,
            273, 456, 501, 456, 501, 456, 273, 501, 501, 228, 228, 456, 228, 729, 501, 501,
            501, 501, 319, 456, 273, 501, 456, 638, 456, 456, 410, 319, 230, 319, 479,
        ],
        {"\u00a0": 228, "\u2013": 456, "\u2212": 479, "\u00f7": 549, "\u2026": 820},
    ),
    "sans": (
        [
            278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
            556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
            1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
            667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
            333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
            556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,
        ],
        {"\u00a0": 278, "\u2013": 556, "\u2212": 584, "\u00f7": 549, "\u2026": 1000},
    ),
    "sans-bold": (
        [
            278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
            556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
            975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
            667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
            333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
            611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584,
        ],
        {"\u00a0": 278, "\u2013": 556, "\u2212": 584, "\u00f7": 549, "\u2026": 1000},
    ),
}

# Characters outside the table (Polish letters and the like) are taken as wide as "W",
# so an unexpected glyph can only make a check stricter.
_FALLBACK = "W"


def face_key(family, bold):
    narrow = "Narrow" in family
    return ("narrow" if narrow else "sans") + ("-bold" if bold else "")


def text_width(text, size, family="Arial Narrow", bold=False):
    ascii_widths, extra = _WIDTHS[face_key(family, bold)]

    def advance(ch):
        code = ord(ch)
        if _FIRST <= code < _FIRST + len(ascii_widths):
            return ascii_widths[code - _FIRST]
        if ch in extra:
            return extra[ch]
        return ascii_widths[ord(_FALLBACK) - _FIRST]

    return sum(advance(ch) for ch in text) * size / 1000.0


# ---------------------------------------------------------------- ink of the code font

# The version symbol is measured from the glyphs' ink, not from their advance boxes. Bold
# Liberation Sans ("Arial" bold) in font units: advance, then the ink box left, right, bottom
# and top relative to the glyph's origin on the baseline (y upwards), for every character a
# version code may show. The space has no ink.
CODE_UNITS_PER_EM = 2048
CODE_CAP_HEIGHT = 1409
CODE_GLYPHS = {
    " ": (569, 0, 0, 0, 0),
    "-": (682, 80, 600, 409, 653),
    "0": (1139, 81, 1055, -20, 1430),
    "1": (1139, 129, 1082, 0, 1409),
    "2": (1139, 71, 1057, 0, 1430),
    "3": (1139, 47, 1065, -23, 1430),
    "4": (1139, 31, 1128, 0, 1409),
    "5": (1139, 63, 1082, -20, 1409),
    "6": (1139, 75, 1065, -20, 1430),
    "7": (1139, 88, 1049, 0, 1409),
    "8": (1139, 65, 1076, -20, 1430),
    "9": (1139, 71, 1063, -20, 1430),
    "A": (1479, 51, 1425, 0, 1409),
    "B": (1479, 137, 1386, 0, 1409),
    "C": (1479, 84, 1423, -20, 1430),
    "D": (1479, 137, 1393, 0, 1409),
    "E": (1366, 137, 1286, 0, 1409),
    "F": (1251, 137, 1176, 0, 1409),
    "G": (1593, 84, 1466, -20, 1430),
    "H": (1479, 137, 1341, 0, 1409),
    "I": (569, 137, 432, 0, 1409),
    "J": (1139, 31, 999, -20, 1409),
    "K": (1479, 137, 1460, 0, 1409),
    "L": (1251, 137, 1188, 0, 1409),
    "M": (1706, 137, 1569, 0, 1409),
    "N": (1479, 137, 1341, 0, 1409),
    "O": (1593, 84, 1507, -20, 1430),
    "P": (1366, 137, 1296, 0, 1409),
    "Q": (1593, 84, 1507, -403, 1430),
    "R": (1479, 137, 1437, 0, 1409),
    "S": (1366, 59, 1286, -20, 1430),
    "T": (1251, 23, 1229, 0, 1409),
    "U": (1479, 123, 1354, -20, 1409),
    "V": (1366, 14, 1352, 0, 1409),
    "W": (1933, 2, 1931, 0, 1409),
    "X": (1366, 18, 1348, 0, 1409),
    "Y": (1366, 35, 1333, 0, 1409),
    "Z": (1251, 61, 1192, 0, 1409),
    "k": (1139, 143, 1141, 0, 1484),
    "o": (1251, 80, 1171, -20, 1102),
}


@dataclass(frozen=True)
class Ink:
    """The ink box of one glyph, in user units, x from the text's origin, y downwards."""
    char: str
    left: float
    right: float
    top: float
    bottom: float


def code_cap_height(size):
    return CODE_CAP_HEIGHT * size / CODE_UNITS_PER_EM


def code_advance(text, size):
    return sum(_code_glyph(ch)[0] for ch in text) * size / CODE_UNITS_PER_EM


def code_inks(text, size):
    """The ink box of every inked glyph of `text` set from origin 0 in the code font."""
    scale = size / CODE_UNITS_PER_EM
    inks, pen = [], 0
    for ch in text:
        advance, left, right, bottom, top = _code_glyph(ch)
        if right > left:
            inks.append(Ink(ch, (pen + left) * scale, (pen + right) * scale,
                            -top * scale, -bottom * scale))
        pen += advance
    return inks


def _code_glyph(ch):
    if ch not in CODE_GLYPHS:
        raise KeyError(f"no ink metrics of {ch!r} in the code font")
    return CODE_GLYPHS[ch]
