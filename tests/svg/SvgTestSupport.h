#pragma once

#include "SvgDocument.h"

#include <QImage>
#include <QString>

namespace kvor::svg::test {

// The renderer needs a GUI application (fonts); tests run it on the offscreen platform.
void ensureGuiApplication();

QString fixturePath(const QString& name);
// A document read from a string; the test fails on a parse error.
void loadText(SvgDocument& document, const char* svg);
// The document rendered into a transparent image whose longer side is size.
QImage renderDocument(const SvgDocument& document, int size);

// The colour of one pixel composited over white, for probing rendered images.
QRgb pixelOverWhite(const QImage& image, int x, int y);

struct ImageDifference {
    double meanPerChannel = 0.0;  // the worst channel's mean absolute difference, 0..1
    int largestGrossRegion = 0;   // pixels in the largest connected region of gross difference
    QImage map;                   // gross pixels in red, for looking at a failure
};

// Compares two images of one size over white. Sub-pixel differences of edges (anti-
// aliasing, glyph rasterising) are smoothed away before gross regions are counted.
ImageDifference compareImages(const QImage& expected, const QImage& actual);

} // namespace kvor::svg::test
