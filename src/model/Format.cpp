/*
 * Expands printf-like patterns in one left-to-right scan. Padded builds the zero-padded decimal
 * form of an integer. FormatMsg takes the next argument each time it meets a valid placeholder and
 * copies everything else unchanged.
 */
#include "model/Format.h"

namespace {

QString Padded(qlonglong aValue, int aDigits)
{
    // The sign is set aside so the zeros go between it and the digits: Padded(-7, 3) gives "-007",
    // not "0-7".
    const QString digits = QString::number(aValue < 0 ? -aValue : aValue);
    QString result = digits.rightJustified(aDigits, QLatin1Char('0'));
    if (aValue < 0)
        result.prepend(QLatin1Char('-'));
    return result;
}

} // namespace

QString FormatMsg(const QString& aPattern, std::initializer_list<QVariant> aArgs)
{
    QString result;
    result.reserve(aPattern.size() + 32);
    auto arg = aArgs.begin();
    const qsizetype n = aPattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aPattern.at(i);
        // A lone "%" as the last character of the pattern is copied as it stands.
        if (c != QLatin1Char('%') || i + 1 >= n) {
            result.append(c);
            continue;
        }
        if (aPattern.at(i + 1) == QLatin1Char('%')) {
            result.append(QLatin1Char('%'));
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        int precision = 0;
        if (aPattern.at(j) == QLatin1Char('.')) {
            ++j;
            while (j < n && aPattern.at(j).isDigit())
                precision = precision * 10 + aPattern.at(j++).digitValue();
        }
        // Any other character after "%" or after the precision, as in "%x" or "%.3", copies only
        // the "%". Scanning resumes at the next character, so the rest appears literally and no
        // argument is used.
        if (j >= n || (aPattern.at(j) != QLatin1Char('s') && aPattern.at(j) != QLatin1Char('d'))) {
            result.append(c);
            continue;
        }
        const QVariant value = arg != aArgs.end() ? *arg++ : QVariant();
        if (aPattern.at(j) == QLatin1Char('s'))
            result.append(value.toString());
        else
            result.append(Padded(value.toLongLong(), precision));
        i = j;
    }
    return result;
}
