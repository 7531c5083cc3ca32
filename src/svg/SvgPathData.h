#pragma once

#include <QPainterPath>
#include <QStringView>

namespace kvor::svg {

struct SvgPathDataResult {
    QPainterPath path;
    // False when malformed data stopped the parse; the path then holds what came before.
    bool complete = true;
};

// Path data ("d") with every command, absolute and relative, arcs as curves.
SvgPathDataResult parsePathData(QStringView data);

// The elliptical arc from the current point of path to end, added as cubic curves.
void addSvgArc(QPainterPath& path, double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc,
               bool sweep, const QPointF& end);

} // namespace kvor::svg
