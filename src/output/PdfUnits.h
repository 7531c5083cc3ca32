#pragma once

#include <cmath>
#include <cstdint>

// Integer arithmetic of the composer's measures.
namespace PdfUnits {

// aNumber × aNumerator ÷ aDenominator rounded to the nearest integer, halves away from zero;
// -1 when aDenominator is 0.
inline int MulDiv(int aNumber, int aNumerator, int aDenominator)
{
    if (aDenominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(aNumber) * aNumerator;
    const bool negative = (product < 0) != (aDenominator < 0);
    const std::int64_t magnitude = std::llabs(product);
    const std::int64_t divisor = std::llabs(std::int64_t(aDenominator));
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return int(negative ? -rounded : rounded);
}

// Rounds to the nearest integer, halves to even.
inline int RoundHalfEven(double aValue)
{
    return int(std::nearbyint(aValue));
}

} // namespace PdfUnits
