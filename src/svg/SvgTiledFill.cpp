#include "SvgTiledFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvor::svg {

namespace {

// Below this estimate of the rasteriser's steps an outline is filled whole, as Qt fills it: the
// outlines of a drawing's lines and areas, even across a 20 000-pixel image, stay far below.
constexpr double kTiledWork = 2e8;
// A square is filled when its outline crosses about as many pixels as the rasteriser's first
// pool holds, or when it is this small.
constexpr double kSquareCells = 256.0;
constexpr int kSmallestSquare = 16;

// The pixels that the edges cross, and how many rows they cross: the rasteriser's pool fills
// with the first and each new start runs through the second.
struct OutlineSize {
    double cells = 0.0;
    double rows = 0.0;
};

OutlineSize outlineSize(const QPainterPath& path, const QTransform& userToDevice) {
    OutlineSize size;
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point = userToDevice.map(QPointF(element.x, element.y));
        if (!element.isMoveTo()) {
            const double dx = std::abs(point.x() - previous.x());
            const double dy = std::abs(point.y() - previous.y());
            size.cells += dx + dy;
            size.rows += dy;
        }
        previous = point;
    }
    return size;
}

double cellsOf(const std::vector<QPolygonF>& polygons) {
    double cells = 0.0;
    for (const QPolygonF& polygon : polygons) {
        QPointF previous = polygon.last();
        for (const QPointF& point : polygon) {
            cells += std::abs(point.x() - previous.x()) + std::abs(point.y() - previous.y());
            previous = point;
        }
    }
    return cells;
}

// The part of a closed polygon on one side of a grid line (Sutherland and Hodgman). What is cut
// away is replaced by a run along the line, so the winding number of every point on the kept
// side stays what it was: the fill rule gives the same area within the square.
QPolygonF clipped(const QPolygonF& polygon, Qt::Orientation axis, double line, bool keepGreater) {
    const auto coordinate = [axis](const QPointF& point) { return axis == Qt::Horizontal ? point.x() : point.y(); };
    const auto kept = [&](const QPointF& point) { return keepGreater ? coordinate(point) >= line : coordinate(point) <= line; };
    QPolygonF result;
    QPointF previous = polygon.last();
    bool previousKept = kept(previous);
    for (const QPointF& point : polygon) {
        const bool pointKept = kept(point);
        if (pointKept != previousKept) {
            const double t = (line - coordinate(previous)) / (coordinate(point) - coordinate(previous));
            result.append(axis == Qt::Horizontal ? QPointF(line, previous.y() + (point.y() - previous.y()) * t)
                                                 : QPointF(previous.x() + (point.x() - previous.x()) * t, line));
        }
        if (pointKept)
            result.append(point);
        previous = point;
        previousKept = pointKept;
    }
    return result;
}

// The polygons cut to the square: those wholly inside are shared, not copied.
std::vector<QPolygonF> clippedToSquare(const std::vector<QPolygonF>& polygons, const QRect& square) {
    const QRectF box(square);
    std::vector<QPolygonF> result;
    for (const QPolygonF& polygon : polygons) {
        const QRectF bounds = polygon.boundingRect();
        if (box.contains(bounds)) {
            result.push_back(polygon);
            continue;
        }
        // A closed polygon winds around no point beyond its bounds.
        if (!box.intersects(bounds))
            continue;
        QPolygonF part = polygon;
        if (bounds.left() < box.left())
            part = clipped(part, Qt::Horizontal, box.left(), true);
        if (part.size() > 2 && bounds.right() > box.right())
            part = clipped(part, Qt::Horizontal, box.right(), false);
        if (part.size() > 2 && bounds.top() < box.top())
            part = clipped(part, Qt::Vertical, box.top(), true);
        if (part.size() > 2 && bounds.bottom() > box.bottom())
            part = clipped(part, Qt::Vertical, box.bottom(), false);
        if (part.size() > 2)
            result.push_back(std::move(part));
    }
    return result;
}

class TiledFill {
public:
    TiledFill(QPainter& painter, Qt::FillRule rule, const QBrush& brush, const QRect& visible,
              const std::function<void()>& checkpoint)
        : painter_(painter), rule_(rule), brush_(brush), visible_(visible), checkpoint_(checkpoint) {}

    void fill(const std::vector<QPolygonF>& polygons, const QRect& square) {
        if (polygons.empty() || !square.intersects(visible_))
            return;
        if (square.width() <= kSmallestSquare || cellsOf(polygons) <= kSquareCells) {
            checkpoint_();
            QPainterPath path;
            path.setFillRule(rule_);
            for (const QPolygonF& polygon : polygons) {
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            painter_.fillPath(path, brush_);
            return;
        }
        const int half = square.width() / 2;
        for (const int top : {square.top(), square.top() + half}) {
            for (const int left : {square.left(), square.left() + half}) {
                const QRect quarter(left, top, half, half);
                if (quarter.intersects(visible_))
                    fill(clippedToSquare(polygons, quarter), quarter);
            }
        }
    }

private:
    QPainter& painter_;
    Qt::FillRule rule_;
    QBrush brush_;
    QRect visible_;
    const std::function<void()>& checkpoint_;
};

int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The smallest square of the grid that holds the whole rectangle: the same square of the grid
// whichever part of a picture is painted, so that its squares are cut alike.
QRect enclosingSquare(const QRect& rect, const QPoint& gridOrigin) {
    const QRect relative = rect.translated(-gridOrigin);
    int size = kSmallestSquare;
    while (floorDiv(relative.left(), size) != floorDiv(relative.right(), size)
           || floorDiv(relative.top(), size) != floorDiv(relative.bottom(), size))
        size *= 2;
    return QRect(floorDiv(relative.left(), size) * size, floorDiv(relative.top(), size) * size, size, size).translated(gridOrigin);
}

} // namespace

bool fillsBetterInTiles(const QPainterPath& path, const QTransform& userToDevice, double penWidth) {
    OutlineSize size = outlineSize(path, userToDevice);
    if (penWidth > 0.0) {
        // A stroke's outline runs along both sides of the path.
        size.cells *= 2.0;
        size.rows *= 2.0;
    }
    return size.cells * size.rows > kTiledWork;
}

std::vector<QPolygonF> devicePolygons(const QPainterPath& path, const QTransform& userToDevice) {
    // Qt flattens curves to half a unit of the space it maps them into: four times finer here.
    // Each polygon is moved out of Qt's list, so that the points are held once.
    QList<QPolygonF> fine = path.toSubpathPolygons(userToDevice * QTransform::fromScale(4.0, 4.0));
    std::vector<QPolygonF> polygons;
    polygons.reserve(size_t(fine.size()));
    for (QPolygonF& polygon : fine) {
        if (polygon.size() < 3)
            continue;
        for (QPointF& point : polygon)
            point /= 4.0;
        polygons.push_back(std::exchange(polygon, QPolygonF()));
    }
    return polygons;
}

void fillInTiles(QPainter& painter, std::vector<QPolygonF> polygons, Qt::FillRule rule, const QBrush& brush,
                 const QRect& visible, const QPoint& gridOrigin, const std::function<void()>& checkpoint) {
    if (polygons.empty() || visible.isEmpty())
        return;
    const QRect square = enclosingSquare(visible, gridOrigin);
    painter.save();
    painter.resetTransform();
    polygons = clippedToSquare(polygons, square);
    TiledFill(painter, rule, brush, visible, checkpoint).fill(polygons, square);
    painter.restore();
}

} // namespace kvor::svg
