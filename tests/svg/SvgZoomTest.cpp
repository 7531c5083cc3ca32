/*
 * Tests SvgZoom, which maps drawing coordinates into a scrollable view. Each case builds a zoom
 * from a drawing rectangle and a view size, then checks the results of documentToView, the scale
 * limits, scroll clamping and centring. The fitted state is compared with viewBoxTransform under a
 * default SvgAspectRatio. Zoom steps must keep the anchored document point in place, and scrolling
 * must round to whole pixels and stay between zero and maxScroll.
 */
#include "SvgValues.h"
#include "SvgZoom.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvor::svg;

namespace {

// Every test starts from this helper. The real-size scale of 4 is what 100 percent and the upper
// scale limit are measured against.
SvgZoom zoomOf(const QRectF& drawing, const QSizeF& view) {
    SvgZoom zoom;
    zoom.setDrawing(drawing);
    zoom.setViewSize(view);
    zoom.setRealSizeScale(4.0);
    return zoom;
}

double distance(const QPointF& a, const QPointF& b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

TEST(SvgZoomTest, FitShowsTheWholeDrawingCentredLikeTheViewBoxRule) {
    struct Case {
        QRectF drawing;
        QSizeF view;
    };
    const Case cases[] = {
        {{0, 0, 220, 245}, {800, 600}},   // taller than wide
        {{0, 0, 431, 404}, {1920, 900}},  // wide view
        {{10, -5, 100, 50}, {200, 200}},  // view box not at the origin
        {{0, 0, 100, 100}, {300, 300}},   // same aspect
    };
    for (const Case& c : cases) {
        const SvgZoom zoom = zoomOf(c.drawing, c.view);
        EXPECT_TRUE(zoom.isFit());
        // The reference is the view box mapping of the drawing onto a view rectangle at the
        // origin. A fitted zoom must agree with it within half a pixel at two corners and at the
        // centre.
        const QTransform expected = viewBoxTransform(c.drawing, QRectF(QPointF(), c.view), SvgAspectRatio());
        for (const QPointF corner : {c.drawing.topLeft(), c.drawing.bottomRight(), c.drawing.center()})
            EXPECT_LE(distance(zoom.documentToView().map(corner), expected.map(corner)), 0.5) << c.drawing.width();
        EXPECT_EQ(zoom.maxScroll(), QPointF());
    }
}

TEST(SvgZoomTest, ZoomingKeepsThePointUnderTheAnchor) {
    struct Case {
        double steps;
        QPointF anchor;
    };
    const Case cases[] = {{1, {400, 300}}, {3, {10, 10}}, {6, {790, 590}}, {2.5, {200, 450}}};
    for (const Case& c : cases) {
        SvgZoom zoom = zoomOf({0, 0, 220, 245}, {800, 600});
        // Zooming in two steps first makes the content larger than the view on both axes. Without
        // that, centring or clamping could move the anchored point and fail the distance check for
        // an unrelated reason.
        zoom.zoomSteps(2, {400, 300});  // start zoomed in, so that both axes scroll
        // This is the document point currently under the anchor, found through the inverse
        // mapping. After the zoom it must map back to within one pixel of the anchor.
        const QPointF under = zoom.documentToView().inverted().map(c.anchor);
        const double before = zoom.scale();
        zoom.zoomSteps(c.steps, c.anchor);
        // Each step multiplies the scale by kStep, and fractional steps count too: 2.5 steps
        // multiply it by kStep to the power 2.5.
        EXPECT_DOUBLE_EQ(zoom.scale(), before * std::pow(SvgZoom::kStep, c.steps));
        EXPECT_LE(distance(zoom.documentToView().map(under), c.anchor), 1.0) << c.steps;
        EXPECT_FALSE(zoom.isFit());
    }
}

TEST(SvgZoomTest, ScaleStaysWithinItsLimits) {
    SvgZoom zoom = zoomOf({0, 0, 220, 245}, {800, 600});
    // A hundred steps overshoot, so the scale is clamped to kMaxOfRealSize times the real-size
    // scale of 4. The percent value is the scale relative to that real size.
    zoom.zoomSteps(100, {0, 0});
    EXPECT_DOUBLE_EQ(zoom.scale(), 4.0 * SvgZoom::kMaxOfRealSize);
    EXPECT_DOUBLE_EQ(zoom.percent(), SvgZoom::kMaxOfRealSize * 100.0);
    zoom.zoomSteps(-200, {0, 0});
    // The lower limit is the smaller of the fit scale and the real size. Here 600/245 ≈ 2.45 is
    // below 4, so zooming out stops at the fit scale.
    EXPECT_DOUBLE_EQ(zoom.scale(), std::min(zoom.fitScale(), 4.0));
    zoom.zoomTo(zoom.realSizeScale(), zoom.viewCentre());
    EXPECT_DOUBLE_EQ(zoom.percent(), 100.0);
    zoom.fit();
    EXPECT_TRUE(zoom.isFit());
    // Height limits the fit: 600/245 ≈ 2.45 is smaller than 800/220 ≈ 3.64.
    EXPECT_DOUBLE_EQ(zoom.scale(), 600.0 / 245.0);
}

TEST(SvgZoomTest, ScrollingStaysWithinTheContentInWholePixels) {
    SvgZoom zoom = zoomOf({0, 0, 200, 100}, {400, 300});
    // Content is the drawing times the scale: 1600 x 800. The maximum scroll is content minus
    // view, 1600−400 = 1200 and 800−300 = 500.
    zoom.zoomTo(8.0, {0, 0});  // content 1600 x 800
    EXPECT_EQ(zoom.contentSize(), QSizeF(1600, 800));
    EXPECT_EQ(zoom.maxScroll(), QPointF(1200, 500));
    struct Case {
        QPointF wanted;
        QPointF got;
    };
    // Negative values clamp to 0. The value 600.4 rounds to 600 and 250.6 rounds to 251. Values
    // past the end clamp to (1200, 500).
    const Case cases[] = {{{-50, -1}, {0, 0}}, {{600.4, 250.6}, {600, 251}}, {{5000, 5000}, {1200, 500}}};
    for (const Case& c : cases) {
        zoom.scrollTo(c.wanted);
        EXPECT_EQ(zoom.scroll(), c.got);
        EXPECT_EQ(zoom.contentOffset(), -c.got);
        // With content larger than the view, the document origin lands at minus the scroll.
        EXPECT_EQ(zoom.documentToView().map(QPointF(0, 0)), -c.got);
    }
    // The view grows past the content: the drawing is centred again and cannot scroll.
    zoom.setViewSize({2000, 1000});
    EXPECT_EQ(zoom.scroll(), QPointF());
    // The offset is (view − content) / 2: (2000−1600)/2 = 200 and (1000−800)/2 = 100.
    EXPECT_EQ(zoom.contentOffset(), QPointF(200, 100));
}

TEST(SvgZoomTest, NarrowContentIsCentredAlongOneAxisAndScrollsAlongTheOther) {
    SvgZoom zoom = zoomOf({0, 0, 100, 400}, {400, 400});
    // The content is 200 wide in a 400 view, so x is centred at (400−200)/2 = 100 and cannot
    // scroll. It is 800 tall, so y can scroll up to 800−400 = 400.
    zoom.zoomTo(2.0, {200, 200});  // content 200 x 800
    EXPECT_EQ(zoom.maxScroll(), QPointF(0, 400));
    EXPECT_EQ(zoom.contentOffset().x(), 100);
    // Each axis is clamped on its own: x stays at 0 and the 1000 in y stops at 400.
    zoom.scrollBy({30, 1000});
    EXPECT_EQ(zoom.scroll(), QPointF(0, 400));
}
