/*
 * Tests the parsers for path data, transform lists, colours, lengths, view boxes and
 * preserveAspectRatio. Path results are turned back into short text by describe and compared with
 * expected strings. The expected strings show each close as a line back to the subpath start, and
 * each quadratic as a cubic. Arcs are checked by their end point and the point halfway along them.
 * Transforms are checked by where they send the point (1, 2). A last test feeds arcs whose
 * geometry overflows and requires finite coordinates throughout.
 */
#include "SvgPathData.h"
#include "SvgValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kvor::svg;

namespace {

// The path as text: M/L with their point, C with its two controls and end.
std::string describe(const QPainterPath& path) {
    // Coordinates are rounded to hundredths, so 20/3 prints as "6.67". A result of -0 is printed
    // as "0", since -0.0 compares equal to 0.0 and is replaced by a literal 0.0.
    std::string text;
    auto point = [](double x, double y) {
        auto number = [](double v) {
            const double rounded = std::round(v * 100.0) / 100.0;
            return QString::number(rounded == 0.0 ? 0.0 : rounded).toStdString();
        };
        return number(x) + "," + number(y);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!text.empty())
            text += ' ';
        switch (e.type) {
        case QPainterPath::MoveToElement:
            text += "M" + point(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            text += "L" + point(e.x, e.y);
            break;
        // Qt stores a cubic as a CurveToElement holding the first control, followed by two
        // CurveToDataElements holding the second control and the end point. Those two are read
        // here and skipped by i += 2.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            text += "C" + point(e.x, e.y) + " " + point(c2.x, c2.y) + " " + point(end.x, end.y);
            i += 2;
            break;
        }
        // This case is reached only for data elements that do not follow a CurveToElement; they
        // print nothing.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return text;
}

// expected is describe's text of the parsed path. complete is false when the parser stopped at an
// error, in which case expected holds only the segments that came before it.
struct PathCase {
    const char* name;
    const char* data;
    const char* expected;
    bool complete;
};

class PathData : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathData, ParsesToTheExpectedSegments) {
    const SvgPathDataResult result = parsePathData(QString::fromLatin1(GetParam().data));
    EXPECT_EQ(describe(result.path), GetParam().expected);
    EXPECT_EQ(result.complete, GetParam().complete);
}

// In QuadraticAndSmoothReflects, Q from (0,0) with control (10,10) to (20,0) gives cubic controls
// at two thirds toward the control: (6.67,6.67) and (13.33,6.67). T reflects the control about
// (20,0) to (30,-10), giving (26.67,-6.67) and (33.33,-6.67). In CompactNumbers, ".5" starts a new
// number and "-" ends the previous one, so "4E-1.5" reads as 0.4 and 0.5. Each failing case keeps
// only the segments parsed before its error.
INSTANTIATE_TEST_SUITE_P(
    Commands, PathData,
    ::testing::Values(
        PathCase{"AbsoluteLinesAndClose", "M10 10 L40 10 L40 40 Z", "M10,10 L40,10 L40,40 L10,10", true},
        PathCase{"RelativeLinesHV", "m10 10 l5 0 0 5 h-5 v-5 z", "M10,10 L15,10 L15,15 L10,15 L10,10", true},
        PathCase{"AbsoluteHV", "M1 1 H5 V7", "M1,1 L5,1 L5,7", true},
        PathCase{"ImplicitLinetoAfterMoveto", "M1 2 3 4 5 6", "M1,2 L3,4 L5,6", true},
        PathCase{"ImplicitRelativeLineto", "m1 2 3 4", "M1,2 L4,6", true},
        PathCase{"CompactNumbers", "M1.5.5L-2-3e0,4E-1.5", "M1.5,0.5 L-2,-3 L0.4,0.5", true},
        PathCase{"CubicAndSmoothReflects", "M0 0 C0 10 10 10 10 0 S20 -10 20 0",
                 "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0", true},
        PathCase{"SmoothWithoutCubicStartsAtCurrent", "M0 0 S10 10 20 0", "M0,0 C0,0 10,10 20,0", true},
        PathCase{"RelativeCubic", "m10 10 c0 10 10 10 10 0", "M10,10 C10,20 20,20 20,10", true},
        PathCase{"QuadraticAndSmoothReflects", "M0 0 Q10 10 20 0 T40 0",
                 "M0,0 C6.67,6.67 13.33,6.67 20,0 C26.67,-6.67 33.33,-6.67 40,0", true},
        PathCase{"RelativeQuadratic", "m0 0 q10 10 20 0 t20 0",
                 "M0,0 C6.67,6.67 13.33,6.67 20,0 C26.67,-6.67 33.33,-6.67 40,0", true},
        PathCase{"ZeroRadiusArcIsALine", "M0 0 A0 5 0 0 1 20 0", "M0,0 L20,0", true},
        PathCase{"DrawingAfterCloseStartsAtSubpathStart", "M0 0 L10 0 L10 10 Z L20 20",
                 "M0,0 L10,0 L10,10 L0,0 M0,0 L20,20", true},
        PathCase{"Empty", "", "", true},
        PathCase{"MissingCoordinateKeepsWhatCameBefore", "M10 10 L20 20 L30", "M10,10 L20,20", false},
        PathCase{"NoInitialMoveto", "L10 10", "", false},
        PathCase{"UnknownCommand", "M0 0 X5 5", "M0,0", false},
        PathCase{"CommandWithoutArguments", "M0 0 L1 1 L", "M0,0 L1,1", false},
        PathCase{"NumberOutOfRange", "M0 0 L1e999 0", "M0,0", false},
        PathCase{"BadArcFlag", "M0 0 A10 10 0 2 1 20 0", "M0,0", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArcCase {
    const char* name;
    const char* data;
    // The halfway point is taken by length along the path, with pointAtPercent(0.5).
    QPointF middle;  // the point halfway along the arc
};

class PathArcs : public ::testing::TestWithParam<ArcCase> {};

TEST_P(PathArcs, EndAtTheTargetAndBendTheRightWay) {
    const SvgPathDataResult result = parsePathData(QString::fromLatin1(GetParam().data));
    ASSERT_TRUE(result.complete);
    const QPointF end = result.path.currentPosition();
    // All arcs run from (0,0) to (20,0). The end point must be exact, while the middle is allowed
    // 0.05 for the curve's approximation.
    const QPointF middle = result.path.pointAtPercent(0.5);
    EXPECT_NEAR(end.x(), 20.0, 1e-9);
    EXPECT_NEAR(end.y(), 0.0, 1e-9);
    EXPECT_NEAR(middle.x(), GetParam().middle.x(), 0.05);
    EXPECT_NEAR(middle.y(), GetParam().middle.y(), 0.05);
}

// A radius of 1 is too small for a 20-unit chord, so it is scaled up to 10 and the arc becomes a
// semicircle through (10,-10). In CompactFlagsRelative, "1020" reads as flags 1 and 0 followed by
// 20. Rotating 5 by 10 radii by 90 degrees gives a horizontal radius of 10 and a vertical radius
// of 5, so the middle is (10,-5). For the large arc of radius 20 the centre sits at (10,-17.32),
// and the long way passes its top at -17.32 - 20 = -37.32.
INSTANTIATE_TEST_SUITE_P(
    Arcs, PathArcs,
    ::testing::Values(ArcCase{"SweepGoesUp", "M0 0 A10 10 0 0 1 20 0", {10, -10}},
                      ArcCase{"NoSweepGoesDown", "M0 0 A10 10 0 0 0 20 0", {10, 10}},
                      ArcCase{"RadiusTooSmallIsScaledUp", "M0 0 A1 1 0 0 1 20 0", {10, -10}},
                      ArcCase{"CompactFlagsRelative", "m0 0a10 10 0 1020 0", {10, 10}},
                      ArcCase{"EllipseRotated90", "M0 0 A5 10 90 0 1 20 0", {10, -5}},
                      ArcCase{"LargeArcTakesTheLongWay", "M0 0 A20 20 0 1 1 20 0", {10, -37.32}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TransformCase {
    const char* name;
    const char* text;
    QPointF image;  // where (1, 2) goes
};

class Transforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, MapAPointAsTheListSays) {
    // Each case maps (1, 2). rotate(90) gives (-2, 1). rotate(180 1 1) turns the point about (1,1)
    // to (1,0). For matrix(a b c d e f) the result is (a*1 + c*2 + e, b*1 + d*2 + f) = (12, 16).
    const QPointF mapped = parseTransform(QString::fromLatin1(GetParam().text)).map(QPointF(1, 2));
    EXPECT_NEAR(mapped.x(), GetParam().image.x(), 1e-9) << GetParam().text;
    EXPECT_NEAR(mapped.y(), GetParam().image.y(), 1e-9) << GetParam().text;
}

// A list with any malformed, unknown or wrongly sized entry maps to the identity as a whole. In
// MalformedIsIdentity the point stays at (1,2) rather than taking the valid translate to (11,2).
// rotate accepts one or three arguments, so two are rejected.
INSTANTIATE_TEST_SUITE_P(
    Lists, Transforms,
    ::testing::Values(TransformCase{"Translate", "translate(10,20)", {11, 22}},
                      TransformCase{"TranslateXOnly", "translate(10)", {11, 2}},
                      TransformCase{"Scale", "scale(2 3)", {2, 6}},
                      TransformCase{"ScaleUniform", "scale(2)", {2, 4}},
                      TransformCase{"Rotate", "rotate(90)", {-2, 1}},
                      TransformCase{"RotateAboutPoint", "rotate(180 1 1)", {1, 0}},
                      TransformCase{"SkewX", "skewX(45)", {3, 2}},
                      TransformCase{"SkewY", "skewY(45)", {1, 3}},
                      TransformCase{"Matrix", "matrix(1 2 3 4 5 6)", {12, 16}},
                      // The first transform is the outermost: scale, then translate.
                      TransformCase{"ListAppliesRightToLeft", "translate(10 0) scale(2)", {12, 4}},
                      TransformCase{"CommasAndBlanks", " translate( 10 , 0 ) ,scale(2) ", {12, 4}},
                      TransformCase{"MalformedIsIdentity", "translate(10 0) scale(", {1, 2}},
                      TransformCase{"UnknownIsIdentity", "shift(3)", {1, 2}},
                      TransformCase{"WrongArgumentCountIsIdentity", "rotate(1 2)", {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgValues, ColoursLengthsAndViewBoxes) {
    EXPECT_EQ(parseColor(u"#f00"), QColor(255, 0, 0));
    EXPECT_EQ(parseColor(u"#20a040"), QColor(0x20, 0xa0, 0x40));
    EXPECT_EQ(parseColor(u"rgb(255, 128, 0)"), QColor(255, 128, 0));
    // Percentages scale 0 to 255 and round half up, so 50% becomes 127.5 and then 128.
    EXPECT_EQ(parseColor(u"rgb(100%,0%,50%)"), QColor(255, 0, 128));
    EXPECT_EQ(parseColor(u" skyblue "), QColor(135, 206, 235));
    EXPECT_EQ(parseColor(u"Red"), QColor(255, 0, 0));
    for (const char16_t* bad : {u"", u"#12", u"#12345", u"rgb(1,2)", u"nocolour", u"rgb(a,b,c)"})
        EXPECT_FALSE(parseColor(bad).has_value()) << QString::fromUtf16(bad).toStdString();

    EXPECT_EQ(parseLength(u"12"), 12.0);
    EXPECT_EQ(parseLength(u"12px"), 12.0);
    // Absolute units convert at 96 pixels an inch: 25.4mm and 72pt are each one inch. Percentages
    // are refused.
    EXPECT_NEAR(*parseLength(u"25.4mm"), 96.0, 1e-9);
    EXPECT_NEAR(*parseLength(u"72pt"), 96.0, 1e-9);
    EXPECT_FALSE(parseLength(u"50%").has_value());
    EXPECT_FALSE(parseLength(u"abc").has_value());
    // A number must fill the whole string, so two numbers separated by a blank are refused.
    EXPECT_FALSE(parseNumber(u"1 2").has_value());

    EXPECT_EQ(parseViewBox(u"0 0 220 245"), QRectF(0, 0, 220, 245));
    EXPECT_EQ(parseViewBox(u"-5,-5,10,10"), QRectF(-5, -5, 10, 10));
    // A view box needs four numbers, and a zero width is refused.
    EXPECT_FALSE(parseViewBox(u"0 0 0 10").has_value());
    EXPECT_FALSE(parseViewBox(u"0 0 10").has_value());
}

TEST(SvgValues, ViewBoxFitFollowsPreserveAspectRatio) {
    const QRectF viewBox(0, 0, 100, 50);
    const QRectF viewport(0, 0, 200, 200);
    struct Case {
        const char* text;
        QRectF image;
    };
    // The view box is 100 by 50 and the viewport 200 by 200. meet scales by min(2, 4) = 2, giving
    // 200 by 100, and mid alignment centres that vertically at y = 50, while YMax puts it at y =
    // 100. slice scales by 4 to 400 by 200, centred at x = (200 - 400) / 2 = -100. none stretches
    // by 2 and 4. An empty value, and an alignment without meet or slice, fit as xMidYMid meet
    // does.
    for (const Case& c : {Case{"", {0, 50, 200, 100}}, Case{"xMidYMid meet", {0, 50, 200, 100}},
                          Case{"xMinYMin", {0, 0, 200, 100}}, Case{"xMaxYMax meet", {0, 100, 200, 100}},
                          Case{"xMidYMid slice", {-100, 0, 400, 200}}, Case{"none", {0, 0, 200, 200}}}) {
        const QTransform fit = viewBoxTransform(viewBox, viewport, parsePreserveAspectRatio(QString::fromLatin1(c.text)));
        EXPECT_EQ(fit.mapRect(viewBox), c.image) << c.text;
    }
}

} // namespace

// Arcs whose geometry overflows a double (found by fuzzing: a NaN turned into a segment count,
// undefined behaviour) give lines or nothing, never a coordinate that is no number. (Qt itself
// drops points beyond 1e128.)
TEST(PathArcOverflow, GivesNoCoordinateThatIsNoNumber) {
    // For every case, each element and the current position must be finite. An empty path passes
    // the element loop trivially, and its current position is still checked.
    const char* cases[] = {
        "M0 0 A1 1 0 1 1 1e308 1e308",
        "M0 0 A1e300 1e300 0 1 1 1e100 1e100",
        "m0 0a10 910 0 0020 0 102110 10 0 10200 0 0020 0 02401 1060 0 0 0 10E240 0 122222222222222222222222222220 0 102110",
        "M0 0 A1e-300 1e120 45 0 0 1e120 -1e120",
    };
    for (const char* data : cases) {
        const SvgPathDataResult result = parsePathData(QString::fromLatin1(data));
        for (int i = 0; i < result.path.elementCount(); ++i) {
            const QPainterPath::Element element = result.path.elementAt(i);
            EXPECT_TRUE(std::isfinite(element.x) && std::isfinite(element.y)) << data << " element " << i;
        }
        EXPECT_TRUE(std::isfinite(result.path.currentPosition().x()) && std::isfinite(result.path.currentPosition().y())) << data;
    }
}
