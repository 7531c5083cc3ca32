#include "SvgRenderFile.h"

#include "SvgDocument.h"
#include "SvgError.h"
#include "SvgRenderer.h"

#include <QCoreApplication>
#include <QImage>

namespace kvor::svg {

QSize renderSvgFileToPng(const QString& inputPath, const QString& outputPath, int longerSide) {
    if (longerSide <= 0)
        throw SvgError(QCoreApplication::translate("kvor::svg", "Nieprawidłowy rozmiar obrazu: %1").arg(longerSide));
    SvgDocument document;
    document.loadFromFile(inputPath);
    // Made at the drawing's aspect at once, so that no cut copies the image.
    QImage image(SvgRenderer::fittedImageSize(document, QSize(longerSide, longerSide)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw SvgError(QCoreApplication::translate("kvor::svg", "Za mało pamięci na obraz %1 × %1").arg(longerSide));
    image.fill(Qt::transparent);
    SvgRenderer::renderToImage(document, image);
    if (!image.save(outputPath, "PNG"))
        throw SvgError(QCoreApplication::translate("kvor::svg", "%1: nie można zapisać obrazu").arg(outputPath));
    return image.size();
}

} // namespace kvor::svg
