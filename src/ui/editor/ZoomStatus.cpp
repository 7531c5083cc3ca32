/*
 * Builds the status-bar zoom widget: a label with the view's zoom in percent, followed by four
 * tool buttons wired straight to the view's zoom slots. A button press lets the view change its
 * zoom, and the view's zoomChanged signal calls ShowZoom to refresh the label. ShowZoom is also
 * called once at construction, so the label has a value before any zoom change.
 */
#include "ui/editor/ZoomStatus.h"

#include "widgets/SvgView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TZoomStatus)
};

} // namespace

TZoomStatus::TZoomStatus(kvor::svg::SvgView* aView, QWidget* aParent) : QWidget(aParent), FView(aView)
{
    auto* layout = new QHBoxLayout(this);
    // Zero margins keep the widget no taller in the status bar than its buttons.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FZoom = new QLabel(this);
    FZoom->setObjectName(QStringLiteral("lblZoom"));
    layout->addWidget(FZoom);
    // Each button's clicked signal goes directly to a view slot that takes no arguments, so the
    // clicked flag is dropped. The view then does the zoom itself.
    const auto addButton = [this, layout](const QString& aName, const QString& aCaption, const QString& aHint,
                                          void (kvor::svg::SvgView::*aSlot)(), const QString& aSpoken) {
        auto* button = new QToolButton(this);
        button->setObjectName(aName);
        button->setText(aCaption);
        button->setToolTip(aHint);
        // The accessible name gives screen readers a word where the caption is only a symbol, such
        // as the minus sign.
        button->setAccessibleName(aSpoken);
        // Auto-raise draws the button flat until the pointer is over it.
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, FView, aSlot);
        layout->addWidget(button);
    };
    addButton(QStringLiteral("btnZoomOut"), Texts::tr("−"), Texts::tr("Pomniejsz (Ctrl + -, Ctrl + kółko myszy)"),
              &kvor::svg::SvgView::zoomOut, Texts::tr("Pomniejsz"));
    addButton(QStringLiteral("btnZoomIn"), Texts::tr("+"), Texts::tr("Powiększ (Ctrl + =, Ctrl + kółko myszy)"),
              &kvor::svg::SvgView::zoomIn, Texts::tr("Powiększ"));
    addButton(QStringLiteral("btnZoomFit"), Texts::tr("Dopasuj"), Texts::tr("Cała płyta w oknie (Ctrl + 0)"),
              &kvor::svg::SvgView::fitToView, Texts::tr("Dopasuj"));
    addButton(QStringLiteral("btnZoomReal"), Texts::tr("1:1"), Texts::tr("Płyta w rzeczywistym rozmiarze"), &kvor::svg::SvgView::realSize,
              Texts::tr("Rzeczywisty rozmiar"));
    connect(FView, &kvor::svg::SvgView::zoomChanged, this, &TZoomStatus::ShowZoom);
    // Fills the label at once, since zoomChanged only fires on later changes.
    ShowZoom();
}

void TZoomStatus::ShowZoom()
{
    const kvor::svg::SvgZoom& zoom = FView->zoom();
    // The zoom is rounded to a whole percent, so 66.6 shows as 67.
    const QString percent = QString::number(std::lround(zoom.percent()));
    // The fitted wording is used whenever the view reports a fit, so a fitted zoom reads
    // differently from the same percentage set by hand.
    FZoom->setText(zoom.isFit() ? Texts::tr("Powiększenie: %1 % (dopasowane)").arg(percent)
                                : Texts::tr("Powiększenie: %1 %").arg(percent));
}
