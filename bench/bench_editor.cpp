// Responsiveness of the editor: a module chosen in the version symbol's menu until the plate is
// painted again, and start-up until the first window painted with the default drawing.
#include "families/kVOR400/kVOR400Modules.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/editor/kvApplication.h"
#include "ui/kvDataModule.h"

#include "SvgScene.h"
#include "widgets/SvgView.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int PaintTimeoutMs = 5000;
const char* const StartupOption = "--startup";

// Notes when a widget receives a paint event (only while aCounts holds, when given); the paint
// itself is over once the event loop iteration that delivered it returns.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* aWidget, std::function<bool()> aCounts = {}) : FCounts(std::move(aCounts))
    {
        aWidget->installEventFilter(this);
    }
    void Reset() { FPainted = false; }
    bool Painted() const { return FPainted; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Paint && (!FCounts || FCounts()))
            FPainted = true;
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    std::function<bool()> FCounts;
    bool FPainted = false;
};

// Runs the event loop until aDone holds; false after the time-out.
template <class TCondition>
bool ProcessUntil(TCondition aDone)
{
    QElapsedTimer timer;
    timer.start();
    while (!aDone()) {
        if (timer.elapsed() > PaintTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double Ms(const QElapsedTimer& aTimer)
{
    return double(aTimer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> aValues)
{
    std::sort(aValues.begin(), aValues.end());
    return aValues[aValues.size() / 2];
}

// The centre of the first painted part of the version-symbol field that listens to clicks
// with aField, in view coordinates.
QPoint FieldPoint(kvor::svg::SvgView& aView, const QString& aField)
{
    const auto scene = kvor::svg::SvgScene::of(aView.document());
    for (const kvor::svg::SvgSceneItem& item : scene->items()) {
        for (int node = item.node; node >= 0; node = scene->nodes()[std::size_t(node)].parent)
            if (scene->nodes()[std::size_t(node)].element->attribute(QStringLiteral("onclick")) == aField)
                return aView.documentToView().mapRect(item.bounds).center().toPoint();
    }
    return {-1, -1};
}

// The program's start: application, image data module, main window, the queued choice of the
// default family, and the first paint of the plate showing it. Prints the milliseconds.
int MeasureStartup(int argc, char* argv[])
{
    QElapsedTimer timer;
    timer.start();
    TkvApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kVOR Tools Vemra - Generator wersji"));
    TkvDM dataModule;
    TMainForm form;
    // The window is painted once before the queued choice of the family has loaded a drawing.
    TSVGModulesFrame& frame = *form.SVGModulesFrame();
    PaintWatch plate(frame.SVG2Control(), [&frame] { return frame.kVORModules() != nullptr; });
    form.show();
    const bool painted = ProcessUntil([&] { return plate.Painted(); });
    std::printf("%.1f\n", painted ? Ms(timer) : -1.0);
    return painted ? 0 : 1;
}

struct TStartup {
    double inProcess = -1;  // from main() to the painted drawing
    double spawned = -1;    // from starting the process to its report
};

TStartup SpawnStartup(const QString& aProgram)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(aProgram, {QString::fromLatin1(StartupOption)});
    if (!process.waitForReadyRead(30000))
        return {};
    TStartup result;
    result.spawned = Ms(timer);
    result.inProcess = QString::fromLatin1(process.readLine()).trimmed().toDouble();
    process.waitForFinished(30000);
    return result;
}

// Chooses modules for slot IO1 through the module menu, alternating between two that leave the
// code valid, and times each choice until the plate view has been painted again.
std::vector<double> MeasureModuleChoice(TMainForm& aForm, const QSize& aSize, int aRuns)
{
    aForm.resize(aSize);
    QCoreApplication::processEvents();
    TSVGModulesFrame& frame = *aForm.SVGModulesFrame();
    PaintWatch plate(frame.SVG2Control());
    kvor::svg::SvgView& symbol = *frame.SVG2ControlVersion();
    const QPoint field = FieldPoint(symbol, QStringLiteral("X3.module.IO.13"));
    QTest::mouseClick(&symbol, Qt::LeftButton, Qt::NoModifier, field);
    QMenu& menu = *frame.pmModules();
    menu.hide();
    QAction* choices[2] = {nullptr, nullptr};
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(QLatin1StringView("IO.A ")))
            choices[0] = action;
        if (action->text().startsWith(QLatin1StringView("IO.B ")))
            choices[1] = action;
    }
    if (!choices[0] || !choices[1])
        return {};

    std::vector<double> times;
    for (int run = 0; run < aRuns; ++run) {
        plate.Reset();
        QElapsedTimer timer;
        timer.start();
        choices[run % 2]->trigger();
        if (!ProcessUntil([&] { return plate.Painted(); }))
            return {};
        times.push_back(Ms(timer));
    }
    // The last choice must be in the code, or the menu did not reach the frame.
    const QChar last = (aRuns - 1) % 2 == 0 ? QLatin1Char('A') : QLatin1Char('B');
    return frame.kVORModules()->ModuleType(3) == QString(last) ? times : std::vector<double>{};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && qstrcmp(argv[1], StartupOption) == 0)
        return MeasureStartup(argc, argv);

    TkvApplication app(argc, argv);
    std::printf("Editor responsiveness\n");
    constexpr int StartupRuns = 5;
    std::vector<double> inProcess, spawned;
    for (int run = 0; run < StartupRuns; ++run) {
        const TStartup startup = SpawnStartup(QCoreApplication::applicationFilePath());
        if (startup.inProcess < 0) {
            std::printf("  start-up: the window was not painted\n");
            return 1;
        }
        inProcess.push_back(startup.inProcess);
        spawned.push_back(startup.spawned);
    }
    std::printf("  start-up to the painted kVOR400 drawing (median of %d processes): %.0f ms from main(), "
                "%.0f ms from process start (goal < 1000)\n",
                StartupRuns, Median(inProcess), Median(spawned));

    TkvDM dataModule;
    TMainForm form;
    form.show();
    if (!ProcessUntil([&] { return form.SVGModulesFrame()->kVORModules() != nullptr; })) {
        std::printf("  no drawing after start-up\n");
        return 1;
    }
    constexpr int ChoiceRuns = 41;
    for (const QSize size : {QSize(843, 704), QSize(1920, 1080)}) {
        const std::vector<double> times = MeasureModuleChoice(form, size, ChoiceRuns);
        if (times.empty()) {
            std::printf("  module choice: the plate was not repainted with the chosen module\n");
            return 1;
        }
        const QSize plate = form.SVGModulesFrame()->SVG2Control()->size();
        std::printf("  module chosen in the menu to repainted plate, window %dx%d, plate %dx%d (median of %d): "
                    "%.1f ms, slowest %.1f ms (goal < 30)\n",
                    size.width(), size.height(), plate.width(), plate.height(), ChoiceRuns, Median(times),
                    *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
