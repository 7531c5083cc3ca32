// Speed and memory of the kVOR400 plate: composing it from a code, and exporting it as a
// 4800-pixel PNG side by side with rsvg-convert on the same composed drawing.
#include "BenchTiming.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Drawing.h"
#include "output/ImageExport.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Reads the process's peak resident size from getrusage, taking ru_maxrss as kilobytes as Linux
// reports it, so dividing by 1024 gives megabytes; the peak is never reset, so it covers every
// step run so far.
double PeakMemoryMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    // The images stay beside the benchmark (or in the folder given) for anyone to look at.
    const QString outputDir = OutputFolder(argc, argv, QCoreApplication::applicationDirPath());

    // The two codes composed and timed: one named default and one with equipped slots; the second
    // is reused for the PNG export below.
    const struct {
        const char* name;
        const char* code;
    } codes[] = {{"default", "kVOR400-P-XXXX-XP-XXXXX-22-XXXX"}, {"equipped", "kVOR400-S-XKAT-YF-B1577-24-2122"}};

    std::printf("kVOR400 plate\n");
    for (const auto& c : codes) {
        const double compose = MedianMs(101, [&] {
            // A fresh model and fresh documents on each run, so every sample pays for loading
            // templates and placing slots, not only for the last step.
            TkVOR400Modules model(Layout400::sv2);
            model.SetVersion(QString::fromLatin1(c.code));
            SvgDocument plate, symbol;
            Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
        });
        std::printf("  compose %-8s (templates loaded, slots placed, version written): median %.2f ms (goal < 10)\n",
                    c.name, compose);
    }

    // Composed once, outside any timing, so the export figure below holds only rendering and
    // encoding.
    TkVOR400Modules model(Layout400::sv2);
    model.SetVersion(QString::fromLatin1(codes[1].code));
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    const QString png = outputDir + QStringLiteral("/kvor400-equipped.png");
    const double ours = MedianMs(3, [&] { ImageExport::WritePngImage(model, plate, png); });
    // Taken right after the export, but as a process-wide peak it also counts the compose loops
    // above.
    const double peak = PeakMemoryMB();
    std::printf("  PNG export 4800 px (render + encode):  median %.0f ms, peak memory %.0f MB (goal < 250)\n", ours, peak);

    const QString svgPath = scratch.filePath(QStringLiteral("plate.svg"));
    QFile svg(svgPath);
    // Writing the composed drawing out as SVG text gives rsvg-convert the same input; a failed
    // open or write ends the run with exit code 1.
    if (!svg.open(QIODevice::WriteOnly) || svg.write(plate.toSvgText()) < 0)
        return 1;
    svg.close();
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
        std::printf("  rsvg-convert not found: no comparison\n");
        return 0;
    }
    // Each sample times a whole rsvg-convert process, start-up and PNG writing included, against
    // our in-process render plus encode.
    const double theirs = MedianMs(3, [&] {
        QProcess::execute(QStringLiteral("rsvg-convert"),
                          {QStringLiteral("-w"), QStringLiteral("4800"), QStringLiteral("-o"),
                           scratch.filePath(QStringLiteral("rsvg.png")), svgPath});
    });
    std::printf("  rsvg-convert -w 4800, same drawing:     median %.0f ms (ours / theirs = %.2f, goal < 1)\n", theirs,
                ours / theirs);
    // A model with no version set, composed and exported so that the default look can be compared
    // by eye with the equipped one.
    TkVOR400Modules empty(Layout400::sv2);
    SvgDocument emptyPlate, emptySymbol;
    Drawing::Compose(empty, emptyPlate, emptySymbol, nullptr, std::nullopt, nullptr);
    ImageExport::WritePngImage(empty, emptyPlate, outputDir + QStringLiteral("/kvor400-default.png"));
    std::printf("  images: %s/kvor400-default.png, %s\n", qPrintable(outputDir), qPrintable(png));
    return 0;
}
