#pragma once

#include "output/DxfDrawing.h"

#include <QPainterPath>
#include <QTransform>

#include <optional>
#include <vector>

namespace kvor::svg {
class SvgElement;
}

namespace DxfDrawing {

// One subpath of a shape's outline in the file's space.
struct TOutlinePart {
    std::vector<TVertex> vertices;
    bool closed = false;  // a closing segment runs from the last vertex back to the first
};

// The scale of a transform that keeps circles round (turned, mirrored or moved alike).
std::optional<double> RoundScaleOf(const QTransform& aTransform);

// The outline of a shape element, whose painted path is aPath, mapped by aToFile. Circular arcs
// of the element's own geometry (arcs of path data with equal radii, rounded corners, circles)
// stay exact as bulges where aToFile keeps circles round; every other curve is flattened to
// within FlatteningTolerance.
std::vector<TOutlinePart> OutlineOf(const kvor::svg::SvgElement& aElement, const QPainterPath& aPath,
                                    const QTransform& aToFile);

} // namespace DxfDrawing
