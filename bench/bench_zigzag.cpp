// Stroking long segments: a drawing of zig-zag strokes that run far beyond the image, solid and
// dashed, rendered into 4800 pixels by our engine and by rsvg-convert. Goal: within twice the
// time of rsvg-convert.
#include "BenchTiming.h"
#include "SvgRenderFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace kvor::svg;

namespace {

// Two zig-zags of 300 segments each, reaching 20 times the drawing's width to either side.
QByteArray zigZagDrawing() {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\">\n";
    for (const char* style : {"stroke=\"black\" stroke-width=\"0.6\"", "stroke=\"blue\" stroke-width=\"0.4\" stroke-dasharray=\"7 3\""}) {
        svg += QByteArray("<polyline fill=\"none\" ") + style + " points=\"";
        for (int i = 0; i < 300; ++i)
            svg += QByteArray::number(i % 2 ? 21000 : -20000) + ',' + QByteArray::number(10 + i * 980 / 300.0, 'f', 1) + ' ';
        svg += "\"/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir scratch;
    const QString input = scratch.filePath(QStringLiteral("zigzag.svg"));
    const QByteArray drawing = zigZagDrawing();
    {
        QFile file(input);
        file.open(QIODevice::WriteOnly);
        file.write(drawing);
    }
    std::printf("zig-zag drawing: %d bytes, 600 segments far beyond the image\n", int(drawing.size()));
    const double oursMs = MedianMs(3, [&] {
        renderSvgFile(input, 4800).save(scratch.filePath(QStringLiteral("ours.png")), "PNG");
    });
    std::printf("zig-zag 4800 px, ours: %.0f ms (load, render, PNG written)\n", oursMs);
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
        std::printf("zig-zag 4800 px, rsvg-convert: not installed\n");
        return 0;
    }
    const double rsvgMs = MedianMs(3, [&] {
        QProcess::execute(QStringLiteral("rsvg-convert"),
                          {QStringLiteral("-w"), QStringLiteral("4800"), QStringLiteral("-o"), scratch.filePath(QStringLiteral("rsvg.png")), input});
    });
    std::printf("zig-zag 4800 px, rsvg-convert -w 4800: %.0f ms (process, load, render, PNG written)\n", rsvgMs);
    std::printf("zig-zag verdict: ours / rsvg-convert = %.2f (goal at most 2): %s\n", oursMs / rsvgMs,
                oursMs <= 2.0 * rsvgMs ? "met" : "MISSED");
    return 0;
}
