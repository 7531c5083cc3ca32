#include "document/ToolsTextForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ToolsText;

namespace {

TEST(ToolsTextFormsTest, Boolean)
{
    EXPECT_EQ(FromBoolean(true), QStringLiteral("true"));
    EXPECT_EQ(FromBoolean(false), QStringLiteral("false"));
    // ToBoolean ignores letter case but accepts only the bare word true: digits, yes, an empty
    // text or a leading space all read as false.
    for (const char* text : {"true", "TRUE", "True"})
        EXPECT_TRUE(ToBoolean(QString::fromLatin1(text))) << text;
    for (const char* text : {"1", "yes", "", " true", "false"})
        EXPECT_FALSE(ToBoolean(QString::fromLatin1(text))) << text;
}

// ToInteger allows leading blanks and a sign, and reads hex after $, x, X, 0x or 0X. Trailing text
// fails. Hex keeps the 32-bit pattern, so "$FFFFFFFF" wraps to -1. Decimal text past the int range
// fails, as "2147483648" does, and so does hex past 32 bits, such as "$100000000".
TEST(ToolsTextFormsTest, IntegerTexts)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"42", 42},           {"-17", -17},        {"+5", 5},           {"  12", 12},
        {"\t7", 7},           {"$10", 16},         {"x1F", 31},         {"X1f", 31},
        {"0x10", 16},         {"0X10", 16},        {"-$10", -16},       {"$FFFFFFFF", -1},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt}, {"$100000000", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"12 ", std::nullopt}, {"1.5", std::nullopt}, {"-", std::nullopt},
        {"$", std::nullopt},  {"0x", std::nullopt}, {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToInteger(QString::fromLatin1(c.text)), c.value) << c.text;
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // int, so negating it would give a wider type.
    EXPECT_EQ(FromInteger(-2147483647 - 1), QStringLiteral("-2147483648"));
}

// ToCardinal covers the full unsigned 32-bit range. It refuses a minus sign and hex wider than 32
// bits, and like ToInteger it allows a leading blank.
TEST(ToolsTextFormsTest, CardinalTexts)
{
    const struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"0", 0u}, {"4294967295", 4294967295u}, {"$FFFFFFFF", 4294967295u}, {"4294967296", std::nullopt},
        {"-1", std::nullopt}, {"$FFFFFFFFFFFFFFFF", std::nullopt}, {"x", std::nullopt}, {" 7", 7u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCardinal(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(FromCardinal(4294967295u), QStringLiteral("4294967295"));
}

// FromDouble writes the shortest text that reads back exactly. It switches to an upper-case E
// exponent at 1e15, while the 15-digit 123456789012345 stays plain; small values go to exponent
// form by 1.5e-7, while 0.0001 stays plain. 0.1 + 0.2 needs all 17 significant digits to read
// back.
TEST(ToolsTextFormsTest, DoubleIsWrittenInAGeneralFormThatReadsBack)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"}, {1.5, "1.5"}, {-2.25, "-2.25"}, {100.0, "100"}, {0.1, "0.1"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1e20, "1E20"}, {0.0001, "0.0001"},
        {1.5e-7, "1.5E-7"}, {-2.5e300, "-2.5E300"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromDouble(c.value), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(ToDouble(FromDouble(c.value)), c.value) << c.text;
    }
    EXPECT_EQ(FromDouble(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
    EXPECT_EQ(FromDouble(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
    EXPECT_EQ(FromDouble(-std::numeric_limits<double>::infinity()), QStringLiteral("-INF"));
    // The smallest subnormal double must survive the round trip too, so its text keeps enough
    // digits.
    EXPECT_EQ(ToDouble(FromDouble(std::numeric_limits<double>::denorm_min())), std::numeric_limits<double>::denorm_min());
}

// Unreadable text gives 0.0 rather than failing: a comma decimal, a bare exponent, the spelled
// word infinity, the overflowing 1e999 and a hex prefix. Unlike the integer readers, blanks around
// the number are allowed.
TEST(ToolsTextFormsTest, DoubleTexts)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0.0}, {"x", 0.0}, {"1,5", 0.0}, {"2.5", 2.5}, {" 2.5 ", 2.5}, {"+3", 3.0}, {"-1e3", -1000.0},
        {"1E-2", 0.01}, {".5", 0.5}, {"5.", 5.0}, {"1e", 0.0}, {"infinity", 0.0}, {"1e999", 0.0}, {"0x10", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToDouble(QString::fromLatin1(c.text)), c.value) << c.text;
    // The short words nan and inf are read, and nan is read in either case.
    EXPECT_TRUE(std::isnan(ToDouble(QStringLiteral("nan"))));
    EXPECT_TRUE(std::isnan(ToDouble(QStringLiteral("NAN"))));
    EXPECT_EQ(ToDouble(QStringLiteral("inf")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ToDouble(QStringLiteral("-inf")), -std::numeric_limits<double>::infinity());
}

TEST(ToolsTextFormsTest, HexadecimalTexts)
{
    // FromHex writes upper-case digits after 0x and pads them to at least four digits.
    EXPECT_EQ(FromHex(0), QStringLiteral("0x0000"));
    EXPECT_EQ(FromHex(0xabc), QStringLiteral("0x0ABC"));
    EXPECT_EQ(FromHex(0x12345678), QStringLiteral("0x12345678"));
    const struct {
        const char* text;
        // ToHex reads bare digits, or digits after 0x or $, in either case. It refuses 0X and
        // leading blanks. A nine-digit value keeps its low 32 bits, so "0x1FFFFFFFF" gives
        // 0xFFFFFFFF, while a 17-digit text fails.
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"10", 16u}, {"0x10", 16u}, {"$10", 16u}, {"0x1FFFFFFFF", 0xFFFFFFFFu}, {"ffff", 0xFFFFu},
        {"0X10", std::nullopt}, {"", std::nullopt}, {"0x", std::nullopt}, {"g1", std::nullopt},
        {"10000000000000000", std::nullopt}, {" 10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToHex(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
