/*
 * Lays a zoomable SvgView beside two scroll bars in a grid and keeps them in step in both
 * directions. Each zoomChanged from the view refreshes the bars' range, page and value from the
 * view's zoom. Each bar move sends both bar values to the view as its scroll position. The signal
 * blocker in updateBars stops these refreshes from coming back as scrolls.
 */
#include "SvgScrollView.h"

#include "SvgView.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace kvor::svg {

SvgScrollView::SvgScrollView(QWidget* parent) : QWidget(parent) {
    view_ = new SvgView(this);
    view_->setZoomable(true);
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 0, 0);
    layout->addWidget(vertical_, 0, 1);
    layout->addWidget(horizontal_, 1, 0);
    // Both bars start hidden; updateBars shows a bar only when its axis has something to scroll.
    horizontal_->hide();
    vertical_->hide();
    connect(view_, &SvgView::zoomChanged, this, &SvgScrollView::updateBars);
    // Both values are read, so moving one bar never resets the other axis.
    const auto scrollFromBars = [this] { view_->scrollTo(QPointF(horizontal_->value(), vertical_->value())); };
    connect(horizontal_, &QScrollBar::valueChanged, this, scrollFromBars);
    connect(vertical_, &QScrollBar::valueChanged, this, scrollFromBars);
}

void SvgScrollView::updateBars() {
    const SvgZoom& zoom = view_->zoom();
    const QPointF most = zoom.maxScroll();
    const QSizeF page = zoom.viewSize();
    const auto set = [](QScrollBar* bar, double maximum, double page, double value) {
        const QSignalBlocker quiet(bar);
        // maxScroll is already whole and at least zero, so the cast drops nothing.
        bar->setRange(0, static_cast<int>(maximum));
        bar->setPageStep(std::max(1, static_cast<int>(page)));
        bar->setSingleStep(20);
        bar->setValue(static_cast<int>(std::lround(value)));
        bar->setVisible(maximum > 0.0);
    };
    set(horizontal_, most.x(), page.width(), zoom.scroll().x());
    set(vertical_, most.y(), page.height(), zoom.scroll().y());
}

} // namespace kvor::svg
