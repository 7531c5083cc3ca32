/*
 * Converts typed values to and from the text forms of tools documents, with no shared state. The
 * integer readers share ParseNumber, which skips leading blanks, takes a sign and a hexadecimal
 * prefix and reads a 64-bit magnitude through ReadDigits. ToInteger, ToInt64 and ToCardinal then
 * fit that magnitude to their range, reading hexadecimal as two's-complement bits. Doubles go
 * through std::to_chars and std::from_chars, which do not depend on the locale.
 */
#include "document/ToolsTextForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ToolsText {

namespace {

// A number as written: sign, base and magnitude, before it is fitted to a type.
struct TParsedNumber {
    bool negative = false;
    bool hexadecimal = false;
    // The sign is kept apart, so the magnitude is always unsigned and fits 64 bits.
    std::uint64_t magnitude = 0;
};

int DigitValue(QChar aChar, int aBase)
{
    const char16_t c = aChar.unicode();
    // 99 is above every base up to 16, so a non-digit fails the test below: 'g' gives -1, and so
    // does 'a' in base 10.
    int value = 99;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < aBase ? value : -1;
}

// Reads digits of aBase from aPos to the end of aText; nothing when there are none, another
// character follows or the value exceeds 64 bits.
std::optional<std::uint64_t> ReadDigits(const QString& aText, qsizetype aPos, int aBase)
{
    if (aPos >= aText.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (qsizetype i = aPos; i < aText.size(); ++i) {
        const int digit = DigitValue(aText.at(i), aBase);
        if (digit < 0)
            return std::nullopt;
        // value * base + digit stays within 64 bits exactly when value <= (max - digit) / base, so
        // overflow is caught before it happens.
        if (value > (std::numeric_limits<std::uint64_t>::max() - std::uint64_t(digit)) / std::uint64_t(aBase))
            return std::nullopt;
        value = value * std::uint64_t(aBase) + std::uint64_t(digit);
    }
    return value;
}

std::optional<TParsedNumber> ParseNumber(const QString& aText)
{
    TParsedNumber number;
    qsizetype i = 0;
    // Only leading spaces and tabs are skipped; a trailing blank makes ReadDigits fail.
    while (i < aText.size() && (aText.at(i) == QLatin1Char(' ') || aText.at(i) == QLatin1Char('\t')))
        ++i;
    if (i < aText.size() && (aText.at(i) == QLatin1Char('-') || aText.at(i) == QLatin1Char('+')))
        number.negative = aText.at(i++) == QLatin1Char('-');
    // "0x" is tested before a lone 'x' because "0x1F" would otherwise stop at 'x'. A bare "0x"
    // leaves no digits and does not parse.
    if (aText.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        number.hexadecimal = true;
        i += 2;
    } else if (i < aText.size()
               && (aText.at(i) == QLatin1Char('$') || aText.at(i) == QLatin1Char('x') || aText.at(i) == QLatin1Char('X'))) {
        number.hexadecimal = true;
        i += 1;
    }
    const std::optional<std::uint64_t> magnitude = ReadDigits(aText, i, number.hexadecimal ? 16 : 10);
    if (!magnitude)
        return std::nullopt;
    number.magnitude = *magnitude;
    return number;
}

std::optional<std::int64_t> ToInt64(const QString& aText)
{
    const std::optional<TParsedNumber> number = ParseNumber(aText);
    if (!number)
        return std::nullopt;
    constexpr std::uint64_t maxPositive = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    std::uint64_t bits = number->magnitude;
    // Decimal text may reach 9223372036854775807, or one more when negative to give the minimum.
    // Hexadecimal text may hold any 64-bit pattern, so "0xFFFFFFFFFFFFFFFF" reads as -1.
    if (!number->hexadecimal && bits > maxPositive + (number->negative ? 1 : 0))
        return std::nullopt;
    if (number->negative)
        bits = ~bits + 1;
    return std::int64_t(bits);
}

bool IsSpecial(const QString& aText, const char* aName)
{
    return aText.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0;
}

// A decimal number: sign, digits with at most one ".", an optional exponent.
bool IsDecimalNumber(const std::string& aText)
{
    std::size_t i = 0;
    // Any other leading character, including a blank, makes the text fail.
    if (i < aText.size() && (aText[i] == '+' || aText[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    // Digits and one point may come in any order, so ".5" and "5." pass, while "." alone fails
    // below.
    for (; i < aText.size(); ++i) {
        if (aText[i] >= '0' && aText[i] <= '9')
            ++digits;
        else if (aText[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    // An exponent needs at least one digit: "1e" fails and "1e+5" passes.
    if (i < aText.size() && (aText[i] == 'e' || aText[i] == 'E')) {
        ++i;
        if (i < aText.size() && (aText[i] == '+' || aText[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < aText.size() && aText[i] >= '0' && aText[i] <= '9')
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == aText.size();
}

} // namespace

QString FromBoolean(bool aValue)
{
    return aValue ? QStringLiteral("true") : QStringLiteral("false");
}

bool ToBoolean(const QString& aText)
{
    // Anything else, "1" and "yes" included, reads as false.
    return aText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString FromInteger(int aValue)
{
    return QString::number(aValue);
}

std::optional<int> ToInteger(const QString& aText)
{
    const std::optional<TParsedNumber> number = ParseNumber(aText);
    if (!number)
        return std::nullopt;
    // Here "0xFFFFFFFF" gives -1, and "-0x1" also gives -1.
    if (number->hexadecimal) {
        if (number->magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        std::uint32_t bits = std::uint32_t(number->magnitude);
        if (number->negative)
            bits = ~bits + 1;
        return int(std::int32_t(bits));
    }
    // A negative number may reach 2147483648, so "-2147483648" is the minimum while "2147483648"
    // does not fit.
    const std::uint64_t limit = number->negative ? 0x80000000u : 0x7FFFFFFFu;
    if (number->magnitude > limit)
        return std::nullopt;
    const std::int64_t value = std::int64_t(number->magnitude);
    // The negation happens in 64 bits, so 2^31 does not overflow before the conversion.
    return int(number->negative ? -value : value);
}

QString FromCardinal(std::uint32_t aValue)
{
    return QString::number(aValue);
}

std::optional<std::uint32_t> ToCardinal(const QString& aText)
{
    const std::optional<std::int64_t> value = ToInt64(aText);
    // Hexadecimal patterns above the 64-bit maximum come back negative and are refused, and "-5"
    // is refused too. "0xFFFFFFFF" is accepted as 4294967295.
    if (!value || *value < 0 || *value > std::int64_t(0xFFFFFFFFu))
        return std::nullopt;
    return std::uint32_t(*value);
}

QString FromDouble(double aValue)
{
    if (std::isnan(aValue))
        return QStringLiteral("NaN");
    if (std::isinf(aValue))
        return aValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The shortest digits that read back to the value, then laid out like a general format:
    // plain for moderate exponents, otherwise mantissa and "E" exponent.
    char buffer[64];
    // With no precision given, the scientific form holds the shortest digits that read back, e.g.
    // 1234.5 gives "1.2345e+03".
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, aValue, std::chars_format::scientific);
    const std::string scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    // For 1234.5 the digits are "12345" and the exponent is 3.
    std::string digits = scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string text = negative ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            // Fewer digits than integer places are padded: 1e3 has digits "1" and exponent 3,
            // which gives "1000".
            if (digits.size() <= std::size_t(exponent) + 1)
                digits.append(std::size_t(exponent) + 1 - digits.size(), '0');
            text += digits.substr(0, std::size_t(exponent) + 1);
            if (digits.size() > std::size_t(exponent) + 1)
                text += "." + digits.substr(std::size_t(exponent) + 1);
        } else {
            // For 0.00012 the digits are "12" and the exponent -4, which gives "0." + "000" +
            // "12".
            text += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
        }
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        // For 1e20 this gives "1E20" and for 1.5e-7 "1.5E-7", with no '+' in the exponent.
        text += "E" + std::to_string(exponent);
    }
    return QString::fromLatin1(text.c_str());
}

double ToDouble(const QString& aText)
{
    // Blanks around a double are allowed, unlike the integer forms, which refuse trailing blanks.
    const QString text = aText.trimmed();
    if (text.isEmpty())
        return 0.0;
    if (IsSpecial(text, "NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (IsSpecial(text, "INF"))
        return std::numeric_limits<double>::infinity();
    if (IsSpecial(text, "-INF"))
        return -std::numeric_limits<double>::infinity();
    const std::string latin = text.toStdString();
    if (!IsDecimalNumber(latin))
        return 0.0;
    // std::from_chars does not accept a leading '+', so it is skipped.
    const char* begin = latin.c_str() + (latin[0] == '+' ? 1 : 0);
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(begin, latin.c_str() + latin.size(), value);
    // Out-of-range text such as "1e999" reports an error and gives 0.0.
    return read.ec == std::errc() ? value : 0.0;
}

QString FromHex(std::uint32_t aValue)
{
    // 0xAB gives "0x00AB", while 0x12345 keeps all five digits.
    return QLatin1String("0x") + QString::number(aValue, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

std::optional<std::uint32_t> ToHex(const QString& aText)
{
    QString digits = aText;
    // Both are removed anywhere in the text, so "1$2" reads as 0x12. An upper-case "0X" stays and
    // fails at 'X'.
    digits.remove(QLatin1Char('$'));
    digits.remove(QLatin1String("0x"), Qt::CaseSensitive);
    const std::optional<std::uint64_t> value = ReadDigits(digits, 0, 16);
    if (!value)
        return std::nullopt;
    return *value > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(*value);
}

} // namespace ToolsText
