/*
 * Qt test of TgxBalloonHint, a popup hint tied to an owner widget. Before each test, init shows a
 * fresh 400x300 owner, waits for it to be exposed and creates a hint with the owner passed to its
 * constructor. cleanup then destroys the owner. The tests check several things: default colours
 * and font, the size built from title, description, picture or image list and stem, and the timing
 * of ShowHint's delay and hide-after. They also check cancellation by HideHint, placement against
 * the point, the screen bottom and the owner's edges, the painted frame and gradient, and what
 * DefaultLayout resets.
 */
#include "ui/ImageList.h"
#include "ui/gxBalloonHint.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <memory>

class BalloonHintTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->setGeometry(100, 100, 400, 300);
        owner->show();
        // The placement tests rely on mapToGlobal and screen geometry, which are only meaningful
        // once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        hint = new TgxBalloonHint(owner.get());
    }
    void cleanup() { owner.reset(); }

    void takesTheOwnersFontAndTheSystemColours()
    {
        QCOMPARE(hint->Font(), owner->font());
        QCOMPARE(hint->TextColor(), QToolTip::palette().color(QPalette::ToolTipText));
        QCOMPARE(hint->BackgroundColor(), QToolTip::palette().color(QPalette::ToolTipBase));
        // The frame defaults to a fixed colour rather than a palette role, and the hint is not
        // centred in its owner by default.
        QCOMPARE(hint->FrameColor(), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!hint->CenteredInOwner());
    }

    void sizeCoversTitleDescriptionImageAndStem()
    {
        QFont boldFont = hint->Font();
        boldFont.setBold(true);
        // The rectangle is very large and no flags are given, so text breaks only at newline
        // characters. The hint must measure its text the same way for the sizes to match.
        const auto measured = [](const QFont& aFont, const char* aText) {
            return QFontMetrics(aFont).boundingRect(QRect(0, 0, 10000, 10000), 0, QString::fromUtf8(aText)).size();
        };

        hint->SetStyle(TBalloonHintStyle::bhsStandard);
        hint->SetTitle(QStringLiteral("Tytuł"));
        const QSize titleOnly = hint->HintSize();
        // In standard style with only a title, the size is the text size plus 8 + 4 on each axis.
        QCOMPARE(titleOnly, measured(hint->Font(), "Tytuł") + QSize(8 + 4, 8 + 4));

        // With a description the title is measured in bold.
        hint->SetDescription(QStringLiteral("pierwsza linia\r\ndruga, dłuższa linia opisu\r\n"));
        const QSize both = hint->HintSize();
        const QSize title = measured(boldFont, "Tytuł");
        // The hint is given CRLF line breaks and a trailing CRLF, yet its size must equal this
        // measurement with a single newline and no trailing break.
        const QSize description = measured(hint->Font(), "pierwsza linia\ndruga, dłuższa linia opisu");
        // This guards that the two-line description really is taller than the title, so the height
        // sum tests both parts.
        QVERIFY(description.height() > title.height());
        QCOMPARE(both.width(), qMax(title.width(), description.width()) + 8 + 4);
        // The height is title + an 8 pixel gap + description + 4 + 4.
        QCOMPARE(both.height(), title.height() + 8 + description.height() + 4 + 4);

        hint->SetStyle(TBalloonHintStyle::bhsBalloon);
        // Balloon style adds 10 pixels of height for the stem and leaves the width unchanged.
        QCOMPARE(hint->HintSize(), both + QSize(0, 10));

        QPixmap picture(40, 90);
        picture.fill(Qt::red);
        hint->SetPicture(picture);
        // A 40x90 picture widens the hint by 40 + 4 = 44. The height becomes 90 + 4 = 94, plus 10
        // for the stem, because the picture is taller than the text.
        QCOMPARE(hint->HintSize(), QSize(both.width() + 44, 94 + 10));

        // An image of the list wins over the picture.
        TImageList images(QStringLiteral("Icons"), 16, 16, 96);
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        images.Add(icon);
        hint->SetImages(&images);
        hint->SetImageIndex(0);
        // A 16-pixel icon from the list widens the hint by 16 + 4 = 20, replacing the picture's
        // 44.
        QCOMPARE(hint->HintSize().width(), both.width() + 20);
        // The pointer is cleared before the local image list goes out of scope.
        hint->SetImages(nullptr);
    }

    void showsAfterTheDelayAndHidesAfterItsTime()
    {
        hint->SetTitle(QStringLiteral("Tytuł"));
        hint->SetDelay(150);
        hint->SetHideAfter(300);
        QElapsedTimer clock;
        clock.start();
        hint->ShowHint(owner->mapToGlobal(QPoint(200, 100)));
        // ShowingHint turns true at once, while the widget stays hidden until the delay has
        // passed.
        QVERIFY(hint->ShowingHint());
        QVERIFY(!hint->isVisible());
        QTRY_VERIFY(hint->isVisible());
        // The check uses 140 rather than 150 to allow for timer granularity.
        QVERIFY(clock.elapsed() >= 140);
        QTRY_VERIFY(!hint->isVisible());
        // The hint disappears no earlier than about delay + hide-after (150 + 300, with the same
        // slack). This shows hide-after counts from when the hint appears.
        QVERIFY(clock.elapsed() >= 440);
        QVERIFY(!hint->ShowingHint());
    }

    void emptyHintIsNeverShown()
    {
        hint->SetDelay(0);
        hint->ShowHint(owner->mapToGlobal(QPoint(10, 10)));
        // With neither title nor description, ShowHint does not even enter the showing state, even
        // with no delay.
        QVERIFY(!hint->ShowingHint());
        QTest::qWait(50);
        QVERIFY(!hint->isVisible());
    }

    void hidingCancelsAPendingHint()
    {
        hint->SetTitle(QStringLiteral("Tytuł"));
        hint->SetDelay(100);
        hint->ShowHint(owner->mapToGlobal(QPoint(10, 10)));
        // HideHint is called while the delay is still pending. Waiting twice that delay shows the
        // pending show was dropped.
        hint->HideHint();
        QVERIFY(!hint->ShowingHint());
        QTest::qWait(200);
        QVERIFY(!hint->isVisible());
    }

    void balloonPointsItsStemAtThePoint()
    {
        hint->SetTitle(QStringLiteral("Tytuł"));
        hint->SetDelay(0);
        const QPoint point = owner->mapToGlobal(QPoint(200, 50));
        hint->ShowHint(point);
        QTRY_VERIFY(hint->isVisible());
        QVERIFY(!hint->PopsAbove());
        // By default the balloon opens below the point with its stem at the point: the top equals
        // the point's y and the left edge is x − width/2.
        QCOMPARE(hint->geometry().top(), point.y());
        QCOMPARE(hint->geometry().left(), point.x() - hint->width() / 2);
    }

    void balloonPopsAboveNearTheScreenBottom()
    {
        hint->SetTitle(QStringLiteral("Tytuł"));
        hint->SetDelay(0);
        const QRect screen = owner->screen()->availableGeometry();
        // The owner is pushed to the bottom of the available screen area and the point sits 2
        // pixels above it, so a balloon below the point could not fit.
        owner->move(screen.left() + 50, screen.bottom() - owner->height());
        const QPoint point(owner->geometry().center().x(), screen.bottom() - 2);
        hint->ShowHint(point);
        QTRY_VERIFY(hint->isVisible());
        QVERIFY(hint->PopsAbove());
        // QRect::bottom() is top + height − 1, so adding 1 means the balloon's lower edge ends
        // exactly at the point.
        QCOMPARE(hint->geometry().bottom() + 1, point.y());
    }

    void staysWithinTheOwnerSideways()
    {
        hint->SetTitle(QStringLiteral("Dość długi tytuł podpowiedzi"));
        hint->SetDelay(0);
        hint->ShowHint(owner->mapToGlobal(QPoint(2, 50)));
        QTRY_VERIFY(hint->isVisible());
        // Near the owner's left edge the hint shifts right until its left edge meets the owner's.
        QCOMPARE(hint->geometry().left(), owner->mapToGlobal(QPoint(0, 0)).x());
        hint->ShowHint(owner->mapToGlobal(QPoint(398, 50)));
        QTRY_VERIFY(hint->isVisible());
        // Column 399 is the last pixel of the 400-wide owner, so near the right edge the hint's
        // right edge is pulled back to it.
        QCOMPARE(hint->geometry().right(), owner->mapToGlobal(QPoint(399, 0)).x());
    }

    void standardHintCanBeCentredInItsOwner()
    {
        hint->SetStyle(TBalloonHintStyle::bhsStandard);
        hint->SetCenteredInOwner(true);
        hint->SetTitle(QStringLiteral("Tytuł"));
        hint->SetDelay(0);
        hint->ShowHint(owner->mapToGlobal(QPoint(5, 5)));
        QTRY_VERIFY(hint->isVisible());
        // Although the point lies near the owner's corner, the hint's centre must be within 2
        // pixels (Manhattan length) of the owner's centre.
        QVERIFY((hint->geometry().center() - owner->geometry().center()).manhattanLength() <= 2);
    }

    void paintsAFramedGradientBody()
    {
        hint->SetStyle(TBalloonHintStyle::bhsStandard);
        hint->SetTitle(QStringLiteral("Tytuł"));
        hint->SetBackground(QColor(0, 0, 255));
        hint->SetFrame(QColor(255, 0, 0));
        hint->SetDelay(0);
        hint->ShowHint(owner->mapToGlobal(QPoint(200, 50)));
        QTRY_VERIFY(hint->isVisible());
        const QImage image = hint->grab().toImage();
        // The middle pixels of the left and right columns must be exactly the frame colour.
        QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), QColor(255, 0, 0));
        const QColor top = image.pixelColor(2, 2);
        const QColor bottom = image.pixelColor(2, image.height() - 3);
        // The body is a gradient: light near the top (high red and green) and close to the set
        // blue background near the bottom.
        QVERIFY(top.red() > 200 && top.green() > 200);
        QVERIFY(bottom.blue() > 200 && bottom.red() < 80);
    }

    void defaultLayoutResetsLooksButKeepsTheStyle()
    {
        TImageList images(QStringLiteral("Icons"), 16, 16, 96);
        hint->SetStyle(TBalloonHintStyle::bhsStandard);
        hint->SetFrame(Qt::red);
        hint->SetBackground(Qt::green);
        hint->SetCenteredInOwner(true);
        hint->SetImages(&images);
        hint->SetImageIndex(3);
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        hint->SetPicture(picture);
        // Every look property is changed before DefaultLayout, and the style is the only one
        // expected to survive it.
        hint->DefaultLayout();
        QCOMPARE(hint->FrameColor(), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(hint->BackgroundColor(), QToolTip::palette().color(QPalette::ToolTipBase));
        QVERIFY(!hint->CenteredInOwner());
        QCOMPARE(hint->Images(), nullptr);
        QCOMPARE(hint->ImageIndex(), -1);
        QVERIFY(hint->Picture().isNull());
        QCOMPARE(hint->Style(), TBalloonHintStyle::bhsStandard);
    }

private:
    std::unique_ptr<QWidget> owner;
    TgxBalloonHint* hint = nullptr;
};

QTEST_MAIN(BalloonHintTest)
#include "BalloonHintTest.moc"
