/*
 * Draws and times a tooltip-style hint window. ShowHint records the target point and starts the
 * delay timer. Its timeout calls Popup, which sizes the window from the texts and image, places it
 * on the point's screen, masks it to its outline and shows it, optionally starting the hide timer.
 * FPopsAbove is set in PlaceAt and read by BodyRect, Outline and paintEvent, so placement must
 * come before masking and painting.
 */
#include "ui/gxBalloonHint.h"

#include "ui/ImageList.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// Texts are kept with CR LF line breaks; the trailing break of the last line draws nothing.
QString DisplayText(const QString& aText)
{
    QString text = aText;
    // Only CR LF pairs become LF; a lone CR stays in the text.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Every trailing break is removed, so "a\r\n\r\n" becomes "a".
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

int LineCount(const QString& aText)
{
    // Empty text has no lines. Otherwise the count is the number of breaks plus one, so "a\nb"
    // counts 2.
    return aText.isEmpty() ? 0 : int(aText.count(QLatin1Char('\n'))) + 1;
}

QSize TextSize(const QFont& aFont, const QString& aText)
{
    if (aText.isEmpty())
        return {};
    // The 10000-pixel box only bounds the measurement. No wrap flag is passed, so the width is
    // that of the longest line.
    return QFontMetrics(aFont).boundingRect(QRect(0, 0, 10000, 10000), Qt::TextExpandTabs, aText).size();
}

} // namespace

TgxBalloonHint::TgxBalloonHint(QWidget* aOwner)
    : QWidget(aOwner, Qt::ToolTip | Qt::FramelessWindowHint),
      FOwner(aOwner),
      FFont(aOwner ? aOwner->font() : QGuiApplication::font()),
      FTextColor(QToolTip::palette().color(QPalette::ToolTipText)),
      FBackgroundColor(QToolTip::palette().color(QPalette::ToolTipBase)),
      FFrameColor(kSilver)
{
    // Showing the hint does not take activation away from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    FDelayTimer.setSingleShot(true);
    FHideTimer.setSingleShot(true);
    connect(&FDelayTimer, &QTimer::timeout, this, &TgxBalloonHint::Popup);
    connect(&FHideTimer, &QTimer::timeout, this, &TgxBalloonHint::HideHint);
}

void TgxBalloonHint::ShowHint(const QPoint& aScreenPoint)
{
    // Any pending or visible hint is cancelled first, so repeated calls restart the delay from the
    // latest point.
    HideHint();
    if (FTitle.isEmpty() && FDescription.isEmpty())
        return;
    FPoint = aScreenPoint;
    // A negative delay counts as 0. That still goes through the timer, so the hint appears on a
    // later pass of the event loop.
    FDelayTimer.start(qMax(0, FDelay));
}

void TgxBalloonHint::HideHint()
{
    FDelayTimer.stop();
    FHideTimer.stop();
    hide();
}

bool TgxBalloonHint::ShowingHint() const
{
    return FDelayTimer.isActive() || isVisible();
}

void TgxBalloonHint::DefaultLayout()
{
    FFrameColor = kSilver;
    FBackgroundColor = QToolTip::palette().color(QPalette::ToolTipBase);
    FCenteredInOwner = false;
    // With both image sources cleared, HintImage returns a null pixmap until one is set again.
    FImages = nullptr;
    FImageIndex = -1;
    FPicture = QPixmap();
}

void TgxBalloonHint::Popup()
{
    // The size is set first because PlaceAt uses size() to choose above or below and to centre the
    // hint on the point.
    SetHintSize();
    PlaceAt(FPoint);
    show();
    raise();
    update();
    // A HideAfter of 0 or less starts no timer, so the hint stays until HideHint or a click.
    if (FHideAfter > 0)
        FHideTimer.start(FHideAfter);
}

QPixmap TgxBalloonHint::HintImage() const
{
    // An image-list entry is used only when its index is in range. Otherwise FPicture is used,
    // which may be null.
    if (FImages && FImageIndex >= 0 && FImageIndex < FImages->Count())
        return FImages->Pixmap(FImageIndex);
    return FPicture;
}

QFont TgxBalloonHint::TitleFont() const
{
    QFont font = FFont;
    // The title is bold only when a description follows it; a title on its own uses the plain
    // font.
    font.setBold(!FDescription.isEmpty());
    return font;
}

QSize TgxBalloonHint::HintSize() const
{
    int imageWidth = 0;
    int minHeight = 0;
    if (const QPixmap image = HintImage(); !image.isNull()) {
        // The device-independent size measures a high-density pixmap in widget pixels, the same
        // units as the layout.
        const QSize size = image.deviceIndependentSize().toSize();
        imageWidth = size.width() + 4;
        minHeight = size.height() + 4;
    }
    const QSize title = TextSize(TitleFont(), DisplayText(FTitle));
    const QSize description = TextSize(FFont, DisplayText(FDescription));
    int textHeight = 0;
    if (!title.isEmpty())
        textHeight += title.height() + 8;
    if (!description.isEmpty())
        textHeight += description.height() + 4;
    // The text width is the wider of the two texts plus 8. A 120-wide title over a 90-wide
    // description gives 128, and the image width and 4 more are added below.
    const int textWidth = qMax(title.width(), description.width()) + 8;
    const int stem = FStyle == TBalloonHintStyle::bhsBalloon ? 10 : 0;
    // Example without an image: a 16-high title and a 32-high description give 16+8+32+4 = 60, so
    // the height is 64, plus 10 for a balloon makes 74.
    return {imageWidth + textWidth + 4, qMax(textHeight + 4, minHeight) + stem};
}

void TgxBalloonHint::SetHintSize()
{
    resize(HintSize());
}

void TgxBalloonHint::PlaceAt(const QPoint& aScreenPoint)
{
    const QSize size = this->size();
    const QScreen* screen = QGuiApplication::screenAt(aScreenPoint);
    // When the point is on no screen, the hint's own rectangle at the point is used as the area.
    // The test below is then false, so the hint goes below the point.
    const QRect area = screen ? screen->availableGeometry() : QRect(aScreenPoint, size);
    // The hint goes above when it would pass the area's last row. With the point at y 1000, a
    // height of 74 and an area bottom of 1049: 1074 > 1050, so it goes above.
    FPopsAbove = aScreenPoint.y() + size.height() > area.bottom() + 1;
    // The hint is centred horizontally on the point, so the stem at width()/2 lands on it.
    QPoint topLeft(aScreenPoint.x() - size.width() / 2,
                   FPopsAbove ? aScreenPoint.y() - size.height() : aScreenPoint.y());
    if (FOwner) {
        const QRect owner(FOwner->mapToGlobal(QPoint(0, 0)), FOwner->size());
        // Centring on the owner applies only to the standard style, which has no stem. Otherwise x
        // is clamped to the owner's span. When the hint is wider than the owner, its left edge is
        // aligned with the owner's left edge.
        if (FStyle == TBalloonHintStyle::bhsStandard && FCenteredInOwner) {
            topLeft = owner.center() - QPoint(size.width() / 2, size.height() / 2);
        } else {
            // Only sideways, so that the stem keeps pointing at the right height.
            topLeft.setX(qMax(owner.left(), qMin(topLeft.x(), owner.left() + owner.width() - size.width())));
        }
    }
    move(topLeft);
    // The window outside the outline is cut away, so the body and stem shape the visible hint.
    setMask(QRegion(Outline(false)));
}

int TgxBalloonHint::StemHeight() const
{
    // 11 pixels at 96 ppi plus the frame; widget coordinates are already resolution-free.
    return 11 + 1;
}

QRect TgxBalloonHint::BodyRect() const
{
    if (FStyle != TBalloonHintStyle::bhsBalloon)
        return rect();
    const int stem = StemHeight();
    // The stem's rows are taken from the top when the hint sits below the point and from the
    // bottom when it sits above.
    return FPopsAbove ? rect().adjusted(0, 0, 0, -stem) : rect().adjusted(0, stem, 0, 0);
}

QPolygon TgxBalloonHint::Outline(bool aInclusive) const
{
    // A mask region excludes its right and bottom edges; a drawn frame must stay inside them.
    const int edge = aInclusive ? 0 : 1;
    const QRect body = BodyRect();
    const int right = body.right() + edge;
    const int bottom = body.bottom() + edge;
    // The stem is centred on the widget's middle column, which PlaceAt put on the target point.
    const int centre = width() / 2;
    const int stem = StemHeight();
    const bool balloon = FStyle == TBalloonHintStyle::bhsBalloon;
    QPolygon outline;
    outline << body.topLeft();
    // Below the point, the stem rises from the body's top edge to its tip at row 0.
    if (balloon && !FPopsAbove)
        outline << QPoint(centre - stem, body.top()) << QPoint(centre, 0) << QPoint(centre + stem, body.top());
    outline << QPoint(right, body.top()) << QPoint(right, bottom);
    // Above the point, the stem's tip is on the widget's last row.
    if (balloon && FPopsAbove)
        outline << QPoint(centre + stem, bottom) << QPoint(centre, height() - 1 + edge) << QPoint(centre - stem, bottom);
    outline << QPoint(body.left(), bottom);
    return outline;
}

void TgxBalloonHint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect body = BodyRect();
    // The gradient runs vertically, from white at the body's top to the background colour at its
    // bottom.
    QLinearGradient gradient(0, body.top(), 0, body.bottom());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, FBackgroundColor);
    painter.setPen(FFrameColor);
    painter.setBrush(gradient);
    // Outline(true) keeps the drawn frame on the rows and columns that the exclusive mask still
    // shows.
    painter.drawPolygon(Outline(true));

    QRect textArea = body.adjusted(4, 2, -4, -2);
    if (const QPixmap image = HintImage(); !image.isNull()) {
        const QSize size = image.deviceIndependentSize().toSize();
        painter.drawPixmap(body.left() + 4, body.top() + (body.height() - size.height()) / 2, image);
        // The text starts 4 pixels to the right of the image.
        textArea.setLeft(body.left() + size.width() + 8);
    }

    const QString title = DisplayText(FTitle);
    const QString description = DisplayText(FDescription);
    // Each non-empty text gets a weight of its line count plus one, and the text area is split in
    // that ratio. A 1-line title (weight 2) and a 3-line description (weight 4) in 60 pixels give
    // the title 20 pixels and the description 40.
    const int titleWeight = title.isEmpty() ? 0 : LineCount(title) + 1;
    const int descriptionWeight = description.isEmpty() ? 0 : LineCount(description) + 1;
    // qMax avoids a division by zero when both texts are empty.
    const int titleHeight = textArea.height() * titleWeight / qMax(1, titleWeight + descriptionWeight);
    painter.setPen(FTextColor);
    painter.setFont(TitleFont());
    painter.drawText(QRect(textArea.left(), textArea.top(), textArea.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, title);
    painter.setFont(FFont);
    // Only the description wraps; the title keeps its own line breaks.
    painter.drawText(QRect(textArea.left(), textArea.top() + titleHeight, textArea.width(), textArea.height() - titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextExpandTabs, description);
}

void TgxBalloonHint::mousePressEvent(QMouseEvent*)
{
    // Any click on the hint dismisses it.
    HideHint();
}
