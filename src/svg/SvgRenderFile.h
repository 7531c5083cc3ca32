#pragma once

#include <QImage>
#include <QString>

namespace kvor::svg {

constexpr int kDefaultImageSize = 4800;

// Renders an SVG file into an image on a transparent background; the image's longer side
// is longerSide pixels and its aspect that of the drawing. Raises SvgError when the
// input is not an SVG document or the image does not fit in memory.
QImage renderSvgFile(const QString& inputPath, int longerSide = kDefaultImageSize);

} // namespace kvor::svg
