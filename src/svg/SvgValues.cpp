/*
 * Parses SVG attribute text: numbers, lengths in absolute units, number lists, transform lists,
 * colours, viewBox and preserveAspectRatio, and turns a viewBox and an aspect ratio into a
 * transform. Every number is read by readNumber, which moves its position only on success.
 * SvgNumberScanner wraps it with the separators of SVG lists, blanks and at most one comma, so
 * lists and transform arguments read alike. A failure gives nullopt, the identity transform or a
 * default aspect ratio rather than a partial result. parseNumberList is the exception: it keeps
 * the numbers read before the first bad one.
 */
#include "SvgValues.h"

#include <QString>

#include <array>
#include <cmath>
#include <numbers>

namespace kvor::svg {

namespace {

// Only these five ASCII blanks count, not the wider Unicode set that QChar::isSpace accepts.
bool isSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\f');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Trimming here uses Qt's wider notion of space, unlike isSpace.
QStringView trimmed(QStringView text) {
    return text.trimmed();
}

// Parses a number at position; moves position past it. No locale, no allocation.
std::optional<double> readNumber(QStringView text, qsizetype& position) {
    // Every digit, fractional ones too, goes into the mantissa, and decimalShift counts the
    // fraction digits: "12.5" gives mantissa 125 and shift -1, so 12.5. ".5" and "5." both read,
    // while a lone sign or "." fails.
    qsizetype i = position;
    const qsizetype size = text.size();
    bool negative = false;
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double mantissa = 0.0;
    int decimalShift = 0;
    bool anyDigit = false;
    while (i < size && isDigit(text[i])) {
        mantissa = mantissa * 10.0 + (text[i].unicode() - '0');
        anyDigit = true;
        ++i;
    }
    if (i < size && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < size && isDigit(text[i])) {
            mantissa = mantissa * 10.0 + (text[i].unicode() - '0');
            --decimalShift;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < size && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // An exponent only when digits follow: "1em" is a number and a unit.
        qsizetype j = i + 1;
        bool exponentNegative = false;
        if (j < size && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            exponentNegative = text[j] == QLatin1Char('-');
            ++j;
        }
        if (j < size && isDigit(text[j])) {
            int exponent = 0;
            while (j < size && isDigit(text[j])) {
                // Once the exponent passes 10000 further digits are skipped, which keeps it far
                // inside int's range. pow then overflows to infinity, which is rejected below, or
                // underflows to 0.
                if (exponent < 10000)
                    exponent = exponent * 10 + (text[j].unicode() - '0');
                ++j;
            }
            decimalShift += exponentNegative ? -exponent : exponent;
            i = j;
        }
    }
    // Integers skip pow and stay exact.
    double value = decimalShift == 0 ? mantissa : mantissa * std::pow(10.0, decimalShift);
    if (!std::isfinite(value))
        return std::nullopt;
    // The position moves only here, so on failure the caller sees it unchanged.
    position = i;
    return negative ? -value : value;
}

struct NamedUnit {
    // perInch is how many of the unit make an inch: "2cm" is 2 × 96 / 2.54 ≈ 75.6 px, and "12pt"
    // is 16 px.
    const char* name;
    double perInch;
};

constexpr double kPixelsPerInch = 96.0;

constexpr std::array<NamedUnit, 6> kUnits{{
    {"px", 96.0}, {"mm", 25.4}, {"cm", 2.54}, {"in", 1.0}, {"pt", 72.0}, {"pc", 6.0},
}};

} // namespace

void SvgNumberScanner::skipSeparators() {
    // Blanks, at most one comma, then blanks: "1 , 2" and "1,2" separate alike. A second comma is
    // left in place, so the next number() fails on it.
    while (position_ < text_.size() && isSpace(text_[position_]))
        ++position_;
    if (position_ < text_.size() && text_[position_] == QLatin1Char(',')) {
        ++position_;
        while (position_ < text_.size() && isSpace(text_[position_]))
            ++position_;
    }
}

// Trailing blanks and a trailing comma count as the end. This and peek are not const because they
// advance past separators.
bool SvgNumberScanner::atEnd() {
    skipSeparators();
    return position_ >= text_.size();
}

QChar SvgNumberScanner::peek() {
    skipSeparators();
    return position_ < text_.size() ? text_[position_] : QChar();
}

std::optional<double> SvgNumberScanner::number() {
    // Separators are passed even when no number follows; the position then stays after them.
    skipSeparators();
    return readNumber(text_, position_);
}

// A flag is one character and needs no separator, so "10" reads as two flags, true then false.
std::optional<bool> SvgNumberScanner::flag() {
    skipSeparators();
    if (position_ >= text_.size())
        return std::nullopt;
    const QChar c = text_[position_];
    if (c != QLatin1Char('0') && c != QLatin1Char('1'))
        return std::nullopt;
    ++position_;
    return c == QLatin1Char('1');
}

std::optional<double> parseNumber(QStringView text) {
    text = trimmed(text);
    qsizetype position = 0;
    const auto value = readNumber(text, position);
    // The whole trimmed text must be the number: "12px" fails.
    if (!value || position != text.size())
        return std::nullopt;
    return value;
}

std::optional<double> lengthInPixels(double value, QStringView unit) {
    // No unit means user units, taken as pixels. Units match case-sensitively, and any other unit,
    // such as "em" or "%", gives nullopt.
    if (unit.isEmpty())
        return value;
    for (const auto& known : kUnits) {
        if (unit == QLatin1String(known.name))
            return value * kPixelsPerInch / known.perInch;
    }
    return std::nullopt;
}

namespace {

// A number and its unit, converted by toPixels.
std::optional<double> parseLengthBy(QStringView text, std::optional<double> (*toPixels)(double, QStringView)) {
    text = trimmed(text);
    qsizetype position = 0;
    const auto value = readNumber(text, position);
    if (!value)
        return std::nullopt;
    // The unit is the rest of the text as it stands, so "12 px" has the unit " px" and fails.
    return toPixels(*value, text.mid(position));
}

} // namespace

std::optional<double> parseLength(QStringView text) {
    return parseLengthBy(text, lengthInPixels);
}

std::optional<double> imageLength(double value, QStringView unit) {
    // The value is first rounded to float precision, then converted like any length.
    return lengthInPixels(double(float(value)), unit);
}

std::optional<double> parseImageLength(QStringView text) {
    return parseLengthBy(text, imageLength);
}

std::vector<double> parseNumberList(QStringView text) {
    std::vector<double> values;
    SvgNumberScanner scanner(text);
    // Reading stops at the first bad number and keeps what came before: "1 2 x 3" gives 1 and 2.
    while (!scanner.atEnd()) {
        const auto value = scanner.number();
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

QTransform parseTransform(QStringView text) {
    QTransform result;
    qsizetype position = 0;
    const qsizetype size = text.size();
    auto skipSpaceAndCommas = [&] {
        while (position < size && (isSpace(text[position]) || text[position] == QLatin1Char(',')))
            ++position;
    };
    skipSpaceAndCommas();
    while (position < size) {
        const qsizetype nameStart = position;
        // A transform name is a run of letters. Any other syntax error makes the whole attribute
        // the identity.
        while (position < size && text[position].isLetter())
            ++position;
        const QStringView name = text.mid(nameStart, position - nameStart);
        while (position < size && isSpace(text[position]))
            ++position;
        if (position >= size || text[position] != QLatin1Char('('))
            return QTransform();
        // The arguments end at the first ')' after the '('.
        const qsizetype close = text.indexOf(QLatin1Char(')'), position);
        if (close < 0)
            return QTransform();
        SvgNumberScanner scanner(text.mid(position + 1, close - position - 1));
        std::vector<double> args;
        while (!scanner.atEnd()) {
            const auto value = scanner.number();
            if (!value)
                return QTransform();
            args.push_back(*value);
        }
        position = close + 1;
        const size_t n = args.size();
        QTransform step;
        // A name with the wrong number of arguments also makes the whole list the identity.
        if (name == QLatin1String("matrix") && n == 6) {
            step = QTransform(args[0], args[1], args[2], args[3], args[4], args[5]);
        } else if (name == QLatin1String("translate") && (n == 1 || n == 2)) {
            step.translate(args[0], n == 2 ? args[1] : 0.0);
        } else if (name == QLatin1String("scale") && (n == 1 || n == 2)) {
            step.scale(args[0], n == 2 ? args[1] : args[0]);
        } else if (name == QLatin1String("rotate") && (n == 1 || n == 3)) {
            // Qt's translate and rotate act on a point before what is already set, so the point is
            // moved by minus (cx, cy), rotated, then moved back: a rotation about (cx, cy).
            if (n == 3)
                step.translate(args[1], args[2]);
            step.rotate(args[0]);
            if (n == 3)
                step.translate(-args[1], -args[2]);
        } else if (name == QLatin1String("skewX") && n == 1) {
            // Skew angles are in degrees, and their tangent is the shear factor.
            step.shear(std::tan(args[0] * std::numbers::pi / 180.0), 0.0);
        } else if (name == QLatin1String("skewY") && n == 1) {
            step.shear(0.0, std::tan(args[0] * std::numbers::pi / 180.0));
        } else {
            return QTransform();
        }
        // The list applies right to left to a point: the first transform is outermost.
        result = step * result;
        // Commas and blanks may separate transforms.
        skipSpaceAndCommas();
    }
    // For "translate(10) scale(2)", the point (1, 0) is scaled to (2, 0), then moved to (12, 0).
    return result;
}

std::optional<QColor> parseColor(QStringView text) {
    text = trimmed(text);
    if (text.isEmpty())
        return std::nullopt;
    // Only the "rgb(" prefix matches regardless of case. Each of the three parts is a number or a
    // percentage, then clamped and rounded: "rgb(100%, 50%, 300)" gives 255, 128 (127.5 rounds up)
    // and 255.
    if (text.startsWith(QLatin1String("rgb("), Qt::CaseInsensitive) && text.endsWith(QLatin1Char(')'))) {
        const QStringView inner = text.mid(4, text.size() - 5);
        const auto parts = inner.split(QLatin1Char(','));
        if (parts.size() != 3)
            return std::nullopt;
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            QStringView part = trimmed(parts[i]);
            const bool percent = part.endsWith(QLatin1Char('%'));
            if (percent)
                part.chop(1);
            const auto value = parseNumber(part);
            if (!value)
                return std::nullopt;
            const double scaled = percent ? *value / 100.0 * 255.0 : *value;
            channels[i] = static_cast<int>(std::lround(std::clamp(scaled, 0.0, 255.0)));
        }
        return QColor(channels[0], channels[1], channels[2]);
    }
    if (text.startsWith(QLatin1Char('#'))) {
        // Only the #rgb and #rrggbb forms pass. Other lengths are turned away before QColor parses
        // the text.
        if (text.size() != 4 && text.size() != 7)
            return std::nullopt;
        QColor color = QColor::fromString(text);
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    }
    // Qt knows the SVG colour keywords.
    const QString keyword = text.toString().toLower();
    if (!QColor::isValidColorName(keyword))
        return std::nullopt;
    return QColor::fromString(keyword);
}

std::optional<QRectF> parseViewBox(QStringView text) {
    const std::vector<double> values = parseNumberList(text);
    // Exactly four numbers with positive width and height are needed: "0 0 100 0" gives nullopt.
    if (values.size() != 4 || values[2] <= 0.0 || values[3] <= 0.0)
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

SvgAspectRatio parsePreserveAspectRatio(QStringView text) {
    SvgAspectRatio aspect;
    // Words are split on plain spaces only, and a leading "defer" is skipped.
    const auto words = trimmed(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return aspect;
    qsizetype index = 0;
    if (words[index] == QLatin1String("defer"))
        ++index;
    if (index >= words.size())
        return aspect;
    const QStringView align = words[index];
    auto alignOf = [](QStringView part) {
        if (part == QLatin1String("Min"))
            return SvgAspectRatio::Align::Min;
        if (part == QLatin1String("Max"))
            return SvgAspectRatio::Align::Max;
        return SvgAspectRatio::Align::Mid;
    };
    if (align == QLatin1String("none")) {
        aspect.x = aspect.y = SvgAspectRatio::Align::None;
    } else if (align.size() == 8 && align.startsWith(QLatin1Char('x')) && align.mid(4, 1) == QLatin1String("Y")) {
        aspect.x = alignOf(align.mid(1, 3));
        aspect.y = alignOf(align.mid(5, 3));
    } else {
        return SvgAspectRatio();
    }
    // Any word after the alignment other than "slice", "meet" included, sets slice to false.
    if (index + 1 < words.size())
        aspect.slice = words[index + 1] == QLatin1String("slice");
    return aspect;
}

QTransform viewBoxTransform(const QRectF& viewBox, const QRectF& viewport, const SvgAspectRatio& aspect) {
    if (viewBox.width() <= 0.0 || viewBox.height() <= 0.0)
        return QTransform();
    double scaleX = viewport.width() / viewBox.width();
    double scaleY = viewport.height() / viewBox.height();
    double offsetX = viewport.x();
    double offsetY = viewport.y();
    // Only x is tested for None, because parsing sets both axes to None together.
    if (aspect.x != SvgAspectRatio::Align::None) {
        const double scale = aspect.slice ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
        scaleX = scaleY = scale;
        const double spareX = viewport.width() - viewBox.width() * scale;
        const double spareY = viewport.height() - viewBox.height() * scale;
        auto share = [](SvgAspectRatio::Align align, double spare) {
            switch (align) {
            case SvgAspectRatio::Align::Mid:
                return spare / 2.0;
            case SvgAspectRatio::Align::Max:
                return spare;
            default:
                return 0.0;
            }
        };
        offsetX += share(aspect.x, spareX);
        offsetY += share(aspect.y, spareY);
    }
    // For viewBox 0 0 100 50 in a 200 by 200 viewport, centred, meet gives scale 2 and moves y by
    // (200 − 100) / 2 = 50. Slice gives scale 4 and moves x by (200 − 400) / 2 = −100.
    return QTransform(scaleX, 0.0, 0.0, scaleY, offsetX - viewBox.x() * scaleX, offsetY - viewBox.y() * scaleY);
}

} // namespace kvor::svg
