/*
 * Shows an SvgDocument through a tile cache and an SvgZoom, and turns mouse, wheel and key input
 * into zoom changes, scrolling and document events. The document's change listener and each paint
 * call takeDocumentChanges. That function compares the document's revision, root and scene with
 * what was last painted and invalidates only the damaged tiles. syncZoom brings zoom_ up to the
 * widget's size, its screen and the document's rectangle, and nearly every entry point calls it
 * first. After a zoom the cache shows old tiles scaled; sharpen repaints them in timed slices from
 * a zero-interval timer until isSharp holds.
 */
#include "SvgView.h"

#include "SvgRenderer.h"
#include "SvgScene.h"
#include "SvgSceneDamage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace kvor::svg {

namespace {

// Divides the screen's dots per inch into pixels per millimetre, which is the real-size scale.
constexpr double kMillimetresPerInch = 25.4;
// One arrow key press scrolls this many pixels; one wheel notch three times as many.
constexpr double kArrowStep = 40.0;
// Qt's angleDelta counts 120 for one notch of a standard wheel.
constexpr double kWheelNotch = 120.0;
// Anti-aliasing reaches a little beyond an item's bounds.
constexpr int kDamageMargin = 2;
// Tiles shown scaled after a zoom are painted in slices of about this many milliseconds, so
// that the wheel and the keys are answered in between.
constexpr int kSharpenSliceMs = 12;

} // namespace

SvgView::SvgView(QWidget* parent) : QWidget(parent), document_(std::make_unique<SvgDocument>()) {
    // Tracking delivers moves with no button pressed, so the dispatcher sees hovering.
    setMouseTracking(true);
    // paintEvent fills its whole region itself, margins included, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    sharpenTimer_.setSingleShot(true);
    // Zero interval: the next slice runs once the pending events have been handled.
    sharpenTimer_.setInterval(0);
    connect(&sharpenTimer_, &QTimer::timeout, this, &SvgView::sharpen);
    dispatcher_.setDocument(document_.get());
    // The listener captures this view, which is why the destructor removes it.
    changeListener_ = document_->addChangeListener([this] { update(takeDocumentChanges()); });
}

SvgView::~SvgView() {
    document_->removeChangeListener(changeListener_);
}

void SvgView::setZoomable(bool zoomable) {
    zoomable_ = zoomable;
    // WheelFocus lets a click or the wheel give focus, so the arrow keys and the Ctrl shortcuts
    // arrive here.
    setFocusPolicy(zoomable ? Qt::WheelFocus : Qt::NoFocus);
    if (!zoomable)
        fitToView();
}

// This is const so that the const getters can use it; zoom_ is mutable for that. Each setter
// clamps the scroll again, so a smaller drawing or a larger view pulls the scroll back into range.
void SvgView::syncZoom() const {
    zoom_.setViewSize(QSizeF(size()));
    zoom_.setDrawing(SvgRenderer::documentRect(*document_));
    if (const QScreen* shown = screen())
        // The screen's dots per inch count view (device-independent) pixels already: the device
        // pixel ratio must not divide them again.
        zoom_.setRealSizeScale(shown->physicalDotsPerInch() / kMillimetresPerInch);
}

const SvgZoom& SvgView::zoom() const {
    syncZoom();
    return zoom_;
}

QTransform SvgView::documentToView() const {
    syncZoom();
    return zoom_.documentToView();
}

QRegion SvgView::takeDocumentChanges() {
    const SvgSvgPtr root = document_->rootElement();
    // Nothing to do when the revision, the root and an existing painted scene all match.
    if (document_->revision() == paintedRevision_ && root == paintedRoot_ && paintedScene_)
        return {};
    const std::shared_ptr<const SvgScene> scene = SvgScene::of(*document_);
    paintedRevision_ = document_->revision();
    // The old scene is kept for the comparison while the new one becomes the painted one.
    const std::shared_ptr<const SvgScene> before = std::exchange(paintedScene_, scene);
    if (root != paintedRoot_) {
        // Another drawing: it starts fitted.
        paintedRoot_ = root;
        zoom_.fit();
        cache_.clear();
        // The fit scale and scroll range may differ for the new drawing, so listeners re-read the
        // zoom.
        emit zoomChanged();
        return rect();
    }
    // The same scene object for a new revision means nothing visible changed.
    if (before == scene)
        return {};
    // With no earlier scene, or no damage list from sceneDamage, the difference has no bounds, so
    // everything is painted again.
    const auto damage = before ? sceneDamage(*before, *scene) : std::nullopt;
    syncZoom();
    if (!damage) {
        cache_.clear();
        emit zoomChanged();
        return rect();
    }
    // The zoom was synced just above, so the damage maps at the present scale.
    const QTransform toContent = zoom_.documentToContent();
    QRegion area;
    for (const QRectF& changed : *damage)
        area += toContent.mapRect(changed).toAlignedRect().adjusted(-kDamageMargin, -kDamageMargin, kDamageMargin, kDamageMargin);
    cache_.invalidate(area);
    // Tiles live in content pixels, but the returned region is in view pixels: it is shifted by
    // the centring or scroll offset and cut to the widget.
    return area.translated(zoom_.contentOffset().toPoint()).intersected(rect());
}

void SvgView::paintEvent(QPaintEvent* event) {
    // Changes made without telling the document's listeners show here; what lies beyond this
    // paint is painted next.
    const QRegion beyond = takeDocumentChanges().subtracted(event->region());
    if (!beyond.isEmpty())
        update(beyond);
    const QRect content = syncCache();
    const QPoint offset = content.topLeft();

    QPainter painter(this);
    // Where a centred drawing leaves margins inside the exposed rectangle, they get the base
    // colour, because WA_OpaquePaintEvent leaves them unpainted.
    for (const QRect& margin : QRegion(event->rect()).subtracted(content))
        painter.fillRect(margin, palette().color(QPalette::Base));
    painter.translate(offset);
    // Each exposed rectangle goes to the cache in content coordinates.
    for (const QRect& exposed : event->region())
        cache_.paint(*document_, painter, exposed.translated(-offset));
    if (!isSharp())
        sharpenTimer_.start();
}

QRect SvgView::syncCache() {
    syncZoom();
    const QPoint offset = zoom_.contentOffset().toPoint();
    const QSizeF size = zoom_.contentSize();
    // Rounding up covers a partly filled last pixel column or row.
    const QRect content(offset, QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
    cache_.setGeometry(zoom_.documentToContent(), content.size(), devicePixelRatioF(), palette().color(QPalette::Base));
    return content;
}

bool SvgView::isSharp() const {
    // The view is sharp only when two things hold: the cache's transform equals the zoom's, and no
    // tile is pending in the visible part, taken in content coordinates.
    return cache_.documentToContent() == zoom().documentToContent()
        && !cache_.hasPending(rect().translated(-zoom_.contentOffset().toPoint()));
}

void SvgView::sharpen() {
    const QPoint offset = syncCache().topLeft();
    // paintPending works for about the slice time and returns the content region it painted. That
    // region is moved into view coordinates for update, and the resulting paint restarts the timer
    // if tiles remain.
    update(cache_.paintPending(*document_, rect().translated(-offset), kSharpenSliceMs).translated(offset));
}

void SvgView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new size changes the fit scale and the scroll range, so the bars and other listeners
    // re-read the zoom.
    emit zoomChanged();
}

void SvgView::afterViewMoved() {
    update();
    emit zoomChanged();
}

void SvgView::zoomAt(double steps, const QPointF& anchor) {
    if (!zoomable_)
        return;
    // A drawing loaded since the last paint starts fitted before it is zoomed.
    update(takeDocumentChanges());
    syncZoom();
    // zoomSteps starts from scale(), which is the fit scale while the view is fitted. For example,
    // a fit of 0.5 and one step give 0.625.
    zoom_.zoomSteps(steps, anchor);
    afterViewMoved();
}

void SvgView::zoomIn() {
    zoomAt(1.0, zoom().viewCentre());
}

void SvgView::zoomOut() {
    zoomAt(-1.0, zoom().viewCentre());
}

void SvgView::fitToView() {
    zoom_.fit();
    afterViewMoved();
}

void SvgView::realSize() {
    if (!zoomable_)
        return;
    update(takeDocumentChanges());
    syncZoom();
    zoom_.zoomTo(zoom_.realSizeScale(), zoom_.viewCentre());
    afterViewMoved();
}

void SvgView::scrollTo(const QPointF& position) {
    update(takeDocumentChanges());
    syncZoom();
    const QPointF before = zoom_.scroll();
    zoom_.scrollTo(position);
    // A scroll clamped back to where it was, as at an edge, causes no repaint and no signal.
    if (zoom_.scroll() == before)
        return;
    // Tiles stay valid: only the place where they are shown moves.
    afterViewMoved();
}

void SvgView::prepareDispatcher() {
    dispatcher_.setViewTransform(documentToView());
}

void SvgView::mouseMoveEvent(QMouseEvent* event) {
    if (panning_) {
        // The content follows the pointer: dragging 30 pixels right from a scroll of 100 gives 70.
        scrollTo(panScroll_ - (event->position() - panStart_));
        return;
    }
    // The dispatcher maps pointer positions with the transform of this moment, so it must be
    // refreshed before each event.
    prepareDispatcher();
    emitReports(dispatcher_.pointerMove(event->position()));
    QWidget::mouseMoveEvent(event);
}

void SvgView::mousePressEvent(QMouseEvent* event) {
    if (zoomable_ && event->button() == Qt::MiddleButton) {
        panning_ = true;
        panStart_ = event->position();
        panScroll_ = zoom().scroll();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    prepareDispatcher();
    if (event->button() == Qt::LeftButton)
        emitReports(dispatcher_.pointerPress(event->position()));
    QWidget::mousePressEvent(event);
}

void SvgView::mouseReleaseEvent(QMouseEvent* event) {
    // Other buttons released during a pan still go to the dispatcher.
    if (panning_ && event->button() == Qt::MiddleButton) {
        panning_ = false;
        unsetCursor();
        return;
    }
    prepareDispatcher();
    if (event->button() == Qt::LeftButton) {
        const std::vector<SvgEventReport> reports = dispatcher_.pointerRelease(event->position());
        emitReports(reports);
        if (reports.empty())
            emit releasedWithoutListener();
    }
    QWidget::mouseReleaseEvent(event);
}

void SvgView::wheelEvent(QWheelEvent* event) {
    if (!zoomable_) {
        QWidget::wheelEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch gives one step; finer wheels give fractional steps.
        const double steps = event->angleDelta().y() / kWheelNotch;
        if (steps != 0.0)
            zoomAt(steps, event->position());
        event->accept();
        return;
    }
    // Without a pixel delta, one notch scrolls 3 × 40 = 120 pixels, the same number as its angle
    // delta.
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / kWheelNotch * 3.0 * kArrowStep
                                                 : QPointF(event->pixelDelta());
    if (event->modifiers() & Qt::ShiftModifier)
        delta = QPointF(delta.y(), delta.x());
    const QPointF before = zoom().scroll();
    scrollTo(before - delta);
    // Left unaccepted when the scroll cannot move, so the parent can still use the wheel.
    event->setAccepted(zoom_.scroll() != before);
}

void SvgView::keyPressEvent(QKeyEvent* event) {
    if (!zoomable_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control) {
        switch (event->key()) {
        // Ctrl with the unshifted plus key also zooms in.
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            zoomIn();
            return;
        case Qt::Key_Minus:
            zoomOut();
            return;
        case Qt::Key_0:
            fitToView();
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
    }
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = QPointF(-kArrowStep, 0.0); break;
    case Qt::Key_Right: step = QPointF(kArrowStep, 0.0); break;
    case Qt::Key_Up: step = QPointF(0.0, -kArrowStep); break;
    case Qt::Key_Down: step = QPointF(0.0, kArrowStep); break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QPointF before = zoom().scroll();
    scrollTo(before + step);
    // At the edge the key passes to the base class, so parents can still act on it.
    if (zoom_.scroll() == before)
        QWidget::keyPressEvent(event);
}

void SvgView::leaveEvent(QEvent* event) {
    // Listeners hear the pointer leave before the pointerLeft signal goes out.
    emitReports(dispatcher_.pointerLeave());
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void SvgView::emitReports(const std::vector<SvgEventReport>& reports) {
    for (const SvgEventReport& report : reports)
        emit svgEvent(document_.get(), report.value, report.event);
}

} // namespace kvor::svg
