#include "SvgRenderFile.h"

#include "SvgDocument.h"
#include "SvgError.h"
#include "SvgRenderer.h"
#include "SvgScene.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>

#include <cmath>

namespace kvor::svg {

QImage renderSvgFile(const QString& inputPath, int longerSide, int timeLimitSeconds) {
    if (longerSide <= 0)
        throw SvgError(QCoreApplication::translate("kvor::svg", "Nieprawidłowy rozmiar obrazu: %1").arg(longerSide));
    const QDeadlineTimer deadline{std::chrono::seconds(timeLimitSeconds)};
    SvgDocument document;
    document.loadFromFile(inputPath);
    // What the document asks for and cannot be drawn makes no picture: a silent part-picture
    // would pass for the one asked for.
    const QStringList problems = SvgScene::of(document)->problems();
    if (!problems.isEmpty())
        throw SvgError(QStringLiteral("%1: %2").arg(inputPath, problems.first()));
    // A drawing without area (a view box or size of zero, or too thin to reach one pixel at
    // this size) has no picture to make.
    const QRectF drawing = SvgRenderer::documentRect(document);
    const QSize fitted = SvgRenderer::fittedImageSize(document, QSize(longerSide, longerSide));
    const QSizeF placed = SvgRenderer::drawingViewport(document, fitted).size();
    if (!(drawing.width() > 0.0 && drawing.height() > 0.0) || !std::isfinite(drawing.width() / drawing.height())
        || fitted.isEmpty() || placed.width() < 1.0 || placed.height() < 1.0)
        throw SvgError(QCoreApplication::translate("kvor::svg", "%1: rysunek nie ma powierzchni (viewBox %2 × %3)")
                           .arg(inputPath)
                           .arg(drawing.width())
                           .arg(drawing.height()));
    // Made at the drawing's aspect at once, so that no cut copies the image.
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw SvgError(QCoreApplication::translate("kvor::svg", "Za mało pamięci na obraz %1 × %1").arg(longerSide));
    image.fill(Qt::transparent);
    try {
        SvgRenderer::renderToImage(document, image, deadline);
    } catch (const SvgTimeExceeded&) {
        throw SvgError(QCoreApplication::translate("kvor::svg", "%1: rysunek jest zbyt złożony, by narysować go w %2 s; rysowanie przerwano")
                           .arg(inputPath)
                           .arg(timeLimitSeconds));
    }
    return image;
}

} // namespace kvor::svg
