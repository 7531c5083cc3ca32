// kVOR100 version codes: validation with every message it reports, reconstruction of damaged
// codes, and the family reached through the class-level dispatch.
#include "families/kVOR100/kVOR100Modules.h"
#include "families/kVORFamilies.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QStringList Validate(const QString& aCode, bool& aValid)
{
    TStrings errors;
    int style = 7;
    aValid = TkVOR100Modules::ValidateVersion(aCode, &errors, style);
    EXPECT_EQ(style, 7) << "one code style: the style is never touched";
    return errors.Texts();
}

TEST(kVOR100Validation, EveryCombinationOfTheFieldSetsBarTheTwoExcludedOnesIsValid)
{
    int valid = 0;
    for (const char* io : {"4", "A", "S", "V", "s", "v"}) {
        for (const char* analog : {"I1", "I5", "IS", "U1", "U2", "Io", "i1", "u2", "is"}) {
            for (const char* supply : {"012", "024", "048", "060", "110", "220"}) {
                const QString code = QStringLiteral("kVOR100-%1-%2-%3").arg(QLatin1StringView(io), QLatin1StringView(analog), QLatin1StringView(supply));
                const bool special = QChar::fromLatin1(io[0]).toUpper() == QLatin1Char('V');
                const bool flash = QChar::fromLatin1(io[0]).toUpper() == QLatin1Char('A');
                const bool expected = special ? code.mid(10, 2) == QLatin1StringView("Io") : !(flash && code.mid(10, 2) == QLatin1StringView("Io"));
                bool ok = false;
                const QStringList errors = Validate(code, ok);
                EXPECT_EQ(ok, expected) << code.toStdString();
                EXPECT_EQ(errors.isEmpty(), expected) << code.toStdString();
                valid += ok ? 1 : 0;
            }
        }
    }
    // Per supply: V and v only with "Io", 4, S and s with all nine analog codes, A without "Io".
    EXPECT_EQ(valid, 6 * (2 * 1 + 3 * 9 + 8));
}

TEST(kVOR100Validation, ReportsEveryFaultInRuleOrder)
{
    const struct {
        const char* code;
        QStringList messages;
    } cases[] = {
        {"kVOR100-V-I5-012",
         {QStringLiteral("Nieprawidłowa kombinacja modułu IO oraz IA!%1(jest I5, wymagany [Io])").arg(CRLF)}},
        {"kVOR100-A-Io-220",
         {QStringLiteral("Nieprawidłowa kombinacja modułu IO oraz IA!%1(jest Io, wymagany [I1|I5|IS|U1|U2])").arg(CRLF)}},
        // "IO" is the analog code Io in other letters: the I/O module A excludes it all the same.
        {"kVOR100-A-IO-220",
         {QStringLiteral("Nieprawidłowa kombinacja modułu IO oraz IA!%1(jest IO, wymagany [I1|I5|IS|U1|U2])").arg(CRLF)}},
        {"kVOR200-X-I7-230",
         {QStringLiteral("Nieprawidłowy kod kVOR!%1(jest kVOR200, wymagany kVOR100)").arg(CRLF),
          QStringLiteral("Nieprawidłowy kod modułu IO!%1(jest X, wymagany [4|A|S|V])").arg(CRLF),
          QStringLiteral("Nieprawidłowy kod modułu IA!%1(jest I7, wymagany [I1|I5|IS|U1|U2|Io])").arg(CRLF),
          QStringLiteral("Nieprawidłowy kod napięcia pomocniczego!%1(jest 230, wymagany [012|024|048|060|110|220])").arg(CRLF)}},
        // A V with a bad analog code breaks both the set and the combination.
        {"kVOR100-V-XX-220",
         {QStringLiteral("Nieprawidłowy kod modułu IA!%1(jest XX, wymagany [I1|I5|IS|U1|U2|Io])").arg(CRLF),
          QStringLiteral("Nieprawidłowa kombinacja modułu IO oraz IA!%1(jest XX, wymagany [Io])").arg(CRLF)}},
        // Missing positions read as NUL and show as nothing.
        {"kVOR100-S-I5",
         {QStringLiteral("Nieprawidłowy kod napięcia pomocniczego!%1(jest , wymagany [012|024|048|060|110|220])").arg(CRLF)}},
    };
    for (const auto& c : cases) {
        bool ok = true;
        EXPECT_EQ(Validate(QString::fromUtf8(c.code), ok), c.messages) << c.code;
        EXPECT_FALSE(ok) << c.code;
    }
}

TEST(kVOR100Validation, EmptyOrOverlongCodesStopAtTheLengthRule)
{
    for (const char* code : {"", "kVOR100-S-I5-2200"}) {
        bool ok = true;
        EXPECT_EQ(Validate(QString::fromLatin1(code), ok), QStringList{QStringLiteral("Łańcuch symbolu wersji jest zbyt długi!")}) << code;
        EXPECT_FALSE(ok);
    }
    int style = 0;
    EXPECT_TRUE(TkVOR100Modules::ValidateVersion(QStringLiteral("kVOR100-S-I5-220"), nullptr, style));
    EXPECT_FALSE(TkVOR100Modules::ValidateVersion(QStringLiteral("kVOR100-V-I5-220"), nullptr, style));
}

TEST(kVOR100Reconstruction, RepairsReorderedLowerCaseAndIncompleteCodes)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"kVOR100-220-i1-4", "kVOR100-4-I1-220"},
        {"kVOR100-x", "kVOR100-S-I5-220"},
        {"kVOR100", "kVOR100"},
        {"kVOR100-v-io", "kVOR100-V-Io-012"},  // the analog code Io gets its lower-case o back
        {"kVOR100-V", "kVOR100-V-I5-012"},     // the supply default follows the I/O field
        {"kVOR100-u2-048-a-s-110", "kVOR100-A-U2-048"},  // a second part for a filled field is dropped
        {"kvor100-S-I5-220", "kvor100-S-I5-220"},        // the family name is compared exactly
        {"kVOR100-S-I5-220", "kVOR100-S-I5-220"},
        {"kVOR100--", "kVOR100-S-I5-220"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR100Modules::ReconstructVersion(QString::fromLatin1(c.input)), QLatin1StringView(c.expected)) << c.input;
}

TEST(kVOR100Family, ReachedThroughTheClassLevelDispatch)
{
    const auto model = TkVORFamilies::CreateInstance(QStringLiteral("kVOR100"), 1);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->kVORFamily(), QLatin1StringView("kVOR100"));
    EXPECT_EQ(model->Version(), QLatin1StringView("kVOR100-S-I5-220"));
    EXPECT_EQ(model->SlotCount(), 2);
    EXPECT_EQ(model->SVGConnectorsName(), QLatin1StringView("kVOR100_CONNECTORS"));
    EXPECT_EQ(model->SVGVersionName(), QLatin1StringView("kVOR100_VERSION"));
    EXPECT_TRUE(model->SameInstance(QStringLiteral("kVOR100"), 1));
    EXPECT_FALSE(model->SameInstance(QStringLiteral("KVOR100"), 0));

    QString family;
    int style = 5;
    TStrings errors;
    EXPECT_FALSE(TkVORFamilies::ValidateVersion(QStringLiteral("kVOR100-A-Io-220"), &errors, family, style));
    EXPECT_EQ(family, QLatin1StringView("kVOR100"));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(style, 5);
    EXPECT_EQ(TkVORFamilies::ReconstructVersion(QStringLiteral("kVOR100"), QStringLiteral("kVOR100-220-i1-4")),
              QLatin1StringView("kVOR100-4-I1-220"));

    // A stored code is repaired once, the lower-case special version too.
    const auto repaired = TkVORFamilies::CheckStoredCode(QStringLiteral("kVOR100-048-u1"), 0);
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->code, QLatin1StringView("kVOR100-S-U1-048"));
    const auto special = TkVORFamilies::CheckStoredCode(QStringLiteral("kVOR100-v-io"), 0);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->code, QLatin1StringView("kVOR100-V-Io-012"));
    EXPECT_FALSE(TkVORFamilies::CheckStoredCode(QStringLiteral("kVOR100-v-i5-x"), 0));
}

TEST(kVOR100Family, VersionKeepsItsCodeWhenGivenAnInvalidOne)
{
    TkVOR100Modules model;
    model.SetVersion(QStringLiteral("kVOR100-4-Io-060"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-4-Io-060"));
    for (const char* bad : {"kVOR100-V-I5-012", "kVOR400-P-XXXX-XP-XXXXX-22-XXXX", "", "kVOR100-S-I5-2200"}) {
        model.SetVersion(QString::fromLatin1(bad));
        EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-4-Io-060")) << bad;
    }
    // A shorter valid code leaves no trace of the longer one; it is kept upper-cased.
    model.SetVersion(QStringLiteral("kVOR100-S-i5-220"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-S-I5-220"));
}

} // namespace
