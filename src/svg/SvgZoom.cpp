/*
 * Keeps a drawing's scale and scroll position against a view size, and works out the transforms
 * from document space into content pixels and view pixels. Every setter ends in clampScroll, so
 * the scroll stays a whole pixel between zero and maxScroll after any change of drawing, view or
 * real-size scale. While fit_ is set, scale() follows fitScale and the stored scale_ is not used;
 * zoomTo clears the flag. contentOffset centres an axis where the content is smaller and otherwise
 * shifts by the scroll, and documentToView applies it after documentToContent.
 */
#include "SvgZoom.h"

#include <algorithm>
#include <cmath>

namespace kvor::svg {

void SvgZoom::setDrawing(const QRectF& drawing) {
    drawing_ = drawing;
    clampScroll();
}

void SvgZoom::setViewSize(const QSizeF& size) {
    view_ = size;
    clampScroll();
}

// A non-positive value keeps the previous real-size scale, but the scroll is clamped either way.
void SvgZoom::setRealSizeScale(double pixelsPerUnit) {
    if (pixelsPerUnit > 0.0)
        realSize_ = pixelsPerUnit;
    clampScroll();
}

double SvgZoom::fitScale() const {
    if (drawing_.width() <= 0.0 || drawing_.height() <= 0.0 || view_.isEmpty())
        return 1.0;
    // The tighter axis decides. For example, a 200×100 drawing in a 400×400 view gives min(2, 4) =
    // 2.
    return std::min(view_.width() / drawing_.width(), view_.height() / drawing_.height());
}

double SvgZoom::minScale() const {
    // Taking the smaller of the two means zooming out can always reach both the fitted view and
    // the real size.
    return std::min(fitScale(), realSize_);
}

double SvgZoom::maxScale() const {
    return std::max(fitScale(), realSize_ * kMaxOfRealSize);
}

double SvgZoom::scale() const {
    return fit_ ? fitScale() : scale_;
}

void SvgZoom::fit() {
    fit_ = true;
    scroll_ = QPointF();
}

void SvgZoom::zoomTo(double scale, const QPointF& anchor) {
    // The anchor is mapped back with the old transform, before the scale changes, so point is the
    // drawing point under the anchor now.
    const QPointF point = documentToView().inverted().map(anchor);
    scale_ = std::clamp(scale, minScale(), maxScale());
    fit_ = false;
    // The point's place in the content at the new scale, brought under the anchor.
    const QPointF inContent = documentToContent().map(point);
    scroll_ = inContent - anchor;
    clampScroll();
}

void SvgZoom::zoomSteps(double steps, const QPointF& anchor) {
    zoomTo(scale() * std::pow(kStep, steps), anchor);
}

QSizeF SvgZoom::contentSize() const {
    return drawing_.size() * scale();
}

QPointF SvgZoom::maxScroll() const {
    // A fitted drawing may exceed the view by a rounding error, which is nothing to scroll.
    constexpr double tolerance = 1e-6;
    const QSizeF content = contentSize();
    // Rounding up keeps the range in whole pixels, so a content 300.4 wide in a 300 view can
    // scroll by 1.
    return QPointF(std::max(0.0, std::ceil(content.width() - view_.width() - tolerance)),
                   std::max(0.0, std::ceil(content.height() - view_.height() - tolerance)));
}

void SvgZoom::scrollTo(const QPointF& position) {
    scroll_ = position;
    clampScroll();
}

void SvgZoom::clampScroll() {
    const QPointF most = maxScroll();
    // Rounding before clamping keeps the scroll whole, which keeps contentOffset whole as well.
    scroll_ = QPointF(std::clamp(std::round(scroll_.x()), 0.0, most.x()), std::clamp(std::round(scroll_.y()), 0.0, most.y()));
}

QPointF SvgZoom::contentOffset() const {
    const QSizeF content = contentSize();
    const auto along = [](double view, double content, double scroll) {
        // Centring is rounded too: content 101 in a view of 200 gives an offset of 50.
        return content < view ? std::round((view - content) / 2.0) : -scroll;
    };
    return QPointF(along(view_.width(), content.width(), scroll_.x()), along(view_.height(), content.height(), scroll_.y()));
}

QTransform SvgZoom::documentToContent() const {
    const double s = scale();
    // This is x' = s·x − s·drawing.x, so the drawing's top-left corner lands on 0, 0.
    return QTransform(s, 0.0, 0.0, s, -drawing_.x() * s, -drawing_.y() * s);
}

QTransform SvgZoom::documentToView() const {
    const QPointF offset = contentOffset();
    return documentToContent() * QTransform::fromTranslate(offset.x(), offset.y());
}

} // namespace kvor::svg
