#include "ui/editor/ZoomStatus.h"

#include "widgets/SvgView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("TZoomStatus", aText);
}

} // namespace

TZoomStatus::TZoomStatus(kvor::svg::SvgView* aView, QWidget* aParent) : QWidget(aParent), FView(aView)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FZoom = new QLabel(this);
    FZoom->setObjectName(QStringLiteral("lblZoom"));
    layout->addWidget(FZoom);
    const auto addButton = [this, layout](const QString& aName, const QString& aCaption, const QString& aHint,
                                          void (kvor::svg::SvgView::*aSlot)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(aName);
        button->setText(aCaption);
        button->setToolTip(aHint);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, FView, aSlot);
        layout->addWidget(button);
    };
    addButton(QStringLiteral("btnZoomOut"), Tr("−"), Tr("Pomniejsz (Ctrl + -, Ctrl + kółko myszy)"),
              &kvor::svg::SvgView::zoomOut);
    addButton(QStringLiteral("btnZoomIn"), Tr("+"), Tr("Powiększ (Ctrl + =, Ctrl + kółko myszy)"),
              &kvor::svg::SvgView::zoomIn);
    addButton(QStringLiteral("btnZoomFit"), Tr("Dopasuj"), Tr("Cała płyta w oknie (Ctrl + 0)"),
              &kvor::svg::SvgView::fitToView);
    addButton(QStringLiteral("btnZoomReal"), Tr("1:1"), Tr("Płyta w rzeczywistym rozmiarze"), &kvor::svg::SvgView::realSize);
    connect(FView, &kvor::svg::SvgView::zoomChanged, this, &TZoomStatus::ShowZoom);
    ShowZoom();
}

void TZoomStatus::ShowZoom()
{
    const kvor::svg::SvgZoom& zoom = FView->zoom();
    const QString percent = QString::number(std::lround(zoom.percent()));
    FZoom->setText(zoom.isFit() ? Tr("Powiększenie: %1 % (dopasowane)").arg(percent)
                                : Tr("Powiększenie: %1 %").arg(percent));
}
