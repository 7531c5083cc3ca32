#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace kvor::svg {

// Where a drawing lies in a view: its scale (view pixels per user unit), either fitted to the
// view or chosen by the user, and the scroll position while the drawing is larger than the
// view. A drawing smaller than the view along an axis is centred along it. Offsets are whole
// pixels, so that pixels painted once can be moved without being painted again.
class SvgZoom {
public:
    // Each zoom step multiplies or divides the scale by this.
    static constexpr double kStep = 1.25;
    // The largest scale, as a multiple of the real size.
    static constexpr double kMaxOfRealSize = 16.0;

    void setDrawing(const QRectF& drawing);
    void setViewSize(const QSizeF& size);
    // View pixels per user unit at the drawing's real size (one unit is one millimetre).
    void setRealSizeScale(double pixelsPerUnit);

    QRectF drawing() const { return drawing_; }
    QSizeF viewSize() const { return view_; }
    bool isFit() const { return fit_; }
    double scale() const;
    double fitScale() const;
    double realSizeScale() const { return realSize_; }
    // The scale as a percentage of the real size.
    double percent() const { return scale() / realSize_ * 100.0; }
    double minScale() const;
    double maxScale() const;

    // The scale follows the view from now on: the whole drawing, centred.
    void fit();
    // Sets the scale (within the limits), keeping the drawing point under anchor (view
    // coordinates) where it is, as far as the scroll range allows.
    void zoomTo(double scale, const QPointF& anchor);
    // zoomTo the scale one step up (steps > 0) or down, steps may be fractional.
    void zoomSteps(double steps, const QPointF& anchor);
    // The view's centre, the anchor of zooming from the keyboard.
    QPointF viewCentre() const { return QPointF(view_.width() / 2.0, view_.height() / 2.0); }

    // The drawing's size at the present scale, in view pixels.
    QSizeF contentSize() const;
    // The scroll position: the content pixel at the view's top-left corner.
    QPointF scroll() const { return scroll_; }
    QPointF maxScroll() const;
    void scrollTo(const QPointF& position);
    void scrollBy(const QPointF& delta) { scrollTo(scroll_ + delta); }

    // Document space into view pixels.
    QTransform documentToView() const;
    // Document space into content pixels (the drawing's top-left corner at 0, 0).
    QTransform documentToContent() const;
    // Content pixels into view pixels: a whole-pixel translation.
    QPointF contentOffset() const;

private:
    void clampScroll();

    QRectF drawing_;
    QSizeF view_;
    double realSize_ = 96.0 / 25.4;
    bool fit_ = true;
    double scale_ = 1.0;
    QPointF scroll_;
};

} // namespace kvor::svg
