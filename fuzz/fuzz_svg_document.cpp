// libFuzzer harness: any bytes as an SVG document, then everything the program does
// with one (find, copy, write back, render, hit test). Must never crash or hang.
#include "SvgDocument.h"
#include "SvgError.h"
#include "SvgHitTester.h"
#include "SvgRenderer.h"

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace kvor::svg;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SvgDocument document;
    try {
        document.loadFromData(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const SvgError&) {
        return 0;
    }
    document.findById(QStringLiteral("a"));
    if (const SvgSvgPtr root = document.rootElement()) {
        const SvgElementPtr copy = root->cloneDeep();
        copy->textContent();
    }
    document.toSvgText();
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    SvgRenderer::renderToImage(document, image);
    const QRectF box = SvgRenderer::documentRect(document);
    for (int i = 0; i < 4; ++i)
        SvgHitTester::hitAt(document, box.topLeft() + QPointF(box.width() * i / 4, box.height() * i / 4));
    return 0;
}
