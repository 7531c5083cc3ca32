#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class TImageList;

enum class TBalloonHintStyle { bhsStandard, bhsBalloon };

// The hint window of the editor: a title and a description over a white-to-background
// gradient, optionally with an image, as a plain box or as a balloon with a stem that points
// at the hinted position. Shown after Delay milliseconds, hidden after HideAfter.
class TgxBalloonHint : public QWidget {
    Q_OBJECT

public:
    explicit TgxBalloonHint(QWidget* aOwner);

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& aValue) { FTitle = aValue; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& aValue) { FDescription = aValue; }
    TBalloonHintStyle Style() const { return FStyle; }
    void SetStyle(TBalloonHintStyle aValue) { FStyle = aValue; }
    int Delay() const { return FDelay; }
    void SetDelay(int aMilliseconds) { FDelay = aMilliseconds; }
    // Milliseconds the hint stays up; 0 or less keeps it until it is hidden.
    int HideAfter() const { return FHideAfter; }
    void SetHideAfter(int aMilliseconds) { FHideAfter = aMilliseconds; }
    const TImageList* Images() const { return FImages; }
    void SetImages(const TImageList* aImages) { FImages = aImages; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int aIndex) { FImageIndex = aIndex; }
    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& aPicture) { FPicture = aPicture; }
    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& aFont) { FFont = aFont; }
    QColor TextColor() const { return FTextColor; }
    void SetColor(const QColor& aColor) { FTextColor = aColor; }
    QColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackground(const QColor& aColor) { FBackgroundColor = aColor; }
    QColor FrameColor() const { return FFrameColor; }
    void SetFrame(const QColor& aColor) { FFrameColor = aColor; }
    bool CenteredInOwner() const { return FCenteredInOwner; }
    void SetCenteredInOwner(bool aValue) { FCenteredInOwner = aValue; }

    // Shows the hint pointing at aScreenPoint once the delay has passed; nothing happens when
    // both title and description are empty.
    void ShowHint(const QPoint& aScreenPoint);
    void HideHint();
    // True while the hint is waiting to appear or is on screen.
    bool ShowingHint() const;
    // Frame, background, centring and images back to their defaults; the style stays.
    void DefaultLayout();

    // The size the current texts and image need, stem included.
    QSize HintSize() const;
    // True when the balloon sits above the point it was shown at (the stem then points down).
    bool PopsAbove() const { return FPopsAbove; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    void Popup();
    void SetHintSize();
    void PlaceAt(const QPoint& aScreenPoint);
    QPixmap HintImage() const;
    QFont TitleFont() const;
    int StemHeight() const;
    QRect BodyRect() const;
    QPolygon Outline(bool aInclusive) const;

    QWidget* FOwner;
    QString FTitle;
    QString FDescription;
    TBalloonHintStyle FStyle = TBalloonHintStyle::bhsBalloon;
    int FDelay = 500;
    int FHideAfter = -1;
    const TImageList* FImages = nullptr;
    int FImageIndex = -1;
    QPixmap FPicture;
    QFont FFont;
    QColor FTextColor;
    QColor FBackgroundColor;
    QColor FFrameColor;
    bool FCenteredInOwner = false;
    bool FPopsAbove = false;
    QPoint FPoint;
    QTimer FDelayTimer;
    QTimer FHideTimer;
};
