#include "SvgStrokeClip.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kvor::svg {

namespace {

// The parameter range [t0, t1] of the segment from a to b that lies within the rectangle
// (Liang and Barsky), or none.
std::optional<std::pair<double, double>> clipSegment(const QPointF& a, const QPointF& b, const QRectF& rect) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return std::make_pair(t0, t1);
}

QPointF along(const QPointF& a, const QPointF& b, double t) {
    return a + (b - a) * t;
}

} // namespace

QPainterPath visibleStrokePieces(const QPainterPath& path, const QTransform& userToDevice, const QRectF& visible) {
    QPainterPath pieces;
    bool invertible = false;
    const QTransform deviceToUser = userToDevice.inverted(&invertible);
    if (!invertible || visible.isEmpty())
        return pieces;
    // Curves are flattened at a quarter of a device pixel: the stroker would follow them as
    // closely. Each subpath is worked on in place and let go once done: a path of millions of
    // points is held once in device space, never copied whole.
    QList<QPolygonF> subpaths = path.toSubpathPolygons(userToDevice * QTransform::fromScale(4.0, 4.0));
    for (QPolygonF& subpath : subpaths) {
        QPolygonF device = std::exchange(subpath, QPolygonF());
        if (device.size() < 2)
            continue;
        for (QPointF& point : device)
            point /= 4.0;
        const auto user = [&](qsizetype i) { return deviceToUser.map(device.at(i)); };
        if (visible.contains(device.boundingRect())) {
            pieces.moveTo(user(0));
            for (qsizetype i = 1; i < device.size(); ++i)
                pieces.lineTo(user(i));
            if (device.isClosed())
                pieces.closeSubpath();
            continue;
        }
        // A closed subpath is walked from a corner outside, so that no visible corner loses its
        // join to a cut.
        if (device.isClosed()) {
            const auto outside = std::find_if(device.cbegin(), device.cend(), [&](const QPointF& p) { return !visible.contains(p); });
            QPolygonF turned(device.cbegin() + (outside - device.cbegin()), device.cend() - 1);
            turned += QPolygonF(device.cbegin(), device.cbegin() + (outside - device.cbegin()) + 1);
            device = std::move(turned);
        }
        bool open = false;
        for (qsizetype i = 0; i + 1 < device.size(); ++i) {
            const auto range = clipSegment(device.at(i), device.at(i + 1), visible);
            const QPointF from = user(i);
            const QPointF to = user(i + 1);
            if (range && std::isfinite(QLineF(from, to).length())) {
                const auto [t0, t1] = *range;
                if (!open || t0 > 0.0)
                    pieces.moveTo(along(from, to, t0));
                pieces.lineTo(along(from, to, t1));
                open = t1 >= 1.0;
            } else {
                open = false;
            }
        }
    }
    return pieces;
}

} // namespace kvor::svg
