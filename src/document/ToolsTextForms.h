#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The fixed text forms in which tools documents store typed values. Writers give the one
// canonical form; readers accept what the forms allow and report text that does not parse.
namespace ToolsText {

QString FromBoolean(bool aValue);
// True exactly for "true" in any case.
bool ToBoolean(const QString& aText);

QString FromInteger(int aValue);
// Leading blanks and a sign, then decimal digits, or hexadecimal ones after "$", "x", "X",
// "0x" or "0X" (up to 32 bits, read as two's complement). Nothing when it does not parse or fit.
std::optional<int> ToInteger(const QString& aText);

QString FromCardinal(std::uint32_t aValue);
// Read like an Integer of 64 bits; nothing unless it lies in 0 .. 4294967295.
std::optional<std::uint32_t> ToCardinal(const QString& aText);

// The shortest general form that reads back to the same value, with "." and "E"; "NaN",
// "INF" and "-INF" for the special values.
QString FromDouble(double aValue);
// Empty text and text that does not parse give 0.0; "NaN", "INF" and "-INF" in any case the
// special values.
double ToDouble(const QString& aText);

// "0x" and at least four upper-case hexadecimal digits.
QString FromHex(std::uint32_t aValue);
// Every "$" and lower-case "0x" removed, the rest read as a 64-bit hexadecimal number, values
// above 0xFFFFFFFF clamped to it. Nothing when it does not parse.
std::optional<std::uint32_t> ToHex(const QString& aText);

} // namespace ToolsText
