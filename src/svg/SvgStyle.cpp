/*
 * Reads SVG presentation attributes and the style attribute into a declared style, then merges it
 * onto a parent's computed style. declaredStyleOf feeds each attribute to applyProperty and holds
 * back "style" until the end, so its declarations override attributes wherever it stands.
 * computeStyle starts from the parent's computed style and takes the element's value where one was
 * declared. Opacity, display and clip path come from the element alone. resolve then turns a paint
 * and an opacity into the final colour.
 */
#include "SvgStyle.h"

#include "SvgValues.h"

#include <algorithm>
#include <cmath>

namespace kvor::svg {

namespace {

// A url reference is replaced by its fallback: "url(#g) red" gives red, and "url(#g)" alone gives
// none. "transparent" is checked before parseColor. Anything unreadable gives nullopt, which
// leaves the property unset.
std::optional<SvgPaint> parsePaint(QStringView value) {
    value = value.trimmed();
    if (value == QLatin1String("none"))
        return SvgPaint{SvgPaint::Type::None, QColor()};
    if (value == QLatin1String("currentColor"))
        return SvgPaint{SvgPaint::Type::CurrentColor, QColor()};
    if (value.startsWith(QLatin1String("url("))) {
        // Paint servers are not drawn: the fallback after the reference stands in.
        const qsizetype close = value.indexOf(QLatin1Char(')'));
        const QStringView fallback = close < 0 ? QStringView() : value.mid(close + 1).trimmed();
        if (fallback.isEmpty())
            return SvgPaint{SvgPaint::Type::None, QColor()};
        return parsePaint(fallback);
    }
    if (value == QLatin1String("transparent"))
        return SvgPaint{SvgPaint::Type::Color, QColor(0, 0, 0, 0)};
    if (const auto color = parseColor(value))
        return SvgPaint{SvgPaint::Type::Color, *color};
    return std::nullopt;
}

// "50%" gives 0.5, and values outside the range are clamped: "1.5" gives 1.0 and "-2" gives 0.0.
std::optional<double> parseOpacity(QStringView value) {
    value = value.trimmed();
    const bool percent = value.endsWith(QLatin1Char('%'));
    if (percent)
        value.chop(1);
    const auto number = parseNumber(value);
    if (!number)
        return std::nullopt;
    return std::clamp(percent ? *number / 100.0 : *number, 0.0, 1.0);
}

std::optional<Qt::FillRule> parseFillRule(QStringView value) {
    value = value.trimmed();
    if (value == QLatin1String("evenodd"))
        return Qt::OddEvenFill;
    if (value == QLatin1String("nonzero"))
        return Qt::WindingFill;
    return std::nullopt;
}

// "'Open Sans', serif" gives Open Sans and serif. Quotes are removed only when both ends carry the
// same quote mark, and empty parts are dropped.
QStringList parseFontFamily(QStringView value) {
    QStringList families;
    for (QStringView part : value.split(QLatin1Char(','))) {
        part = part.trimmed();
        if (part.size() >= 2 && (part.front() == QLatin1Char('\'') || part.front() == QLatin1Char('"')) &&
            part.back() == part.front())
            part = part.mid(1, part.size() - 2);
        if (!part.isEmpty())
            families << part.toString();
    }
    return families;
}

// "150%" sets a factor of 1.5, and "2em" a factor of 2. Any other value is read as an absolute
// length, and negative lengths are ignored. computeStyle prefers the absolute size when both are
// set.
void parseFontSize(QStringView value, SvgDeclaredStyle& style) {
    value = value.trimmed();
    if (value.endsWith(QLatin1Char('%'))) {
        if (const auto number = parseNumber(value.chopped(1)))
            style.fontSizeFactor = *number / 100.0;
        return;
    }
    if (value.endsWith(QLatin1String("em"))) {
        if (const auto number = parseNumber(value.chopped(2)))
            style.fontSizeFactor = *number;
        return;
    }
    if (const auto length = parseLength(value); length && *length >= 0.0)
        style.fontSize = *length;
}

// bolder and lighter only record a step that computeStyle applies to the inherited weight. Numbers
// from 1 to 1000 are accepted and truncated to an integer.
void parseFontWeight(QStringView value, SvgDeclaredStyle& style) {
    value = value.trimmed();
    if (value == QLatin1String("normal"))
        style.fontWeight = 400;
    else if (value == QLatin1String("bold"))
        style.fontWeight = 700;
    else if (value == QLatin1String("bolder"))
        style.fontWeightStep = 1;
    else if (value == QLatin1String("lighter"))
        style.fontWeightStep = -1;
    else if (const auto number = parseNumber(value); number && *number >= 1.0 && *number <= 1000.0)
        style.fontWeight = static_cast<int>(*number);
}

// "none" gives an empty list, which still overrides the inherited dashes. One negative or
// unreadable entry rejects the whole list as nullopt.
std::optional<QVector<double>> parseDashArray(QStringView value) {
    value = value.trimmed();
    if (value == QLatin1String("none"))
        return QVector<double>();
    QVector<double> dashes;
    SvgNumberScanner scanner(value);
    while (!scanner.atEnd()) {
        const auto number = scanner.number();
        if (!number || *number < 0.0)
            return std::nullopt;
        dashes << *number;
    }
    return dashes;
}

// One property, from an attribute or from a declaration of "style".
void applyProperty(QStringView name, QStringView value, SvgDeclaredStyle& style) {
    // An "inherit" value, like any property that is never set, leaves the field unset.
    // computeStyle then keeps the parent's value for inherited properties, and uses the default
    // for opacity.
    value = value.trimmed();
    if (value == QLatin1String("inherit"))
        return;
    // Paints, colour, opacities, rules, dash array and dash offset are assigned even when parsing
    // fails, so a later unreadable value clears an earlier valid one. Width, miter limit and the
    // keyword properties change only on a valid value.
    if (name == QLatin1String("fill")) {
        style.fill = parsePaint(value);
    } else if (name == QLatin1String("stroke")) {
        style.stroke = parsePaint(value);
    } else if (name == QLatin1String("color")) {
        style.color = parseColor(value);
    } else if (name == QLatin1String("fill-opacity")) {
        style.fillOpacity = parseOpacity(value);
    } else if (name == QLatin1String("stroke-opacity")) {
        style.strokeOpacity = parseOpacity(value);
    } else if (name == QLatin1String("opacity")) {
        style.opacity = parseOpacity(value);
    } else if (name == QLatin1String("fill-rule")) {
        style.fillRule = parseFillRule(value);
    } else if (name == QLatin1String("clip-rule")) {
        style.clipRule = parseFillRule(value);
    } else if (name == QLatin1String("stroke-width")) {
        if (const auto width = parseLength(value); width && *width >= 0.0)
            style.strokeWidth = width;
    } else if (name == QLatin1String("stroke-linecap")) {
        if (value == QLatin1String("butt"))
            style.strokeLineCap = Qt::FlatCap;
        else if (value == QLatin1String("round"))
            style.strokeLineCap = Qt::RoundCap;
        else if (value == QLatin1String("square"))
            style.strokeLineCap = Qt::SquareCap;
    } else if (name == QLatin1String("stroke-linejoin")) {
        if (value == QLatin1String("miter"))
            style.strokeLineJoin = Qt::SvgMiterJoin;
        else if (value == QLatin1String("round"))
            style.strokeLineJoin = Qt::RoundJoin;
        else if (value == QLatin1String("bevel"))
            style.strokeLineJoin = Qt::BevelJoin;
    } else if (name == QLatin1String("stroke-miterlimit")) {
        if (const auto limit = parseNumber(value); limit && *limit >= 1.0)
            style.strokeMiterLimit = limit;
    } else if (name == QLatin1String("stroke-dasharray")) {
        style.strokeDashArray = parseDashArray(value);
    } else if (name == QLatin1String("stroke-dashoffset")) {
        style.strokeDashOffset = parseLength(value);
    } else if (name == QLatin1String("font-family")) {
        style.fontFamily = parseFontFamily(value);
    } else if (name == QLatin1String("font-size")) {
        parseFontSize(value, style);
    } else if (name == QLatin1String("font-weight")) {
        parseFontWeight(value, style);
    } else if (name == QLatin1String("font-style")) {
        if (value == QLatin1String("normal"))
            style.fontItalic = false;
        else if (value == QLatin1String("italic") || value == QLatin1String("oblique"))
            style.fontItalic = true;
    } else if (name == QLatin1String("text-anchor")) {
        if (value == QLatin1String("start"))
            style.textAnchor = Qt::AlignLeft;
        else if (value == QLatin1String("middle"))
            style.textAnchor = Qt::AlignHCenter;
        else if (value == QLatin1String("end"))
            style.textAnchor = Qt::AlignRight;
    } else if (name == QLatin1String("visibility")) {
        if (value == QLatin1String("visible"))
            style.visible = true;
        else if (value == QLatin1String("hidden") || value == QLatin1String("collapse"))
            style.visible = false;
    } else if (name == QLatin1String("display")) {
        // Any value other than "none" clears the flag, so a later declaration can undo an earlier
        // "none".
        style.displayNone = value == QLatin1String("none");
    } else if (name == QLatin1String("clip-path")) {
        // The id is cleared first, so any value that is not a url to "#id" removes the clip.
        // "url('#c')" gives "c".
        style.clipPathId.clear();
        if (value.startsWith(QLatin1String("url(")) && value.endsWith(QLatin1Char(')'))) {
            QStringView reference = value.mid(4, value.size() - 5).trimmed();
            if (reference.size() >= 2 && (reference.front() == QLatin1Char('\'') || reference.front() == QLatin1Char('"')))
                reference = reference.mid(1, reference.size() - 2);
            if (reference.startsWith(QLatin1Char('#')))
                style.clipPathId = reference.mid(1).toString();
        }
    }
}

} // namespace

// The paint's own alpha is multiplied by the paint opacity: alpha 0.5 with fill-opacity 0.4 gives
// 0.2. The element's group opacity is not applied here.
QColor SvgComputedStyle::resolve(const SvgPaint& paint, double paintOpacity) const {
    QColor result;
    switch (paint.type) {
    case SvgPaint::Type::None:
        return QColor();
    case SvgPaint::Type::Color:
        result = paint.color;
        break;
    case SvgPaint::Type::CurrentColor:
        result = color;
        break;
    }
    result.setAlphaF(static_cast<float>(result.alphaF() * paintOpacity));
    return result;
}

// Attributes are applied in document order, and "style" is applied after all of them.
SvgDeclaredStyle declaredStyleOf(const SvgElement& element) {
    SvgDeclaredStyle style;
    QString inlineStyle;
    for (const auto& attribute : element.attributes()) {
        if (attribute.name == QLatin1String("style"))
            inlineStyle = attribute.value;
        else
            applyProperty(attribute.name, attribute.value, style);
    }
    // Declarations without a colon, or with nothing before it, are skipped. "red !important" is
    // cut to "red ", which applyProperty trims.
    for (QStringView declaration : QStringView(inlineStyle).split(QLatin1Char(';'))) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            QStringView value = declaration.mid(colon + 1).trimmed();
            if (value.endsWith(QLatin1String("!important")))
                value.chop(10);
            applyProperty(declaration.left(colon).trimmed(), value, style);
        }
    }
    return style;
}

// The copy carries every inherited property from the parent. The next three lines then reset the
// properties that are not inherited, so unset opacity becomes 1.0 again.
SvgComputedStyle computeStyle(const SvgComputedStyle& parent, const SvgDeclaredStyle& declared) {
    SvgComputedStyle style = parent;
    style.opacity = declared.opacity.value_or(1.0);
    style.displayNone = declared.displayNone;
    style.clipPathId = declared.clipPathId;
    if (declared.color)
        style.color = *declared.color;
    if (declared.fill)
        style.fill = *declared.fill;
    if (declared.stroke)
        style.stroke = *declared.stroke;
    style.fillOpacity = declared.fillOpacity.value_or(style.fillOpacity);
    style.strokeOpacity = declared.strokeOpacity.value_or(style.strokeOpacity);
    style.fillRule = declared.fillRule.value_or(style.fillRule);
    style.clipRule = declared.clipRule.value_or(style.clipRule);
    style.strokeWidth = declared.strokeWidth.value_or(style.strokeWidth);
    style.strokeLineCap = declared.strokeLineCap.value_or(style.strokeLineCap);
    style.strokeLineJoin = declared.strokeLineJoin.value_or(style.strokeLineJoin);
    style.strokeMiterLimit = declared.strokeMiterLimit.value_or(style.strokeMiterLimit);
    if (declared.strokeDashArray)
        style.strokeDashArray = *declared.strokeDashArray;
    style.strokeDashOffset = declared.strokeDashOffset.value_or(style.strokeDashOffset);
    // An empty family list keeps the parent's families.
    if (declared.fontFamily && !declared.fontFamily->isEmpty())
        style.fontFamily = *declared.fontFamily;
    // A factor scales the parent's size: a parent size of 12 with "150%" gives 18.
    if (declared.fontSize)
        style.fontSize = *declared.fontSize;
    else if (declared.fontSizeFactor)
        style.fontSize *= *declared.fontSizeFactor;
    // A step moves the weight by 300 within 100..900: 400 made bolder gives 700, and 700 made
    // bolder gives 900.
    if (declared.fontWeight)
        style.fontWeight = *declared.fontWeight;
    else if (declared.fontWeightStep)
        style.fontWeight = std::clamp(style.fontWeight + 300 * *declared.fontWeightStep, 100, 900);
    style.fontItalic = declared.fontItalic.value_or(style.fontItalic);
    style.textAnchor = declared.textAnchor.value_or(style.textAnchor);
    style.visible = declared.visible.value_or(style.visible);
    return style;
}

} // namespace kvor::svg
