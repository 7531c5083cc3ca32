#pragma once

#include <QRect>
#include <QSizeF>
#include <QString>

#include <optional>

// The window's place as the settings file keeps it: "left,top,width,height" in device pixels,
// so that a window saved on a screen at one scale still fits a screen at another.
namespace WindowBounds {

// aGeometry (in the window system's logical pixels) as stored for a screen of aRatio device
// pixels per logical pixel.
QString Stored(const QRect& aGeometry, qreal aRatio);

// The stored text back in logical pixels for a screen of aRatio whose work area is aWorkArea:
// a part that is no integer keeps aCurrent's value, and the size never exceeds the work area.
// Nothing when the text does not have four parts.
std::optional<QRect> Restored(const QString& aText, const QRect& aCurrent, qreal aRatio, const QRect& aWorkArea);

// The I/O names beside the terminals: their height in the drawing (millimetres) and the least
// height on screen (view pixels) at which they read well.
constexpr double TerminalNameSize = 2.8;
constexpr double TerminalNameMinPixels = 9.0;

// The first window's size: a plate of aPlate millimetres fitted at aScale view pixels per
// millimetre, with the window's other parts around it (aChrome: the window's size less the
// plate view's), and at least aMinimum. Nothing when aAvailable (the screen's work area less
// the window frame) cannot hold it: the window is then maximised.
std::optional<QSize> FirstWindowSize(const QSizeF& aPlate, double aScale, const QSize& aChrome, const QSize& aMinimum,
                                     const QSize& aAvailable);

} // namespace WindowBounds
