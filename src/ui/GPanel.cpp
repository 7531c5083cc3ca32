/*
 * Paints a frame with a stepped gradient. GradientBands splits a length into stripes of one colour
 * each. Bands lays one or two such runs along the chosen direction inside an area. paintEvent
 * fills those stripes over the contents rectangle after the frame itself is drawn. Every setter
 * stores its value and schedules a repaint.
 */
#include "ui/GPanel.h"

#include <QPainter>

#include <cstdlib>

QColor ColorFromBGR(int aValue)
{
    return QColor(aValue & 0xFF, (aValue >> 8) & 0xFF, (aValue >> 16) & 0xFF);
}

QList<TGradientBand> GradientBands(const QColor& aFrom, const QColor& aTo, int aLength)
{
    const int dR = aTo.red() - aFrom.red();
    const int dG = aTo.green() - aFrom.green();
    const int dB = aTo.blue() - aFrom.blue();
    // One stripe per unit of the largest channel difference, unless the length is shorter than
    // that.
    const int steps = qMax(std::abs(dR), qMax(std::abs(dG), std::abs(dB)));
    QList<TGradientBand> bands;
    if (steps == 0 || aLength <= 0)
        return bands;
    // Rounded up so the stripes cover the length: 10 steps over 105 pixels give a band size of 11
    // and n = 9. Stripes 0 to 8 are 11 pixels each, and a tenth, at offset 99, takes the remaining
    // 6.
    const int bandSize = steps >= aLength ? 1 : (aLength + steps - 1) / steps;
    const int n = aLength / bandSize;
    // Integer arithmetic throughout, truncating towards zero, so that every band is predictable.
    const auto channel = [n](int aStart, int aDelta, int aIndex) { return aStart + (100 * aDelta / n * aIndex) / 100; };
    for (int i = 0; i <= n; ++i) {
        const int offset = i * bandSize;
        const int size = qMin(bandSize, aLength - offset);
        if (size <= 0)
            break;
        bands.append({offset, size,
                      QColor(channel(aFrom.red(), dR, i), channel(aFrom.green(), dG, i), channel(aFrom.blue(), dB, i))});
    }
    return bands;
}

TGPanel::TGPanel(QWidget* aParent)
    : QFrame(aParent), FColor1(palette().color(QPalette::Button))
{
    setAutoFillBackground(true);
}

void TGPanel::SetActive(bool aValue)
{
    FActive = aValue;
    update();
}

void TGPanel::SetColor_1(const QColor& aValue)
{
    FColor1 = aValue;
    update();
}

void TGPanel::SetColor_2(const QColor& aValue)
{
    FColor2 = aValue;
    update();
}

void TGPanel::SetColor_3(const QColor& aValue)
{
    FColor3 = aValue;
    update();
}

void TGPanel::SetHorizontal(bool aValue)
{
    FHorizontal = aValue;
    update();
}

void TGPanel::SetPercent(int aValue)
{
    FPercent = qBound(1, aValue, 100);
    update();
}

QList<TGradientBand> TGPanel::Bands(const QRect& aArea) const
{
    const int length = FHorizontal ? aArea.width() : aArea.height();
    const int start = FHorizontal ? aArea.left() : aArea.top();
    if (FPercent >= 100) {
        QList<TGradientBand> bands = GradientBands(FColor1, FColor2, length);
        for (TGradientBand& band : bands)
            band.Offset += start;
        return bands;
    }
    // At least one pixel goes to the first run. For example, 200 pixels at 30 % give 60 pixels
    // from Color_1 to Color_2 and 140 from Color_2 to Color_3.
    const int first = qMax(1, length * FPercent / 100);
    QList<TGradientBand> bands = GradientBands(FColor1, FColor2, first);
    for (TGradientBand& band : bands)
        band.Offset += start;
    for (TGradientBand band : GradientBands(FColor2, FColor3, length - first)) {
        band.Offset += start + first;
        bands.append(band);
    }
    return bands;
}

void TGPanel::DO_Gradient(const QRect& aArea)
{
    QPainter painter(this);
    for (const TGradientBand& band : Bands(aArea)) {
        const QRect stripe = FHorizontal ? QRect(band.Offset, aArea.top(), band.Size, aArea.height())
                                         : QRect(aArea.left(), band.Offset, aArea.width(), band.Size);
        painter.fillRect(stripe, band.Color);
    }
}

void TGPanel::paintEvent(QPaintEvent* aEvent)
{
    QFrame::paintEvent(aEvent);
    if (FActive)
        DO_Gradient(contentsRect());
}
