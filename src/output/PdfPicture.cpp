/*
 * Places pictures in a box. A render callback draws and may resize the picture, and
 * AlignPictureRect decides where it lands. TBitmapPrinter renders into a fresh image of the box's
 * size and draws it unscaled at the aligned corner. TPicturePrinter gives its callback a
 * TPictureCanvas; the first Painter() call saves, translates and clips the page painter, and the
 * canvas's destructor restores it. The size must be final before painting, because the translation
 * is computed from it.
 */
#include "output/PdfPicture.h"

#include "model/Errors.h"

#include <cmath>

namespace {

// One axis of AlignPictureRect: the start and extent covered on a box axis.
std::pair<int, int> AlignAxis(int aStart, int aExtent, int aPicture, bool aNear, bool aFar)
{
    // Near alignment keeps the picture's own extent even when it is larger than the box.
    if (aNear)
        return {aStart, aPicture};
    const int difference = aExtent - aPicture;
    if (difference <= 0)
        return {aStart, aExtent};
    if (aFar)
        return {aStart + difference, aPicture};
    // For example, with start 10, extent 100 and picture 40, the difference is 60 and half is 30,
    // giving {40, 40}. With picture 39 the result is {40, 41}.
    const int half = difference / 2;
    return {aStart + half, aExtent - 2 * half};
}

} // namespace

QRect AlignPictureRect(const QRect& aBox, const QSize& aSize, Qt::Alignment aAlign)
{
    // With both AlignRight and AlignHCenter set, the far edge wins, because the far flag is
    // checked before centring.
    const bool left = !(aAlign & (Qt::AlignRight | Qt::AlignHCenter));
    const bool top = !(aAlign & (Qt::AlignBottom | Qt::AlignVCenter));
    const auto [x, width] = AlignAxis(aBox.x(), aBox.width(), aSize.width(), left, (aAlign & Qt::AlignRight) != 0);
    const auto [y, height] = AlignAxis(aBox.y(), aBox.height(), aSize.height(), top, (aAlign & Qt::AlignBottom) != 0);
    return QRect(x, y, width, height);
}

QSize FitLogoSize(const QSize& aBound, double aRatio)
{
    // aRatio must be nonzero for the division; PrintLogo returns before calling this when the SVG
    // has no area.
    if (aBound.width() < aBound.height())
        return QSize(aBound.width(), int(std::nearbyint(aBound.width() * aRatio)));
    return QSize(int(std::nearbyint(aBound.height() / aRatio)), aBound.height());
}

QRect TBitmapPrinter::PrintToRect(QPainter& aCanvas, const QRect& aRect, bool aTransparent, Qt::Alignment aAlign)
{
    if (!FOnRender)
        return aRect;
    if (aTransparent) {
        // A new image is made on each call. The callback may replace it with one of another size,
        // and that size then drives the alignment.
        FBitmap = QImage(aRect.size(), QImage::Format_ARGB32_Premultiplied);
        FBitmap.fill(Qt::transparent);
    } else {
        FBitmap = QImage(aRect.size(), QImage::Format_RGB32);
        FBitmap.fill(Qt::white);
    }
    FOnRender(FBitmap);
    const QRect covered = AlignPictureRect(aRect, FBitmap.size(), aAlign);
    aCanvas.drawImage(covered.topLeft(), FBitmap);
    return covered;
}

QRect TBitmapPrinter::PrintToRect(QPainter& aCanvas, const QRect& aRect, Qt::Alignment aAlign)
{
    return PrintToRect(aCanvas, aRect, false, aAlign);
}

TPictureCanvas::TPictureCanvas(QPainter& aPage, const QRect& aBox, Qt::Alignment aAlign)
    : FPage(aPage), FBox(aBox), FAlign(aAlign), FSize(aBox.size())
{
}

TPictureCanvas::~TPictureCanvas()
{
    if (FPainting)
        FPage.restore();
}

void TPictureCanvas::SetSize(const QSize& aSize)
{
    KvAssert(!FPainting, "TPictureCanvas.SetSize: painting has begun");
    FSize = aSize;
}

QPainter& TPictureCanvas::Painter()
{
    if (!FPainting) {
        FPainting = true;
        // The painter is saved once, whatever the number of calls. The clip intersects any clip
        // the page painter already has.
        FPage.save();
        const QRect covered = Covered();
        FPage.translate(covered.topLeft());
        FPage.setClipRect(QRect(QPoint(0, 0), FSize), Qt::IntersectClip);
    }
    return FPage;
}

QRect TPicturePrinter::PrintToRect(QPainter& aCanvas, const QRect& aRect, Qt::Alignment aAlign)
{
    if (!FOnRender)
        return aRect;
    // The canvas lives until the return, so its destructor restores the page painter after
    // Covered() has been read.
    TPictureCanvas canvas(aCanvas, aRect, aAlign);
    FOnRender(canvas);
    return canvas.Covered();
}
