// The plate at its real size and the first window, on screens of device pixel ratio 1 and 2.
// The screen comes from the platform's configuration file; KVOR_DPR says which ratio the run
// is for and KVOR_FIRST_WINDOW whether the first window should be fitted or maximised there.
#include "env/kvRegistry.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/editor/WindowBounds.h"
#include "ui/kvDataModule.h"
#include "widgets/SvgView.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kvRegistry::SettingsOrganization, kvRegistry::SettingsApplication)
            .setValue(QStringLiteral("ProgramDataPath"), folder.path());
        dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); });
        QFile::remove(TMainForm::SettingsFileName());
        form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(QTest::qWaitFor([this] { return Frame()->kVORModules() != nullptr; }, 5000));
        QApplication::processEvents();
    }
    void cleanupTestCase()
    {
        form.reset();
        dm.reset();
    }

    void runsAtTheRatioItIsFor()
    {
        QCOMPARE(form->devicePixelRatioF(), qEnvironmentVariable("KVOR_DPR").toDouble());
    }

    // "1:1" draws the plate as wide as it is in millimetres, and the zoom reads 100 %.
    void realSizeIsThePlatesMillimetres()
    {
        kvor::svg::SvgView* plate = Frame()->SVG2Control();
        form->findChild<QToolButton*>(QStringLiteral("btnZoomReal"))->click();
        const QScreen* screen = plate->screen();
        const double millimetresPerPixel = screen->physicalSize().width() / screen->geometry().width();
        const QRectF drawing = plate->zoom().drawing();
        const QRectF shown = plate->documentToView().mapRect(drawing);
        QVERIFY2(std::abs(shown.width() * millimetresPerPixel - drawing.width()) < 0.5,
                 qPrintable(QStringLiteral("%1 mm shown for %2 mm").arg(shown.width() * millimetresPerPixel).arg(drawing.width())));
        QVERIFY2(std::abs(shown.height() * millimetresPerPixel - drawing.height()) < 0.5, "height");
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblZoom"))->text(), QStringLiteral("Powiększenie: 100\u00a0%"));
    }

    // Fitted, the zoom reads the ratio of the scale to the real size.
    void fitReadsTheRatioToTheRealSize()
    {
        kvor::svg::SvgView* plate = Frame()->SVG2Control();
        form->findChild<QToolButton*>(QStringLiteral("btnZoomFit"))->click();
        const QScreen* screen = plate->screen();
        const double realPixelsPerMillimetre = screen->geometry().width() / screen->physicalSize().width();
        const double percent = plate->zoom().scale() / realPixelsPerMillimetre * 100.0;
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblZoom"))->text(),
                 QStringLiteral("Powiększenie: %1\u00a0% (dopasowane)").arg(std::lround(percent)));
    }

    // The first window shows the terminal names at least 9 pixels high, or is maximised.
    void firstWindowShowsReadableTerminalNames()
    {
        const bool fitted = qEnvironmentVariable("KVOR_FIRST_WINDOW") == QLatin1StringView("fitted");
        QCOMPARE(form->isMaximized(), !fitted);
        if (!fitted)
            return;
        QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
        kvor::svg::SvgView* plate = Frame()->SVG2Control();
        QVERIFY(plate->zoom().isFit());
        QVERIFY2(plate->zoom().scale() * WindowBounds::TerminalNameSize >= WindowBounds::TerminalNameMinPixels,
                 qPrintable(QString::number(plate->zoom().scale() * WindowBounds::TerminalNameSize)));
    }

private:
    TSVGModulesFrame* Frame() const { return form->SVGModulesFrame(); }

    QTemporaryDir folder;
    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TMainForm> form;
};

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
