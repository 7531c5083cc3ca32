/*
 * Checks how pictures are sized and placed in a box. The two printers hand a callback a surface
 * the size of the target box and let it shrink that surface. They then draw the result aligned in
 * the box and return the rectangle it covers. TBitmapPrinter offers a QImage that is drawn at its
 * own size, while TPicturePrinter offers a canvas whose painter works in picture coordinates and
 * is clipped to the picture.
 */
#include "output/PdfPicture.h"

#include "model/Errors.h"

#include "SvgDocument.h"
#include "SvgRenderer.h"

#include <gtest/gtest.h>

namespace {

struct AlignCase {
    Qt::Alignment align;
    QSize picture;
    QRect covered;
};

TEST(AlignPictureRect, PlacesThePictureInItsBox)
{
    const QRect box(100, 200, 300, 400);
    // Each side loses half the spare space, rounded down. A 199-wide picture in 300 leaves 101, so
    // 50 comes off each side and the covered width is 200. A 101-high picture in 400 leaves 299,
    // so 149 comes off each side, giving top 349 and height 102.
    const AlignCase cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, {200, 100}, {100, 200, 200, 100}},
        {Qt::AlignHCenter | Qt::AlignTop, {200, 400}, {150, 200, 200, 400}},
        // An odd difference leaves the covered rectangle one pixel wider than the picture.
        {Qt::AlignHCenter | Qt::AlignTop, {199, 400}, {150, 200, 200, 400}},
        {Qt::AlignRight | Qt::AlignTop, {199, 100}, {201, 200, 199, 100}},
        {Qt::AlignLeft | Qt::AlignVCenter, {300, 101}, {100, 349, 300, 102}},
        {Qt::AlignLeft | Qt::AlignBottom, {300, 100}, {100, 500, 300, 100}},
        // A picture larger than its box: left and top take its size, the others keep the box.
        {Qt::AlignLeft | Qt::AlignTop, {350, 450}, {100, 200, 350, 450}},
        {Qt::AlignHCenter | Qt::AlignBottom, {350, 450}, {100, 200, 300, 400}},
    };
    for (const AlignCase& c : cases)
        EXPECT_EQ(AlignPictureRect(box, c.picture, c.align), c.covered) << c.picture.width() << "x" << c.picture.height();
}

TEST(FitLogoSize, KeepsTheNarrowSideOfTheBound)
{
    // The kept side is turned into the other by the height-to-width ratio and rounded: 827 ×
    // 50/230 ≈ 179.8 gives 180, and 89 ÷ (50/230) ≈ 409.4 gives 409. The derived side may exceed
    // the bound.
    EXPECT_EQ(FitLogoSize(QSize(827, 3000), 50.0 / 230.0), QSize(827, 180));  // 70 mm wide header box
    EXPECT_EQ(FitLogoSize(QSize(2000, 89), 50.0 / 230.0), QSize(409, 89));    // 7.5 mm high band
    EXPECT_EQ(FitLogoSize(QSize(100, 100), 0.5), QSize(200, 100));            // square: height kept
}

// A white image with a painter, the page stand-in of these tests.
struct Page {
    QImage image{400, 300, QImage::Format_RGB32};
    Page() { image.fill(Qt::white); }
};

// The bounding rectangle of the pixels of aColor.
QRect Extent(const QImage& aImage, QColor aColor)
{
    // Gives an empty QRect when the colour is absent, and otherwise the union of single-pixel
    // rectangles.
    QRect extent;
    for (int y = 0; y < aImage.height(); ++y)
        for (int x = 0; x < aImage.width(); ++x)
            if (aImage.pixelColor(x, y) == aColor)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

TEST(TBitmapPrinter, RendersAtTheBoxSizeAndDrawsTheResizedBitmapAligned)
{
    Page page;
    TBitmapPrinter printer;
    QSize offered;
    // The callback first sees a white bitmap the size of the box, then swaps in a 101-pixel-wide
    // one, and the printer draws whatever bitmap it is left with.
    printer.SetOnRender([&](QImage& aBitmap) {
        offered = aBitmap.size();
        EXPECT_EQ(aBitmap.pixelColor(0, 0), QColor(Qt::white));
        aBitmap = aBitmap.copy(0, 0, 101, aBitmap.height());
        aBitmap.fill(Qt::blue);
    });
    QPainter painter(&page.image);
    const QRect covered = printer.PrintToRect(painter, QRect(50, 40, 300, 200), Qt::AlignHCenter | Qt::AlignTop);
    painter.end();
    EXPECT_EQ(offered, QSize(300, 200));
    EXPECT_EQ(covered, QRect(149, 40, 102, 200)) << "(300 - 101) div 2 off each side";
    // The bitmap is drawn at its own width from the covered rectangle's left edge, so the blue
    // area is one pixel narrower than the covered rectangle.
    EXPECT_EQ(Extent(page.image, Qt::blue), QRect(149, 40, 101, 200));
}

TEST(TBitmapPrinter, TransparentBitmapStartsClear)
{
    Page page;
    TBitmapPrinter printer;
    // Passing true makes the offered bitmap carry alpha and start fully transparent, so only what
    // the callback paints covers the page.
    printer.SetOnRender([](QImage& aBitmap) {
        EXPECT_TRUE(aBitmap.hasAlphaChannel());
        EXPECT_EQ(aBitmap.pixelColor(3, 3).alpha(), 0);
        QPainter(&aBitmap).fillRect(0, 0, 10, 10, Qt::red);
    });
    QPainter painter(&page.image);
    printer.PrintToRect(painter, QRect(20, 20, 100, 100), true);
    painter.end();
    EXPECT_EQ(Extent(page.image, Qt::red), QRect(20, 20, 10, 10));
    EXPECT_EQ(page.image.pixelColor(60, 60), QColor(Qt::white)) << "the clear part lets the page show";
}

TEST(TBitmapPrinter, WithoutCallbackDrawsNothing)
{
    Page page;
    TBitmapPrinter printer;
    QPainter painter(&page.image);
    EXPECT_EQ(printer.PrintToRect(painter, QRect(1, 2, 30, 40)), QRect(1, 2, 30, 40));
    painter.end();
    EXPECT_TRUE(Extent(page.image, Qt::white) == page.image.rect());
}

TEST(TPicturePrinter, PaintsInPictureCoordinatesClippedToTheCoveredRectangle)
{
    Page page;
    TPicturePrinter printer;
    // The canvas starts at the box size, and shrinking it to 120 wide centres it at 50 + (300 −
    // 120) / 2 = 140. Once the painter has been used, SetSize fails an assertion, so the size must
    // be settled before painting.
    printer.SetOnRender([](TPictureCanvas& aCanvas) {
        EXPECT_EQ(aCanvas.Size(), QSize(300, 200));
        aCanvas.SetSize(QSize(120, 200));
        QPainter& painter = aCanvas.Painter();
        painter.fillRect(QRect(-50, -50, 1000, 1000), Qt::green); // clipped to the picture
        painter.fillRect(QRect(0, 0, 10, 10), Qt::red);           // at the picture's origin
        EXPECT_THROW(aCanvas.SetSize(QSize(1, 1)), EAssertionFailed);
    });
    QPainter painter(&page.image);
    const QRect covered = printer.PrintToRect(painter, QRect(50, 40, 300, 200), Qt::AlignHCenter | Qt::AlignTop);
    // PrintToRect leaves the page painter's origin and clip as they were before, so this square
    // lands uncropped at the page corner.
    painter.fillRect(0, 0, 5, 5, Qt::blue); // the page painter is itself again afterwards
    painter.end();
    EXPECT_EQ(covered, QRect(140, 40, 120, 200));
    EXPECT_EQ(Extent(page.image, Qt::red), QRect(140, 40, 10, 10));
    EXPECT_EQ(Extent(page.image, Qt::green) | Extent(page.image, Qt::red), covered);
    EXPECT_EQ(Extent(page.image, Qt::blue), QRect(0, 0, 5, 5));
}

// A drawing reaching far beyond its view box, as a plate whose hidden parts keep their
// background does, stays inside its picture like a bitmap would: plain shapes, clipped shapes
// and group-opacity layers alike.
TEST(TPicturePrinter, SvgDrawingStaysInsideThePicture)
{
    kvor::svg::SvgDocument drawing;
    drawing.loadFromData(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
        <defs><clipPath id="top"><rect x="-100" y="-100" width="400" height="120"/></clipPath></defs>
        <rect x="-100" y="-100" width="400" height="400" fill="#00ff00"/>
        <rect x="-100" y="-100" width="400" height="400" fill="#ff0000" clip-path="url(#top)"/>
        <g opacity="0.5"><rect x="-100" y="40" width="400" height="400" fill="#0000ff"/></g>
    </svg>)svg");
    Page page;
    TPicturePrinter printer;
    printer.SetOnRender([&drawing](TPictureCanvas& aCanvas) {
        // The 100 by 50 view box fitted into 300 by 200 gives 300 by 150, which is the covered
        // rectangle asserted below.
        aCanvas.SetSize(kvor::svg::SvgRenderer::fittedImageSize(drawing, aCanvas.Size()));
        const QRectF viewport(QPointF(0, 0), QSizeF(aCanvas.Size()));
        kvor::svg::SvgRenderer::render(drawing, aCanvas.Painter(),
                                       kvor::svg::SvgRenderer::viewTransform(drawing, viewport));
    });
    QPainter painter(&page.image);
    const QRect covered = printer.PrintToRect(painter, QRect(50, 40, 300, 200), Qt::AlignHCenter | Qt::AlignTop);
    painter.end();
    ASSERT_EQ(covered, QRect(50, 40, 300, 150));
    QRect painted;
    for (int y = 0; y < page.image.height(); ++y)
        for (int x = 0; x < page.image.width(); ++x)
            if (page.image.pixelColor(x, y) != QColor(Qt::white))
                painted |= QRect(x, y, 1, 1);
    EXPECT_EQ(painted, covered);
    // The clip path ends at view-box y 20, and at three pixels per unit the red band is 60 pixels
    // high from the picture top.
    EXPECT_EQ(Extent(page.image, Qt::red), QRect(50, 40, 300, 60)) << "the clip path within the picture";
    // Point (200, 180) is 140 pixels into the picture, past the 120 pixels where the blue layer
    // begins, so half blue mixes with green there.
    const QColor blended = page.image.pixelColor(200, 180);
    EXPECT_EQ(blended.red(), 0) << "the half-transparent blue layer over the green";
    EXPECT_NEAR(blended.green(), 128, 1);
    EXPECT_NEAR(blended.blue(), 128, 1);
}

} // namespace
