/*
 * Tests hit testing and pointer event dispatch on one drawing. It checks where a point lands and
 * which elements form its path, from the innermost element through a use to the root. It also
 * checks which listener attribute values the dispatcher reports for press, release, move and
 * leave, and in what order. The dispatcher reads the fixture's document, set in SetUp, and keeps
 * what was pressed and hovered between calls, so the order of calls within each test matters.
 */
#include "SvgEvents.h"
#include "SvgHitTester.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvor::svg;
using namespace kvor::svg::test;

namespace {

// mod.figure is drawn twice through uses, with its pin at (20,20) via X1 and at (50,20) via X2;
// the two mask uses cover x 10 to 20 and 30 to 40, across y 60 to 70.
const char* const kDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     id="root" viewBox="0 0 100 100" onclick="root">
  <defs>
    <g id="mod.figure" onclick="inDefs">
      <rect id="body" width="20" height="20" fill="white" onmousedown="body"/>
      <circle id="pin" cx="10" cy="10" r="3" fill="black"/>
    </g>
    <rect id="mask" width="10" height="10" fill="#fff" fill-opacity="0"/>
    <clipPath id="left"><rect x="60" y="0" width="10" height="40"/></clipPath>
  </defs>
  <g id="layer" onclick="layer" onmouseover="over" onmouseout="out">
    <use id="X1.figure" xlink:href="#mod.figure" x="10" y="10" onclick="X1" onmousedown="X1" onmouseup="X1"/>
    <use id="X2.figure" xlink:href="#mod.figure" x="40" y="10" onclick="" onmouseup="X2"/>
    <use id="m1" xlink:href="#mask" x="10" y="60" onclick="value.A.1"/>
    <use id="m2" xlink:href="#mask" x="30" y="60" onclick="value.B.2"/>
    <rect id="hidden" x="60" y="60" width="20" height="20" display="none" onclick="hidden"/>
    <rect id="invisible" x="60" y="60" width="20" height="20" visibility="hidden" onclick="invisible"/>
    <rect id="ring" x="80" y="10" width="15" height="15" fill="none" stroke="black" stroke-width="2"/>
    <rect id="clipped" x="60" y="10" width="20" height="20" fill="red" clip-path="url(#left)"/>
    <text id="label" x="10" y="95" font-family="Arial" font-size="8" onclick="label">A  B</text>
  </g>
</svg>)svg";

class SvgEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        loadText(document, kDrawing);
        dispatcher.setDocument(&document);
    }

    // Ids along the hit path for a point in document units, innermost first.
    std::vector<std::string> idsAt(double x, double y) const {
        std::vector<std::string> ids;
        for (const auto& element : SvgHitTester::hitAt(document, QPointF(x, y)).path)
            ids.push_back(element->id().toStdString());
        return ids;
    }

    // Each report as "type:value@currentTarget<target".
    static std::vector<std::string> describe(const std::vector<SvgEventReport>& reports) {
        // Indexed by the numeric event type, so this list follows that enum's order.
        static const char* const names[] = {"click", "down", "up", "over", "out"};
        std::vector<std::string> lines;
        for (const auto& report : reports)
            lines.push_back(std::string(names[static_cast<int>(report.event.type)]) + ":" + report.value.toStdString() +
                            "@" + report.event.currentTarget->id().toStdString() + "<" +
                            report.event.target->id().toStdString());
        return lines;
    }

    SvgDocument document;
    SvgEventDispatcher dispatcher;
};

using Ids = std::vector<std::string>;

TEST_F(SvgEventsTest, HitPathRunsFromTheInnermostElementThroughTheUseToTheRoot) {
    EXPECT_EQ(idsAt(20, 20), (Ids{"pin", "mod.figure", "X1.figure", "layer", "root"}));
    // (12,12) is on the body but about 11 units from the pin's centre, outside its radius of 3.
    EXPECT_EQ(idsAt(12, 12), (Ids{"body", "mod.figure", "X1.figure", "layer", "root"}));
    EXPECT_EQ(idsAt(50, 20), (Ids{"pin", "mod.figure", "X2.figure", "layer", "root"}));
}

TEST_F(SvgEventsTest, WhatIsHitAndWhatIsNot) {
    EXPECT_EQ(idsAt(15, 65).front(), "mask");  // a fill of zero opacity still counts
    EXPECT_TRUE(idsAt(70, 70).empty());         // display none and visibility hidden are never hit
    EXPECT_TRUE(idsAt(5, 5).empty());           // nothing painted there
    // The ring's left edge is at x = 80 with a stroke 2 wide, so the stroke spans x 79 to 81; x 87
    // is inside the unfilled area.
    EXPECT_EQ(idsAt(80.5, 17).front(), "ring"); // on the stroke
    EXPECT_TRUE(idsAt(87, 17).empty());         // inside an unfilled shape
    // The clip keeps x 60 to 70 of a rect spanning 60 to 80, so x 65 is hit and x 75 is not.
    EXPECT_EQ(idsAt(65, 20).front(), "clipped");
    EXPECT_TRUE(idsAt(75, 20).empty());         // clipped away
}

TEST_F(SvgEventsTest, TextIsHitByItsGlyphBox) {
    EXPECT_EQ(idsAt(16, 92).front(), "label");  // between the letters: no ink, but inside the cells
    EXPECT_EQ(idsAt(11, 89).front(), "label");
    EXPECT_TRUE(idsAt(16, 99.5).empty());       // below the descent
    EXPECT_TRUE(idsAt(40, 92).empty());         // past the end of the text
}

TEST_F(SvgEventsTest, ClickReportsEveryListenerFromTheTargetUpAfterTheRelease) {
    // The press is the first time the pointer is over the pin, so over comes before down; on this
    // path only X1 has onmousedown.
    const auto press = describe(dispatcher.pointerPress(QPointF(20, 20)));
    EXPECT_EQ(press, (Ids{"over:over@layer<pin", "down:X1@X1.figure<pin"}));
    // The release at (21,20) still hits the same pin through X1. So up is followed by a click for
    // every onclick from the target to the root, including the one in defs.
    const auto release = describe(dispatcher.pointerRelease(QPointF(21, 20)));
    EXPECT_EQ(release, (Ids{"up:X1@X1.figure<pin", "click:inDefs@mod.figure<pin", "click:X1@X1.figure<pin",
                            "click:layer@layer<pin", "click:root@root<pin"}));
}

TEST_F(SvgEventsTest, TheTargetsOwnListenerComesFirst) {
    const auto press = describe(dispatcher.pointerPress(QPointF(12, 12)));
    EXPECT_EQ(press, (Ids{"over:over@layer<body", "down:body@body<body", "down:X1@X1.figure<body"}));
}

TEST_F(SvgEventsTest, EmptyListenerValuesAreStillReported) {
    dispatcher.pointerPress(QPointF(50, 20));
    const auto release = describe(dispatcher.pointerRelease(QPointF(50, 20)));
    EXPECT_EQ(release[0], "up:X2@X2.figure<pin");
    // release[1] is the click on mod.figure; X2's empty onclick follows as report 2, with an empty
    // value.
    EXPECT_EQ(release[2], "click:@X2.figure<pin");
}

TEST_F(SvgEventsTest, NoClickWhenPressAndReleaseHitDifferentElements) {
    dispatcher.pointerPress(QPointF(20, 20));
    const auto release = describe(dispatcher.pointerRelease(QPointF(50, 20)));
    // The hit moved from X1's pin to X2's, so out and over come first and the release's up goes to
    // X2, with no click.
    EXPECT_EQ(release, (Ids{"out:out@layer<pin", "over:over@layer<pin", "up:X2@X2.figure<pin"}));
    // The same element through two use instances is two different places.
    dispatcher.pointerPress(QPointF(15, 65));
    const auto maskRelease = describe(dispatcher.pointerRelease(QPointF(35, 65)));
    // The mask has no up listeners, and the onclick values of m1 and m2 are not reported.
    EXPECT_EQ(maskRelease, (Ids{"out:out@layer<mask", "over:over@layer<mask"}));
    // A release without a press clicks nothing either.
    EXPECT_EQ(describe(dispatcher.pointerRelease(QPointF(35, 65))), Ids{});
}

TEST_F(SvgEventsTest, OverAndOutWhenTheHitElementChanges) {
    EXPECT_EQ(describe(dispatcher.pointerMove(QPointF(20, 20))), (Ids{"over:over@layer<pin"}));
    // Moving within the same element reports nothing.
    EXPECT_EQ(describe(dispatcher.pointerMove(QPointF(21, 21))), Ids{});
    EXPECT_EQ(describe(dispatcher.pointerMove(QPointF(12, 12))), (Ids{"out:out@layer<pin", "over:over@layer<body"}));
    EXPECT_EQ(describe(dispatcher.pointerMove(QPointF(5, 5))), (Ids{"out:out@layer<body"}));
    EXPECT_EQ(describe(dispatcher.pointerMove(QPointF(15, 65))), (Ids{"over:over@layer<mask"}));
    EXPECT_EQ(describe(dispatcher.pointerLeave()), (Ids{"out:out@layer<mask"}));
}

TEST_F(SvgEventsTest, ViewTransformMapsPointerPositions) {
    // QTransform applies the left factor first, so a point p maps to 3p + (7,0); the pointer at
    // (67,60) maps back to (20,20), which is X1's pin.
    dispatcher.setViewTransform(QTransform::fromScale(3, 3) * QTransform::fromTranslate(7, 0));
    dispatcher.pointerPress(QPointF(7 + 60, 60));
    const auto release = describe(dispatcher.pointerRelease(QPointF(7 + 60, 60)));
    ASSERT_FALSE(release.empty());
    EXPECT_EQ(release[0], "up:X1@X1.figure<pin");
}

TEST_F(SvgEventsTest, RetargetedUseIsHitWithItsNewContent) {
    EXPECT_EQ(idsAt(15, 65).front(), "mask");
    // Retargeting m1 makes it draw mod.figure at (10,60), which puts its pin at (20,70).
    document.findUse(QStringLiteral("m1"))->setReference(QStringLiteral("mod.figure"));
    EXPECT_EQ(idsAt(20, 70), (Ids{"pin", "mod.figure", "m1", "layer", "root"}));
}

} // namespace
