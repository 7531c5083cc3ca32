#pragma once

#include <QPainterPath>
#include <QVector>

namespace kvor::svg {

// The pattern that a stroke-dasharray draws: an odd list repeated once, nothing when no
// dash has a length (a solid stroke).
QVector<double> dashPatternOf(const QVector<double>& dashArray);

// The dashes of a path as open subpaths, the pattern and the offset in the path's own units:
// every subpath starts the pattern anew at the offset and carries it round its corners.
// A pattern far finer than the path is long gives the path itself, as a solid stroke.
QPainterPath dashedPath(const QPainterPath& path, const QVector<double>& pattern, double offset);

} // namespace kvor::svg
