#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <functional>
#include <vector>

namespace kvor::svg {

// Qt's rasteriser keeps the cells of an area in a small pool and, when the pool runs over,
// starts again for each half of the area with the whole outline; within a row it looks up
// every cell in a list. Both cost the square of the outline's size, which for a long stroke that
// crosses itself (a scribble, a chart of random points) means minutes. Such outlines are cut
// into the squares of a fixed grid, halved until each holds little, and each square is filled
// on its own: the work then follows the outline's size.

// Whether filling the outline of path (stroked with a pen penWidth wide, or 0 for the area
// itself), through userToDevice, would be worth cutting into squares.
bool fillsBetterInTiles(const QPainterPath& path, const QTransform& userToDevice, double penWidth);

// The path flattened into closed polygons in device space, finely enough that no pixel tells
// the polygons from the curves.
std::vector<QPolygonF> devicePolygons(const QPainterPath& path, const QTransform& userToDevice);

// Fills the closed polygons (painter device coordinates) by the fill rule with the brush, square
// by square of a grid of device space whose lines lie on whole pixels, starting at gridOrigin
// (so that parts of one picture painted apart, bands or layers, cut alike). Squares beyond
// visible are left out. Every pixel is covered as filling the polygons whole covers it, also
// where the outline crosses itself. checkpoint is called between squares (it may throw to stop).
void fillInTiles(QPainter& painter, std::vector<QPolygonF> polygons, Qt::FillRule rule, const QBrush& brush,
                 const QRect& visible, const QPoint& gridOrigin, const std::function<void()>& checkpoint);

} // namespace kvor::svg
