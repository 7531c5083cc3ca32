/*
 * Reads SVG path data and rect elements into absolute segments for an SvgPathSink, and turns
 * elliptical arcs into cubic curves for painter paths. parsePathData splits the text with
 * SvgNumberScanner into command letters and their arguments, and hands each command to
 * PathNormaliser. PathNormaliser keeps the current point, the subpath's start, the last control
 * point and the previous command, which it needs to resolve relative and shorthand forms.
 * SvgPainterPathSink gathers segments into a QPainterPath and hands arcs to addSvgArc, while
 * traceRect sends a rect's outline straight to a sink.
 */
#include "SvgPathData.h"

#include "SvgElement.h"
#include "SvgValues.h"

#include <algorithm>

#include <cmath>
#include <numbers>

namespace kvor::svg {

namespace {

// Signed angle from u to v, from the cross and dot products, in (-pi, pi]; for u (1,0) and v (0,1)
// the cross is 1 and the dot 0, giving pi/2.
double angleBetween(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// Arguments per upper-case command; -1 marks a letter that is no path command, which parsePathData
// rejects.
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

// Turns commands, relative and shorthand, into absolute segments for a sink.
class PathNormaliser {
public:
    explicit PathNormaliser(SvgPathSink& sink) : sink_(sink) {}

    // Applies one command with its arguments (upper-case command, relative flag).
    void apply(char command, bool relative, const double* a) {
        // Relative arguments are offsets from the current point; H and V move one coordinate and
        // work theirs out below.
        const QPointF origin = relative ? current_ : QPointF(0.0, 0.0);
        switch (command) {
        case 'M':
            current_ = origin + QPointF(a[0], a[1]);
            sink_.moveTo(current_);
            started_ = true;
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
            // The reflection is taken only after a cubic, c and C alike, since previous_ holds the
            // upper-case letter: current (10,10) with last control (8,6) gives first control
            // (12,14).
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
            // Arc flags arrive as 1.0 or 0.0 from the parser.
            sink_.arcTo(a[0], a[1], a[2], a[3] != 0.0, a[4] != 0.0, end);
            current_ = end;
            lastControl_ = end;
            break;
        }
        case 'Z':
            sink_.closeSubpath();
            // Relative commands after a closepath are measured from the subpath's start.
            current_ = subpathStart_;
            lastControl_ = current_;
            break;
        default:
            break;
        }
        previous_ = command;
    }

private:
    // Drawing commands after a closepath start a new subpath at its start point.
    void ensureStarted() {
        if (!started_ || previous_ == 'Z')
            sink_.moveTo(current_);
        started_ = true;
    }
    void lineTo(const QPointF& point) {
        ensureStarted();
        sink_.lineTo(point);
        current_ = point;
        lastControl_ = point;
    }
    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end) {
        ensureStarted();
        sink_.cubicTo(c1, c2, end);
        // The second control is kept for a following S to reflect.
        lastControl_ = c2;
        current_ = end;
    }
    // A quadratic curve is the cubic with its control points two thirds of the way to the
    // quadratic's control.
    void quadTo(const QPointF& control, const QPointF& end) {
        ensureStarted();
        // For current (0,0), control (3,3) and end (6,0) the cubic controls are (2,2) and (4,2).
        sink_.cubicTo((current_ + 2.0 * control) / 3.0, (end + 2.0 * control) / 3.0, end);
        // The quadratic's own control, not the cubic's, is what a following T reflects.
        lastControl_ = control;
        current_ = end;
    }

    SvgPathSink& sink_;
    bool started_ = false;
    QPointF current_;
    QPointF subpathStart_;
    QPointF lastControl_;
    char previous_ = 0;
};

} // namespace

void addSvgArc(QPainterPath& path, double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc,
               bool sweep, const QPointF& end) {
    const QPointF start = path.currentPosition();
    // Equal endpoints draw no arc at all.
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
    // Above 1 the radii are too small to span the endpoints and are scaled until they just do: rx
    // = ry = 1 from (0,0) to (4,0) gives x1 = -2, lambda 4, radii 2.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Rounding after the scaling can leave the numerator slightly negative, hence the clamp; in
    // the example above it is 0, so the centre is the chord's midpoint (2,0).
    double factor = denominator == 0.0 ? 0.0 : std::sqrt(std::max(0.0, numerator / denominator));
    // The sign picks which of the two possible centres gives the requested arc.
    if (largeArc == sweep)
        factor = -factor;
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2.0;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2.0;
    const double theta1 = angleBetween(1.0, 0.0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angleBetween((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The sweep is forced to the direction the sweep flag asks for, adding or taking a full turn.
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
    // Tangent handle length of a cubic that follows a unit arc of angle step, about 0.5523 for a
    // quarter turn.
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0);
    // A point on the unit circle, moved along its tangent by scale times the sign in offsetAngle,
    // then stretched by the radii, rotated by phi and placed at the centre.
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
        // The last segment ends exactly at end, so rounding in the angles never leaves a gap.
        const QPointF to = i + 1 == segments ? end : pointAt(next, 0.0, 0.0);
        path.cubicTo(c1, c2, to);
        angle = next;
    }
}

// Corners in the order top-left, top-right, bottom-right, bottom-left, then closed.
void SvgPathSink::addRect(const QRectF& rect) {
    moveTo(rect.topLeft());
    lineTo(rect.topRight());
    lineTo(rect.bottomRight());
    lineTo(rect.bottomLeft());
    closeSubpath();
}

void SvgPainterPathSink::arcTo(double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc, bool sweep,
                               const QPointF& end) {
    addSvgArc(path, radiusX, radiusY, xAxisRotationDegrees, largeArc, sweep, end);
}

SvgPathDataResult parsePathData(QStringView data) {
    SvgPainterPathSink sink;
    // The result's path keeps the segments added before any failure.
    const bool complete = parsePathData(data, sink);
    return {std::move(sink.path), complete};
}

bool parsePathData(QStringView data, SvgPathSink& sink) {
    PathNormaliser builder(sink);
    SvgNumberScanner scanner(data);
    char command = 0;
    bool relative = false;
    bool first = true;
    while (!scanner.atEnd()) {
        const QChar next = scanner.peek();
        // Empty data yields true with nothing in the sink.
        if (next.isLetter()) {
            const char letter = static_cast<char>(next.toLatin1());
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            // Path data must begin with a moveto, and a letter with no command is malformed.
            if (argumentCount(upper) < 0 || (first && upper != 'M'))
                return false;
            command = upper;
            relative = letter != upper;
            scanner.advance();
            first = false;
            // Closepath takes no arguments. Numbers right after it fail the check below.
            if (command == 'Z') {
                builder.apply('Z', false, nullptr);
                continue;
            }
        } else if (command == 0 || command == 'Z') {
            return false;
        }
        // Seven is the most any command (A) takes.
        double arguments[7];
        const int count = argumentCount(command);
        bool ok = true;
        for (int i = 0; i < count && ok; ++i) {
            // The two arc flags are read as flags, not as numbers.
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
        // A missing or malformed argument ends the parse with false; segments already applied stay
        // in the sink.
        if (!ok)
            return false;
        // The command stays set, so further numbers without a letter repeat it, with the same
        // relative flag.
        builder.apply(command, relative, arguments);
        // Coordinates that follow a moveto without a command letter are lineto.
        if (command == 'M')
            command = 'L';
    }
    return true;
}

void traceRect(const SvgElement& rect, SvgPathSink& sink) {
    // A missing or unreadable attribute gives an empty optional.
    const auto length = [&rect](const char* name) { return parseLength(rect.attribute(QLatin1String(name))); };
    const double width = length("width").value_or(0.0);
    const double height = length("height").value_or(0.0);
    // Zero or negative width or height traces nothing.
    if (width <= 0.0 || height <= 0.0)
        return;
    const double left = length("x").value_or(0.0);
    const double top = length("y").value_or(0.0);
    const double right = left + width;
    const double bottom = top + height;
    // A radius given alone serves both; neither may pass the middle of its side.
    const auto rx = length("rx");
    const auto ry = length("ry");
    // For rx 5 alone on an 8 by 20 rectangle, radiusX is clamp(5, 0, 4) = 4 and radiusY is 5.
    const double radiusX = std::clamp(rx.value_or(ry.value_or(0.0)), 0.0, width / 2.0);
    const double radiusY = std::clamp(ry.value_or(rx.value_or(0.0)), 0.0, height / 2.0);
    // A zero radius on either axis leaves square corners.
    if (radiusX <= 0.0 || radiusY <= 0.0) {
        sink.addRect(QRectF(left, top, width, height));
        return;
    }
    // Clockwise on the page from the end of the top-left corner, each corner a quarter arc.
    const auto corner = [&](const QPointF& end) { sink.arcTo(radiusX, radiusY, 0.0, false, true, end); };
    sink.moveTo(QPointF(left + radiusX, top));
    sink.lineTo(QPointF(right - radiusX, top));
    corner(QPointF(right, top + radiusY));
    sink.lineTo(QPointF(right, bottom - radiusY));
    corner(QPointF(right - radiusX, bottom));
    sink.lineTo(QPointF(left + radiusX, bottom));
    corner(QPointF(left, bottom - radiusY));
    sink.lineTo(QPointF(left, top + radiusY));
    corner(QPointF(left + radiusX, top));
    sink.closeSubpath();
}

} // namespace kvor::svg
