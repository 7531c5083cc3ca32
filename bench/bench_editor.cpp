// Responsiveness of the editor: a module chosen, a text edited and a wheel zoom step until the
// plate is painted again, on the kVOR400 plate and on a full kVOR600 rack, and start-up until the
// first window painted with the default drawing.
#include "BenchTiming.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/editor/kvApplication.h"
#include "ui/kvDataModule.h"

#include "SvgHitTester.h"
#include "SvgScene.h"
#include "widgets/SvgView.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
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

// A point of the view over which the hit test finds the element of aID, and no text there.
QPoint ElementPoint(kvor::svg::SvgView& aView, const QString& aID)
{
    const auto scene = kvor::svg::SvgScene::of(aView.document());
    const QTransform toView = aView.documentToView();
    for (const kvor::svg::SvgSceneItem& item : scene->items()) {
        bool inside = false;
        for (int node = item.node; node >= 0 && !inside; node = scene->nodes()[std::size_t(node)].parent)
            inside = scene->nodes()[std::size_t(node)].element->id() == aID;
        if (!inside || item.text)
            continue;
        const QPointF centre = item.bounds.center();
        const auto hit = kvor::svg::SvgHitTester::hitAt(aView.document(), centre);
        if (!hit.isEmpty() && !hit.target()->id().contains(QLatin1StringView("text.")))
            for (const auto& element : hit.path)
                if (element->id() == aID)
                    return toView.map(centre).toPoint();
    }
    return {-1, -1};
}

// Times aStep (run aRuns times, given the run's number) until the plate view has been painted again.
std::vector<double> TimeUntilPainted(TSVGModulesFrame& aFrame, int aRuns, const std::function<void(int)>& aStep)
{
    PaintWatch plate(aFrame.SVG2Control());
    std::vector<double> times;
    for (int run = 0; run < aRuns; ++run) {
        QCoreApplication::processEvents();
        plate.Reset();
        QElapsedTimer timer;
        timer.start();
        aStep(run);
        if (!ProcessUntil([&] { return plate.Painted(); }))
            return {};
        times.push_back(Ms(timer));
    }
    return times;
}

// A text of the plate renamed as the text dialog's OK does, alternating between two names.
std::vector<double> MeasureTextEdit(TSVGModulesFrame& aFrame, const QString& aID, int aRuns)
{
    SvgDocument& plate = aFrame.PlateDocument();
    if (!plate.findText(aID))
        return {};
    return TimeUntilPainted(aFrame, aRuns, [&](int aRun) {
        TkVORModules::SVGSetText(plate, aID, aRun % 2 ? QStringLiteral("Blokada") : QStringLiteral("Wyłączenie"));
        Drawing::Refresh(*aFrame.kVORModules(), plate, aFrame.VersionDocument());
    });
}

// A zoom step: until the view showed it (the earlier paint scaled where nothing is painted at
// the new scale yet), until everything shown is painted at the new scale, and the longest the
// event loop was kept from input meanwhile.
struct TZoomTimes {
    std::vector<double> shown, sharp, longestStall;
};

// Ctrl+wheel one notch at the view's centre, in and out in turn, starting from the fitted plate.
TZoomTimes MeasureWheelZoom(TSVGModulesFrame& aFrame, int aRuns)
{
    kvor::svg::SvgView& view = *aFrame.SVG2Control();
    view.fitToView();
    ProcessUntil([&] { return view.isSharp(); });
    const QPointF centre = view.zoom().viewCentre();
    const double fitScale = view.zoom().scale();
    TZoomTimes times;
    PaintWatch plate(&view);
    for (int run = 0; run < aRuns; ++run) {
        QCoreApplication::processEvents();
        plate.Reset();
        QElapsedTimer timer;
        timer.start();
        QWheelEvent wheel(centre, view.mapToGlobal(centre), QPoint(), QPoint(0, run % 2 ? -120 : 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
        // One pass of the event loop at a time, so that the first slice of sharpening, which
        // the paint starts, is not counted as part of showing the step.
        while (!plate.Painted() && timer.elapsed() < PaintTimeoutMs)
            QCoreApplication::processEvents();
        if (!plate.Painted())
            return {};
        times.shown.push_back(Ms(timer));
        double stall = 0.0;
        while (!view.isSharp() && timer.elapsed() < PaintTimeoutMs) {
            QElapsedTimer slice;
            slice.start();
            QCoreApplication::processEvents();
            stall = std::max(stall, Ms(slice));
        }
        if (!view.isSharp())
            return {};
        times.sharp.push_back(Ms(timer));
        times.longestStall.push_back(stall);
    }
    const bool zoomed = qFuzzyCompare(view.zoom().scale(), fitScale * (aRuns % 2 ? kvor::svg::SvgZoom::kStep : 1.0));
    view.fitToView();
    return zoomed ? times : TZoomTimes{};
}

// A module chosen for a position of the rack through the plate's module menu, alternating
// between the first two modules offered; the choice must reach the model.
std::vector<double> MeasureRackModuleChoice(TSVGModulesFrame& aFrame, int aSlot, int aRuns)
{
    kvor::svg::SvgView& view = *aFrame.SVG2Control();
    const QPoint point = ElementPoint(view, QStringLiteral("X%1.figure").arg(aSlot));
    if (point.x() < 0)
        return {};
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, point);
    QMenu& menu = *aFrame.pmModules();
    menu.hide();
    std::vector<QAction*> choices;
    for (QAction* action : menu.actions())
        if (action->isEnabled() && action->data().isValid() && choices.size() < 2)
            choices.push_back(action);
    if (choices.size() < 2)
        return {};
    QStringList chosen;
    std::vector<double> times = TimeUntilPainted(aFrame, aRuns, [&](int aRun) {
        choices[std::size_t(aRun % 2)]->trigger();
        chosen << aFrame.kVORModules()->ModuleID(aSlot);
    });
    return chosen.size() == aRuns && chosen.at(0) != chosen.at(1) ? times : std::vector<double>{};
}

// Fills every position of a three-subrack rack with one-position modules of the repeatable
// kinds, in turn: 63 modules.
int FillRack(TSVGModulesFrame& aFrame)
{
    aFrame.InitForFamily(QStringLiteral("kVOR600"), int(TkVOR600Subrack::rack3));
    const QStringList cycle{QStringLiteral("module.IO.QBI-40"),   QStringLiteral("module.IO.QSO-40-A"),
                            QStringLiteral("module.IO.QCO-40-B"), QStringLiteral("module.IA.QUV-40"),
                            QStringLiteral("module.IA.QSX-40"),   QStringLiteral("module.IA.QRX-40"),
                            QStringLiteral("module.IO.QTC-40"),   QStringLiteral("module.X.Z1")};
    TkVORModules& model = *aFrame.kVORModules();
    int slot = 0;
    int placed = 0;
    while (model.GetNextSlot(slot))
        Drawing::ChooseModule(model, aFrame.PlateDocument(), slot, cycle.at(placed++ % cycle.size()));
    Drawing::Refresh(model, aFrame.PlateDocument(), aFrame.VersionDocument());
    return placed;
}

// The first editable text on the plate whose id contains aPart, module names aside.
QString PlateText(TSVGModulesFrame& aFrame, const QString& aPart)
{
    const auto scene = kvor::svg::SvgScene::of(aFrame.PlateDocument());
    for (const kvor::svg::SvgSceneItem& item : scene->items()) {
        if (!item.text || item.node < 0)
            continue;
        const QString id = scene->nodes()[std::size_t(item.node)].element->id();
        if (id.contains(aPart) && !id.endsWith(QLatin1StringView(".const")) && !id.contains(QLatin1StringView(".MN.")))
            return id;
    }
    return {};
}

// One line of the goal table: the median and the slowest run beside the goal.
bool Report(const char* aWhat, const std::vector<double>& aTimes, double aGoal)
{
    if (aTimes.empty()) {
        std::printf("  %-62s FAILED: the plate was not painted with the change\n", aWhat);
        return false;
    }
    const double median = Median(aTimes);
    std::printf("  %-62s median %6.1f ms, slowest %6.1f ms  goal < %2.0f ms  %s\n", aWhat, median,
                *std::max_element(aTimes.begin(), aTimes.end()), aGoal, median < aGoal ? "met" : "MISSED");
    return true;
}

// The three figures of the zoom steps of one drawing.
bool ReportZoom(const char* aDrawing, const TZoomTimes& aTimes)
{
    const std::string what = std::string(aDrawing) + ": a Ctrl+wheel zoom step";
    bool measured = Report((what + ", shown").c_str(), aTimes.shown, 30);
    measured &= Report((what + ", longest wait for input").c_str(), aTimes.longestStall, 30);
    if (!aTimes.sharp.empty())
        std::printf("  %-62s median %6.1f ms, slowest %6.1f ms  for information\n", (what + ", all sharp").c_str(),
                    Median(aTimes.sharp), *std::max_element(aTimes.sharp.begin(), aTimes.sharp.end()));
    return measured;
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
    // The first timed choice must change the plate: a choice that changes nothing paints nothing.
    choices[1]->trigger();
    QCoreApplication::processEvents();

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
    UseOffscreenPlatformByDefault();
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
    constexpr int ZoomRuns = 21;
    bool measured = true;
    const std::vector<double> small = MeasureModuleChoice(form, QSize(843, 704), ChoiceRuns);
    measured &= Report("kVOR400, window 843x704: module chosen in the menu", small, 10);
    const std::vector<double> choice = MeasureModuleChoice(form, QSize(1920, 1080), ChoiceRuns);
    const QSize plate = form.SVGModulesFrame()->SVG2Control()->size();
    std::printf("  window 1920x1080, plate view %dx%d:\n", plate.width(), plate.height());
    TSVGModulesFrame& frame = *form.SVGModulesFrame();
    measured &= Report("kVOR400: module chosen in the menu", choice, 10);
    measured &= Report("kVOR400: a terminal name edited", MeasureTextEdit(frame, QStringLiteral("X3.text.IO.A.OU.2.2"), ChoiceRuns), 10);
    measured &= ReportZoom("kVOR400", MeasureWheelZoom(frame, ZoomRuns));

    // The rack's validation messages would open message boxes; they are not what is timed.
    frame.SetOnShowMessage([](const QString&) {});
    std::printf("  full kVOR600 rack, %d modules:\n", FillRack(frame));
    QCoreApplication::processEvents();
    measured &= Report("kVOR600 full rack: module chosen in the plate's menu", MeasureRackModuleChoice(frame, 211, ChoiceRuns), 30);
    measured &= Report("kVOR600 full rack: a channel name edited", MeasureTextEdit(frame, PlateText(frame, QStringLiteral(".text.IO.")), ChoiceRuns), 30);
    measured &= ReportZoom("kVOR600 full rack", MeasureWheelZoom(frame, ZoomRuns));
    return measured ? 0 : 1;
}
