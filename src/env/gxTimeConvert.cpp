/*
 * Builds ISO 8601 text piece by piece. FormatIso8601 uses aPrecision to choose between a date
 * alone and a full date followed by a time part and a suffix. The helpers zero-pad each field, and
 * LocalOffset asks the local time zone for its offset at that exact date and clock reading.
 */
#include "env/gxTimeConvert.h"

#include <cstdlib>

namespace gxTimeConvert {

namespace {

QString Padded(int aValue, int aDigits)
{
    return QString::number(aValue).rightJustified(aDigits, QLatin1Char('0'));
}

// -4 writes only the year, -3 adds the month, and -2 or any higher value adds the day: year 7,
// month 3 at -3 gives "0007-03".
QString DatePart(const QDate& aDate, int aPrecision)
{
    QString text = Padded(aDate.year(), 4);
    if (aPrecision >= -3)
        text += QLatin1Char('-') + Padded(aDate.month(), 2);
    if (aPrecision >= -2)
        text += QLatin1Char('-') + Padded(aDate.day(), 2);
    return text;
}

// "#." followed by aDigits zeros: the fraction without its leading zero, rounded.
QString SecondFraction(const QTime& aTime, int aDigits)
{
    // Rounds msec/1000 to aDigits places and strips the leading zero: 250 ms with 2 digits gives
    // "0.25", which becomes ".25".
    QString fraction = QString::number(aTime.msec() / 1000.0, 'f', aDigits);
    if (fraction.startsWith(QLatin1String("0.")))
        fraction.remove(0, 1);
    return fraction;
}

QString TimePart(const QTime& aTime, int aPrecision)
{
    QString text = QLatin1Char('T') + Padded(aTime.hour(), 2) + QLatin1Char(':') + Padded(aTime.minute(), 2);
    // -1 stops after the minutes and 0 after whole seconds. 3 appends the exact milliseconds. Any
    // other value uses SecondFraction with |n| digits, so 5 and -5 both write five digits.
    if (aPrecision == -1)
        return text;
    text += QLatin1Char(':') + Padded(aTime.second(), 2);
    if (aPrecision == 3)
        text += QLatin1Char('.') + Padded(aTime.msec(), 3);
    else if (aPrecision != 0)
        text += SecondFraction(aTime, std::abs(aPrecision));
    return text;
}

// The local offset at a clock reading; empty when it is zero or the reading falls into a gap
// of the local time zone (a skipped hour).
QString LocalOffset(const QDate& aDate, const QTime& aTime)
{
    // Reads the date and time back from the local QDateTime and compares them with the input. This
    // catches a reading in a skipped hour, which Qt moves to another time.
    const QDateTime local(aDate, aTime, Qt::LocalTime);
    if (!local.isValid() || local.date() != aDate || local.time() != aTime)
        return QString();
    const int offset = local.offsetFromUtc();
    if (offset == 0)
        return QString();
    // Converts the offset in seconds to hours and minutes: 19800 s is 330 min, giving "+05:30".
    const int minutes = std::abs(offset) / 60;
    return QLatin1Char(offset > 0 ? '+' : '-') + Padded(minutes / 60, 2) + QLatin1Char(':') + Padded(minutes % 60, 2);
}

} // namespace

QString FormatIso8601(bool aLocalOffset, int aPrecision, const QDateTime& aDateTime)
{
    const QDate date = aDateTime.date();
    const QTime time = aDateTime.time();
    // Any precision other than these three writes the full date, whatever its own value.
    const bool dateOnly = aPrecision == -4 || aPrecision == -3 || aPrecision == -2;
    QString text = DatePart(date, dateOnly ? aPrecision : -2);
    if (dateOnly)
        return text;
    text += TimePart(time, aPrecision);
    // Precisions below -4 write seconds with a fraction but fail this test, so they get no offset
    // and no "Z".
    if (aPrecision >= -1)
        text += aLocalOffset ? LocalOffset(date, time) : QStringLiteral("Z");
    return text;
}

} // namespace gxTimeConvert
