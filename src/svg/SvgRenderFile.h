#pragma once

#include <QSize>
#include <QString>

namespace kvor::svg {

constexpr int kDefaultImageSize = 4800;

// Renders an SVG file into a PNG on a transparent background; the image's longer side
// is longerSide pixels and its aspect that of the drawing. Raises SvgError when the
// input is not an SVG document or the image cannot be written. Returns the image size.
QSize renderSvgFileToPng(const QString& inputPath, const QString& outputPath, int longerSide = kDefaultImageSize);

} // namespace kvor::svg
