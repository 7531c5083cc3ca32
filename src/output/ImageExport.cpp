#include "output/ImageExport.h"

#include "output/ExportMode.h"

#include "document/SafeFileSave.h"
#include "model/Format.h"

#include "SvgRenderer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ImageExport {

namespace {

QString CannotWrite()
{
    return QCoreApplication::translate("ImageExport", "Nie można zapisać obrazu do pliku %s");
}

QString WriteImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName, int aSize,
                   const QString& aExtension, QImage::Format aFormat, const QColor& aBackground, const char* aEncoder)
{
    const TExportMode exportMode(aModel);
    QImage image(aSize, aSize, aFormat);
    image.fill(aBackground);
    DoRenderToBitmap(aModel, aDrawing, image);
    const QString name = WithExtension(aFileName, aExtension);
    SaveImage(image, name, aEncoder);
    return name;
}

} // namespace

void SaveImage(const QImage& aImage, const QString& aFileName, const char* aFormat)
{
    SaveFileSafely(aFileName, false, [&](QIODevice& aFile) {
        if (!aImage.save(&aFile, aFormat))
            throw EkVORFileError(FormatMsg(CannotWrite(), {aFileName}) + QLatin1String("\r\n") + aFile.errorString());
    });
}

QString WithExtension(const QString& aFileName, const QString& aExtension)
{
    const QFileInfo info(aFileName);
    const qsizetype dot = info.fileName().lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return aFileName + aExtension;
    // The name the user typed stays as it is when its ending already is the one wanted ("Plate.PNG").
    if (info.fileName().mid(dot).compare(aExtension, Qt::CaseInsensitive) == 0)
        return aFileName;
    return aFileName.left(aFileName.size() - info.fileName().size() + dot) + aExtension;
}

void DoRenderToBitmap(TkVORModules& aModel, SvgDocument& aDrawing, QImage& aImage)
{
    const THiddenProjectView hidden(aModel, aDrawing);
    kvor::svg::SvgRenderer::renderToImage(aDrawing, aImage);
}

QString WritePngImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName, int aSize)
{
    return WriteImage(aModel, aDrawing, aFileName, aSize, QStringLiteral(".png"), QImage::Format_ARGB32_Premultiplied,
                      Qt::transparent, "PNG");
}

QString WriteJpegImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName, int aSize)
{
    return WriteImage(aModel, aDrawing, aFileName, aSize, QStringLiteral(".jpg"), QImage::Format_RGB32, Qt::white,
                      "JPEG");
}

} // namespace ImageExport
