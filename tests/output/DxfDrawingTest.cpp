#include "output/DxfDrawing.h"

#include <QByteArray>
#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace DxfDrawing;
using kvor::svg::SvgDocument;

namespace {

// The point a fraction of the way along the arc that a vertex's bulge draws to the next point:
// the arc turns by four times the bulge's arc tangent, counter-clockwise when positive.
QPointF PointOfBulgeArc(const TVertex& aFrom, const QPointF& aTo, double aFraction)
{
    const QPointF chord = aTo - aFrom.point;
    if (aFrom.bulge == 0.0)
        return aFrom.point + chord * aFraction;
    const double length = std::hypot(chord.x(), chord.y());
    const double turn = 4.0 * std::atan(aFrom.bulge);
    const double radius = length / (2.0 * std::sin(std::abs(turn) / 2.0));
    const QPointF left(-chord.y() / length, chord.x() / length);
    // The arc's middle lies off the chord's middle by the sagitta, to the right of the way
    // when it turns counter-clockwise.
    const QPointF apex = (aFrom.point + aTo) / 2.0 - left * (aFrom.bulge * length / 2.0);
    const QPointF centre = apex + left * (turn > 0.0 ? radius : -radius);
    const double start = std::atan2(aFrom.point.y() - centre.y(), aFrom.point.x() - centre.x());
    const double angle = start + turn * aFraction;
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

// Every point of the bulge arc from a vertex to the next lies on the given circle.
void ExpectOnCircle(const TVertex& aFrom, const QPointF& aTo, const QPointF& aCentre, double aRadius)
{
    for (int step = 0; step <= 16; ++step)
        EXPECT_NEAR(aRadius, QLineF(aCentre, PointOfBulgeArc(aFrom, aTo, step / 16.0)).length(), 1e-6);
}

// A 100 x 50 drawing: y turns upward from its lower edge, so a point (x, y) lands at (x, 50 - y).
const char* const Fixture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="100" height="50" viewBox="0 0 100 50">
  <defs>
    <g id="terminal"><rect x="-2" y="-2" width="4" height="4" fill="#fff" stroke="#000" stroke-width="0.25"/>
      <circle cx="0" cy="0" r="1.2" fill="#fff" stroke="#000" stroke-width="0.2"/></g>
    <g id="module.IO.A.figure"><rect x="0" y="0" width="30" height="40" fill="#fff" stroke="#000" stroke-width="0.5"/>
      <use xlink:href="#terminal" transform="translate(5,10)"/>
      <use xlink:href="#terminal" transform="translate(5,15)"/>
      <text x="2" y="10.8" font-size="2.2" text-anchor="end">1</text></g>
    <g id="def.X1.text"><text id="X1.text.IO.A.IN.1.1" x="9" y="11" font-size="2.8" font-family="Arial Narrow">I101</text>
      <text id="X1.text.IO.A.MN.0.const" x="15" y="5" font-size="3.5" font-weight="bold" text-anchor="middle">IO1</text></g>
  </defs>
  <g id="kVOR400.view">
    <use id="X1.figure" xlink:href="#module.IO.A.figure" transform="translate(10,5)"/>
    <use id="X1.text" xlink:href="#def.X1.text" transform="translate(10,5)"/>
    <use xlink:href="#terminal" transform="translate(80,20) rotate(90) scale(2)"/>
    <path d="M60 40 A 10 10 0 0 1 80 40" fill="none" stroke="#444444" stroke-width="0.2"/>
    <line x1="60" y1="45" x2="90" y2="45" stroke="#000" stroke-width="0.7"/>
  </g>
  <g id="kVOR400.state" display="none"><use xlink:href="#terminal" transform="translate(50,25)"/></g>
</svg>)svg";

class DxfDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.loadFromData(QByteArray(Fixture));
        drawing = Build(document);
    }

    std::vector<const TEntity*> Of(TEntity::Kind aKind) const
    {
        std::vector<const TEntity*> result;
        for (const TEntity& entity : drawing.entities) {
            if (entity.kind == aKind)
                result.push_back(&entity);
        }
        return result;
    }

    const TEntity* Text(const char* aText) const
    {
        for (const TEntity* text : Of(TEntity::Kind::Text)) {
            if (text->text == QLatin1StringView(aText))
                return text;
        }
        return nullptr;
    }

    SvgDocument document;
    TDrawing drawing;
};

TEST_F(DxfDrawingTest, ExtentIsTheViewBoxWithOriginAtItsLowerLeft)
{
    EXPECT_EQ(QPointF(100, 50), drawing.extent);
    const auto lines = Of(TEntity::Kind::Line);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(QPointF(60, 5), lines[0]->vertices.front().point);
    EXPECT_EQ(QPointF(90, 5), lines[0]->vertices.back().point);
    EXPECT_EQ(70, lines[0]->pen.lineWeight);
}

TEST_F(DxfDrawingTest, EveryTerminalDrawnIsOneInsertOfOneBlock)
{
    const auto inserts = Of(TEntity::Kind::Insert);
    ASSERT_EQ(3u, inserts.size());  // the state layer's terminal is not drawn
    ASSERT_EQ(1u, drawing.blocks.size());
    const std::vector<TEntity>& block = drawing.blocks.at(QStringLiteral("terminal"));
    ASSERT_EQ(2u, block.size());
    EXPECT_EQ(TEntity::Kind::Polyline, block[0].kind);
    EXPECT_TRUE(block[0].closed);
    EXPECT_EQ(TEntity::Kind::Circle, block[1].kind);
    EXPECT_DOUBLE_EQ(1.2, block[1].radius);
    for (const TEntity& entity : block)
        EXPECT_EQ(TLayer::Block, entity.layer);

    // Module at (10,5), terminals at (5,10) and (5,15) within it: the pitch of 5 stays exact.
    EXPECT_EQ(TLayer::Terminals, inserts[0]->layer);
    EXPECT_EQ(QPointF(15, 35), inserts[0]->point);
    EXPECT_EQ(QPointF(15, 30), inserts[1]->point);
    EXPECT_DOUBLE_EQ(1.0, inserts[0]->scale);
    EXPECT_DOUBLE_EQ(0.0, inserts[0]->angle);
    // Turned a quarter clockwise on the page is a quarter clockwise with y upward too.
    EXPECT_EQ(QPointF(80, 30), inserts[2]->point);
    EXPECT_DOUBLE_EQ(2.0, inserts[2]->scale);
    EXPECT_NEAR(-90.0, inserts[2]->angle, 1e-9);
}

TEST_F(DxfDrawingTest, ModuleOutlineIsAClosedPolylineOnTheModulesLayer)
{
    const auto polylines = Of(TEntity::Kind::Polyline);
    const auto outline = std::find_if(polylines.begin(), polylines.end(),
                                      [](const TEntity* p) { return p->layer == TLayer::Modules; });
    ASSERT_NE(polylines.end(), outline);
    EXPECT_TRUE((*outline)->closed);
    ASSERT_EQ(4u, (*outline)->vertices.size());
    EXPECT_EQ(QPointF(10, 45), (*outline)->vertices[0].point);
    EXPECT_EQ(QPointF(40, 5), (*outline)->vertices[2].point);
    EXPECT_EQ(50, (*outline)->pen.lineWeight);
}

TEST_F(DxfDrawingTest, CircularArcIsOneSegmentWithItsBulge)
{
    const auto polylines = Of(TEntity::Kind::Polyline);
    const auto arc = std::find_if(polylines.begin(), polylines.end(),
                                  [](const TEntity* p) { return p->layer == TLayer::Plate && !p->closed; });
    ASSERT_NE(polylines.end(), arc);
    EXPECT_EQ(0x444444, (*arc)->pen.rgb);
    // The half circle of radius 10 about (70, 10) in file space, over its top: clockwise.
    ASSERT_EQ(2u, (*arc)->vertices.size());
    EXPECT_EQ(QPointF(60, 10), (*arc)->vertices[0].point);
    EXPECT_EQ(QPointF(80, 10), (*arc)->vertices[1].point);
    EXPECT_NEAR(-1.0, (*arc)->vertices[0].bulge, 1e-12);
    ExpectOnCircle((*arc)->vertices[0], (*arc)->vertices[1].point, QPointF(70, 10), 10.0);
    EXPECT_NEAR(0.0, QLineF(QPointF(70, 20), PointOfBulgeArc((*arc)->vertices[0], (*arc)->vertices[1].point, 0.5)).length(),
                1e-9);
}

TEST_F(DxfDrawingTest, TextsKeepAnchorHeightStyleAndLayer)
{
    const TEntity* name = Text("I101");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(TLayer::IONames, name->layer);
    EXPECT_EQ(TAlign::Left, name->align);
    EXPECT_NEAR(19.0, name->point.x(), 1e-9);
    EXPECT_NEAR(34.0, name->point.y(), 1e-9);
    // Cap height of a sans-serif face: about seven tenths of the font size.
    EXPECT_NEAR(2.8 * 0.72, name->height, 0.15);
    EXPECT_EQ(QStringLiteral("ARIAL_NARROW"), name->style);
    EXPECT_EQ(QStringLiteral("arialn.ttf"), drawing.styles.at(QStringLiteral("ARIAL_NARROW")).fontFile);

    const TEntity* header = Text("IO1");
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(TLayer::Headers, header->layer);
    EXPECT_EQ(TAlign::Centre, header->align);
    EXPECT_NEAR(25.0, header->point.x(), 1e-6);
    EXPECT_NEAR(40.0, header->point.y(), 1e-9);
    EXPECT_TRUE(header->style.endsWith(QLatin1StringView("_BOLD")));

    const TEntity* number = Text("1");
    ASSERT_NE(nullptr, number);
    EXPECT_EQ(TLayer::TerminalNumbers, number->layer);
    EXPECT_EQ(TAlign::Right, number->align);
    EXPECT_NEAR(12.0, number->point.x(), 1e-6);
}

} // namespace

namespace {

// What the drawing paints over stays out; what stands on top or beside stays in.
TEST(DxfDrawingCovers, PaintedOverItemsStayOut)
{
    SvgDocument document;
    document.loadFromData(QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <rect x="50" y="0" width="30" height="40" fill="#f2f2f2" stroke="#000" stroke-width="0.5"/>
  <text x="52" y="6" font-size="3.5">IO4</text>
  <rect x="20" y="0" width="60" height="40" fill="#fff" stroke="#000" stroke-width="0.5"/>
  <text x="22" y="6" font-size="3.5">IO3</text>
  <text x="85" y="6" font-size="3.5">IO5</text>
</svg>)svg"));
    const TDrawing drawing = Build(document);
    QStringList texts;
    int outlines = 0;
    for (const TEntity& entity : drawing.entities) {
        if (entity.kind == TEntity::Kind::Text)
            texts << entity.text;
        if (entity.kind == TEntity::Kind::Polyline)
            ++outlines;
    }
    EXPECT_EQ(QStringList({QStringLiteral("IO3"), QStringLiteral("IO5")}), texts);
    EXPECT_EQ(1, outlines);
}

} // namespace

namespace {

// The drawing of shapes on a 100 x 50 page.
TDrawing DrawingOf(const QString& aShapes)
{
    SvgDocument document;
    document.loadFromData(QStringLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">%1</svg>)svg")
                              .arg(aShapes)
                              .toUtf8());
    return Build(document);
}

std::vector<const TEntity*> EntitiesOf(const TDrawing& aDrawing, TEntity::Kind aKind)
{
    std::vector<const TEntity*> result;
    for (const TEntity& entity : aDrawing.entities) {
        if (entity.kind == aKind)
            result.push_back(&entity);
    }
    return result;
}

// A quarter of the circle of radius 5 about the origin, from (5, 0) to (0, 5), placed by a
// transform that keeps it round; the small arc turns toward positive angles, the large one the
// other way, both about the origin.
struct TArcCase {
    const char* name;
    const char* shape;
    QPointF centre;  // in the file
    double radius;
    QPointF middle;  // of the arc, in the file
};

class DxfArcs : public ::testing::TestWithParam<TArcCase> {};

TEST_P(DxfArcs, BulgeReproducesTheCircle)
{
    const TArcCase& arc = GetParam();
    const TDrawing drawing = DrawingOf(QString::fromLatin1(arc.shape));
    const auto polylines = EntitiesOf(drawing, TEntity::Kind::Polyline);
    ASSERT_EQ(1u, polylines.size());
    const std::vector<TVertex>& vertices = polylines[0]->vertices;
    ASSERT_EQ(2u, vertices.size());
    ExpectOnCircle(vertices[0], vertices[1].point, arc.centre, arc.radius);
    EXPECT_NEAR(0.0, QLineF(arc.middle, PointOfBulgeArc(vertices[0], vertices[1].point, 0.5)).length(), 1e-6);
}

// Ten at 75 degrees from (60, 25), and its opposite; y turned upward on the 50 high page.
const double kC75 = 10.0 * std::cos(75.0 * std::numbers::pi / 180.0), kS75 = 10.0 * std::sin(75.0 * std::numbers::pi / 180.0);
const double kHalf = 10.0 * std::numbers::sqrt2 / 2.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfArcs,
    ::testing::Values(
        TArcCase{"Small", R"svg(<path d="M5 0 A 5 5 0 0 1 0 5" transform="translate(60,25) rotate(30) scale(2)" fill="none" stroke="#000"/>)svg",
                 {60, 25}, 10, {60 + kC75, 25 - kS75}},
        TArcCase{"Large", R"svg(<path d="M5 0 A 5 5 0 1 0 0 5" transform="translate(60,25) rotate(30) scale(2)" fill="none" stroke="#000"/>)svg",
                 {60, 25}, 10, {60 - kC75, 25 + kS75}},
        TArcCase{"Mirrored", R"svg(<path d="M5 0 A 5 5 0 0 1 0 5" transform="translate(60,25) scale(-2,2)" fill="none" stroke="#000"/>)svg",
                 {60, 25}, 10, {60 - kHalf, 25 - kHalf}},
        TArcCase{"Relative", R"svg(<path d="m65 25 a 5 5 0 0 1 -5 5" fill="none" stroke="#000"/>)svg",
                 {60, 25}, 5, {60 + kHalf / 2.0, 25 - kHalf / 2.0}},
        // A radius too small for its chord grows to half the chord: a half circle.
        TArcCase{"TooSmall", R"svg(<path d="M50 25 A 1 1 0 0 0 70 25" fill="none" stroke="#000"/>)svg",
                 {60, 25}, 10, {60, 15}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(DxfOutlines, RoundedCornersAreQuarterArcs)
{
    const TDrawing drawing = DrawingOf(QStringLiteral(
        R"svg(<rect x="10" y="10" width="20" height="10" rx="3" fill="none" stroke="#000" stroke-width="0.25"/>)svg"));
    const auto polylines = EntitiesOf(drawing, TEntity::Kind::Polyline);
    ASSERT_EQ(1u, polylines.size());
    const TEntity& outline = *polylines[0];
    EXPECT_TRUE(outline.closed);
    ASSERT_EQ(8u, outline.vertices.size());
    // The corners' centres in the file, y upward from the page's lower edge.
    const std::vector<QPointF> centres{{27, 37}, {27, 33}, {13, 33}, {13, 37}};
    int corners = 0;
    for (size_t i = 0; i < outline.vertices.size(); ++i) {
        const TVertex& vertex = outline.vertices[i];
        const QPointF next = outline.vertices[(i + 1) % outline.vertices.size()].point;
        if (vertex.bulge == 0.0)
            continue;
        // Clockwise on the page is clockwise with y upward too.
        EXPECT_NEAR(-std::tan(std::numbers::pi / 8.0), vertex.bulge, 1e-12);
        ExpectOnCircle(vertex, next, centres.at(corners++), 3.0);
    }
    EXPECT_EQ(4, corners);
}

// Curves that are no circular arcs, or arcs that a transform does not keep round, are flattened.
TEST(DxfOutlines, OtherCurvesAreFlattenedWithinTheTolerance)
{
    const QString shapes = QStringLiteral(
        R"svg(<path d="M10 40 C 20 10 40 10 50 40" fill="none" stroke="#000"/>
           <path d="M60 40 A 10 5 0 0 1 80 40" fill="none" stroke="#000"/>
           <path d="M30 20 A 5 5 0 0 1 40 20" transform="scale(2,1)" fill="none" stroke="#000"/>
           <circle cx="20" cy="30" r="5" transform="scale(2,1)" fill="none" stroke="#000"/>)svg");
    // The true curves in the file, y upward on the 50 high page: the cubic, and the halves of
    // the ellipses of radii 10 and 5 about (70, 10) and about (70, 30), over their tops.
    const auto cubic = [](double t) {
        const double u = 1.0 - t;
        return u * u * u * QPointF(10, 10) + 3 * u * u * t * QPointF(20, 40) + 3 * u * t * t * QPointF(40, 40) +
               t * t * t * QPointF(50, 10);
    };
    const auto halfEllipse = [](QPointF aCentre) {
        return [aCentre](double t) {
            return aCentre + QPointF(-10.0 * std::cos(t * std::numbers::pi), 5.0 * std::sin(t * std::numbers::pi));
        };
    };
    // A circle stretched into the ellipse of radii 10 and 5 about (40, 20).
    const auto stretchedCircle = [](double t) {
        return QPointF(40, 20) + QPointF(10.0 * std::cos(2.0 * t * std::numbers::pi), 5.0 * std::sin(2.0 * t * std::numbers::pi));
    };
    const std::vector<std::function<QPointF(double)>> curves{cubic, halfEllipse({70, 10}), halfEllipse({70, 30}),
                                                             stretchedCircle};

    const TDrawing drawing = DrawingOf(shapes);
    const auto polylines = EntitiesOf(drawing, TEntity::Kind::Polyline);
    ASSERT_EQ(4u, polylines.size());
    EXPECT_TRUE(polylines[3]->closed);
    for (size_t index = 0; index < curves.size(); ++index) {
        const std::vector<TVertex>& vertices = polylines[index]->vertices;
        ASSERT_GT(vertices.size(), 10u);
        std::vector<QPointF> samples;
        for (int step = 0; step <= 20000; ++step)
            samples.push_back(curves[index](step / 20000.0));
        const auto distance = [&samples](const QPointF& aPoint) {
            double nearest = 1e9;
            for (const QPointF& sample : samples)
                nearest = std::min(nearest, QLineF(aPoint, sample).length());
            return nearest;
        };
        for (size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_EQ(0.0, vertices[i].bulge);
            EXPECT_LT(distance(vertices[i].point), 5e-3);
            if (i > 0) {
                EXPECT_LE(distance((vertices[i].point + vertices[i - 1].point) / 2.0), FlatteningTolerance + 5e-3);
            }
        }
    }
}

// Dark fills are solid hatches under their outline; white and nearly white ones and the covers
// stay out.
TEST(DxfFills, DarkFillsAreHatchedUnderTheirOutline)
{
    const TDrawing drawing = DrawingOf(QStringLiteral(
        R"svg(<rect x="0" y="0" width="100" height="50" fill="#808080" stroke="#000" stroke-width="0.7"/>
           <rect x="10" y="10" width="10" height="10" fill="#ffffff" stroke="#000" stroke-width="0.25"/>
           <rect x="30" y="10" width="10" height="10" fill="#fafafa" stroke="#000" stroke-width="0.25"/>
           <circle cx="15" cy="30" r="0.8" fill="#444444" stroke="#000" stroke-width="0.2"/>
           <path d="M50 10 L56 20.5 H44 Z" fill="#f0c000" stroke="#000" stroke-width="0.5"/>
           <path d="M70 10 H90 V30 H70 Z M75 15 V25 H85 V15 Z" fill="#20a040"/>)svg"));
    const auto hatches = EntitiesOf(drawing, TEntity::Kind::Hatch);
    ASSERT_EQ(3u, hatches.size());

    // The screw: its two half circles, in the fill's colour, before its circle.
    const TEntity& screw = *hatches[0];
    EXPECT_EQ(0x444444, screw.pen.rgb);
    ASSERT_EQ(1u, screw.loops.size());
    ASSERT_EQ(2u, screw.loops[0].size());
    for (size_t i = 0; i < 2; ++i)
        ExpectOnCircle(screw.loops[0][i], screw.loops[0][1 - i].point, QPointF(15, 20), 0.8);
    const auto next = std::next(drawing.entities.begin(), &screw - drawing.entities.data() + 1);
    ASSERT_NE(drawing.entities.end(), next);
    EXPECT_EQ(TEntity::Kind::Circle, next->kind);

    const TEntity& warning = *hatches[1];
    EXPECT_EQ(0xf0c000, warning.pen.rgb);
    ASSERT_EQ(1u, warning.loops.size());
    EXPECT_EQ((std::vector<QPointF>{{50, 40}, {56, 29.5}, {44, 29.5}}),
              [&warning] {
                  std::vector<QPointF> points;
                  for (const TVertex& vertex : warning.loops[0])
                      points.push_back(vertex.point);
                  return points;
              }());

    // A frame with its hole: both boundaries in one hatch, and no outline where none is stroked.
    EXPECT_EQ(2u, hatches[2]->loops.size());
    EXPECT_EQ(0x20a040, hatches[2]->pen.rgb);
}

// A dash offset starts the stroke that far into its pattern: the linetype is the pattern begun
// there, the dash or gap it starts in split between its ends.
struct TDashCase {
    const char* name;
    const char* dashArray;
    double offset;
    const char* transform;
    std::vector<double> pattern;  // dashes positive, gaps negative
};

class DxfDashes : public ::testing::TestWithParam<TDashCase> {};

TEST_P(DxfDashes, LinetypeStartsAtTheOffset)
{
    const TDashCase& dash = GetParam();
    const TDrawing drawing = DrawingOf(
        QStringLiteral(R"svg(<line x1="0" y1="10" x2="40" y2="10" stroke="#000" stroke-dasharray="%1" stroke-dashoffset="%2" transform="%3"/>)svg")
            .arg(QLatin1StringView(dash.dashArray))
            .arg(dash.offset)
            .arg(QLatin1StringView(dash.transform)));
    ASSERT_EQ(1u, drawing.entities.size());
    const QString linetype = drawing.entities[0].pen.linetype;
    ASSERT_TRUE(drawing.linetypes.contains(linetype));
    const std::vector<double>& pattern = drawing.linetypes.at(linetype);
    ASSERT_EQ(dash.pattern.size(), pattern.size()) << linetype.toStdString();
    for (size_t i = 0; i < pattern.size(); ++i)
        EXPECT_NEAR(dash.pattern[i], pattern[i], 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfDashes,
    ::testing::Values(TDashCase{"NoOffset", "2 1", 0.0, "", {2, -1}},
                      TDashCase{"InADash", "2 1", 0.5, "", {1.5, -1, 0.5}},
                      TDashCase{"InAGap", "2 1", 2.5, "", {-0.5, 2, -0.5}},
                      TDashCase{"OnAGap", "2 1", 2.0, "", {-1, 2}},
                      TDashCase{"WholePattern", "2 1", 6.0, "", {2, -1}},
                      TDashCase{"Backward", "2 1", -0.5, "", {-0.5, 2, -0.5}},
                      TDashCase{"Scaled", "2 1", 0.5, "scale(2)", {3, -2, 1}},
                      // An odd list is repeated once: 1 2 3 1 2 3.
                      TDashCase{"OddList", "1 2 3", 2.0, "", {-1, 3, -1, 2, -3, 1, -1}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(DxfDashes, StrokesWithEqualPatternAndStartShareALinetype)
{
    const TDrawing drawing = DrawingOf(QStringLiteral(
        R"svg(<line x1="0" y1="10" x2="40" y2="10" stroke="#000" stroke-dasharray="2 1"/>
           <line x1="0" y1="20" x2="40" y2="20" stroke="#000" stroke-dasharray="2 1" stroke-dashoffset="3"/>
           <line x1="0" y1="30" x2="40" y2="30" stroke="#000" stroke-dasharray="2 1" stroke-dashoffset="0.5"/>
           <line x1="0" y1="40" x2="40" y2="40" stroke="#000" stroke-dasharray="2 1" stroke-dashoffset="3.5"/>)svg"));
    ASSERT_EQ(4u, drawing.entities.size());
    EXPECT_EQ(2u, drawing.linetypes.size());
    EXPECT_EQ(drawing.entities[0].pen.linetype, drawing.entities[1].pen.linetype);
    EXPECT_EQ(drawing.entities[2].pen.linetype, drawing.entities[3].pen.linetype);
    EXPECT_NE(drawing.entities[0].pen.linetype, drawing.entities[2].pen.linetype);
}

} // namespace
