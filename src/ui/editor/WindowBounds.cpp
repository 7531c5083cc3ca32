/*
 * Converts window geometry between logical pixels and the device-pixel text kept in settings, and
 * works out the first window's size. Stored multiplies by the screen ratio and Restored divides by
 * the ratio of the screen now in use. A width of 100 saved at ratio 2 is stored as 200 and reads
 * back as 133 at ratio 1.5.
 */
#include "ui/editor/WindowBounds.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace WindowBounds {

namespace {

int Scaled(int aValue, qreal aFactor)
{
    // lround rounds to the nearest integer, with halves going away from zero, instead of
    // truncating.
    return int(std::lround(aValue * aFactor));
}

} // namespace

QString Stored(const QRect& aGeometry, qreal aRatio)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(Scaled(aGeometry.left(), aRatio))
        .arg(Scaled(aGeometry.top(), aRatio))
        .arg(Scaled(aGeometry.width(), aRatio))
        .arg(Scaled(aGeometry.height(), aRatio));
}

std::optional<QRect> Restored(const QString& aText, const QRect& aCurrent, qreal aRatio, const QRect& aWorkArea)
{
    const QStringList parts = aText.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    const int current[] = {aCurrent.left(), aCurrent.top(), aCurrent.width(), aCurrent.height()};
    int bounds[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int stored = parts.at(i).trimmed().toInt(&ok);
        // Only the part that fails to parse falls back to aCurrent; the other parts are still
        // used. For "10,x,800,600", only the top comes from aCurrent.
        bounds[i] = ok ? Scaled(stored, 1.0 / aRatio) : current[i];
    }
    // Width and height are capped at the work area's size; left and top are taken as stored.
    return QRect(bounds[0], bounds[1], std::min(bounds[2], aWorkArea.width()), std::min(bounds[3], aWorkArea.height()));
}

std::optional<QSize> FirstWindowSize(const QSizeF& aPlate, double aScale, const QSize& aChrome, const QSize& aMinimum,
                                     const QSize& aAvailable)
{
    // ceil keeps a fractional pixel of plate from being cut off. For example, 297 mm at 2.5 px/mm
    // gives 742.5, which becomes 743.
    const QSize plate(int(std::ceil(aPlate.width() * aScale)), int(std::ceil(aPlate.height() * aScale)));
    const QSize needed = (plate + aChrome).expandedTo(aMinimum);
    // Nothing is returned when either dimension is too large, even if the other one fits.
    if (needed.width() > aAvailable.width() || needed.height() > aAvailable.height())
        return std::nullopt;
    return needed;
}

} // namespace WindowBounds
