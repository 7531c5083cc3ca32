#include "SvgDash.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kvor::svg {

namespace {

// More dash pieces than this are not told apart from a solid line, and would only cost time.
constexpr double kMaxDashes = 200000.0;
// Curves are flattened this many times finer than Qt flattens them in the path's own units,
// which for drawings in millimetres would be far too coarse.
constexpr double kFlatteningScale = 64.0;

// Walks the pattern along a polyline, adding the "on" stretches to the result.
class DashWalker {
public:
    DashWalker(const QVector<double>& pattern, double offset, QPainterPath& result)
        : pattern_(pattern), result_(result) {
        const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
        double phase = std::fmod(offset, period);
        if (phase < 0.0)
            phase += period;
        for (int skipped = 0; skipped < pattern_.size() && phase >= pattern_[index_]; ++skipped) {
            phase -= pattern_[index_];
            index_ = (index_ + 1) % pattern_.size();
        }
        left_ = std::max(0.0, pattern_[index_] - phase);
    }

    void walk(const QPolygonF& polyline) {
        if (polyline.isEmpty())
            return;
        QPointF at = polyline.first();
        if (isOn())
            result_.moveTo(at);
        for (int i = 1; i < polyline.size(); ++i) {
            const QPointF next = polyline[i];
            double length = QLineF(at, next).length();
            while (length > 0.0) {
                const double step = std::min(left_, length);
                const QPointF reached = at + (next - at) * (step / length);
                if (isOn())
                    result_.lineTo(reached);
                at = reached;
                length -= step;
                left_ -= step;
                if (left_ <= 0.0)
                    advance(at);
            }
            at = next;
        }
    }

private:
    bool isOn() const { return index_ % 2 == 0; }

    // The next entry of the pattern; a dash begins where the previous gap ended.
    void advance(const QPointF& at) {
        index_ = (index_ + 1) % pattern_.size();
        left_ = pattern_[index_];
        if (isOn())
            result_.moveTo(at);
    }

    const QVector<double>& pattern_;
    QPainterPath& result_;
    int index_ = 0;
    double left_ = 0.0;
};

} // namespace

QVector<double> dashPatternOf(const QVector<double>& dashArray) {
    const double period = std::accumulate(dashArray.begin(), dashArray.end(), 0.0);
    if (dashArray.isEmpty() || !(period > 0.0) || !std::isfinite(period))
        return {};
    QVector<double> pattern = dashArray;
    if (pattern.size() % 2 == 1)
        pattern += dashArray;
    return pattern;
}

QPainterPath dashedPath(const QPainterPath& path, const QVector<double>& pattern, double offset) {
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    if (pattern.isEmpty() || !(period > 0.0) || path.length() / period * pattern.size() > kMaxDashes)
        return path;
    const QTransform finer = QTransform::fromScale(kFlatteningScale, kFlatteningScale);
    const QTransform back = QTransform::fromScale(1.0 / kFlatteningScale, 1.0 / kFlatteningScale);
    QPainterPath dashes;
    for (const QPolygonF& subpath : path.toSubpathPolygons(finer))
        DashWalker(pattern, std::isfinite(offset) ? offset : 0.0, dashes).walk(back.map(subpath));
    return dashes;
}

} // namespace kvor::svg
