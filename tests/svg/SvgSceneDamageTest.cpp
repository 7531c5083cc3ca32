/*
 * Checks that sceneDamage, given the scene laid out before and after one document edit, returns
 * rectangles that cover the visible change and stay close to it. Each case loads the shared
 * drawing afresh, takes SvgScene::of before and after its edit, and requires that a new scene was
 * laid out. The union of the damage is then compared with an expected rectangle in document space.
 * Edits that change nothing visible must give an empty list. A viewBox change must give no value
 * at all.
 */
#include "SvgSceneDamage.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kvor::svg;
using namespace kvor::svg::test;

namespace {

// Two cells drawn through use, a text and a group that starts hidden.
const char* const kDrawing =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 200 100'>"
    "<defs>"
    "<g id='full'><rect width='20' height='20' fill='black'/></g>"
    "<g id='empty'><rect width='20' height='20' fill='none' stroke='black' stroke-width='1'/></g>"
    "</defs>"
    "<use id='a' xlink:href='#full' x='10' y='10'/>"
    "<use id='b' xlink:href='#empty' x='150' y='10'/>"
    "<text id='t' x='10' y='80' font-size='10' font-family='Liberation Sans'>I101</text>"
    "<g id='hidden' display='none'><circle cx='100' cy='50' r='5' fill='red'/></g>"
    "<rect id='faint' x='100' y='80' width='10' height='10' fill='blue' opacity='0.5'/>"
    "</svg>";

// One edit to the drawing; name labels the failure through SCOPED_TRACE.
struct Case {
    const char* name;
    std::function<void(SvgDocument&)> change;
    QRectF changed;  // document space; empty when nothing visible changed
};

// Joins the damage rectangles into one bounding rectangle; QRectF::united takes the other
// rectangle whole when one side is null, so the first rectangle passes through unchanged, and an
// empty list gives a null rectangle.
QRectF united(const std::vector<QRectF>& rects) {
    QRectF all;
    for (const QRectF& rect : rects)
        all = all.united(rect);
    return all;
}

} // namespace

TEST(SvgSceneDamageTest, DamageCoversWhatChangedAndNothingElse) {
    ensureGuiApplication();
    // Worked expectations: cell b is a 20 x 20 rect at (150,10) stroked 1 wide, half outside the
    // rect, so its box is 149.5..170.5, giving {149.5, 9.5, 21, 21}. translate(5,0) moves cell a
    // from 10..30 to 15..35, so old and new together span 10..35, a width of 25. The shown circle
    // at (100,50) with r 5 spans 95..105. The last three edits draw nothing new, so their
    // rectangle is empty.
    const Case cases[] = {
        {"module re-targeted", [](SvgDocument& d) { d.findUse(QStringLiteral("b"))->setReference(QStringLiteral("full")); },
         {149.5, 9.5, 21, 21}},
        {"text edited, same length", [](SvgDocument& d) { d.findText(QStringLiteral("t"))->setText(QStringLiteral("I102")); },
         {10, 71, 19, 10}},
        {"group shown",
         [](SvgDocument& d) { d.findById(QStringLiteral("hidden"))->setAttribute(QStringLiteral("display"), QStringLiteral("inline")); },
         {95, 45, 10, 10}},
        {"opacity of a layer",
         [](SvgDocument& d) { d.findById(QStringLiteral("faint"))->setAttribute(QStringLiteral("opacity"), QStringLiteral("0.8")); },
         {100, 80, 10, 10}},
        {"moved by a transform",
         [](SvgDocument& d) { d.findById(QStringLiteral("a"))->setAttribute(QStringLiteral("transform"), QStringLiteral("translate(5,0)")); },
         {10, 10, 25, 20}},
        {"listener added", [](SvgDocument& d) { d.findById(QStringLiteral("a"))->setAttribute(QStringLiteral("onclick"), QStringLiteral("A")); },
         {}},
        {"font size written another way",
         [](SvgDocument& d) { d.findText(QStringLiteral("t"))->setAttribute(QStringLiteral("font-size"), QStringLiteral("10.0")); },
         {}},
        {"hidden content changed",
         [](SvgDocument& d) { d.findById(QStringLiteral("hidden"))->firstChild()->setAttribute(QStringLiteral("r"), QStringLiteral("9")); },
         {}},
    };
    // Every case starts from a newly loaded document, so no edit carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SvgDocument document;
        loadText(document, kDrawing);
        const auto before = SvgScene::of(document);
        c.change(document);
        const auto after = SvgScene::of(document);
        // Compares the scene handles; damage is only meaningful between two distinct layouts.
        ASSERT_NE(before, after) << "the scene was not laid out again";
        const auto damage = sceneDamage(*before, *after);
        // None of these edits touch the viewBox, so a damage list is expected rather than no
        // value.
        ASSERT_TRUE(damage.has_value());
        if (c.changed.isEmpty()) {
            EXPECT_TRUE(damage->empty());
            continue;
        }
        ASSERT_FALSE(damage->empty());
        // The first check shrinks the expected rectangle by 1 and grows the damage by 1, absorbing
        // rounding at the edges. The second requires the damage to fit within the expected
        // rectangle grown by 2. For the re-targeted cell near x 150, damage reaching cell a at x
        // 10 fails that second check.
        const QRectF all = united(*damage);
        // The whole change is covered, and the damage stays near it (the other cell is untouched).
        EXPECT_TRUE(all.adjusted(-1, -1, 1, 1).contains(c.changed.adjusted(1, 1, -1, -1))) << all.x() << " " << all.width();
        EXPECT_TRUE(c.changed.adjusted(-2, -2, 2, 2).contains(all)) << all.x() << " " << all.y() << " " << all.width() << " " << all.height();
    }
}

TEST(SvgSceneDamageTest, AnotherViewBoxDamagesEverything) {
    ensureGuiApplication();
    SvgDocument document;
    loadText(document, kDrawing);
    const auto before = SvgScene::of(document);
    document.rootElement()->setAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 200 150"));
    // A new viewBox gives no value, which this test takes as damage over everything.
    EXPECT_FALSE(sceneDamage(*before, *SvgScene::of(document)).has_value());
    // A scene compared with itself gives an empty list, not a missing value.
    EXPECT_TRUE(sceneDamage(*before, *before).value().empty());
}
