/*
 * Exercises the message box, either through kvMessageBox or by calling Prepare on a TkvMessageForm
 * directly. The low four flag bits choose the buttons and their results, bits 8 to 11 the default
 * button, and icon flags an image from the data module's box list. A notice's default button
 * counts down and presses itself. Tests that block in kvMessageBox act on the open box from
 * WhenModal or a single-shot timer. A TkvDM kept in dm for the whole run supplies the images, and
 * without it kvMessageBox uses QMessageBox instead.
 */
#include "UiTestSupport.h"

#include "ui/GPanel.h"
#include "ui/gxBalloonHint.h"
#include "ui/kvDataModule.h"
#include "ui/kvMessageFrm.h"

#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Checks isHidden rather than isVisible, so captions can be read from a box that was prepared but
// never shown. Button1, Button2 and Button3 run left to right.
QStringList VisibleCaptions(QWidget* aBox)
{
    QStringList captions;
    for (const char* name : {"Button1", "Button2", "Button3"})
        if (auto* button = Child<QPushButton>(aBox, name); !button->isHidden())
            captions << button->text();
    return captions;
}

QPushButton* Button(QWidget* aBox, int aIndex)
{
    // aIndex counts from 0 while the object names count from 1, so index 1 is Button2.
    return Child<QPushButton>(aBox, QStringLiteral("Button%1").arg(aIndex + 1).toLatin1().constData());
}

// A box whose descendants may set custom captions and a second picture.
class TCustomMessageForm : public TkvMessageForm {
public:
    using TkvMessageForm::SetCustomCaptions;
    using TkvMessageForm::SetImage2ResName;
};

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Any image missing while the data module loads fails the run at once instead of being
    // collected.
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }

    void wrapsLongLinesAfterSpacesAndTabs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << "Krótki tekst" << 80 << "Krótki tekst";
        // A line longer than the column count gets \r\n after a space or tab. With 9 or 11 columns
        // "aaaa bbbb cccc" breaks after "bbbb ", while text of exactly 9 characters stays whole. A
        // longer word is never split, and an existing \r\n restarts the count.
        QTest::newRow("after the space") << "aaaa bbbb cccc" << 9 << "aaaa bbbb \r\ncccc";
        QTest::newRow("at the last space") << "aaaa bbbb cccc" << 11 << "aaaa bbbb \r\ncccc";
        QTest::newRow("twice") << "aa bb cc dd" << 4 << "aa \r\nbb \r\ncc \r\ndd";
        QTest::newRow("exactly fits") << "aaaa bbbb" << 9 << "aaaa bbbb";
        QTest::newRow("tab") << "aaaa\tbbbbbb" << 8 << "aaaa\t\r\nbbbbbb";
        QTest::newRow("no break inside a word") << "abcdefghijkl mn" << 5 << "abcdefghijkl \r\nmn";
        QTest::newRow("breaks restart the count") << "aaaa\r\nbbbb cc" << 6 << "aaaa\r\nbbbb \r\ncc";
    }
    void wrapsLongLinesAfterSpacesAndTabs()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, expected);
        QCOMPARE(WrapText(text, columns), expected);
    }

    void everyButtonLayoutAnswersWithItsResults_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("results");
        const QStringList ok{QStringLiteral("OK")};
        // The low nibble picks the layout, and results lists what kvMessageBox returns for each
        // button from left to right.
        QTest::newRow("0 OK") << 0x0 << ok << QList<int>{kvid::OK};
        QTest::newRow("1 OK Cancel") << 0x1 << QStringList{"OK", "Anuluj"} << QList<int>{kvid::OK, kvid::Cancel};
        QTest::newRow("2 Abort Retry Ignore") << 0x2 << QStringList{"Przerwij", QString::fromUtf8("Ponów"), "Ignoruj"}
                                              << QList<int>{kvid::Abort, kvid::Retry, kvid::Ignore};
        QTest::newRow("3 Yes No Cancel") << 0x3 << QStringList{"Tak", "Nie", "Anuluj"}
                                         << QList<int>{kvid::Yes, kvid::No, kvid::Cancel};
        QTest::newRow("4 Yes No") << 0x4 << QStringList{"Tak", "Nie"} << QList<int>{kvid::Yes, kvid::No};
        QTest::newRow("5 Retry Cancel") << 0x5 << QStringList{QString::fromUtf8("Ponów"), "Anuluj"}
                                        << QList<int>{kvid::Retry, kvid::Cancel};
        // Values 6 to 12 have no layout of their own and give a single OK.
        for (int other = 6; other <= 12; ++other)
            QTest::addRow("%d OK", other) << other << ok << QList<int>{kvid::OK};
        // The "Dalej" button of layout 13 answers kvid::OK, not a result of its own.
        QTest::newRow("13 Next Cancel") << 0xD << QStringList{"Dalej", "Anuluj"} << QList<int>{kvid::OK, kvid::Cancel};
        QTest::newRow("14 Abort Retry") << 0xE << QStringList{"Przerwij", QString::fromUtf8("Ponów")}
                                        << QList<int>{kvid::Abort, kvid::Retry};
        QTest::newRow("15 Abort Ignore") << 0xF << QStringList{"Przerwij", "Ignoruj"}
                                         << QList<int>{kvid::Abort, kvid::Ignore};
    }
    void everyButtonLayoutAnswersWithItsResults()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, results);
        // Each button is pressed in its own run of kvMessageBox, so every result of the layout is
        // checked.
        for (int pressed = 0; pressed < captions.size(); ++pressed) {
            QStringList shown;
            bool copyShown = false;
            QList<QRect> places;
            int width = 0;
            WhenModal([&](QWidget* aBox) {
                auto* box = qobject_cast<TkvMessageForm*>(aBox);
                QVERIFY(box);
                box->AutoCloseCancel();
                shown = VisibleCaptions(aBox);
                // Layout is read inside the callback because the box is gone once kvMessageBox
                // returns.
                copyShown = Child<QToolButton>(aBox, "sbCopy")->isVisible();
                width = aBox->width();
                for (int i = 0; i < captions.size(); ++i)
                    places << Button(aBox, i)->geometry();
                places << Child<QToolButton>(aBox, "sbCopy")->geometry();
                QTest::mouseClick(Button(aBox, pressed), Qt::LeftButton);
            });
            QCOMPARE(kvMessageBox(QStringLiteral("Treść"), QStringLiteral("Tytuł"), flags), results.at(pressed));
            QCOMPARE(shown, captions);
            QCOMPARE(copyShown, captions.size() == 1);
            const QRect last = places.at(captions.size() - 1);
            // The rightmost button ends 20 pixels from the box's right edge, and neighbouring
            // buttons are 4 pixels apart. The copy button shows only with a single button and then
            // sits 4 pixels to its left; places.last() holds its geometry.
            QCOMPARE(last.right() + 1, width - 20);
            for (int i = 0; i + 1 < captions.size(); ++i)
                QCOMPARE(places.at(i).right() + 1 + 4, places.at(i + 1).left());
            if (captions.size() == 1)
                QCOMPARE(places.last().right() + 1 + 4, places.first().left());
        }
    }

    void defaultButtonFollowsBits8To11_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("defaultIndex");
        // DefButton1 to DefButton3 choose the default in bits 8 to 11. An unknown value there, or
        // a default beyond the last shown button, falls back to the first.
        QTest::newRow("first") << (kvmb::YesNoCancel | kvmb::DefButton1) << 0;
        QTest::newRow("second") << (kvmb::YesNoCancel | kvmb::DefButton2) << 1;
        QTest::newRow("third") << (kvmb::YesNoCancel | kvmb::DefButton3) << 2;
        QTest::newRow("unknown bits give the first") << (kvmb::YesNoCancel | 0x400) << 0;
        QTest::newRow("third of two gives the first") << (kvmb::YesNo | kvmb::DefButton3) << 0;
    }
    void defaultButtonFollowsBits8To11()
    {
        QFETCH(int, flags);
        QFETCH(int, defaultIndex);
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Pytanie"), QStringLiteral("Tytuł"), flags);
        QPushButton* expected = Button(&box, defaultIndex);
        QVERIFY(expected->isDefault());
        // The default button is also the one that counts down, and it takes the focus once the box
        // is active.
        QCOMPARE(box.AutoCloseButton(), expected);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    void allDisabledHasNoDefaultNorCountDownAndIgnoresEsc()
    {
        TkvMessageForm box;
        // AllDisabled disables every button, so there is no default to count down and Esc cannot
        // close the box.
        box.Prepare(QStringLiteral("Czekaj"), QStringLiteral("Tytuł"), kvmb::YesNo | kvmb::AllDisabled);
        QVERIFY(!Button(&box, 0)->isEnabled());
        QVERIFY(!Button(&box, 1)->isEnabled());
        QCOMPARE(box.AutoCloseButton(), nullptr);
        box.AutoCloseAfterSec(15);
        QVERIFY(!box.AutoCloseRunning());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
    }

    void escPressesTheRightmostButton_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("expected");
        // Esc answers with the rightmost button's result: No for Yes/No and Retry for Abort/Retry.
        QTest::newRow("OK") << kvmb::OK << kvid::OK;
        QTest::newRow("Yes No") << kvmb::YesNo << kvid::No;
        QTest::newRow("Abort Retry Ignore") << kvmb::AbortRetryIgnore << kvid::Ignore;
        QTest::newRow("Abort Retry") << kvmb::AbortRetry << kvid::Retry;
    }
    void escPressesTheRightmostButton()
    {
        QFETCH(int, flags);
        QFETCH(int, expected);
        WhenModal([](QWidget* aBox) { QTest::keyClick(aBox, Qt::Key_Escape); });
        QCOMPARE(kvMessageBox(QStringLiteral("Treść"), QStringLiteral("Tytuł"), flags), expected);
    }

    void iconComesFromTheBoxImageList_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("image");
        QTest::newRow("error") << kvmb::IconError << int(biError);
        QTest::newRow("question") << kvmb::IconQuestion << int(biQuestion);
        QTest::newRow("warning") << kvmb::IconWarning << int(biWarning);
        QTest::newRow("information") << kvmb::IconInformation << int(biInformation);
        QTest::newRow("confirmation") << kvmb::IconConfirmation << int(biConfirmation);
        // An icon value that matches no image, such as 0x50, leaves the Image label without a
        // pixmap, just as no icon does.
        QTest::newRow("0x50 none") << 0x50 << -1;
        QTest::newRow("none") << 0 << -1;
    }
    void iconComesFromTheBoxImageList()
    {
        QFETCH(int, flags);
        QFETCH(int, image);
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Treść"), QStringLiteral("Tytuł"), flags);
        const QPixmap shown = Child<QLabel>(&box, "Image")->pixmap();
        if (image < 0) {
            QVERIFY(shown.isNull());
            return;
        }
        // The icon must come from the list for the box's own PPI, so a scaled box shows the scaled
        // image.
        const TImageList& list = kvDM->GetBoxImageList(box.CurrentPPI());
        // Pixmaps hold premultiplied pixels; compare in that form.
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 list.Image(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // With an icon shown, the copy button carries an icon too.
        QVERIFY(!Child<QToolButton>(&box, "sbCopy")->icon().isNull());
    }

    void windowIsSizedToTextIconAndButtons()
    {
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Krótko"), QStringLiteral("Tytuł"), kvmb::IconWarning);
        // A short text: the buttons decide the width, the icon the height.
        QCOMPARE(box.width(), 96 + 40 + 3 * 75 + 16);
        QCOMPARE(box.height(), 64 + 8 + 20 + 50);

        const QString longText = QString(QStringLiteral("słowo ")).repeated(40) + QStringLiteral("koniec");
        TkvMessageForm wide;
        wide.Prepare(longText, QStringLiteral("Tytuł"), kvmb::IconWarning);
        auto* label = Child<QLabel>(&wide, "lblText");
        // Text() holds the wrapped text, not the text passed in. Forty 6-character words plus
        // "koniec" make 246 characters, enough for at least two breaks at the default width.
        QCOMPARE(wide.Text(), WrapText(longText));
        QVERIFY(wide.Text().count(QLatin1String("\r\n")) >= 2);
        QCOMPARE(wide.width(), 96 + 40 + qMax(label->width(), 3 * 75 + 16));
        // Once the text is taller than the 64-pixel icon plus 8, the label's bottom edge plus 8
        // sets the height instead.
        QCOMPARE(wide.height(), qMax(label->y() + label->height() + 8, 64 + 8) + 20 + 50);
    }

    void buttonBarIsTheThreeColourGradient()
    {
        TkvMessageForm box;
        auto* bar = Child<TGPanel>(&box, "pnBottom");
        // These are the panel settings whose bands GPanelTest traces: 8 % of 50 pixels gives a
        // 4-pixel dark gradient above the light one.
        QCOMPARE(bar->height(), 50);
        QVERIFY(!bar->Horizontal());
        QCOMPARE(bar->Percent(), 8);
        QCOMPARE(bar->Color_1(), QColor(0x00, 0x08, 0x4F));
        QCOMPARE(bar->Color_2(), QColor(0xFB, 0xFB, 0xFF));
        QCOMPARE(bar->Color_3(), QColor(0xD5, 0xD5, 0xFF));
    }

    void countsDownFifteenSecondsAndPressesTheDefaultButton()
    {
        QStringList captions;
        QElapsedTimer clock;
        QTimer watch;
        watch.setInterval(50);
        // Polling every 50 ms and keeping only changed captions turns the countdown into a list of
        // distinct captions. A skipped or repeated second then shows up as a mismatch.
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<TkvMessageForm*>(QApplication::activeModalWidget())) {
                const QString caption = box->AutoCloseButton()->text();
                if (captions.isEmpty() || captions.last() != caption)
                    captions << caption;
            }
        });
        watch.start();
        clock.start();
        // Away from the box, so the pointer stops nothing.
        QCursor::setPos(0, 0);
        const int result = kvMessageBox(QStringLiteral("Treść"), QStringLiteral("Tytuł"), kvmb::OK | kvmb::IconInformation);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(result, kvid::OK);
        QStringList expected;
        for (int n = 15; n >= 1; --n)
            expected << QStringLiteral("OK (%1)").arg(n);
        QCOMPARE(captions, expected);
        // The window leaves slack for timer jitter around the nominal fifteen one-second steps.
        QVERIFY2(elapsed >= 14500 && elapsed < 17000, qPrintable(QString::number(elapsed)));
    }

    void nonEmptySlotQuestionLeftAloneAnswersNo()
    {
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Uwaga! Docelowy slot 3 nie jest pusty!"), QStringLiteral("Tytuł"),
                    kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning);
        box.AutoCloseAfterSec(2);
        // Only the default button, here the second, shows the remaining seconds in its caption.
        QCOMPARE(Button(&box, 1)->text(), QStringLiteral("Nie (2)"));
        QCOMPARE(Button(&box, 0)->text(), QStringLiteral("Tak"));
        // About a second in, the count has dropped to 1. When the count ends, exec returns the
        // default button's result.
        QTimer::singleShot(1300, [&] { QCOMPARE(Button(&box, 1)->text(), QStringLiteral("Nie (1)")); });
        QCOMPARE(box.exec(), kvid::No);
    }

    void pointerInAnEdgePanelStopsTheCountDown_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("stops");
        // Hovering an edge panel stops the count only because SetAutoCloseCancelEnabled(true) is
        // set. Over the text panel the count keeps running.
        QTest::newRow("button bar") << "pnBottom" << true;
        QTest::newRow("top") << "pnTop" << true;
        QTest::newRow("right") << "pnRight" << true;
        QTest::newRow("icon") << "pnImage" << true;
        QTest::newRow("text") << "pnCentral" << false;
    }
    void pointerInAnEdgePanelStopsTheCountDown()
    {
        QFETCH(QString, panel);
        QFETCH(bool, stops);
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Treść"), QStringLiteral("Tytuł"), kvmb::YesNoCancel | kvmb::IconQuestion);
        box.SetAutoCloseCancelEnabled(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.AutoCloseAfterSec(15);
        QCOMPARE(Button(&box, 0)->text(), QStringLiteral("Tak (15)"));
        auto* target = box.findChild<QWidget*>(panel);
        QTest::mouseMove(target, QPoint(2, 2));
        // QTRY_COMPARE keeps checking because the move reaches the box through events rather than
        // at once.
        QTRY_COMPARE(box.AutoCloseRunning(), !stops);
        // Stopping also strips the "(15)" from the caption.
        QCOMPARE(Button(&box, 0)->text(), stops ? QStringLiteral("Tak") : QStringLiteral("Tak (15)"));
    }

    void countDownCannotBeStoppedUnlessAllowed()
    {
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Treść"), QStringLiteral("Tytuł"), kvmb::OK);
        box.AutoCloseAfterSec(5);
        // Without SetAutoCloseCancelEnabled(true), AutoCloseCancel has no effect. With it, the
        // count stops and the caption loses its seconds.
        box.AutoCloseCancel();
        QVERIFY(box.AutoCloseRunning());
        box.SetAutoCloseCancelEnabled(true);
        box.AutoCloseCancel();
        QVERIFY(!box.AutoCloseRunning());
        QCOMPARE(Button(&box, 0)->text(), QStringLiteral("OK"));
    }

    void pointerOverTheNewBoxStaysWhereItIs()
    {
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Treść"), QStringLiteral("Tytuł"), kvmb::YesNo);
        box.move(100, 100);
        const QPoint pointer = box.geometry().center();
        QCursor::setPos(pointer);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(50);
        // Showing the box under the pointer leaves the pointer where it was and does not close the
        // box.
        QCOMPARE(QCursor::pos(), pointer);
        QVERIFY(box.isVisible());
    }

    // Only a notice closes itself; an error, a warning or a question waits for its answer.
    void onlyANoticeCountsDown_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("countsDown");
        QTest::newRow("notice") << (kvmb::OK | kvmb::IconInformation) << true;
        QTest::newRow("notice without icon") << kvmb::OK << true;
        QTest::newRow("error") << (kvmb::OK | kvmb::IconError) << false;
        QTest::newRow("warning") << (kvmb::OK | kvmb::IconWarning) << false;
        QTest::newRow("yes / no") << (kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning) << false;
        QTest::newRow("ok / cancel") << (kvmb::OKCancel | kvmb::IconInformation) << false;
        QTest::newRow("save / discard / cancel") << (kvmb::YesNoCancel | kvmb::IconQuestion) << false;
        QTest::newRow("retry / cancel") << (kvmb::RetryCancel | kvmb::IconError) << false;
    }
    void onlyANoticeCountsDown()
    {
        QFETCH(int, flags);
        QFETCH(bool, countsDown);
        // kvMessageCountsDown decides from the flags alone. Only a single OK with no icon or the
        // information icon counts down.
        QCOMPARE(kvMessageCountsDown(flags), countsDown);
        // Starting from the opposite value makes the check fail if the timer callback never ran.
        bool running = !countsDown;
        QString caption;
        QTimer::singleShot(300, [&] {
            auto* box = qobject_cast<TkvMessageForm*>(QApplication::activeModalWidget());
            QVERIFY(box);
            running = box->AutoCloseRunning();
            caption = Button(box, 0)->text();
            Button(box, 0)->click();
        });
        // The pointer is parked in the corner so it cannot stop a countdown by hovering an edge
        // panel.
        QCursor::setPos(0, 0);
        kvMessageBox(QStringLiteral("Treść"), QStringLiteral("Tytuł"), flags);
        QCOMPARE(running, countsDown);
        QCOMPARE(caption.contains(QLatin1Char('(')), countsDown);
    }

    void errorWaitsLongerThanTheCountDown()
    {
        QElapsedTimer clock;
        clock.start();
        bool openAfterTheCountDown = false;
        // 16 s is past the 15-second countdown a notice uses. A precise timer keeps the check from
        // firing early, before the countdown would have ended.
        QTimer::singleShot(16000, Qt::PreciseTimer, [&] {
            auto* box = qobject_cast<TkvMessageForm*>(QApplication::activeModalWidget());
            openAfterTheCountDown = box && box->isVisible();
            if (box)
                Button(box, 0)->click();
        });
        QCursor::setPos(0, 0);
        QCOMPARE(kvMessageBox(QStringLiteral("Błąd"), QStringLiteral("Tytuł"), kvmb::OK | kvmb::IconError), kvid::OK);
        QVERIFY(openAfterTheCountDown);
        QVERIFY(clock.elapsed() >= 16000);
    }

    void customCaptionsNameTheButtons()
    {
        QStringList captions;
        QTimer::singleShot(200, [&] {
            auto* box = qobject_cast<TkvMessageForm*>(QApplication::activeModalWidget());
            QVERIFY(box);
            captions = VisibleCaptions(box);
            Button(box, 1)->click();
        });
        // Captions are split at "|" and replace the layout's captions in order. The results stay
        // those of Yes/No/Cancel, so the second button answers kvid::No.
        const int result = kvMessageBox(QStringLiteral("Zapisać?"), QStringLiteral("Tytuł"), kvmb::YesNoCancel | kvmb::IconQuestion,
                                        QStringLiteral("Zapisz|Odrzuć|Anuluj"));
        QCOMPARE(captions, (QStringList{"Zapisz", "Odrzuć", "Anuluj"}));
        QCOMPARE(result, kvid::No);
    }

    void copyButtonCopiesCaptionAndTextAndSaysSo()
    {
        QApplication::clipboard()->clear();
        QString copied;
        bool balloonSeen = false;
        TgxBalloonHint* balloon = nullptr;
        WhenModal([&](QWidget* aBox) {
            balloon = aBox->findChild<TgxBalloonHint*>(QStringLiteral("BalloonHint"));
            QTest::mouseClick(Child<QToolButton>(aBox, "sbCopy"), Qt::LeftButton);
            copied = QApplication::clipboard()->text();
            QCOMPARE(balloon->Title(), QStringLiteral("Skopiowano do schowka"));
            QCOMPARE(balloon->Delay(), 100);
            QCOMPARE(balloon->HideAfter(), 1500);
            // Waiting up to 1000 ms catches the balloon once its delay has passed and before it
            // hides.
            balloonSeen = QTest::qWaitFor([&] { return balloon->isVisible(); }, 1000);
            QTest::keyClick(aBox, Qt::Key_Escape);
        });
        const QString text = QString(QStringLiteral("Błąd zapisu ")).repeated(8);
        // Flags with only IconError mean the single-OK layout, so the copy button is shown.
        QCOMPARE(kvMessageBox(text, QStringLiteral("kVOR Tools Vemra"), kvmb::IconError), kvid::OK);
        // The clipboard gets the title, \r\n and then the wrapped text, so the 96-character text
        // arrives with its line breaks.
        QCOMPARE(copied, QStringLiteral("kVOR Tools Vemra\r\n") + WrapText(text));
        QVERIFY(copied.contains(QLatin1String("\r\n"), Qt::CaseSensitive));
        QVERIFY(balloonSeen);
    }

    void customCaptionsAndSecondPicture()
    {
        TCustomMessageForm box;
        // An empty part keeps the default caption, and so does a missing part: "|Zamknij" renames
        // only the middle button.
        box.SetCustomCaptions(QStringLiteral("|Zamknij"));
        box.SetImage2ResName(QStringLiteral("picture"));
        box.Prepare(QStringLiteral("Treść"), QStringLiteral("Tytuł"), kvmb::YesNoCancel | kvmb::IconInformation);
        QCOMPARE(VisibleCaptions(&box), (QStringList{"Tak", "Zamknij", "Anuluj"}));
        auto* picture = Child<QLabel>(&box, "Image2");
        QVERIFY(!picture->isHidden());
        // The second picture is 32 by 24 and sits 8 pixels below the 64-pixel icon. It is centred
        // across the first 96 pixels, so its left edge is (96 - 32) / 2 = 32.
        QCOMPARE(picture->size(), QSize(32, 24));
        QCOMPARE(picture->geometry().top(), 64 + 8);
        QCOMPARE(picture->geometry().left(), (96 - 32) / 2);
    }

    void withoutItsImagesTheSystemBoxAsksInstead()
    {
        // Destroying the data module leaves kvMessageBox without its images. It then shows a
        // QMessageBox with the same text, title, warning icon and default button.
        dm.reset();
        QString text;
        QString title;
        QStringList captions;
        WhenModal([&](QWidget* aBox) {
            auto* box = qobject_cast<QMessageBox*>(aBox);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            // The platform decides button order in a QMessageBox, so buttons are found by caption
            // and the captions sorted before comparing.
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("Nie"));
            box->buttons().at(captions.indexOf(QStringLiteral("Tak")))->click();
        });
        const int result = kvMessageBox(QStringLiteral("Usunąć?"), QStringLiteral("Pytanie"),
                                        kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning | kvmb::TaskModal);
        // The module is rebuilt before any QCOMPARE, since a failing comparison returns at once
        // and would leave dm empty.
        dm = std::make_unique<TkvDM>();
        QCOMPARE(result, kvid::Yes);
        QCOMPARE(text, QStringLiteral("Usunąć?"));
        QCOMPARE(title, QStringLiteral("Pytanie"));
        captions.sort();
        QCOMPARE(captions, (QStringList{"Nie", "Tak"}));
    }

private:
    // Owns the data module for the whole run. It is held in a unique_ptr so one test can destroy
    // it and build it again.
    std::unique_ptr<TkvDM> dm;
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
