// Speed and size of the PDF export of a kVOR400 drawing: letterhead, title, the plate as
// vector graphics with its texts as text, the eight description lines and a comment; plain
// and PDF/A-1b. An argument names a folder that keeps the files for a look.
#include "BenchTiming.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Drawing.h"
#include "output/PdfExport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);

    TkVOR400Modules model(Layout400::sv2);
    model.SetVersion(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    const QString title = QStringLiteral("Dotyczy: <b>kVOR400-S-XKAT-YF-B1577-24-2122</b>, pole nr 12, rozdzielnia 15\u00A0kV");
    const QString comment = QStringLiteral("Uwagi: wykonanie zgodne z zamówieniem.\nZasilanie z baterii stacyjnej.\n");

    QTemporaryDir scratch;
    const QString folder = OutputFolder(argc, argv, scratch.path());

    std::printf("kVOR400 PDF export (letterhead, title, plate, description, comment)\n");
    for (const bool pdfA : {false, true}) {
        const QString name = QDir(folder).filePath(pdfA ? QStringLiteral("kvor400-pdfa.pdf") : QStringLiteral("kvor400.pdf"));
        bool written = false;
        const double ms = MedianMs(5, [&] { written = PdfExport::ComposePdf(model, plate, title, comment, pdfA, name); });
        if (!written)
            return 1;
        std::printf("  %-8s ComposePdf: median %4.0f ms (goal < 1000), size %4lld kB (goal < 300)\n",
                    pdfA ? "PDF/A-1b" : "PDF", ms, static_cast<long long>(QFileInfo(name).size() / 1024));
    }

    // Text laid out line by line costs time in proportion to its length, also for one endless
    // word: of W (every line alike) and of letters drawn at random (every line different).
    // The goal is on processor time; the wall time beside it tells how busy the machine was.
    std::printf("PDF with an unbroken word as title and as comment (processor time / wall time)\n");
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ąęłżźćńóś");
    QRandomGenerator random(30);
    for (const bool randomLetters : {false, true}) {
        for (const int length : {100000, 1000000}) {
            QString word(length, QLatin1Char('W'));
            if (randomLetters) {
                for (QChar& c : word)
                    c = letters.at(random.bounded(int(letters.size())));
            }
            const QString name = QDir(folder).filePath(QStringLiteral("long-word.pdf"));
            bool written = false;
            const TCpuAndWall titleTime = CpuAndWall([&] { written = PdfExport::ComposePdf(model, plate, word, comment, false, name); });
            if (!written)
                return 1;
            const TCpuAndWall commentTime = CpuAndWall([&] { written = PdfExport::ComposePdf(model, plate, title, word, false, name); });
            if (!written)
                return 1;
            const bool goalApplies = length == 1000000;
            std::printf("  %7d %-14s title %6.0f / %6.0f ms, comment %6.0f / %6.0f ms%s%s\n", length,
                        randomLetters ? "random letters" : "W", titleTime.cpuMs, titleTime.wallMs, commentTime.cpuMs,
                        commentTime.wallMs, goalApplies ? " (goal < 5000 each) " : "",
                        goalApplies ? (titleTime.cpuMs < 5000.0 && commentTime.cpuMs < 5000.0 ? "met" : "MISSED") : "");
        }
    }
    return 0;
}
