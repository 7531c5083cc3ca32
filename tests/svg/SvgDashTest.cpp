/*
 * Tests dashing that measures dashes along the path itself. Each row of a table of straight
 * polylines has a raw dash array and an offset; the row is dashed and compared point by point with
 * its expected subpaths. Separate tests cover turning a dash array into a pattern, a pattern far
 * finer than the path, and a circle.
 */
#include "SvgDash.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace kvor::svg;

namespace {

using Polyline = std::vector<QPointF>;

// Each polyline becomes its own subpath: a moveTo at its first point, then a lineTo for each later
// point.
QPainterPath polylines(const std::vector<Polyline>& subpaths) {
    QPainterPath path;
    for (const Polyline& line : subpaths) {
        path.moveTo(line.front());
        for (size_t i = 1; i < line.size(); ++i)
            path.lineTo(line[i]);
    }
    return path;
}

// Spells out every subpath as "[ (x,y) ... ]" so a failed check shows the whole result.
std::string describe(const QPainterPath& path) {
    std::string text;
    for (const QPolygonF& subpath : path.toSubpathPolygons()) {
        text += "[";
        for (const QPointF& p : subpath)
            text += " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
        text += " ]";
    }
    return text;
}

// One table row: the raw dash array, the offset in path units, and the expected dashes as subpaths
// in order.
struct DashCase {
    const char* name;
    std::vector<Polyline> path;
    QVector<double> dashArray;
    double offset;
    std::vector<Polyline> dashes;
};

class Dashes : public ::testing::TestWithParam<DashCase> {};

TEST_P(Dashes, AreCutInTheUnitsOfThePath) {
    const DashCase& c = GetParam();
    // The raw array goes through dashPatternOf first, as in drawing, so odd lists and zero lengths
    // follow its rules.
    const QPainterPath result = dashedPath(polylines(c.path), dashPatternOf(c.dashArray), c.offset);
    const QList<QPolygonF> got = result.toSubpathPolygons();
    ASSERT_EQ(got.size(), qsizetype(c.dashes.size())) << describe(result);
    for (qsizetype i = 0; i < got.size(); ++i) {
        const Polyline& expected = c.dashes[size_t(i)];
        ASSERT_EQ(got[i].size(), qsizetype(expected.size())) << describe(result);
        for (size_t j = 0; j < expected.size(); ++j) {
            EXPECT_NEAR(got[i][qsizetype(j)].x(), expected[j].x(), 1e-6) << describe(result);
            EXPECT_NEAR(got[i][qsizetype(j)].y(), expected[j].y(), 1e-6) << describe(result);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dashes,
    ::testing::Values(
        DashCase{"FromTheStart", {{{0, 0}, {10, 0}}}, {2, 1}, 0,
                 {{{0, 0}, {2, 0}}, {{3, 0}, {5, 0}}, {{6, 0}, {8, 0}}, {{9, 0}, {10, 0}}}},
        DashCase{"OffsetIntoADash", {{{0, 0}, {10, 0}}}, {2, 1}, 1,
                 {{{0, 0}, {1, 0}}, {{2, 0}, {4, 0}}, {{5, 0}, {7, 0}}, {{8, 0}, {10, 0}}}},
        DashCase{"NegativeOffsetStartsInAGap", {{{0, 0}, {10, 0}}}, {2, 1}, -1,
                 {{{1, 0}, {3, 0}}, {{4, 0}, {6, 0}}, {{7, 0}, {9, 0}}}},
        DashCase{"OffsetBeyondOnePeriod", {{{0, 0}, {6, 0}}}, {2, 1}, 7,
                 {{{0, 0}, {1, 0}}, {{2, 0}, {4, 0}}, {{5, 0}, {6, 0}}}},
        DashCase{"OddListRepeated", {{{0, 0}, {10, 0}}}, {2}, 0, {{{0, 0}, {2, 0}}, {{4, 0}, {6, 0}}, {{8, 0}, {10, 0}}}},
        DashCase{"EverySubpathStartsAnew", {{{0, 0}, {4, 0}}, {{0, 5}, {4, 5}}}, {3, 1}, 0,
                 {{{0, 0}, {3, 0}}, {{0, 5}, {3, 5}}}},
        DashCase{"ADashTurnsACorner", {{{0, 0}, {2, 0}, {2, 4}}}, {3, 1}, 0,
                 {{{0, 0}, {2, 0}, {2, 1}}, {{2, 2}, {2, 4}}}},
        DashCase{"ZeroLengthGapsJoinNothing", {{{0, 0}, {4, 0}}}, {2, 0}, 0, {{{0, 0}, {2, 0}}, {{2, 0}, {4, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty pattern means a solid stroke; a list of odd length is repeated once to become even.
TEST(DashPattern, WithoutLengthIsSolid) {
    for (const QVector<double>& dashArray : {QVector<double>{}, QVector<double>{0}, QVector<double>{0, 0, 0}})
        EXPECT_TRUE(dashPatternOf(dashArray).isEmpty());
    EXPECT_EQ(dashPatternOf({1, 2, 3}), (QVector<double>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(dashPatternOf({1, 2}), (QVector<double>{1, 2}));
}

// A pattern a million times finer than the path stays a solid stroke instead of costing
// millions of pieces.
TEST(DashPattern, FarTooFineForThePathDrawsItSolid) {
    const QPainterPath line = polylines({{{0, 0}, {1000, 0}}});
    // With a period of 0.001 the line would need a million dashes.
    const QPainterPath result = dashedPath(line, {0.0005, 0.0005}, 0);
    EXPECT_EQ(result.toSubpathPolygons().size(), 1);
    EXPECT_DOUBLE_EQ(result.length(), 1000.0);
}

// Curves are cut along their length, not along Qt's coarse flattening of small units.
TEST(DashPattern, FollowsCurvesClosely) {
    QPainterPath circle;
    circle.addEllipse(QPointF(0, 0), 2, 2);
    const QPainterPath result = dashedPath(circle, {1, 1}, 0);
    // 4 pi long: six whole dashes and the start of a seventh.
    const double circumference = 4 * M_PI;
    EXPECT_EQ(result.toSubpathPolygons().size(), 7);
    // Drawn length is six full dashes plus the short seventh of 4π − 12 ≈ 0.566.
    EXPECT_NEAR(result.length(), 6 + (circumference - 12), 0.01);
    for (const QPolygonF& dash : result.toSubpathPolygons())
        for (const QPointF& p : dash)
            EXPECT_NEAR(std::hypot(p.x(), p.y()), 2.0, 0.01);
}

} // namespace
