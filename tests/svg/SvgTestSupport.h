#pragma once

#include "SvgDocument.h"
#include "SvgScene.h"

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
    double worstTile = 0.0;       // the largest mean difference (worst channel per pixel) of a 32 x 32 tile, 0..1
    QImage map;                   // gross pixels in red, for looking at a failure
};

// Compares two images of one size over white. Sub-pixel differences of edges (anti-
// aliasing, glyph rasterising) are smoothed away before gross regions are counted.
ImageDifference compareImages(const QImage& expected, const QImage& actual);

// Whether librsvg's rsvg-convert is on PATH, the reference renderer of the fidelity tests.
bool haveLibrsvg();
// The SVG file as librsvg draws it with its longer side `longerSide` pixels long; a null image
// when rsvg-convert fails.
QImage librsvgImageOfFile(const QString& svgPath, int longerSide);
// The SVG file drawn by librsvg and by `vemra-cli render` (in-process) at the same longer side,
// compared; images of different sizes differ wholly.
ImageDifference compareFileWithLibrsvg(const QString& svgPath, int longerSide);
// The same for a document, written out as its SVG text first.
ImageDifference compareWithLibrsvg(const SvgDocument& document, int longerSide);

// The scene node of an element, -1 when the element is not drawn.
int sceneNodeOf(const SvgScene& scene, const SvgElement* element);
// Whether a scene node lies inside another (a node lies inside itself).
bool sceneNodeIsBelow(const SvgScene& scene, int node, int ancestor);

} // namespace kvor::svg::test
