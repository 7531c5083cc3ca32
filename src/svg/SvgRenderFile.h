#pragma once

#include <QImage>
#include <QString>

namespace kvor::svg {

constexpr int kDefaultImageSize = 4800;
// What one picture may take, reading included, before it is given up.
constexpr int kDefaultTimeLimitSeconds = 60;

// Renders an SVG file into an image on a transparent background; the image's longer side
// is longerSide pixels and its aspect that of the drawing. Raises SvgError when the
// input is not an SVG document, the image does not fit in memory or painting it would take
// longer than timeLimitSeconds.
QImage renderSvgFile(const QString& inputPath, int longerSide = kDefaultImageSize,
                     int timeLimitSeconds = kDefaultTimeLimitSeconds);

} // namespace kvor::svg
