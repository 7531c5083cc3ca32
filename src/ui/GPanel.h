#pragma once

#include <QColor>
#include <QFrame>
#include <QList>

// One stripe of a stepped gradient: Size pixels of Color, starting Offset pixels into the extent.
struct TGradientBand {
    int Offset = 0;
    int Size = 0;
    QColor Color;
    bool operator==(const TGradientBand&) const = default;
};

// The stripes of a gradient from aFrom to aTo over aLength pixels; none when the colours are
// equal or the length is 0. Stripes are as wide as the largest channel step needs.
QList<TGradientBand> GradientBands(const QColor& aFrom, const QColor& aTo, int aLength);

// A colour given with red in the low byte, blue in the third.
QColor ColorFromBGR(int aValue);

// A panel painted with a two- or three-colour stepped gradient: Color_1 to Color_2 over the
// first Percent percent of its extent, then Color_2 to Color_3 (one gradient at 100 %).
class TGPanel : public QFrame {
    Q_OBJECT

public:
    explicit TGPanel(QWidget* aParent = nullptr);

    bool Active() const { return FActive; }
    void SetActive(bool aValue);
    QColor Color_1() const { return FColor1; }
    void SetColor_1(const QColor& aValue);
    QColor Color_2() const { return FColor2; }
    void SetColor_2(const QColor& aValue);
    QColor Color_3() const { return FColor3; }
    void SetColor_3(const QColor& aValue);
    // True: the gradient runs along the width; false: along the height.
    bool Horizontal() const { return FHorizontal; }
    void SetHorizontal(bool aValue);
    int Percent() const { return FPercent; }
    void SetPercent(int aValue);

    // The stripes painted over aArea, in widget coordinates along the gradient's direction.
    QList<TGradientBand> Bands(const QRect& aArea) const;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void DO_Gradient(const QRect& aArea);

    bool FActive = true;
    QColor FColor1;
    QColor FColor2 = Qt::white;
    QColor FColor3 = Qt::cyan;
    bool FHorizontal = true;
    int FPercent = 100;
};
