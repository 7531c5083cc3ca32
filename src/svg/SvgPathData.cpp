#include "SvgPathData.h"

#include "SvgValues.h"

#include <cmath>
#include <numbers>

namespace kvor::svg {

namespace {

double angleBetween(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

int argumentCount(char command) {
    switch (command) {
    case 'Z': return 0;
    case 'H': case 'V': return 1;
    case 'M': case 'L': case 'T': return 2;
    case 'S': case 'Q': return 4;
    case 'C': return 6;
    case 'A': return 7;
    default: return -1;
    }
}

class PathBuilder {
public:
    // Applies one command with its arguments (upper-case command, relative flag).
    void apply(char command, bool relative, const double* a) {
        const QPointF origin = relative ? current_ : QPointF(0.0, 0.0);
        switch (command) {
        case 'M':
            current_ = origin + QPointF(a[0], a[1]);
            path_.moveTo(current_);
            subpathStart_ = current_;
            lastControl_ = current_;
            break;
        case 'L':
            lineTo(origin + QPointF(a[0], a[1]));
            break;
        case 'H':
            lineTo(QPointF(relative ? current_.x() + a[0] : a[0], current_.y()));
            break;
        case 'V':
            lineTo(QPointF(current_.x(), relative ? current_.y() + a[0] : a[0]));
            break;
        case 'C':
            cubicTo(origin + QPointF(a[0], a[1]), origin + QPointF(a[2], a[3]), origin + QPointF(a[4], a[5]));
            break;
        case 'S': {
            const QPointF first = previous_ == 'C' || previous_ == 'S' ? 2.0 * current_ - lastControl_ : current_;
            cubicTo(first, origin + QPointF(a[0], a[1]), origin + QPointF(a[2], a[3]));
            break;
        }
        case 'Q':
            quadTo(origin + QPointF(a[0], a[1]), origin + QPointF(a[2], a[3]));
            break;
        case 'T': {
            const QPointF control = previous_ == 'Q' || previous_ == 'T' ? 2.0 * current_ - lastControl_ : current_;
            quadTo(control, origin + QPointF(a[0], a[1]));
            break;
        }
        case 'A': {
            const QPointF end = origin + QPointF(a[5], a[6]);
            ensureStarted();
            addSvgArc(path_, a[0], a[1], a[2], a[3] != 0.0, a[4] != 0.0, end);
            current_ = end;
            lastControl_ = end;
            break;
        }
        case 'Z':
            path_.closeSubpath();
            current_ = subpathStart_;
            lastControl_ = current_;
            break;
        default:
            break;
        }
        previous_ = command;
    }

    QPainterPath take() { return std::move(path_); }

private:
    // Drawing commands after a closepath start a new subpath at its start point.
    void ensureStarted() {
        if (path_.elementCount() == 0 || previous_ == 'Z')
            path_.moveTo(current_);
    }
    void lineTo(const QPointF& point) {
        ensureStarted();
        path_.lineTo(point);
        current_ = point;
        lastControl_ = point;
    }
    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end) {
        ensureStarted();
        path_.cubicTo(c1, c2, end);
        lastControl_ = c2;
        current_ = end;
    }
    void quadTo(const QPointF& control, const QPointF& end) {
        ensureStarted();
        path_.quadTo(control, end);
        lastControl_ = control;
        current_ = end;
    }

    QPainterPath path_;
    QPointF current_;
    QPointF subpathStart_;
    QPointF lastControl_;
    char previous_ = 0;
};

} // namespace

void addSvgArc(QPainterPath& path, double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc,
               bool sweep, const QPointF& end) {
    const QPointF start = path.currentPosition();
    if (start == end)
        return;
    double rx = std::abs(radiusX);
    double ry = std::abs(radiusY);
    if (rx == 0.0 || ry == 0.0) {
        path.lineTo(end);
        return;
    }
    // Endpoint to centre parameterisation (SVG implementation notes, F.6.5).
    const double phi = xAxisRotationDegrees * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (start.x() - end.x()) / 2.0;
    const double dy = (start.y() - end.y()) / 2.0;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double factor = denominator == 0.0 ? 0.0 : std::sqrt(std::max(0.0, numerator / denominator));
    if (largeArc == sweep)
        factor = -factor;
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2.0;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2.0;
    const double theta1 = angleBetween(1.0, 0.0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angleBetween((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && delta > 0.0)
        delta -= 2.0 * std::numbers::pi;
    else if (sweep && delta < 0.0)
        delta += 2.0 * std::numbers::pi;

    // Geometry beyond the range of doubles (radii or coordinates near 1e308) has no arc to
    // draw: the segment is a straight line, as for a zero radius.
    if (!std::isfinite(delta) || !std::isfinite(theta1) || !std::isfinite(cx) || !std::isfinite(cy)
        || !std::isfinite(rx) || !std::isfinite(ry)) {
        path.lineTo(end);
        return;
    }
    // Cubic segments of at most a quarter turn each.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2.0) - 1e-9)));
    const double step = delta / segments;
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0);
    auto pointAt = [&](double angle, double scale, double offsetAngle) {
        const double ex = std::cos(angle) - scale * std::sin(angle) * offsetAngle;
        const double ey = std::sin(angle) + scale * std::cos(angle) * offsetAngle;
        return QPointF(cx + rx * cosPhi * ex - ry * sinPhi * ey, cy + rx * sinPhi * ex + ry * cosPhi * ey);
    };
    double angle = theta1;
    for (int i = 0; i < segments; ++i) {
        const double next = angle + step;
        const QPointF c1 = pointAt(angle, handle, 1.0);
        const QPointF c2 = pointAt(next, handle, -1.0);
        const QPointF to = i + 1 == segments ? end : pointAt(next, 0.0, 0.0);
        path.cubicTo(c1, c2, to);
        angle = next;
    }
}

SvgPathDataResult parsePathData(QStringView data) {
    SvgPathDataResult result;
    PathBuilder builder;
    SvgNumberScanner scanner(data);
    char command = 0;
    bool relative = false;
    bool first = true;
    while (!scanner.atEnd()) {
        const QChar next = scanner.peek();
        if (next.isLetter()) {
            const char letter = static_cast<char>(next.toLatin1());
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            if (argumentCount(upper) < 0 || (first && upper != 'M')) {
                result.complete = false;
                break;
            }
            command = upper;
            relative = letter != upper;
            scanner.advance();
            first = false;
            if (command == 'Z') {
                builder.apply('Z', false, nullptr);
                continue;
            }
        } else if (command == 0 || command == 'Z') {
            result.complete = false;
            break;
        }
        double arguments[7];
        const int count = argumentCount(command);
        bool ok = true;
        for (int i = 0; i < count && ok; ++i) {
            if (command == 'A' && (i == 3 || i == 4)) {
                const auto flag = scanner.flag();
                ok = flag.has_value();
                arguments[i] = flag.value_or(false) ? 1.0 : 0.0;
            } else {
                const auto value = scanner.number();
                ok = value.has_value();
                arguments[i] = value.value_or(0.0);
            }
        }
        if (!ok) {
            result.complete = false;
            break;
        }
        builder.apply(command, relative, arguments);
        // Coordinates that follow a moveto without a command letter are lineto.
        if (command == 'M')
            command = 'L';
    }
    result.path = builder.take();
    return result;
}

} // namespace kvor::svg
