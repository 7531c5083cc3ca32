#pragma once

#include <QDateTime>
#include <QString>

namespace gxTimeConvert {

// ISO 8601 text of a local date and time (aDateTime's own date and clock reading).
// aPrecision: -4 year, -3 month, -2 day, -1 minutes, 0 seconds, 3 milliseconds, any other n
// seconds and |n| digits of the fraction. From -1 up the text ends with the local offset from
// UTC ("+02:00"; nothing when it is zero or the clock reading does not exist locally) when
// aLocalOffset, otherwise with "Z" (the time itself is not converted).
QString FormatIso8601(bool aLocalOffset, int aPrecision, const QDateTime& aDateTime);

} // namespace gxTimeConvert
