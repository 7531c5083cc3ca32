#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace kvor::svg {

// The parts of path (in user space, painted through userToDevice) that lie within visible
// (device space, already widened by the reach of the stroke). Segments are cut where they
// cross its border; what lies outside is left out, so that stroking a path that runs far beyond
// the image costs what its visible part costs. Curves are flattened in device space first.
// The pieces are the subpaths of the path returned: empty when nothing is visible or the
// transform cannot be inverted.
QPainterPath visibleStrokePieces(const QPainterPath& path, const QTransform& userToDevice, const QRectF& visible);

} // namespace kvor::svg
