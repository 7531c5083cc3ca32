/*
 * A Qt Test suite that checks the base window TkvForm. It covers placement on the monitor under
 * the pointer, which points count as on a screen, the window font following the menu font, and
 * images being remade when the window moves to a monitor of another resolution. It also checks
 * that the message box picks images for its monitor. TProbeForm overrides two virtual hooks to
 * record each call and then hands it on to TkvForm, so the base behaviour stays intact while tests
 * read the records. initTestCase stops the run when the two-screen offscreen layout is not
 * present.
 */
#include "ui/kvDataModule.h"
#include "ui/kvForm.h"
#include "ui/kvMessageFrm.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Records what the base window asks of its descendants. The suite runs on two offscreen
// monitors: "left" 800 x 600 at 96 ppi and "right" 1280 x 1024 from x 800 at 192 ppi.
class TProbeForm : public TkvForm {
public:
    // Every ppi passed to SetImages, in call order. Tests read the last entry.
    QList<int> imageRequests;
    // One (old, new) pair for each monitor DPI change the form received.
    QList<QPair<int, int>> dpiChanges;

protected:
    void SetImages(int NewDPI) override
    {
        imageRequests << NewDPI;
        TkvForm::SetImages(NewDPI);
    }
    void FormAfterMonitorDpiChanged(int OldDPI, int NewDPI) override
    {
        dpiChanges << qMakePair(OldDPI, NewDPI);
        TkvForm::FormAfterMonitorDpiChanged(OldDPI, NewDPI);
    }
};

// Returns the first screen with that name, or nullptr when there is none.
QScreen* ScreenNamed(const char* aName)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(aName))
            return screen;
    return nullptr;
}

} // namespace

class kvFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(ScreenNamed("right"), "the suite needs the two-screen offscreen configuration");
    }

    void centresOnTheMonitorUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("ppi");
        // Centre (400, 300) minus half the size (150, 100) gives (250, 200).
        QTest::newRow("left") << QPoint(400, 300) << QSize(300, 200) << QRect(250, 200, 300, 200) << 96;
        // The right monitor spans x 800..2079 and y 0..1023, so its centre is (1440, 512). Minus
        // (150, 100) this gives (1290, 412).
        QTest::newRow("right") << QPoint(1000, 500) << QSize(300, 200) << QRect(1290, 412, 300, 200) << 192;
        // A window larger than the monitor is cut down to the monitor's full 800 x 600.
        QTest::newRow("shrunk to the monitor") << QPoint(10, 10) << QSize(2000, 1500) << QRect(0, 0, 800, 600) << 96;
        // x 3000 lies on no monitor, so the nearest one, the right, is used, and the result
        // matches the "right" row.
        QTest::newRow("nearest when off every monitor") << QPoint(3000, 100) << QSize(300, 200)
                                                        << QRect(1290, 412, 300, 200) << 192;
    }
    void centresOnTheMonitorUnderThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QFETCH(int, ppi);
        TProbeForm form;
        form.resize(size);
        QCursor::setPos(pointer);
        form.CenterOnMouseScreen();
        QCOMPARE(form.frameGeometry(), expected);
        // Centring must request images for the ppi of the chosen monitor.
        QCOMPARE(form.imageRequests.last(), ppi);
        QCOMPARE(form.ImagePPI(), ppi);
    }

    void pointsOnScreenIncludeLeftAndTopEdgesOnly_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("expected");
        QTest::newRow("origin") << QPoint(0, 0) << true;
        QTest::newRow("last pixel of left") << QPoint(799, 599) << true;
        QTest::newRow("first pixel of right") << QPoint(800, 0) << true;
        // 800 + 1280 - 1 = 2079 and 1024 - 1 = 1023, so this is the last pixel inside the right
        // monitor.
        QTest::newRow("last pixel of right") << QPoint(2079, 1023) << true;
        QTest::newRow("right of right") << QPoint(2080, 0) << false;
        QTest::newRow("left of left") << QPoint(-1, 0) << false;
        // y 600 is the first row below the left monitor. x 100 is not on the right monitor either.
        QTest::newRow("below left") << QPoint(100, 600) << false;
    }
    void pointsOnScreenIncludeLeftAndTopEdgesOnly()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, expected);
        QCOMPARE(TkvForm::IsPointOnScreen(point.x(), point.y()), expected);
    }

    void takesTheMenuFontAndFollowsItsChanges()
    {
        const QFont savedMenu = QApplication::font("QMenu");
        const QFont savedApplication = QApplication::font();
        // The menu font is set before the form is built, because the form takes it when
        // constructed.
        QApplication::setFont(QFont(QStringLiteral("Liberation Serif"), 13), "QMenu");
        TProbeForm form;
        QCOMPARE(form.font().family(), QStringLiteral("Liberation Serif"));
        // A change of the system's fonts reaches every window as an application font change.
        QApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 9));
        QCOMPARE(QApplication::font("QMenu").family(), QStringLiteral("Liberation Mono"));
        // QTRY is needed because the font change reaches the form through events.
        QTRY_COMPARE(form.font().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(form.font().pointSize(), 9);
        QApplication::setFont(savedApplication);
        QApplication::setFont(savedMenu, "QMenu");
    }

    void movingToAnotherResolutionRemakesTheImages()
    {
        TProbeForm form;
        form.setGeometry(100, 100, 200, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.CurrentPPI(), 96);
        // Moving the native window to the right screen is what delivers the DPI change.
        form.windowHandle()->setScreen(ScreenNamed("right"));
        QTRY_COMPARE(form.CurrentPPI(), 192);
        // Exactly one change from 96 to 192 is expected, not a repeated one.
        QTRY_COMPARE(form.dpiChanges, (QList<QPair<int, int>>{{96, 192}}));
        QCOMPARE(form.ImagePPI(), 192);
    }

    void messageBoxShowsTheImagesOfItsMonitor()
    {
        // Any message reported by the data module fails the test.
        TkvDM dm([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); });
        TkvMessageForm box;
        box.Prepare(QStringLiteral("Treść"), QStringLiteral("Tytuł"), kvmb::IconInformation);
        QCursor::setPos(1000, 500);
        box.CenterOnMouseScreen();
        const QPixmap icon = box.findChild<QLabel*>(QStringLiteral("Image"))->pixmap();
        // 128 device pixels at a ratio of 2 are 64 logical pixels, the 192 ppi image of the right
        // monitor.
        QCOMPARE(icon.size(), QSize(128, 128));
        QCOMPARE(icon.devicePixelRatio(), 2.0);
    }
};

// The class is declared in this .cpp, so its moc output is included here.
QTEST_MAIN(kvFormTest)
#include "kvFormTest.moc"
