/*
 * Checks the Ids helpers that split dotted identifiers into their parts. Module, value, text and
 * state IDs are each found by the keyword they contain, so any prefix before the keyword is
 * ignored. The slot and position helpers read a number from one fixed place and otherwise return
 * zero or a default.
 */
#include "model/Identifiers.h"

#include <gtest/gtest.h>

namespace {

TEST(Identifiers, DecomposeModuleIDTakesGroupAndCodeAfterTheKeyword)
{
    // The group and code are the two segments right after "module", and anything after them is
    // dropped, as with "figure". Too few segments, or "modules" with no dot after the keyword,
    // give empty parts.
    const struct {
        const char* id;
        const char* group;
        const char* code;
    } cases[] = {
        {"module.IA.I5", "IA", "I5"},
        {"module.IO.S.figure", "IO", "S"},
        {"X1.module.IA.10", "IA", "10"},
        {"module.IA.V-Io", "IA", "V-Io"},
        {"module.IA", "", ""},
        {"modules", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const Ids::ModuleParts parts = Ids::DecomposeModuleID(QString::fromLatin1(c.id));
        EXPECT_EQ(parts.group, QLatin1StringView(c.group)) << c.id;
        EXPECT_EQ(parts.code, QLatin1StringView(c.code)) << c.id;
    }
}

TEST(Identifiers, DecomposeValueIDReadsNameAndPosition)
{
    EXPECT_EQ(Ids::DecomposeValueID(QStringLiteral("value.Upn.24")).name, QStringLiteral("Upn"));
    EXPECT_EQ(Ids::DecomposeValueID(QStringLiteral("value.Upn.24")).pos, 24);
    EXPECT_EQ(Ids::DecomposeValueID(QStringLiteral("c.value.Current.9")).pos, 9);
    // A position that is not a number reads as 0; an ID with no position segment leaves even the
    // name empty.
    EXPECT_EQ(Ids::DecomposeValueID(QStringLiteral("value.Upn.x")).pos, 0);
    EXPECT_EQ(Ids::DecomposeValueID(QStringLiteral("value.Upn")).name, QString());
}

TEST(Identifiers, DecomposeTextAndStateIDs)
{
    // A "const" tail in place of the number and index leaves both at 0.
    Ids::TextParts t = Ids::DecomposeTextID(QStringLiteral("X1.text.IO.A.PWR.const"));
    EXPECT_EQ(t.group, QStringLiteral("IO"));
    EXPECT_EQ(t.code, QStringLiteral("A"));
    EXPECT_EQ(t.signal, QStringLiteral("PWR"));
    EXPECT_EQ(t.number, 0);
    EXPECT_EQ(t.index, 0);

    t = Ids::DecomposeTextID(QStringLiteral("nom.text.IA.I1.IL1.1.1"));
    EXPECT_EQ(t.signal, QStringLiteral("IL1"));
    EXPECT_EQ(t.number, 1);
    EXPECT_EQ(t.index, 1);

    // Without its number and index the ID decomposes to nothing, not even the group.
    t = Ids::DecomposeTextID(QStringLiteral("text.IO.A.IN"));
    EXPECT_TRUE(t.group.isEmpty());

    // Only containment of the keyword counts, so a click mask decomposes like its mark.
    const Ids::TextParts s = Ids::DecomposeStateID(QStringLiteral("c.state.IO.A.OU.1.1"));
    EXPECT_EQ(s.signal, QStringLiteral("OU"));
    EXPECT_EQ(s.number, 1);
    EXPECT_EQ(s.index, 1);
}

TEST(Identifiers, NormalizeTextIDRebuildsTheTemplateID)
{
    // Normalizing drops everything before "text" and rebuilds from the parts: an index of 0 is
    // omitted and a "const" tail is dropped, while a number of 0 is kept.
    EXPECT_EQ(Ids::NormalizeTextID(QStringLiteral("X2.nom.text.IA.I1.IL1.1.1")), QStringLiteral("text.IA.I1.IL1.1.1"));
    EXPECT_EQ(Ids::NormalizeTextID(QStringLiteral("nom.text.IA.I1.IL1.1.0")), QStringLiteral("text.IA.I1.IL1.1"));
    EXPECT_EQ(Ids::NormalizeTextID(QStringLiteral("X3.text.IO.A.MN.0.const")), QStringLiteral("text.IO.A.MN.0"));
}

TEST(Identifiers, SlotNumberOnlyFromACapitalX)
{
    // The digits must follow an upper-case X at the very start and run up to the first dot or the
    // end; a lower-case x, a non-digit or an empty string gives 0.
    EXPECT_EQ(Ids::SlotNumberOf(QStringLiteral("X2.text")), 2);
    EXPECT_EQ(Ids::SlotNumberOf(QStringLiteral("X1.module.IA.10")), 1);
    EXPECT_EQ(Ids::SlotNumberOf(QStringLiteral("X101")), 101);
    EXPECT_EQ(Ids::SlotNumberOf(QStringLiteral("x1.text")), 0);
    EXPECT_EQ(Ids::SlotNumberOf(QStringLiteral("Xa.text")), 0);
    EXPECT_EQ(Ids::SlotNumberOf(QString()), 0);
}

TEST(Identifiers, PositionAfterLastDot)
{
    // The second argument is returned when the tail after the last dot is not a number or there is
    // no dot at all.
    EXPECT_EQ(Ids::PositionAfterLastDot(QStringLiteral("X2.module.CPU.15"), -1), 15);
    EXPECT_EQ(Ids::PositionAfterLastDot(QStringLiteral("value.Usn.x"), -1), -1);
    EXPECT_EQ(Ids::PositionAfterLastDot(QStringLiteral("nodot"), -1), -1);
}

} // namespace
