/*
 * Turns an SVG text element into glyph outlines placed in user space. collectPieces walks the
 * character data and nested tspans depth first. It makes one piece per text node, carrying the
 * style and the x, y, dx and dy gathered since the previous piece. collapseBlanks then normalises
 * whitespace across all pieces together. layoutText moves a pen across the pieces, starting a new
 * anchored chunk at each absolute x or y. Each piece is shaped at a fixed reference size and
 * scaled into user units, and each finished chunk is shifted for middle or end anchoring. Fonts
 * are cached in one function-static hash shared by every call.
 */
#include "SvgTextLayout.h"

#include "SvgValues.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <optional>

namespace kvor::svg {

namespace {

// Glyphs are shaped at this size and scaled: outlines without hinting, the same at
// every zoom.
constexpr int kReferencePixelSize = 256;

struct Piece {
    QString text;
    const SvgElement* source = nullptr;
    SvgComputedStyle style;
    std::optional<double> x;
    std::optional<double> y;
    double dx = 0.0;
    double dy = 0.0;
};

// An x or y from a nearer element replaces the pending one, while dx and dy add up. A text element
// with dx 2 and a tspan with dx 3 give 5 before the first character data.
struct PendingPosition {
    std::optional<double> x;
    std::optional<double> y;
    double dx = 0.0;
    double dy = 0.0;
};

// Only the first number of a list is used: x="10 20 30" gives 10.
std::optional<double> firstNumber(const SvgElement& element, const char* name) {
    const QString value = element.attribute(QLatin1String(name));
    if (value.isEmpty())
        return std::nullopt;
    const std::vector<double> values = parseNumberList(value);
    if (values.empty())
        return std::nullopt;
    return values.front();
}

void readPosition(const SvgElement& element, PendingPosition& position) {
    if (const auto x = firstNumber(element, "x"))
        position.x = x;
    if (const auto y = firstNumber(element, "y"))
        position.y = y;
    position.dx += firstNumber(element, "dx").value_or(0.0);
    position.dy += firstNumber(element, "dy").value_or(0.0);
}

// Each text node takes the pending position and then resets it, so a position applies only to the
// next piece. A hidden tspan is skipped with its contents, and other child elements are ignored.
void collectPieces(const SvgElement& element, const SvgComputedStyle& style, const SvgStyleResolver& resolveStyle,
                   PendingPosition& pending, std::vector<Piece>& pieces) {
    for (const auto& node : element.children()) {
        if (node->nodeType() == SvgNodeType::Text) {
            Piece piece{node->data(), &element, style, pending.x, pending.y, pending.dx, pending.dy};
            pieces.push_back(std::move(piece));
            pending = PendingPosition();
        } else if (node->isElement() && node->tagName() == QLatin1String("tspan")) {
            const SvgComputedStyle spanStyle = resolveStyle(*node, style);
            if (spanStyle.displayNone)
                continue;
            readPosition(*node, pending);
            collectPieces(*node, spanStyle, resolveStyle, pending, pieces);
        }
    }
}

// Line breaks go, tabs become blanks, runs of blanks become one, and the text loses
// its leading and trailing blanks (no-break spaces are kept).
void collapseBlanks(std::vector<Piece>& pieces) {
    // Starting as if a blank came first drops leading blanks. The flag carries across pieces, so a
    // blank ending one piece and a blank starting the next collapse into one.
    bool previousWasBlank = true;
    for (Piece& piece : pieces) {
        QString collapsed;
        collapsed.reserve(piece.text.size());
        for (QChar c : std::as_const(piece.text)) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                continue;
            if (c == QLatin1Char('\t'))
                c = QLatin1Char(' ');
            if (c == QLatin1Char(' ')) {
                if (previousWasBlank)
                    continue;
                previousWasBlank = true;
            } else {
                previousWasBlank = false;
            }
            collapsed += c;
        }
        piece.text = collapsed;
    }
    // Only the last non-empty piece loses a trailing blank. Earlier collapsing leaves at most one
    // blank there.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->text.isEmpty())
            continue;
        if (piece->text.endsWith(QLatin1Char(' ')))
            piece->text.chop(1);
        break;
    }
}

// The returned reference must be used before the next call, because that call can clear or grow
// the hash.
const QFont& referenceFont(const SvgComputedStyle& style) {
    static QHash<QString, QFont> fonts;
    const QString key = style.fontFamily.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(style.fontWeight) +
                        (style.fontItalic ? QLatin1String("|i") : QLatin1String("|n"));
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        // Documents name few fonts; a bound keeps odd input from growing the cache.
        if (fonts.size() >= 64)
            fonts.clear();
        QFont font;
        font.setFamilies(style.fontFamily);
        font.setPixelSize(kReferencePixelSize);
        font.setWeight(static_cast<QFont::Weight>(style.fontWeight));
        font.setItalic(style.fontItalic);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(true);
        found = fonts.insert(key, font);
    }
    return *found;
}

struct Chunk {
    size_t firstRun = 0;
    double startX = 0.0;
    double endX = 0.0;
    Qt::Alignment anchor = Qt::AlignLeft;
};

// The shift applies to every run from firstRun to the end, so it must run before the next chunk
// adds runs. A chunk 40 units wide anchored in the middle moves left by 20.
void placeChunk(const Chunk& chunk, SvgTextLayout& layout, std::vector<QRectF>& cells) {
    const double width = chunk.endX - chunk.startX;
    double shift = 0.0;
    if (chunk.anchor == Qt::AlignHCenter)
        shift = -width / 2.0;
    else if (chunk.anchor == Qt::AlignRight)
        shift = -width;
    if (shift == 0.0)
        return;
    for (size_t i = chunk.firstRun; i < layout.runs.size(); ++i) {
        layout.runs[i].glyphs.translate(shift, 0.0);
        layout.runs[i].placed.fontToUser *= QTransform::fromTranslate(shift, 0.0);
        cells[i].translate(shift, 0.0);
    }
}

} // namespace

SvgTextLayout layoutText(const SvgElement& text, const SvgComputedStyle& style, const SvgStyleResolver& resolveStyle) {
    PendingPosition pending;
    readPosition(text, pending);
    std::vector<Piece> pieces;
    collectPieces(text, style, resolveStyle, pending, pieces);
    collapseBlanks(pieces);

    SvgTextLayout layout;
    std::vector<QRectF> cells;
    double penX = 0.0;
    double penY = 0.0;
    Chunk chunk;
    bool chunkOpen = false;
    for (const Piece& piece : pieces) {
        // A chunk starts at the first piece and at every absolute x or y. Its start includes the
        // piece's dx.
        if (piece.x || piece.y || !chunkOpen) {
            if (chunkOpen)
                placeChunk(chunk, layout, cells);
            penX = piece.x.value_or(penX);
            penY = piece.y.value_or(penY);
            chunk = Chunk{layout.runs.size(), penX + piece.dx, penX + piece.dx, piece.style.textAnchor};
            chunkOpen = true;
        }
        penX += piece.dx;
        penY += piece.dy;
        // Empty pieces and pieces with no size still move the pen by dx and dy, but add no run or
        // cell.
        if (piece.text.isEmpty() || piece.style.fontSize <= 0.0)
            continue;
        const QFont& font = referenceFont(piece.style);
        const QFontMetricsF metrics(font);
        // For example, a 12-unit font scales the 256-pixel outlines by 12/256 = 0.046875.
        const double scale = piece.style.fontSize / kReferencePixelSize;
        const QTransform fontToUser(scale, 0.0, 0.0, scale, penX, penY);
        QPainterPath glyphs;
        glyphs.addText(0.0, 0.0, font, piece.text);
        glyphs = fontToUser.map(glyphs);
        const double advance = metrics.horizontalAdvance(piece.text) * scale;
        // The cell runs from the ascent above the baseline to the descent below it, and is as wide
        // as the advance.
        cells.emplace_back(penX, penY - metrics.ascent() * scale, advance, (metrics.ascent() + metrics.descent()) * scale);
        layout.runs.push_back({std::move(glyphs), {piece.text, font, fontToUser}, piece.source});
        penX += advance;
        chunk.endX = penX;
    }
    if (chunkOpen)
        placeChunk(chunk, layout, cells);
    // glyphBox starts null, so the first cell sets it and each later cell widens it.
    for (const QRectF& cell : cells)
        layout.glyphBox = layout.glyphBox.isNull() ? cell : layout.glyphBox.united(cell);
    return layout;
}

} // namespace kvor::svg
