"""Advance widths of the plate fonts, used to check that texts fit their reserved places.

"Arial Narrow" and "Arial" resolve to Liberation Sans Narrow and Liberation Sans, which
share their metrics; the widths are in thousandths of an em, for the printable ASCII range
plus the few other characters the templates use.
"""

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
