/*
 * Checks CsvText, which guards spreadsheet cells against being read as formulas, writes records
 * and parses them back. Guarded and Unguarded must be exact inverses over every case listed.
 * Record joins fields into one line and Parse splits text into records, choosing the separator
 * from the first line.
 */
#include "output/CsvText.h"

#include <gtest/gtest.h>

namespace {

struct TGuardCase {
    const char16_t* text;
    const char16_t* guarded;
};

class CsvGuard : public ::testing::TestWithParam<TGuardCase> {};

// The guard goes on exactly where a spreadsheet would start a formula, and comes off again.
TEST_P(CsvGuard, GoesOnWhereAFormulaWouldStartAndComesOffAgain)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const QString guarded = QString::fromUtf16(GetParam().guarded);
    // Both directions are checked on the same pair, so Unguarded must strip only an apostrophe
    // that Guarded could have added.
    EXPECT_EQ(guarded, CsvText::Guarded(text));
    EXPECT_EQ(text, CsvText::Unguarded(guarded));
}

// A leading =, +, -, @, tab or CR gets an apostrophe, and so does an apostrophe already standing
// before a formula character; "'abc", a lone "'", an empty text and a non-breaking space before
// "=" stay unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, CsvGuard,
                         ::testing::Values(TGuardCase{u"=HYPERLINK(\"http://x\";\"k\")", u"'=HYPERLINK(\"http://x\";\"k\")"},
                                           TGuardCase{u"+48 22", u"'+48 22"}, TGuardCase{u"-Q1", u"'-Q1"},
                                           TGuardCase{u"@SUM(A1)", u"'@SUM(A1)"}, TGuardCase{u"\t=1", u"'\t=1"},
                                           TGuardCase{u"\r=1", u"'\r=1"}, TGuardCase{u"'=1", u"''=1"},
                                           TGuardCase{u"'abc", u"'abc"}, TGuardCase{u"Q1 = Q2", u"Q1 = Q2"},
                                           TGuardCase{u"Wyłącznik", u"Wyłącznik"}, TGuardCase{u"", u""},
                                           TGuardCase{u"'", u"'"}, TGuardCase{u"\u00A0=1", u"\u00A0=1"}),
                         [](const auto& aInfo) { return std::to_string(aInfo.index); });

TEST(CsvText, RecordsReadBackFieldForField)
{
    const QStringList nasty{QStringLiteral("Q1, Q2"), QStringLiteral("2,5 mm²;\"x\""), QStringLiteral("a\tb"),
                            QStringLiteral("dwa\r\nwiersze"), QString(), QStringLiteral("Upn1=220\u00A0V"),
                            QStringLiteral("\"")};
    // The first record's two fields come before the nasty ones, so records[1] must read back
    // exactly, empty field and embedded CRLF included.
    const QString text = CsvText::Record({QStringLiteral("Nazwa"), QStringLiteral("Inne")}) + CsvText::Record(nasty) +
                         CsvText::Record({QStringLiteral("x")});
    const std::vector<QStringList> records = CsvText::Parse(text);
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ(nasty, records[1]);
    EXPECT_EQ(QStringList{QStringLiteral("x")}, records[2]);
}

// A list saved again by another program may use its own separator and quote only where needed.
TEST(CsvText, ReadsTheSeparatorTheFirstLineUses)
{
    // A separator inside quotes on the first line does not count, so "\"a,b\";c" uses the
    // semicolon; a trailing tab yields an empty last field and a trailing CRLF no extra record.
    const struct {
        const char* text;
        QStringList second;
    } cases[] = {
        {"a;b;c\n1;\"2;3\";4", {"1", "2;3", "4"}},
        {"a,b,c\r\n1,\"2,3\",4\r\n", {"1", "2,3", "4"}},
        {"a\tb\tc\n1\t2 3\t", {"1", "2 3", ""}},
        {"\"a,b\";c\n1;2", {"1", "2"}},
    };
    for (const auto& c : cases) {
        const std::vector<QStringList> records = CsvText::Parse(QString::fromUtf8(c.text));
        ASSERT_EQ(2u, records.size()) << c.text;
        EXPECT_EQ(c.second, records[1]) << c.text;
    }
}

} // namespace
