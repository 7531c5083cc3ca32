/*
 * Checks how TkVOR400Modules validates and repairs kVOR400 codes. Validate wraps ValidateVersion
 * and returns its verdict, the style it settles on and the messages in the order they were added.
 * The style is 0 for the codes here with a five-character IA group, 1 for those with three
 * characters, and -1 when validation stops before the style checks. Each test compares the whole
 * message list, built from FieldMessage and the constant messages, so both wording and order
 * matter. ReconstructVersion is tested on its own, and one result is fed back into validation.
 */
#include "families/kVOR400/kVOR400Modules.h"

#include <gtest/gtest.h>

namespace {

// Every field message joins its headline and its detail with CRLF.
const QString CRLF = QStringLiteral("\r\n");

struct Validation {
    bool valid;
    int style;
    QStringList messages;
};

// The style starts at -1, so a validation that stops before choosing a style reports -1.
Validation Validate(const QString& aCode)
{
    TStrings errors;
    int style = -1;
    const bool valid = TkVOR400Modules::ValidateVersion(aCode, &errors, style);
    return {valid, style, errors.Texts()};
}

QString FieldMessage(const QString& aHead, const QString& aFound, const QString& aAllowed)
{
    // For panel code "Q" this gives the headline, then CRLF, then "(jest Q, wymagany [X|P|S])".
    return aHead + CRLF + QStringLiteral("(jest %1, wymagany [%2])").arg(aFound, aAllowed);
}

const QString IOCodes = QStringLiteral("A|B|C|D|E|F|G|K|P|R|S|T|U|W|X");
// Warnings leave the code valid: the accepted cases below pass with them.
const QString KWarning = QStringLiteral("Moduł We/Wy typu K zajmuje dwie pozycje!") + CRLF
                         + QStringLiteral("(wymagana sekwencja ...XK...)");
const QString SlotWarning = QStringLiteral("Dopuszczalny slot dla modułu We/Wy typu [P|R|S|T|U|W] to slot nr 6|5 (IO4|IO3)!");

// Warnings follow the order of the module letters. In "KXAT" the K at position 1 warns before the
// T, while in "XXTK" the T warns before the K. A K preceded by X passes; a K that comes first or
// follows another letter warns.
TEST(kVOR400Validation, AcceptedCodesAndWarnings)
{
    const struct {
        const char* code;
        int style;
        QStringList messages;
    } cases[] = {
        // Every binary module has its control voltage: a voltage still X is a warning of its own.
        {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX", 0, {}},
        {"kVOR400-P-XXXX-XP-XXX-220-220", 1, {}},
        {"kVOR400-S-KXAT-YF-B1577-24-2122", 0, {KWarning, SlotWarning}},
        {"kVOR400-P-XKXX-XP-XXXXX-22-X2XX", 0, {}},
        {"kVOR400-P-KXXX-XP-XXXXX-22-2XXX", 0, {KWarning}},
        {"kVOR400-P-XAKX-XP-XXXXX-22-X22X", 0, {KWarning}},
        {"kVOR400-P-XXXP-XP-XXXXX-22-XXXX", 0, {SlotWarning}},
        {"kVOR400-P-XXTK-XP-XXXXX-22-XXX2", 0, {SlotWarning, KWarning}},
        // Codes are compared without regard to case; only an upper-case K is checked for room.
        {"kVOR400-p-xxxk-xp-a15x1-4x-x122", 0, {}},
        // No double supply 2+1 exists, but the code is valid: the module reads it as 22.
        {"kVOR400-P-XXXX-XP-XXXXX-21-XXXX", 0, {}},
    };
    for (const auto& c : cases) {
        const Validation v = Validate(QString::fromLatin1(c.code));
        EXPECT_TRUE(v.valid) << c.code;
        EXPECT_EQ(v.style, c.style) << c.code;
        EXPECT_EQ(v.messages, c.messages) << c.code;
    }
}

// The empty string gets the same single message as a code with extra characters at the end.
TEST(kVOR400Validation, TooLongOrEmptyIsRejectedAlone)
{
    // Nothing may follow the last field, not even one character.
    for (const QString& code : {QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXXAB"), QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX?"),
                                QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220/.."), QString()}) {
        const Validation v = Validate(code);
        EXPECT_FALSE(v.valid);
        EXPECT_EQ(v.messages, QStringList{QStringLiteral("Łańcuch symbolu wersji jest zbyt długi!")});
    }
}

TEST(kVOR400Validation, ModuleFaultsAreReportedInRuleOrderAndStopTheStyleChecks)
{
    // Each of the five fields from the prefix to the IA group is reported, in field order. The
    // value groups "99-9999" are never checked, and the style stays -1.
    const Validation v = Validate(QStringLiteral("kVOx400-Q-XXZX-QQ-Y1XXX-99-9999"));
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.style, -1);
    EXPECT_EQ(v.messages,
              (QStringList{
                  QStringLiteral("Nieprawidłowy kod kVOR!") + CRLF + QStringLiteral("(jest kVOx400, wymagany kVOR400)"),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod panelu operatora!"), QStringLiteral("Q"), QStringLiteral("X|P|S")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod modułu We/Wy (IO)!"), QStringLiteral("Z"), IOCodes),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod modułu CPU!"), QStringLiteral("QQ"),
                               QStringLiteral("XP|YP|XZ|YZ|XF|YF|FP|IP|FF|IF|JX")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod modułu IA!"), QStringLiteral("Y"),
                               QStringLiteral("X|A|B|C|K|G|Z|D|E|F|S")),
              }));
}

TEST(kVOR400Validation, PanelFaultAloneSkipsTheValueChecks)
{
    // With only the panel wrong there is exactly one message, and the values are not checked.
    const Validation v = Validate(QStringLiteral("kVOR400-Q-XXXX-XP-XXXXX-22-XXXX"));
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.messages.size(), 1);
}

TEST(kVOR400Validation, IAGroupOfOtherLengthFailsWithoutMessage)
{
    // A four- or six-character IA group, or a code cut off inside it, fails with no message at
    // all.
    for (const char* code : {"kVOR400-P-XXXX-XP-XXXX-22-XXXX", "kVOR400-P-XXXX-XP-XXXXXX", "kVOR400-P-XXXX-XP-X"}) {
        const Validation v = Validate(QString::fromLatin1(code));
        EXPECT_FALSE(v.valid) << code;
        EXPECT_TRUE(v.messages.isEmpty()) << code;
    }
}

TEST(kVOR400Validation, Sv2ValueFaultsAllReported)
{
    // Reading "X9XZ9-32-5XXY": current positions 1 and 3 ('9' and 'Z') fail while position 2 ('X')
    // passes, and the voltage '9' fails. Upn1 '3' fails while the second supply digit '2' passes.
    // In the control group the first character is IO4 and the last is IO1.
    const Validation v = Validate(QStringLiteral("kVOR400-P-XXXX-XP-X9XZ9-32-5XXY"));
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.style, 0);
    const QString currents = QStringLiteral("X|1|2|5|6|7|L|M|N|O");
    EXPECT_EQ(v.messages,
              (QStringList{
                  FieldMessage(QStringLiteral("Nieprawidłowy kod kanałów prądowych (1)!"), QStringLiteral("9"), currents),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod kanałów prądowych (3)!"), QStringLiteral("Z"), currents),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod kanałów napięciowych!"), QStringLiteral("9"),
                               QStringLiteral("X|1|2|3|4|5|6|7")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod napięcia pomocniczego Upn1!"), QStringLiteral("3"),
                               QStringLiteral("1|2|4")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod napięcia sterującego IO4!"), QStringLiteral("5"),
                               QStringLiteral("X|1|2|4")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod napięcia sterującego IO1!"), QStringLiteral("Y"),
                               QStringLiteral("X|1|2|4")),
              }));
}

TEST(kVOR400Validation, Sv1ValueFaultsAllReported)
{
    // In "XAZ-221-abc" the IA letter X passes, then the current 'A', the voltage 'Z', the supply
    // "221" and the control "abc" each fail, and all four are reported.
    const Validation v = Validate(QStringLiteral("kVOR400-P-XXXX-XP-XAZ-221-abc"));
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.style, 1);
    EXPECT_EQ(v.messages,
              (QStringList{
                  FieldMessage(QStringLiteral("Nieprawidłowy kod kanałów prądowych!"), QStringLiteral("A"),
                               QStringLiteral("X|1|2|3|4|5|6|7|8|9")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod kanałów napięciowych!"), QStringLiteral("Z"),
                               QStringLiteral("X|1|3|4|S")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod napięcia pomocniczego!"), QStringLiteral("221"),
                               QStringLiteral("024|110|220")),
                  FieldMessage(QStringLiteral("Nieprawidłowy kod napięcia sterującego!"), QStringLiteral("abc"),
                               QStringLiteral("024|110|220")),
              }));
}

TEST(kVOR400Validation, MissingPositionsFailEveryCheckWithReadableMessages)
{
    // The code ends after the panel, so the first message concerns the I/O group with nothing
    // found. No message may carry a NUL character from reading past the end.
    const Validation v = Validate(QStringLiteral("kVOR400-P-XX"));
    EXPECT_FALSE(v.valid);
    ASSERT_EQ(v.messages.size(), 4);
    EXPECT_EQ(v.messages.at(0), FieldMessage(QStringLiteral("Nieprawidłowy kod modułu We/Wy (IO)!"), QString(), IOCodes));
    for (const QString& message : v.messages)
        EXPECT_FALSE(message.contains(QChar(0))) << message.toStdString();
}

// Reconstruction upper-cases, treats spaces as separators, puts the groups in order and fills in
// missing ones, so "kVOR400-P-XXXX" gets the defaults "XP-XXX-220-220". A bare prefix, a prefix
// with a panel, a lower-case short code and a kVOR300 code all come back unchanged.
TEST(kVOR400Reconstruction, RepairsReorderedAndIncompleteCodes)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"kVOR400 S XXAB YP A55XX 2X 4", "kVOR400-S-XXAB-YP-A55XX-2X-XX44"},
        {"kVOR400-P-XXXX", "kVOR400-P-XXXX-XP-XXX-220-220"},
        {"kVOR400-xp-a-xxxx-axx-110-024", "kVOR400-P-XXXX-XP-AXX-110-024"},
        {"kVOR400-S-AXXB-XP-B1577-22-2XX1", "kVOR400-S-AXXB-XP-B1577-22-2XX1"},
        {"kVOR400-s-kxat-yf-b1577-24-2122", "kVOR400-S-KXAT-YF-B1577-24-2122"},
        // A four-character group with a foreign character is consumed but not taken.
        {"kVOR400-P-XXZX-XP-XXX-220-220", "kVOR400-P-XXXX-XP-XXX-220-220"},
        // A five-character IA group with the supply groups of the old style: sv1 defaults.
        {"kVOR400-P-XXXX-XP-XXXXX-220-220", "kVOR400-P-XXXX-XP-XXXXX-220-220"},
        {"kVOR400", "kVOR400"},
        {"kVOR400-P", "kVOR400-P"},
        {"kvor400-p-xxxx", "kvor400-p-xxxx"},
        {"kVOR300-C51-220", "kVOR300-C51-220"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR400Modules::ReconstructVersion(QString::fromLatin1(c.input)), QLatin1StringView(c.expected))
            << c.input;
}

TEST(kVOR400Reconstruction, ResultOfAnOldStyleCodeValidates)
{
    // An old-style code with spaces, lower case and the CPU group first is rebuilt with the
    // default control "220" and then passes validation.
    const QString repaired = TkVOR400Modules::ReconstructVersion(QStringLiteral("kVOR400 xp p xxab a13 024"));
    EXPECT_EQ(repaired, QStringLiteral("kVOR400-P-XXAB-XP-A13-024-220"));
    EXPECT_TRUE(Validate(repaired).valid);
}

} // namespace
