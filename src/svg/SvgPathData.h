#pragma once

#include <QPainterPath>
#include <QStringView>

namespace kvor::svg {

class SvgElement;

// Receives a path as absolute segments, each from the current point; arcs stay arcs, so that
// a receiver which can keep them exact need not undo their approximation by curves.
class SvgPathSink {
public:
    virtual ~SvgPathSink() = default;
    virtual void moveTo(const QPointF& point) = 0;
    virtual void lineTo(const QPointF& point) = 0;
    virtual void cubicTo(const QPointF& control1, const QPointF& control2, const QPointF& end) = 0;
    // An SVG elliptical arc as its path data gives it.
    virtual void arcTo(double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc, bool sweep,
                       const QPointF& end) = 0;
    virtual void closeSubpath() = 0;
    // A rectangle as a closed subpath from its top-left corner, clockwise on the page.
    virtual void addRect(const QRectF& rect);
};

// Segments into a painter path, arcs as curves.
class SvgPainterPathSink : public SvgPathSink {
public:
    void moveTo(const QPointF& point) override { path.moveTo(point); }
    void lineTo(const QPointF& point) override { path.lineTo(point); }
    void cubicTo(const QPointF& control1, const QPointF& control2, const QPointF& end) override {
        path.cubicTo(control1, control2, end);
    }
    void arcTo(double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc, bool sweep,
               const QPointF& end) override;
    void closeSubpath() override { path.closeSubpath(); }
    // The painter path's own rectangle keeps its hint that the shape is convex.
    void addRect(const QRectF& rect) override { path.addRect(rect); }

    QPainterPath path;
};

struct SvgPathDataResult {
    QPainterPath path;
    // False when malformed data stopped the parse; the path then holds what came before.
    bool complete = true;
};

// Path data ("d") with every command, absolute and relative, arcs as curves.
SvgPathDataResult parsePathData(QStringView data);

// Path data into a sink, quadratic curves as their equal cubics; false when malformed data
// stopped the parse (the sink then has what came before).
bool parsePathData(QStringView data, SvgPathSink& sink);

// The outline of a rect element, its rounded corners as arcs; nothing when it has no area.
void traceRect(const SvgElement& rect, SvgPathSink& sink);

// The elliptical arc from the current point of path to end, added as cubic curves.
void addSvgArc(QPainterPath& path, double radiusX, double radiusY, double xAxisRotationDegrees, bool largeArc,
               bool sweep, const QPointF& end);

} // namespace kvor::svg
