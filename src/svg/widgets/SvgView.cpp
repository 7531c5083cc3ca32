#include "SvgView.h"

#include "SvgRenderer.h"

#include <QMouseEvent>
#include <QPainter>

namespace kvor::svg {

SvgView::SvgView(QWidget* parent) : QWidget(parent), document_(std::make_unique<SvgDocument>()) {
    setMouseTracking(true);
    dispatcher_.setDocument(document_.get());
    changeListener_ = document_->addChangeListener([this] { update(); });
}

SvgView::~SvgView() {
    document_->removeChangeListener(changeListener_);
}

QTransform SvgView::documentToView() const {
    return SvgRenderer::viewTransform(*document_, QRectF(rect()), SvgAspectRatio());
}

void SvgView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    SvgRenderer::render(*document_, painter, documentToView(), QRectF(event->rect()));
}

void SvgView::prepareDispatcher() {
    dispatcher_.setViewTransform(documentToView());
}

void SvgView::mouseMoveEvent(QMouseEvent* event) {
    prepareDispatcher();
    emitReports(dispatcher_.pointerMove(event->position()));
    QWidget::mouseMoveEvent(event);
}

void SvgView::mousePressEvent(QMouseEvent* event) {
    prepareDispatcher();
    if (event->button() == Qt::LeftButton)
        emitReports(dispatcher_.pointerPress(event->position()));
    QWidget::mousePressEvent(event);
}

void SvgView::mouseReleaseEvent(QMouseEvent* event) {
    prepareDispatcher();
    if (event->button() == Qt::LeftButton) {
        const std::vector<SvgEventReport> reports = dispatcher_.pointerRelease(event->position());
        emitReports(reports);
        if (reports.empty())
            emit releasedWithoutListener();
    }
    QWidget::mouseReleaseEvent(event);
}

void SvgView::leaveEvent(QEvent* event) {
    emitReports(dispatcher_.pointerLeave());
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void SvgView::emitReports(const std::vector<SvgEventReport>& reports) {
    for (const SvgEventReport& report : reports)
        emit svgEvent(document_.get(), report.value, report.event);
}

} // namespace kvor::svg
