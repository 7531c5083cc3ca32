#pragma once

#include "model/kVORModules.h"

#include <QImage>

// The plate drawing as a raster image: PNG on a transparent background, JPEG on white.
namespace ImageExport {

// Longer side of an exported image, in pixels.
inline constexpr int DefaultImageSize = 4800;

// aFileName with its extension replaced by aExtension (".png"); a name without one gets it appended,
// a name that already ends in it, in any case, is kept as typed.
QString WithExtension(const QString& aFileName, const QString& aExtension);

// Encodes aImage as PNG into aFileName through the safe writer: the file is the old one or the
// new one, whole. Raises EkVORFileError when it cannot be written.
void SavePngImage(const QImage& aImage, const QString& aFileName);

enum class TImageType { Png, Jpeg };

// The resolution at which an image of aSize shows the drawing at its real size: its user units
// are millimetres.
double DotsPerMetreOf(const SvgDocument& aDrawing, const QSize& aSize);

// The pixel size of aDrawing's image whose longer side is aSize: the shape of the drawing as
// its exported SVG states it, so that the image has the size other programs give that file.
QSize ImageSizeOf(const SvgDocument& aDrawing, int aSize);

// Writes aDrawing as it stands, in an image of ImageSizeOf, under aFileName
// with its extension replaced: PNG on a transparent background, JPEG on white. The image is
// painted and encoded band by band on every core and never held whole; the file is swapped in
// only when complete. Returns the name written; raises EkVORError when it cannot be written.
QString WriteImage(const SvgDocument& aDrawing, const QString& aFileName, int aSize, TImageType aType);

// Renders aDrawing into aImage, cut down to the drawing's aspect and painted over what the image
// holds. The project view is hidden meanwhile and shown again afterwards, also after a failure.
void DoRenderToBitmap(TkVORModules& aModel, SvgDocument& aDrawing, QImage& aImage);

// The plate drawing without its editing state and project view, written by WriteImage.
QString WritePngImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName,
                      int aSize = DefaultImageSize);
QString WriteJpegImage(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aFileName,
                       int aSize = DefaultImageSize);

} // namespace ImageExport
