#include "output/DxfOutline.h"

#include "SvgElement.h"
#include "SvgPathData.h"
#include "SvgValues.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace DxfDrawing {

using namespace kvor::svg;

namespace {

constexpr double kEpsilon = 1e-9;

// Distance of a point from the chord a-b.
double DistanceFromChord(const QPointF& aPoint, const QPointF& aStart, const QPointF& aEnd)
{
    const QPointF chord = aEnd - aStart;
    const double length = std::hypot(chord.x(), chord.y());
    const QPointF offset = aPoint - aStart;
    if (length < kEpsilon)
        return std::hypot(offset.x(), offset.y());
    return std::abs(chord.x() * offset.y() - chord.y() * offset.x()) / length;
}

// A cubic curve as points after aStart, no point of the curve farther than the tolerance from
// the chords: the curve is split until both control points lie that close to its chord.
void FlattenCubic(const QPointF& aStart, const QPointF& aControl1, const QPointF& aControl2, const QPointF& aEnd,
                  std::vector<QPointF>& aPoints, int aDepth = 0)
{
    const bool flat = DistanceFromChord(aControl1, aStart, aEnd) <= FlatteningTolerance &&
                      DistanceFromChord(aControl2, aStart, aEnd) <= FlatteningTolerance;
    if (flat || aDepth >= 16) {
        aPoints.push_back(aEnd);
        return;
    }
    const QPointF a = (aStart + aControl1) / 2.0, b = (aControl1 + aControl2) / 2.0, c = (aControl2 + aEnd) / 2.0;
    const QPointF ab = (a + b) / 2.0, bc = (b + c) / 2.0, middle = (ab + bc) / 2.0;
    FlattenCubic(aStart, a, ab, middle, aPoints, aDepth + 1);
    FlattenCubic(middle, bc, c, aEnd, aPoints, aDepth + 1);
}

// Collects segments given in the shape's user space as vertices in the file's space.
class TOutlineSink : public SvgPathSink {
public:
    explicit TOutlineSink(const QTransform& aToFile)
        : FToFile(aToFile), FKeepsArcs(RoundScaleOf(aToFile).has_value()),
          // A mirroring transform turns every arc the other way round.
          FOrientation(aToFile.determinant() < 0.0 ? -1.0 : 1.0)
    {
    }

    void moveTo(const QPointF& aPoint) override
    {
        FParts.push_back({{{FToFile.map(aPoint), 0.0}}, false});
        FCurrent = FStart = aPoint;
    }

    void lineTo(const QPointF& aPoint) override
    {
        Append(aPoint, 0.0);
    }

    void cubicTo(const QPointF& aControl1, const QPointF& aControl2, const QPointF& aEnd) override
    {
        std::vector<QPointF> points;
        FlattenCubic(FToFile.map(FCurrent), FToFile.map(aControl1), FToFile.map(aControl2), FToFile.map(aEnd), points);
        for (const QPointF& point : points)
            AppendMapped(point, 0.0);
        FCurrent = aEnd;
    }

    void arcTo(double aRadiusX, double aRadiusY, double aRotation, bool aLargeArc, bool aSweep,
               const QPointF& aEnd) override
    {
        if (aEnd == FCurrent)
            return;
        const double radius = std::abs(aRadiusX);
        if (!FKeepsArcs || radius != std::abs(aRadiusY) || radius == 0.0) {
            FlattenArc(aRadiusX, aRadiusY, aRotation, aLargeArc, aSweep, aEnd);
            return;
        }
        // A radius too small for the chord grows until the arc is a half circle.
        const double halfChord = QLineF(FCurrent, aEnd).length() / 2.0;
        double angle = 2.0 * std::asin(std::min(1.0, halfChord / radius));
        if (aLargeArc)
            angle = 2.0 * std::numbers::pi - angle;
        // The sweep flag turns toward positive angles, from the x axis to the y axis; so does a
        // positive bulge in the file.
        const double turn = aSweep ? angle : -angle;
        Append(aEnd, FOrientation * std::tan(turn / 4.0));
    }

    void closeSubpath() override
    {
        if (FParts.empty())
            return;
        Append(FStart, 0.0);
        FCurrent = FStart;
    }

    // The parts, each that ends where it starts closed, those of a single point dropped.
    std::vector<TOutlinePart> Take()
    {
        std::vector<TOutlinePart> result;
        for (TOutlinePart& part : FParts) {
            auto& vertices = part.vertices;
            if (vertices.size() > 2 && QLineF(vertices.front().point, vertices.back().point).length() < kEpsilon) {
                vertices.pop_back();
                part.closed = true;
            }
            if (vertices.size() >= 2)
                result.push_back(std::move(part));
        }
        return result;
    }

private:
    // An elliptical arc, or any arc the transform does not keep round, as the curves that paint it.
    void FlattenArc(double aRadiusX, double aRadiusY, double aRotation, bool aLargeArc, bool aSweep, const QPointF& aEnd)
    {
        QPainterPath arc(FCurrent);
        addSvgArc(arc, aRadiusX, aRadiusY, aRotation, aLargeArc, aSweep, aEnd);
        for (int i = 1; i < arc.elementCount(); ++i) {
            const QPainterPath::Element element = arc.elementAt(i);
            if (element.isCurveTo() && i + 2 < arc.elementCount()) {
                const QPainterPath::Element control2 = arc.elementAt(i + 1), end = arc.elementAt(i + 2);
                cubicTo(element, control2, end);
                i += 2;
            } else {
                lineTo(element);
            }
        }
    }

    // A segment to aPoint (user space) with the bulge of the way there.
    void Append(const QPointF& aPoint, double aBulge)
    {
        AppendMapped(FToFile.map(aPoint), aBulge);
        FCurrent = aPoint;
    }

    void AppendMapped(const QPointF& aPoint, double aBulge)
    {
        if (FParts.empty())
            FParts.push_back({{{aPoint, 0.0}}, false});
        auto& vertices = FParts.back().vertices;
        if (QLineF(vertices.back().point, aPoint).length() < kEpsilon)
            return;
        vertices.back().bulge = aBulge;
        vertices.push_back({aPoint, 0.0});
    }

    QTransform FToFile;
    bool FKeepsArcs;
    double FOrientation;
    QPointF FCurrent;
    QPointF FStart;
    std::vector<TOutlinePart> FParts;
};

double LengthOf(const SvgElement& aElement, const char* aName)
{
    return parseLength(aElement.attribute(QLatin1String(aName))).value_or(0.0);
}

// A circle or ellipse as two half arcs, clockwise on the page.
void TraceEllipse(const SvgElement& aElement, double aRadiusX, double aRadiusY, SvgPathSink& aSink)
{
    if (aRadiusX <= 0.0 || aRadiusY <= 0.0)
        return;
    const QPointF centre(LengthOf(aElement, "cx"), LengthOf(aElement, "cy"));
    const QPointF right = centre + QPointF(aRadiusX, 0.0), left = centre - QPointF(aRadiusX, 0.0);
    aSink.moveTo(right);
    aSink.arcTo(aRadiusX, aRadiusY, 0.0, false, true, left);
    aSink.arcTo(aRadiusX, aRadiusY, 0.0, false, true, right);
    aSink.closeSubpath();
}

// A painted path of straight lines and cubic curves.
void TracePath(const QPainterPath& aPath, SvgPathSink& aSink)
{
    for (int i = 0; i < aPath.elementCount(); ++i) {
        const QPainterPath::Element element = aPath.elementAt(i);
        if (element.isMoveTo()) {
            aSink.moveTo(element);
        } else if (element.isLineTo()) {
            aSink.lineTo(element);
        } else if (element.isCurveTo() && i + 2 < aPath.elementCount()) {
            aSink.cubicTo(element, aPath.elementAt(i + 1), aPath.elementAt(i + 2));
            i += 2;
        }
    }
}

} // namespace

std::optional<double> RoundScaleOf(const QTransform& aTransform)
{
    const double x = std::hypot(aTransform.m11(), aTransform.m12());
    const double y = std::hypot(aTransform.m21(), aTransform.m22());
    const double skew = aTransform.m11() * aTransform.m21() + aTransform.m12() * aTransform.m22();
    if (x < kEpsilon || std::abs(x - y) > 1e-6 * x || std::abs(skew) > 1e-6 * x * x ||
        aTransform.type() == QTransform::TxProject)
        return std::nullopt;
    return x;
}

std::vector<TOutlinePart> OutlineOf(const SvgElement& aElement, const QPainterPath& aPath, const QTransform& aToFile)
{
    TOutlineSink sink(aToFile);
    const QString& tag = aElement.tagName();
    if (tag == QLatin1StringView("path"))
        parsePathData(aElement.attribute(QStringLiteral("d")), sink);
    else if (tag == QLatin1StringView("rect"))
        traceRect(aElement, sink);
    else if (tag == QLatin1StringView("circle"))
        TraceEllipse(aElement, LengthOf(aElement, "r"), LengthOf(aElement, "r"), sink);
    else if (tag == QLatin1StringView("ellipse"))
        TraceEllipse(aElement, LengthOf(aElement, "rx"), LengthOf(aElement, "ry"), sink);
    else
        TracePath(aPath, sink);
    return sink.Take();
}

} // namespace DxfDrawing
