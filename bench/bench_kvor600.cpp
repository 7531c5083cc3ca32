// Speed of the kVOR600 rack: composing the default rack, following a module choice in a rack
// of three full subracks, and the two-page PDF of that rack. An argument names a folder that
// keeps the PDF for a look.
#include "BenchRack.h"
#include "BenchTiming.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "output/PdfExport.h"

#include "SvgRenderer.h"
#include "SvgScene.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    UseOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString folder = OutputFolder(argc, argv, scratch.path());

    std::printf("kVOR600 rack\n");
    const double compose = MedianMs(51, [] {
        TkVOR600Modules model;
        model.SetEditMode(true);
        SvgDocument plate, symbol;
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    });
    std::printf("  compose the default rack (templates loaded, modules placed, code derived): median %.2f ms (goal < 20)\n",
                compose);

    TkVOR600Modules model;
    FillRack(model);
    model.SetEditMode(true);
    model.SetStyleVersion(int(TkVOR600Subrack::rack3));
    SvgDocument plate, symbol;
    const double composeFull = MedianMs(21, [&] { Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr); });
    std::printf("  compose a full rack of 63 modules:                                       median %.2f ms\n", composeFull);

    // The editor's work after a module is chosen for a position: the module placed with fresh
    // texts, then the code derived from the rack and both drawings written.
    int turn = 0;
    const double choice = MedianMs(101, [&] {
        const QString module = ++turn % 2 ? QStringLiteral("module.IO.QCO-40-E") : QStringLiteral("module.IO.QBI-40");
        Drawing::ChooseModule(model, plate, 211, module);
        Drawing::Refresh(model, plate, symbol);
    });
    std::printf("  a module choice in the full rack, until both drawings are up to date:    median %.2f ms (goal < 10)\n",
                choice);
    // The same, then the plate painted again at the size of a full-screen editor.
    QImage screen(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    const double painted = MedianMs(21, [&] {
        const QString module = ++turn % 2 ? QStringLiteral("module.IO.QCO-40-E") : QStringLiteral("module.IO.QBI-40");
        Drawing::ChooseModule(model, plate, 211, module);
        Drawing::Refresh(model, plate, symbol);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        kvor::svg::SvgRenderer::render(plate, painter,
                                       kvor::svg::SvgRenderer::viewTransform(plate, QRectF(screen.rect()), kvor::svg::SvgAspectRatio()));
    });
    std::printf("  the same and the plate painted again (1600 x 1000):                      median %.2f ms\n", painted);
    const double laidOut = MedianMs(21, [&] {
        const QString module = ++turn % 2 ? QStringLiteral("module.IO.QCO-40-E") : QStringLiteral("module.IO.QBI-40");
        Drawing::ChooseModule(model, plate, 211, module);
        Drawing::Refresh(model, plate, symbol);
        kvor::svg::SvgScene::of(plate);
    });
    std::printf("  of which the plate laid out again for painting and hit tests:            median %.2f ms\n", laidOut);

    const QString pdf = QDir(folder).filePath(QStringLiteral("kvor600-full-rack.pdf"));
    bool written = false;
    const double pdfMs = MedianMs(5, [&] {
        written = PdfExport::ComposePdf(model, plate, QStringLiteral("Dotyczy: stojak trzech kaset"), QString(), false, pdf);
    });
    if (!written)
        return 1;
    std::printf("  the two-page PDF of the full rack:                                       median %.0f ms (goal < 1500), %lld kB\n",
                pdfMs, static_cast<long long>(QFileInfo(pdf).size() / 1024));
    return 0;
}
