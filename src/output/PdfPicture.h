#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

// Pictures placed on a page: a callback draws the picture at the size of its box (and may
// make it smaller), and the picture is then aligned in the box and placed unscaled. Two
// kinds share that arithmetic: a bitmap, and a vector picture painted straight through the
// page's painter.

// The rectangle that a picture of aSize covers when placed in aBox. Left (top) alignment
// takes the picture's width (height); right (bottom) alignment puts it flush with the box's
// far edge; centring shrinks the box by half the difference on both sides (integer
// division, so an odd difference leaves one pixel more). A picture larger than the box keeps
// the box's edges except with left (top) alignment.
QRect AlignPictureRect(const QRect& aBox, const QSize& aSize, Qt::Alignment aAlign);

// The size of a picture of height-to-width ratio aRatio fitted into aBound: a bound narrower
// than high keeps its width, any other its height.
QSize FitLogoSize(const QSize& aBound, double aRatio);

// A bitmap with a render callback.
class TBitmapPrinter {
public:
    using TRender = std::function<void(QImage& aBitmap)>;

    void SetOnRender(TRender aRender) { FOnRender = std::move(aRender); }

    // Renders the bitmap at aRect's size (cleared to transparent when aTransparent, else
    // white), aligns it in aRect and draws it unscaled; returns the rectangle covered.
    // Without a callback nothing is drawn and aRect comes back unchanged.
    QRect PrintToRect(QPainter& aCanvas, const QRect& aRect, bool aTransparent = false,
                      Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignTop);
    QRect PrintToRect(QPainter& aCanvas, const QRect& aRect, Qt::Alignment aAlign);

private:
    QImage FBitmap;
    TRender FOnRender;
};

// The target of a vector picture's callback: it may set the picture's size first, like a
// bitmap callback resizes its bitmap, then paints through Painter() in picture coordinates
// (origin at the picture's top-left, one unit a page pixel, clipped to the picture).
class TPictureCanvas {
public:
    TPictureCanvas(QPainter& aPage, const QRect& aBox, Qt::Alignment aAlign);
    ~TPictureCanvas();
    TPictureCanvas(const TPictureCanvas&) = delete;
    TPictureCanvas& operator=(const TPictureCanvas&) = delete;

    QSize Size() const { return FSize; }
    // Only before painting: the picture's place follows from its size.
    void SetSize(const QSize& aSize);
    QPainter& Painter();
    // The rectangle of the page that the picture covers.
    QRect Covered() const { return AlignPictureRect(FBox, FSize, FAlign); }

private:
    QPainter& FPage;
    QRect FBox;
    Qt::Alignment FAlign;
    QSize FSize;
    bool FPainting = false;
};

// A vector picture with a render callback: the counterpart of TBitmapPrinter whose content
// stays paths and text in the PDF.
class TPicturePrinter {
public:
    using TRender = std::function<void(TPictureCanvas& aCanvas)>;

    void SetOnRender(TRender aRender) { FOnRender = std::move(aRender); }

    // Lets the callback paint into aRect's size, aligned in aRect; returns the rectangle
    // covered. Without a callback nothing is drawn and aRect comes back unchanged.
    QRect PrintToRect(QPainter& aCanvas, const QRect& aRect, Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignTop);

private:
    TRender FOnRender;
};
