#pragma once

#include <QColor>
#include <QRectF>
#include <QStringView>
#include <QTransform>

#include <optional>
#include <vector>

namespace kvor::svg {

// Reads SVG numbers one after the other, separated by blanks and at most one comma,
// as path data, point lists and transform arguments write them ("10-5.5.5e1").
class SvgNumberScanner {
public:
    explicit SvgNumberScanner(QStringView text) : text_(text) {}

    bool atEnd();  // skips separators first
    std::optional<double> number();
    // A single "0" or "1", which may stand without separator ("a1 1 0 01 5 5").
    std::optional<bool> flag();
    // The next character after separators, without taking it; 0 at the end.
    QChar peek();
    void advance() { ++position_; }
    qsizetype position() const { return position_; }

private:
    void skipSeparators();

    QStringView text_;
    qsizetype position_ = 0;
};

// The whole text as one number, or nothing when it is not exactly one number.
std::optional<double> parseNumber(QStringView text);
// A number in user units; the absolute units (px, mm, cm, in, pt, pc) are converted
// at 96 per inch. Percentages and malformed values give nothing.
std::optional<double> parseLength(QStringView text);
// value in unit ("mm", "pt", empty for user units) in user units at 96 per inch; nothing for a
// unit not known.
std::optional<double> lengthInPixels(double value, QStringView unit);
// An outer width or height as librsvg sizes its images by it: the number in single precision,
// then its unit. Image sides worked out from it round up exactly where librsvg's do.
std::optional<double> imageLength(double value, QStringView unit);
std::optional<double> parseImageLength(QStringView text);
std::vector<double> parseNumberList(QStringView text);
// A transform list; a malformed list gives identity, as if it were absent.
QTransform parseTransform(QStringView text);
// A colour: keyword, #rgb, #rrggbb, rgb(r, g, b) with numbers or percentages.
std::optional<QColor> parseColor(QStringView text);
// x y width height; nothing unless all four are present and the size is positive.
std::optional<QRectF> parseViewBox(QStringView text);

struct SvgAspectRatio {
    enum class Align { None, Min, Mid, Max };
    Align x = Align::Mid;
    Align y = Align::Mid;
    bool slice = false;
};
SvgAspectRatio parsePreserveAspectRatio(QStringView text);
// Maps the view box onto the viewport as the aspect rule says.
QTransform viewBoxTransform(const QRectF& viewBox, const QRectF& viewport, const SvgAspectRatio& aspect);

} // namespace kvor::svg
