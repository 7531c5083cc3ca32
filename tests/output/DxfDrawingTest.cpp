#include "output/DxfDrawing.h"

#include <QByteArray>
#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>

using namespace DxfDrawing;
using kvor::svg::SvgDocument;

namespace {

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

TEST_F(DxfDrawingTest, CurvesStayWithinTheTolerance)
{
    const auto polylines = Of(TEntity::Kind::Polyline);
    const auto arc = std::find_if(polylines.begin(), polylines.end(),
                                  [](const TEntity* p) { return p->layer == TLayer::Plate && !p->closed; });
    ASSERT_NE(polylines.end(), arc);
    EXPECT_EQ(0x444444, (*arc)->pen.rgb);
    // The half circle of radius 10 about (70, 10) in file space: every vertex on it, and every
    // chord's middle no farther inside than the tolerance.
    const QPointF centre(70, 10);
    ASSERT_GT((*arc)->vertices.size(), 10u);
    for (size_t i = 0; i < (*arc)->vertices.size(); ++i) {
        const QPointF p = (*arc)->vertices[i].point;
        EXPECT_NEAR(10.0, QLineF(centre, p).length(), 5e-3);  // the arc reaches us as cubic curves
        if (i > 0) {
            const QPointF middle = (p + (*arc)->vertices[i - 1].point) / 2.0;
            EXPECT_LE(10.0 - QLineF(centre, middle).length(), FlatteningTolerance + 5e-3);
        }
    }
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
