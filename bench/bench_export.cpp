// Exports as whole processes: a 4800-pixel PNG and JPEG by vemra-cli beside rsvg-convert at the
// same longer side on the same drawing's exported SVG (the kVOR400 equipped plate and the full kVOR600 rack), and a batch
// of every valid kVOR300 code beside one vemra-cli process per file. Each goal is printed with
// its measured ratio. An argument names a folder that keeps the images.
#include "BenchProcess.h"
#include "BenchRack.h"
#include "BenchTiming.h"
#include "app/cli/CliDrawing.h"
#include "model/Drawing.h"
#include "output/ExportMode.h"

#include "SvgRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

void PrintGoal(const char* aFigure, double aRatio, const char* aGoal, bool aMet)
{
    std::printf("  %-58s %6.2f   goal %-6s %s\n", aFigure, aRatio, aGoal, aMet ? "met" : "MISSED");
}

const QString Cli = QStringLiteral(VEMRA_CLI);

// The machine's load over the last minute: figures taken beside other work are told apart.
double LoadAverage()
{
    double load = 0.0;
    return getloadavg(&load, 1) == 1 ? load : -1.0;
}

// The size of the PNG the whole-image path wrote: one painter over the image, the platform's encoder.
qint64 WholeImagePngSize(Cli::TCliDrawing& aDrawing)
{
    const TExportMode exportMode(*aDrawing.model);
    const THiddenProjectView hidden(*aDrawing.model, aDrawing.plate);
    QImage image(kvor::svg::SvgRenderer::fittedImageSize(aDrawing.plate, QSize(4800, 4800)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    kvor::svg::SvgRenderer::renderToImage(aDrawing.plate, image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.size();
}

// The image export of one drawing, given to vemra-cli as aSource (a code or --doc FILE), beside
// rsvg-convert drawing the exported SVG with the same longer side. The runs alternate, so that a
// change of the machine's load meets both alike.
void CompareImageExport(const char* aName, const QStringList& aSource, Cli::TCliDrawing& aDrawing, const QString& aFolder)
{
    const QString svg = QDir(aFolder).filePath(QStringLiteral("%1.svg").arg(QLatin1StringView(aName)));
    const QString png = QDir(aFolder).filePath(QStringLiteral("%1.png").arg(QLatin1StringView(aName)));
    const QString jpg = QDir(aFolder).filePath(QStringLiteral("%1.jpg").arg(QLatin1StringView(aName)));
    const QString rsvg = QDir(aFolder).filePath(QStringLiteral("%1-rsvg.png").arg(QLatin1StringView(aName)));
    if (RunMeasured(Cli, QStringList{QStringLiteral("export")} + aSource + QStringList{QStringLiteral("-o"), svg}).exit != 0
        || RunMeasured(Cli, QStringList{QStringLiteral("export")} + aSource + QStringList{QStringLiteral("-o"), png}).exit != 0) {
        std::printf("  %s: the drawing could not be exported\n", aName);
        return;
    }
    const QImage exported(png);
    const QString side = exported.width() >= exported.height() ? QStringLiteral("-w") : QStringLiteral("-h");
    std::vector<double> oursMs, oursCpu, oursMB, jpegMs, jpegMB, theirsMs, theirsCpu, theirsMB;
    for (int run = 0; run < 5; ++run) {
        const TProcessFigures ours = RunMeasured(Cli, QStringList{QStringLiteral("export")} + aSource + QStringList{QStringLiteral("-o"), png});
        const TProcessFigures theirs = RunMeasured(QStringLiteral("rsvg-convert"), {side, QStringLiteral("4800"), QStringLiteral("-o"), rsvg, svg});
        const TProcessFigures jpeg = RunMeasured(Cli, QStringList{QStringLiteral("export")} + aSource + QStringList{QStringLiteral("-o"), jpg});
        oursMs.push_back(ours.wallMs);
        oursCpu.push_back(ours.cpuMs);
        oursMB.push_back(ours.peakMB);
        jpegMs.push_back(jpeg.wallMs);
        jpegMB.push_back(jpeg.peakMB);
        theirsMs.push_back(theirs.wallMs);
        theirsCpu.push_back(theirs.cpuMs);
        theirsMB.push_back(theirs.peakMB);
    }
    const double wall = Median(oursMs) / Median(theirsMs);
    const double cpu = Median(oursCpu) / Median(theirsCpu);
    const double peak = Median(oursMB) / Median(theirsMB);
    const double jpegWall = Median(jpegMs) / Median(theirsMs);
    const double jpegPeak = Median(jpegMB) / Median(theirsMB);
    const double size = double(QFileInfo(png).size()) / double(WholeImagePngSize(aDrawing));
    std::printf("%s: vemra-cli PNG %.0f ms (CPU %.0f ms), %.0f MB; JPEG %.0f ms, %.0f MB; rsvg-convert %s 4800 %.0f ms "
                "(CPU %.0f ms), %.0f MB (medians of 5 runs in turn); PNG %.2f MB; load average %.1f\n",
                aName, Median(oursMs), Median(oursCpu), Median(oursMB), Median(jpegMs), Median(jpegMB), qPrintable(side),
                Median(theirsMs), Median(theirsCpu), Median(theirsMB), double(QFileInfo(png).size()) / 1e6, LoadAverage());
    PrintGoal("PNG export, CPU time / rsvg-convert", cpu, "<= 0.5", cpu <= 0.5);
    PrintGoal("PNG export, wall time / rsvg-convert", wall, "<= 0.35", wall <= 0.35);
    PrintGoal("PNG export, peak memory / rsvg-convert", peak, "<= 0.3", peak <= 0.3);
    PrintGoal("JPEG export, wall time / rsvg-convert", jpegWall, "<= 0.5", jpegWall <= 0.5);
    PrintGoal("JPEG export, peak memory / rsvg-convert", jpegPeak, "<= 0.5", jpegPeak <= 0.5);
    PrintGoal("PNG file size / the whole-image path's PNG", size, "<= 1.10", size <= 1.10);
}

// The full rack, composed as the editor composes it.
std::unique_ptr<Cli::TCliDrawing> FullRack()
{
    auto drawing = std::make_unique<Cli::TCliDrawing>();
    auto model = std::make_unique<TkVOR600Modules>();
    FillRack(*model);
    model->SetEditMode(true);
    model->SetStyleVersion(int(TkVOR600Subrack::rack3));
    drawing->model = std::move(model);
    Drawing::Compose(*drawing->model, drawing->plate, drawing->symbol, nullptr, std::nullopt, nullptr);
    return drawing;
}

// Every valid kVOR300 code: I/O board, current, voltage and supply codes.
QStringList AllKvor300Codes()
{
    QStringList codes;
    for (const QChar io : QStringLiteral("ABCD"))
        for (const QChar current : QStringLiteral("12345679LMNO"))
            for (const QChar voltage : QStringLiteral("14"))
                for (const char* supply : {"024", "048", "060", "110", "220"})
                    codes.append(QStringLiteral("kVOR300-%1%2%3-%4").arg(io).arg(current).arg(voltage).arg(QLatin1StringView(supply)));
    return codes;
}

// How much faster two threads do twice the work of one than one thread does it: what a second
// job can gain on this machine at this moment (a virtual machine's cores are not always its own).
double TwoCoreSpeedUp()
{
    const auto spin = [] {
        volatile double sum = 0.0;
        for (int i = 0; i < 200'000'000; ++i)
            sum = sum + 1.0 / (i + 1);
    };
    const auto timed = [&](int aThreads) {
        QElapsedTimer clock;
        clock.start();
        std::vector<std::thread> threads;
        for (int i = 0; i < aThreads; ++i)
            threads.emplace_back(spin);
        for (std::thread& thread : threads)
            thread.join();
        return double(clock.nsecsElapsed());
    };
    std::vector<double> speedUps;
    for (int run = 0; run < 5; ++run)
        speedUps.push_back(2.0 * timed(1) / timed(2));
    return Median(speedUps);
}

void CompareBatch(const QString& aFolder)
{
    const QStringList allCodes = AllKvor300Codes();
    // Every fourth code, batched five times with each job count in turn: the machine's speed
    // drifts within seconds, so each pair of neighbouring runs gives one ratio and the median
    // of those is taken.
    QStringList codes;
    for (qsizetype i = 0; i < allCodes.size(); i += 4)
        codes.append(allCodes.at(i));
    const QString list = QDir(aFolder).filePath(QStringLiteral("kvor300.txt"));
    QFile file(list);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(codes.join(QLatin1Char('\n')).toUtf8());
    file.close();
    const QStringList formats{QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("pdf")};
    const auto batch = [&](int aJobs) {
        const QString out = QDir(aFolder).filePath(QStringLiteral("batch-%1").arg(aJobs));
        QDir(out).removeRecursively();
        return RunMeasured(Cli, {QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--format"),
                                 formats.join(QLatin1Char(',')), QStringLiteral("--size"), QStringLiteral("1200"),
                                 QStringLiteral("--jobs"), QString::number(aJobs)});
    };
    std::vector<double> twoMs, oneMs, speedUps;
    for (int run = 0; run < 5; ++run) {
        twoMs.push_back(batch(2).wallMs);
        oneMs.push_back(batch(1).wallMs);
        speedUps.push_back(oneMs.back() / twoMs.back());
    }

    // One process per file over every 20th code; its rate stands for the whole list.
    const QString single = QDir(aFolder).filePath(QStringLiteral("single"));
    QDir().mkpath(single);
    QElapsedTimer clock;
    clock.start();
    int files = 0;
    for (qsizetype i = 0; i < allCodes.size(); i += 20)
        for (const QString& format : formats) {
            RunMeasured(Cli, {QStringLiteral("export"), allCodes.at(i), QStringLiteral("-o"),
                              QDir(single).filePath(allCodes.at(i) + QLatin1Char('.') + format), QStringLiteral("--size"),
                              QStringLiteral("1200")});
            ++files;
        }
    const double perFileMs = double(clock.nsecsElapsed()) / 1e6 / files;
    const double batchPerFileMs = Median(twoMs) / double(codes.size() * formats.size());
    const double speedUp = Median(speedUps);
    std::printf("batch of %lld kVOR300 codes (every fourth one) to SVG, PNG (1200 px) and PDF: --jobs 2 %.1f s, --jobs 1 %.1f s "
                "(medians of 5 runs in turn); one process per file %.0f ms a file (%d files sampled)\n",
                static_cast<long long>(codes.size()), Median(twoMs) / 1000.0, Median(oneMs) / 1000.0, perFileMs, files);
    PrintGoal("batch throughput / one process per file", perFileMs / batchPerFileMs, ">= 3", perFileMs / batchPerFileMs >= 3.0);
    PrintGoal("batch --jobs 2 speed / --jobs 1", speedUp, ">= 1.7", speedUp >= 1.7);
    std::printf("  (the machine's own speed-up of two threads over one, measured beside it: %.2f)\n", TwoCoreSpeedUp());
}

} // namespace

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString folder = OutputFolder(argc, argv, scratch.path());

    std::printf("Export as whole processes (ratios: lower is better unless the goal says >=)\n");
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
        std::printf("  rsvg-convert not found: no image comparison\n");
    } else {
        const QString code = QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122");
        const auto plate = Cli::DrawingOfCode(code);
        CompareImageExport("kvor400-equipped", {code}, *plate, folder);
        const auto rack = FullRack();
        const QString document = QDir(folder).filePath(QStringLiteral("kvor600-full-rack.xml"));
        Cli::WriteDrawingFile(*rack, Cli::TDrawingFile::Xml, document, 0, false);
        CompareImageExport("kvor600-full-rack", {QStringLiteral("--doc"), document}, *rack, folder);
    }
    CompareBatch(scratch.path());
    return 0;
}
