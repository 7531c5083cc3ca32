// Speed of the SVG engine: parsing, rendering a plate-sized drawing into a 4800-pixel
// image side by side with rsvg-convert, and hit testing.
#include "BenchTiming.h"
#include "SvgDocument.h"
#include "SvgHitTester.h"
#include "SvgRenderFile.h"
#include "SvgRenderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kvor::svg;

namespace {

// A document of count elements of the kinds a template holds.
QByteArray manyElements(int count) {
    // Each loop step writes one group holding four elements, five in all, so i advances by five
    // and the count is reached in count / 5 steps: 5000 gives 1000 groups, their x offsets cycling
    // through 0, 5, ..., 95 because i % 100 only sees multiples of five.
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "viewBox=\"0 0 1000 1000\">\n";
    for (int i = 0; i < count; i += 5) {
        const QByteArray n = QByteArray::number(i);
        svg += "<g id=\"g" + n + "\" transform=\"translate(" + QByteArray::number(i % 100) + " 3)\">"
               "<rect id=\"r" + n + "\" x=\"1\" y=\"2\" width=\"4\" height=\"4\" fill=\"white\" stroke=\"black\" stroke-width=\"0.25\"/>"
               "<circle cx=\"3\" cy=\"4\" r=\"1.2\" fill=\"none\" stroke=\"black\" stroke-width=\"0.2\"/>"
               "<text id=\"t" + n + "\" x=\"7\" y=\"5\" font-size=\"2.8\">IO" + n + "</text>"
               "<path d=\"M0 0 h5 v5 l-2 2 z\" fill=\"#fafafa\"/></g>\n";
    }
    return svg + "</svg>\n";
}

// A connector plate: slotCount of strips of terminals, each with its number and I/O name.
QByteArray plateDrawing(int slotCount, int strips, int terminals) {
    QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"431\" "
        "height=\"404\" viewBox=\"0 0 431 404\" font-family=\"Arial Narrow\">\n<defs>\n"
        "<g id=\"terminal\"><rect width=\"4\" height=\"4\" fill=\"white\" stroke=\"black\" stroke-width=\"0.25\"/>"
        "<circle cx=\"2\" cy=\"2\" r=\"1.2\" fill=\"none\" stroke=\"black\" stroke-width=\"0.2\"/>"
        "<path d=\"M1.2 2.8 L2.8 1.2\" stroke=\"black\" stroke-width=\"0.2\"/></g>\n</defs>\n"
        "<rect x=\"1\" y=\"1\" width=\"429\" height=\"402\" fill=\"white\" stroke=\"black\" stroke-width=\"0.7\"/>\n";
    // Slots share the 429-unit inner width evenly: with 12 slots each is 35.75 wide, slot s starts
    // at 1 + s * 35.75, and its frame is two units narrower to leave a gap.
    const double slotWidth = 429.0 / slotCount;
    for (int s = 0; s < slotCount; ++s) {
        const QByteArray x = QByteArray::number(1 + s * slotWidth);
        svg += "<g id=\"X" + QByteArray::number(s + 1) + "\" transform=\"translate(" + x + " 10)\">"
               "<rect width=\"" + QByteArray::number(slotWidth - 2) + "\" height=\"390\" fill=\"white\" stroke=\"black\" stroke-width=\"0.5\"/>"
               "<text" + QByteArray(s == 0 ? " id=\"label\"" : "") + " x=\"2\" y=\"6\" font-size=\"3.5\" font-weight=\"bold\">MOD" +
               QByteArray::number(s + 1) + "</text>\n";
        for (int c = 0; c < strips; ++c) {
            // A strip takes five units per terminal plus an eight-unit gap: with 14 terminals that
            // is 78, so the strips start at 12, 90, 168 and 246, and the last ends at 316, inside
            // the 390-unit slot.
            const double top = 12 + c * (terminals * 5 + 8);
            svg += "<g transform=\"translate(2 " + QByteArray::number(top) + ")\">"
                   "<text x=\"0\" y=\"-1\" font-size=\"3\">X" + QByteArray::number(c + 1) + "</text>"
                   "<rect width=\"6\" height=\"" + QByteArray::number(terminals * 5) + "\" fill=\"#fafafa\" stroke=\"black\" stroke-width=\"0.35\"/>\n";
            for (int t = 0; t < terminals; ++t) {
                const QByteArray y = QByteArray::number(t * 5 + 0.5);
                // Each terminal adds one use of the shared symbol and two texts, its number and
                // its I/O name; plateDrawing(12, 4, 14) makes 672 terminals.
                svg += "<use xlink:href=\"#terminal\" x=\"1\" y=\"" + y + "\" onclick=\"X1\"/>"
                       "<text x=\"7\" y=\"" + QByteArray::number(t * 5 + 3.5) + "\" font-size=\"2.2\">" + QByteArray::number(t + 1) + "</text>"
                       "<text x=\"11\" y=\"" + QByteArray::number(t * 5 + 3.5) + "\" font-size=\"2.8\">IO" + QByteArray::number(s) + "." + QByteArray::number(t) + "</text>\n";
            }
            svg += "</g>\n";
        }
        svg += "</g>\n";
    }
    return svg + "</svg>\n";
}

int countElements(const SvgElement& element) {
    // Counts element nodes depth first; text content and other non-element children add nothing.
    int count = element.isElement() ? 1 : 0;
    for (const auto& child : element.children())
        count += countElements(*child);
    return count;
}

} // namespace

int main(int argc, char* argv[]) {
    UseOffscreenPlatformByDefault();
    QGuiApplication application(argc, argv);
    QTemporaryDir scratch;

    // Parsing.
    const QByteArray many = manyElements(5000);
    SvgDocument parsed;
    // One untimed load supplies the element count; the timed runs then reload the same document
    // object from the same bytes.
    parsed.loadFromData(many);
    const int manyCount = countElements(*parsed.rootElement());
    const double parseMs = MedianMs(21, [&] { parsed.loadFromData(many); });
    std::printf("parse: %d elements in %.2f ms (goal < 20 ms)\n", manyCount, parseMs);

    // Rendering a plate into 4800 pixels, ours and rsvg-convert on the same file.
    const QByteArray plate = plateDrawing(12, 4, 14);
    const QString platePath = scratch.filePath(QStringLiteral("plate.svg"));
    {
        QFile file(platePath);
        file.open(QIODevice::WriteOnly);
        file.write(plate);
    }
    SvgDocument drawing;
    drawing.loadFromData(plate);
    std::printf("plate: %d elements, %d bytes\n", countElements(*drawing.rootElement()), static_cast<int>(plate.size()));
    // With savePng the render goes through renderSvgFile and a PNG encode, the same work as the
    // rsvg-convert command line; without it, the file is loaded and drawn into an image fitted to
    // 4800 x 4800, with no encoding.
    auto renderOnce = [&](bool savePng) {
        if (savePng) {
            renderSvgFile(platePath, 4800).save(scratch.filePath(QStringLiteral("ours.png")), "PNG");
            return;
        }
        SvgDocument document;
        document.loadFromFile(platePath);
        QImage image(SvgRenderer::fittedImageSize(document, QSize(4800, 4800)), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        SvgRenderer::renderToImage(document, image);
    };
    renderOnce(false);  // fonts and caches warmed, as in a running program
    const double oursMs = MedianMs(5, [&] { renderOnce(false); });
    const double oursPngMs = MedianMs(3, [&] { renderOnce(true); });
    std::printf("render 4800 px, ours: %.1f ms (load + render), %.1f ms with PNG written\n", oursMs, oursPngMs);
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
        std::printf("render 4800 px, rsvg-convert: not installed\n");
    } else {
        const double rsvgMs = MedianMs(3, [&] {
            QProcess::execute(QStringLiteral("rsvg-convert"),
                              {QStringLiteral("-w"), QStringLiteral("4800"), QStringLiteral("-o"),
                               scratch.filePath(QStringLiteral("rsvg.png")), platePath});
        });
        std::printf("render 4800 px, rsvg-convert -w 4800: %.1f ms (process, load, render, PNG written)\n", rsvgMs);
        // The verdict uses the PNG-writing figure, which is the closest match to what one
        // rsvg-convert process does.
        std::printf("render verdict: ours with PNG %s rsvg-convert\n", oursPngMs <= rsvgMs ? "no slower than" : "SLOWER than");
    }

    // Hit testing on the plate.
    const QRectF box = SvgRenderer::documentRect(drawing);
    // Done before timing, so the samples below measure lookups against a scene that is already
    // built.
    SvgHitTester::hitAt(drawing, box.center());  // the scene is built once per document change
    std::vector<QPointF> points;
    // The global generator is seeded differently on each program run, so the points and the hit
    // count change from one run to the next.
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < 10000; ++i)
        points.emplace_back(box.x() + random->bounded(box.width()), box.y() + random->bounded(box.height()));
    int hits = 0;
    // hits keeps adding across all samples, so the print divides it by 5, the sample count given
    // here; allMs is the median for all 10,000 points, hence the division per point.
    const double allMs = MedianMs(5, [&] {
        for (const QPointF& point : points)
            hits += SvgHitTester::hitAt(drawing, point).isEmpty() ? 0 : 1;
    });
    std::printf("hit test: %.4f ms per point (goal < 0.1 ms; %d of %d points hit something)\n",
                allMs / static_cast<double>(points.size()), hits / 5, static_cast<int>(points.size()));

    // The first hit test after an edit pays for laying the drawing out again.
    const SvgTextPtr label = drawing.findByIdAs<SvgTextElement>(QStringLiteral("label"));
    // A counter makes every new text differ from the last, so each sample is a real change that
    // forces the rebuild.
    int edits = 0;
    const double afterEditMs = MedianMs(11, [&] {
        label->setText(QStringLiteral("IO%1").arg(++edits));
        SvgHitTester::hitAt(drawing, box.center());
    });
    std::printf("hit test after one text edit: %.2f ms (the scene is rebuilt)\n", afterEditMs);
    return 0;
}
