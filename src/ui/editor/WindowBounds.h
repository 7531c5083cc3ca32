#pragma once

#include <QRect>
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

} // namespace WindowBounds
