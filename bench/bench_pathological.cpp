// Drawings that cost a renderer far more than their size suggests (self-crossing strokes, many
// short segments, long dashes, deep groups, many texts), each at growing sizes, rendered into
// 4800 pixels by `vemra-cli render` and by rsvg-convert as whole processes, so that the growth of
// each cost shows. Goal: our wall time at most twice rsvg-convert's. An argument names a folder
// that keeps the drawings and images.
#include "BenchProcess.h"
#include "BenchTiming.h"
#include "PathologicalSvg.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    const QString folder = OutputFolder(argc, argv, scratch.path());
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
        std::printf("Pathological drawings: rsvg-convert not found, nothing to compare with\n");
        return 0;
    }
    const QString cli = QStringLiteral(VEMRA_CLI);
    std::printf("Pathological drawings, 4800 px: vemra-cli render against rsvg-convert -w 4800 (wall time, medians of 3)\n");
    for (const pathological::Family& family : pathological::Families()) {
        for (const int size : family.sizes) {
            const QString svg = QDir(folder).filePath(QStringLiteral("drawing.svg"));
            QFile file(svg);
            if (!file.open(QIODevice::WriteOnly) || file.write(family.drawing(size)) < 0)
                return 1;
            file.close();
            std::vector<double> oursMs, oursCpuMs, theirsMs;
            int exit = 0;
            for (int run = 0; run < 3; ++run) {
                const TProcessFigures ours = RunMeasured(cli, {QStringLiteral("render"), svg, QStringLiteral("-o"),
                                                               QDir(folder).filePath(QStringLiteral("ours.png")),
                                                               QStringLiteral("--size"), QStringLiteral("4800")});
                const TProcessFigures theirs = RunMeasured(QStringLiteral("rsvg-convert"),
                                                           {QStringLiteral("-w"), QStringLiteral("4800"), QStringLiteral("-o"),
                                                            QDir(folder).filePath(QStringLiteral("rsvg.png")), svg});
                exit = std::max(exit, ours.exit);
                oursMs.push_back(ours.wallMs);
                oursCpuMs.push_back(ours.cpuMs);
                theirsMs.push_back(theirs.wallMs);
            }
            const double ratio = Median(oursMs) / Median(theirsMs);
            std::printf("  %-32s %7d: ours %7.0f ms (cpu %7.0f ms), rsvg-convert %7.0f ms, ratio %5.2f (goal <= 2) %s%s\n",
                        family.name, size, Median(oursMs), Median(oursCpuMs), Median(theirsMs), ratio,
                        ratio <= 2.0 ? "met" : "MISSED", exit == 0 ? "" : " (vemra-cli failed)");
            std::fflush(stdout);
        }
    }
    return 0;
}
