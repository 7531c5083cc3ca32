#pragma once

#include "SvgElement.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace kvor::svg {

struct SvgPaint {
    enum class Type { None, Color, CurrentColor };
    Type type = Type::None;
    QColor color;
};

// The style properties that one element sets itself, from its presentation
// attributes and its "style" attribute (which wins). Unset means inherited or initial.
struct SvgDeclaredStyle {
    std::optional<SvgPaint> fill;
    std::optional<SvgPaint> stroke;
    std::optional<QColor> color;
    std::optional<double> fillOpacity;
    std::optional<double> strokeOpacity;
    std::optional<double> opacity;
    std::optional<Qt::FillRule> fillRule;
    std::optional<Qt::FillRule> clipRule;
    std::optional<double> strokeWidth;
    std::optional<Qt::PenCapStyle> strokeLineCap;
    std::optional<Qt::PenJoinStyle> strokeLineJoin;
    std::optional<double> strokeMiterLimit;
    std::optional<QVector<double>> strokeDashArray;  // empty: "none"
    std::optional<double> strokeDashOffset;
    std::optional<QStringList> fontFamily;
    // Font size: an absolute size, or a factor of the inherited size (em, %).
    std::optional<double> fontSize;
    std::optional<double> fontSizeFactor;
    std::optional<int> fontWeight;      // 100..900
    std::optional<int> fontWeightStep;  // +1 bolder, -1 lighter
    std::optional<bool> fontItalic;
    std::optional<Qt::Alignment> textAnchor;  // AlignLeft, AlignHCenter, AlignRight
    std::optional<bool> visible;
    bool displayNone = false;
    QString clipPathId;
};

// The style in force on one element after inheritance.
struct SvgComputedStyle {
    SvgPaint fill{SvgPaint::Type::Color, QColor(Qt::black)};
    SvgPaint stroke;
    QColor color = QColor(Qt::black);
    double fillOpacity = 1.0;
    double strokeOpacity = 1.0;
    Qt::FillRule fillRule = Qt::WindingFill;
    Qt::FillRule clipRule = Qt::WindingFill;
    double strokeWidth = 1.0;
    Qt::PenCapStyle strokeLineCap = Qt::FlatCap;
    Qt::PenJoinStyle strokeLineJoin = Qt::SvgMiterJoin;
    double strokeMiterLimit = 4.0;
    QVector<double> strokeDashArray;
    double strokeDashOffset = 0.0;
    QStringList fontFamily{QStringLiteral("Times New Roman")};
    double fontSize = 12.0;
    int fontWeight = 400;
    bool fontItalic = false;
    Qt::Alignment textAnchor = Qt::AlignLeft;
    bool visible = true;
    // Not inherited: these hold the element's own values.
    double opacity = 1.0;
    bool displayNone = false;
    QString clipPathId;

    // The colour that a paint resolves to, with the opacity applied; invalid for none.
    QColor resolve(const SvgPaint& paint, double paintOpacity) const;
};

SvgDeclaredStyle declaredStyleOf(const SvgElement& element);
SvgComputedStyle computeStyle(const SvgComputedStyle& parent, const SvgDeclaredStyle& declared);

} // namespace kvor::svg
