/*
 * Writes drawings as PNG or JPEG images by painting them in bands that band writers encode
 * straight into a SaveFileSafely device, so the full image never exists in memory. WritePngImage
 * and WriteJpegImage wrap WriteImage in two scoped guards that switch off editing mode and hide
 * the project view; their destructors restore both, even when an exception is thrown. The helpers
 * derive the pixel size from the drawing's true size and the stated resolution from its view box.
 * SavePngImage runs an in-memory image through the same PNG encoder.
 */
#include "output/ImageExport.h"

#include "output/BandedRender.h"
#include "output/ExportMode.h"
#include "output/JpegBandWriter.h"
#include "output/PngBandWriter.h"
#include "output/SvgExport.h"

#include "document/SafeFileSave.h"
#include "model/Errors.h"
#include "model/Format.h"

#include "SvgRenderer.h"
#include "SvgScene.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <new>

namespace ImageExport {

namespace {

QString CannotWrite()
{
    // The %s receives the file name through FormatMsg when the image size is empty.
    return QCoreApplication::translate("ImageExport", "Nie można zapisać obrazu do pliku %s");
}

QString WriteDrawingImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName, int aSize,
                         TImageType aType)
{
    // The guards are built in this order and destroyed in reverse, so the project view is shown
    // again before the editing mode is restored.
    const TExportMode exportMode(aModel);
    const THiddenProjectView hidden(aModel, aDrawing);
    return WriteImage(aDrawing, aFileName, aSize, aType);
}

} // namespace

void SavePngImage(const QImage& aImage, const QString& aFileName)
{
    // Our own encoder, as for the exports: its failures are the safe writer's, in our words.
    SaveFileSafely(aFileName, false, [&](QIODevice& aFile) {
        // One band spans the whole image and is marked last, so Prepare and Write each run exactly
        // once.
        BandedRender::TImageBand band;
        band.Rows = aImage.height();
        band.Last = true;
        band.Pixels = aImage.convertToFormat(TPngBandWriter::BandFormat);
        // A failed conversion returns a null image, and that is reported as running out of memory.
        if (band.Pixels.isNull())
            throw std::bad_alloc();
        TPngBandWriter writer(aFile, aImage.size(), aImage.dotsPerMeterX(), aImage.allGray() ? TPngPixels::Grey : TPngPixels::Colour);
        writer.Prepare(band);
        writer.Write(band);
    });
}

QString WithExtension(const QString& aFileName, const QString& aExtension)
{
    const QFileInfo info(aFileName);
    // The dot is looked for in the file name only, so "dir.v2/plate" becomes "dir.v2/plate.png"
    // and "a/b.jpeg" becomes "a/b.png".
    const qsizetype dot = info.fileName().lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return aFileName + aExtension;
    // The name the user typed stays as it is when its ending already is the one wanted ("Plate.PNG").
    if (info.fileName().mid(dot).compare(aExtension, Qt::CaseInsensitive) == 0)
        return aFileName;
    // The full length minus the file name's length plus the dot's index keeps the directory and
    // the stem.
    return aFileName.left(aFileName.size() - info.fileName().size() + dot) + aExtension;
}

double DotsPerMetreOf(const SvgDocument& aDrawing, const QSize& aSize)
{
    const QRectF box = kvor::svg::SvgScene::of(aDrawing)->viewBox();
    const QRectF placed = kvor::svg::SvgRenderer::drawingViewport(aDrawing, aSize);
    // Pixels per user unit times 1000: a view box 200 wide placed over 4800 pixels gives 24 px/mm,
    // which is 24000 dots per metre. A view box without width gives 0.
    return box.width() > 0.0 ? placed.width() / box.width() * 1000.0 : 0.0;
}

QSize ImageSizeOf(const SvgDocument& aDrawing, int aSize)
{
    // The true pixel size is scaled to fit inside an aSize x aSize square.
    return kvor::svg::SvgRenderer::fittedImageSize(SvgExport::TrueSizeInPixels(aDrawing), QSize(aSize, aSize));
}

QString WriteImage(const SvgDocument& aDrawing, const QString& aFileName, int aSize, TImageType aType)
{
    const bool png = aType == TImageType::Png;
    const QString name = WithExtension(aFileName, png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    const QSize size = ImageSizeOf(aDrawing, aSize);
    // An empty size is rejected before any file is opened.
    if (size.isEmpty())
        throw EkVORError(FormatMsg(CannotWrite(), {name}));
    const double dotsPerMetre = DotsPerMetreOf(aDrawing, size);
    // A file that cannot be written raises the safe writer's error, which names the system's reason.
    SaveFileSafely(name, false, [&](QIODevice& aFile) {
        if (png) {
            const bool grey = kvor::svg::SvgScene::of(aDrawing)->paintsOnlyGrey();
            TPngBandWriter writer(aFile, size, dotsPerMetre, grey ? TPngPixels::Grey : TPngPixels::Colour);
            // PNG keeps transparency; JPEG has no alpha channel, so its bands are painted over
            // white.
            BandedRender::PaintInBands(aDrawing, size, TPngBandWriter::BandFormat, Qt::transparent, writer);
        } else {
            TJpegBandWriter writer(aFile, size, dotsPerMetre);
            BandedRender::PaintInBands(aDrawing, size, TJpegBandWriter::BandFormat, Qt::white, writer);
        }
    });
    return name;
}

void DoRenderToBitmap(TkVORModules& aModel, SvgDocument& aDrawing, QImage& aImage)
{
    // Unlike the file exports, this leaves the editing mode as it is and only hides the project
    // view.
    const THiddenProjectView hidden(aModel, aDrawing);
    kvor::svg::SvgRenderer::renderToImage(aDrawing, aImage);
}

QString WritePngImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName, int aSize)
{
    return WriteDrawingImage(aModel, aDrawing, aFileName, aSize, TImageType::Png);
}

QString WriteJpegImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName, int aSize)
{
    return WriteDrawingImage(aModel, aDrawing, aFileName, aSize, TImageType::Jpeg);
}

} // namespace ImageExport
