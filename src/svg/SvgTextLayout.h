#pragma once

#include "SvgStyle.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <vector>

namespace kvor::svg {

// A run as characters: drawn with QPainter::drawText in `font` at the origin (baseline
// start) under `fontToUser`, it covers exactly the run's glyph outlines, so output that keeps
// text (PDF) stays searchable without moving a glyph.
struct SvgPlacedText {
    QString characters;
    QFont font;
    QTransform fontToUser;
};

// One stretch of text in one style: its glyph outlines in the user space of the text
// element, the same as placed characters, and the element (text or tspan) whose style
// paints it.
struct SvgTextRun {
    QPainterPath glyphs;
    SvgPlacedText placed;
    const SvgElement* source = nullptr;
};

struct SvgTextLayout {
    std::vector<SvgTextRun> runs;
    // The union of the glyph cells (advance by ascent plus descent): what hit testing uses.
    QRectF glyphBox;
};

using SvgStyleResolver = std::function<SvgComputedStyle(const SvgElement& element, const SvgComputedStyle& parent)>;

// Lays out a text element with its tspans: blanks collapsed as SVG does by default,
// a new chunk at every absolute x or y, each chunk placed by its text-anchor.
SvgTextLayout layoutText(const SvgElement& text, const SvgComputedStyle& style, const SvgStyleResolver& resolveStyle);

} // namespace kvor::svg
