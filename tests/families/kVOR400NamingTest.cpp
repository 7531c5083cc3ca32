/*
 * Checks the naming rules of TkVOR400Modules without any drawing. It covers default terminal names
 * by style, slot and start number, storing and parsing the per-slot start numbers, and the two
 * style descriptions. It also covers how an element id maps to a host channel, and how a host
 * answer splits into title and comment. Each test builds its own model on the sv2 layout, so no
 * state is shared between tests.
 */
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

using Layout400::sv2;
using TStyle = TStyleInputOutput;

// One naming case. slot is 1-based and picks which of the seven start numbers get startI and
// startO. expected is the text DefaultTextOf must return for id.
struct NameCase {
    TStyle style;
    int slot;
    int startI;
    int startO;
    const char* id;
    const char* expected;
};

TEST(kVOR400DefaultNames, FollowStyleSlotAndStartNumbers)
{
    // Worked cases under stIO: slot 3 IN.1 gives I101, where slot 3 - 2 = 1 and the number is 01.
    // Slot 4 with start 100 gives I2100. Slot 4 OU.3 with start 7 gives O209, since 7 + 3 - 1 = 9.
    // PT.2 with start 3 gives IT4. OAN.4 with start 2 gives Oa5. Analog inputs use the first
    // number, so IAN.1.6 gives Ia1. Under stWeWy, IN.12 from start 25 gives We36, and OU.2 from
    // start 3 gives Wy04.
    const NameCase cases[] = {
        {TStyle::stIO, 3, 1, 1, "text.IO.A.IN.1.1", "I101"},
        {TStyle::stIO, 3, 1, 1, "text.IO.A.OU.9.9", "O109"},
        {TStyle::stIO, 3, 1, 1, "text.IO.A.IO.1.13", "IO101"},
        {TStyle::stIO, 3, 1, 1, "text.IO.K.OU1.2.2", "O102.1"},
        {TStyle::stIO, 3, 1, 1, "text.IO.K.OU2.3.3", "O103.2"},
        {TStyle::stIO, 3, 1, 1, "text.IO.K.IO1.1.7", "IO101.1"},
        {TStyle::stIO, 3, 1, 1, "text.IO.K.IO2.3.12", "IO103.2"},
        {TStyle::stIO, 3, 1, 1, "X3.text.IO.A.MN.0.const", "IO1"},
        {TStyle::stIO, 3, 1, 1, "text.IO.A.XN.2.const", "X32"},
        {TStyle::stIO, 1, 1, 1, "text.IA.A.MN.0.const", "IA1"},
        {TStyle::stIO, 1, 1, 1, "text.IA.A.XN.1.const", "X11"},
        {TStyle::stIO, 1, 1, 1, "text.IA.K.XN.3.const", "X13"},
        {TStyle::stIO, 6, 1, 1, "text.IO.C.IN.9.12", "I409"},
        {TStyle::stIO, 4, 100, 1, "text.IO.A.IN.1.1", "I2100"},
        {TStyle::stIO, 4, 1, 7, "text.IO.A.OU.3.3", "O209"},
        {TStyle::stIO, 6, 1, 1, "text.IO.P.IAN.1.6", "Ia1"},
        {TStyle::stIO, 6, 1, 1, "text.IO.P.IAN.6.1", "Ia6"},
        {TStyle::stIO, 5, 3, 1, "text.IO.R.PT.2.5", "IT4"},
        {TStyle::stIO, 6, 1, 2, "text.IO.S.OAN.4.4", "Oa5"},
        {TStyle::stWeWy, 5, 25, 1, "text.IO.A.IN.1.1", "We25"},
        {TStyle::stWeWy, 5, 25, 1, "text.IO.A.IN.12.12", "We36"},
        {TStyle::stWeWy, 5, 25, 1, "text.IO.A.IO.2.14", "COS"},
        {TStyle::stWeWy, 5, 25, 1, "text.IO.K.IO1.2.9", "COS"},
        {TStyle::stWeWy, 5, 25, 1, "text.IO.R.PT.2.5", "We_T26"},
        {TStyle::stWeWy, 5, 25, 1, "text.IO.P.IAN.1.6", "We_an25"},
        {TStyle::stWeWy, 5, 1, 3, "text.IO.A.OU.2.2", "Wy04"},
        {TStyle::stWeWy, 5, 1, 3, "text.IO.K.OU1.1.1", "Wy03.1"},
        {TStyle::stWeWy, 5, 1, 3, "text.IO.K.OU2.1.1", "Wy03.2"},
        {TStyle::stWeWy, 5, 1, 3, "text.IO.T.OAN.4.4", "Wy_an6"},
        {TStyle::stWeWy, 5, 1, 1, "text.IO.A.MN.0.const", "IO3"},
        // Texts the model does not name keep the template's text.
        {TStyle::stIO, 3, 1, 1, "text.IO.A.MT.0.const", ""},
        {TStyle::stIO, 1, 1, 1, "text.IA.A.3Io.6.6", ""},
        {TStyle::stIO, 2, 1, 1, "text.CPU.XP.MN.0.const", ""},
        {TStyle::stIO, 3, 1, 1, "not an id", ""},
    };
    for (const NameCase& c : cases) {
        // A new model for each case keeps one case's style and start numbers from leaking into the
        // next.
        TkVOR400Modules model(sv2);
        // There are seven slots, all starting at 1. Only the case's slot, at index slot - 1, gets
        // the case's start numbers.
        QList<int> startI(7, 1), startO(7, 1);
        startI[c.slot - 1] = c.startI;
        startO[c.slot - 1] = c.startO;
        model.ChangeStyleIO(int(c.style), startI, startO);
        EXPECT_EQ(model.DefaultTextOf(QString::fromLatin1(c.id), c.slot, QStringLiteral("template")),
                  QLatin1StringView(c.expected))
            << c.id << " in slot " << c.slot;
    }
}

// Switching to a different style resets every start number to 1. Setting the same style again
// keeps them, and an unknown style number is ignored.
TEST(kVOR400Numbering, ChangingTheStyleResetsTheStartNumbers)
{
    TkVOR400Modules model(sv2);
    EXPECT_EQ(model.StyleIO(), 0);
    model.SetStartIndexIAsCommaText(QStringLiteral("1,1,13,1,1,1,1"));
    model.SetStyleIO(0);
    EXPECT_EQ(model.StartIndexIAsCommaText(), QStringLiteral("1,1,13,1,1,1,1"));
    // The change from style 0 to 1 discards the 13 set above.
    model.SetStyleIO(1);
    EXPECT_EQ(model.StyleIO(), 1);
    EXPECT_EQ(model.StartIndexIAsCommaText(), QStringLiteral("1,1,1,1,1,1,1"));
    model.SetStartIndexO(4, 9);
    // The style is already 1, so the 9 just stored survives.
    model.SetStyleIO(1);
    EXPECT_EQ(model.StartIndexO(4), 9);
    // 5 is not a known style, so the model stays at style 1.
    model.SetStyleIO(5);
    EXPECT_EQ(model.StyleIO(), 1);
}

// Comma text overwrites slots from the first one onward, as far as it has items. Items past the
// seventh are dropped, and an empty string changes nothing.
TEST(kVOR400Numbering, CommaTextSetsTheGivenSlotsOnly)
{
    TkVOR400Modules model(sv2);
    model.SetStartIndexIAsCommaText(QStringLiteral("3,3,3,3,3,3,3"));
    model.SetStartIndexIAsCommaText(QStringLiteral("5,6"));
    EXPECT_EQ(model.StartIndexIAsCommaText(), QStringLiteral("5,6,3,3,3,3,3"));
    model.SetStartIndexOAsCommaText(QStringLiteral("1,2,3,4,5,6,7,8,9"));
    EXPECT_EQ(model.StartIndexOAsCommaText(), QStringLiteral("1,2,3,4,5,6,7"));
    model.SetStartIndexOAsCommaText(QString());
    EXPECT_EQ(model.StartIndexOAsCommaText(), QStringLiteral("1,2,3,4,5,6,7"));

    // A bad item stops the parsing; the items before it are kept.
    EXPECT_THROW(model.SetStartIndexIAsCommaText(QStringLiteral("8,x,9")), EConvertError);
    // "8" was applied to the first slot before "x" failed; the remaining slots keep 6,3,3,3,3,3.
    EXPECT_EQ(model.StartIndexIAsCommaText(), QStringLiteral("8,6,3,3,3,3,3"));
}

TEST(kVOR400Numbering, ChangeStyleIOIgnoresExtraElementsAndKeepsMissingOnes)
{
    TkVOR400Modules model(sv2);
    // Nine input items fill all seven slots and the extras are dropped. One output item sets only
    // the first slot.
    model.ChangeStyleIO(0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {4});
    EXPECT_EQ(model.StartIndexIAsCommaText(), QStringLiteral("1,2,3,4,5,6,7"));
    EXPECT_EQ(model.StartIndexOAsCommaText(), QStringLiteral("4,1,1,1,1,1,1"));
    model.ChangeStyleIO(1, {}, {2, 2});
    EXPECT_EQ(model.StyleIO(), 1);
    // The style changes from 0 to 1, so the inputs fall back to all ones. The outputs are then set
    // from {2, 2}, which touches the first two slots only.
    EXPECT_EQ(model.StartIndexIAsCommaText(), QStringLiteral("1,1,1,1,1,1,1"));
    EXPECT_EQ(model.StartIndexOAsCommaText(), QStringLiteral("2,2,1,1,1,1,1"));
    // Indices 0 and 8 lie outside the slots and read as 0. Writing to 8 must not raise.
    EXPECT_EQ(model.StartIndexI(0), 0);
    EXPECT_EQ(model.StartIndexI(8), 0);
    model.SetStartIndexI(8, 5);
}

TEST(kVOR400Numbering, StyleDescriptions)
{
    TkVOR400Modules model(sv2);
    TStrings styles;
    // The descriptions come in style order, index 0 then 1. A null list must be accepted without
    // effect.
    model.StyleInputOutputs(&styles);
    EXPECT_EQ(styles.Texts(), (QStringList{QStringLiteral("[I/O][slot][numer]"), QStringLiteral("[We/Wy][numer]")}));
    model.StyleInputOutputs(nullptr);
    EXPECT_EQ(model.StyleIODesc(1), QStringLiteral("[We/Wy][numer]"));
    EXPECT_EQ(model.StyleIOAsString(QStringLiteral("[We/Wy][numer]")), 1);
    EXPECT_EQ(model.StyleIOAsString(QStringLiteral("[I/O][slot][numer]")), 0);
    try {
        // The lookup is case-sensitive, so the lower-case spelling raises EkVORError. Its message
        // repeats the text it was given.
        model.StyleIOAsString(QStringLiteral("[we/wy][numer]"));
        FAIL() << "an unknown description must raise";
    } catch (const EkVORError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Nieznany styl numeracji IO ([we/wy][numer])"));
    }
}

using Channel = TkVOR400Modules::HostChannel;
using C = TClassInputOutput;

// Output channels run in blocks of 16 per slot: X3 from 0, X4 from 16, X5 from 32. That gives
// OU.3.3 in X4 = 16 + 2 = 18, and OU2.1.1 in X5 = 32. Analog and status channels use the last
// number minus one, for example IAN.6.1 gives 0, PT.2.5 gives 4 and PWR.2.22 gives 21. Power texts
// and constant texts have no channel.
TEST(kVOR400HostChannels, ClassAndIndexOfTextsAndMarks)
{
    TkVOR400Modules model(sv2);
    const struct {
        const char* id;
        bool state;
        std::optional<Channel> expected;
    } cases[] = {
        {"X4.text.IO.A.OU.3.3", false, Channel{C::ciOutput, 18}},
        {"X3.text.IO.A.IN.1.1", false, Channel{C::ciInput, 0}},
        {"X6.text.IO.A.IO.3.15", false, Channel{C::ciInput, 62}},
        {"X5.state.IO.K.OU2.1.1", true, Channel{C::ciOutput, 32}},
        {"X1.text.IA.A.3Io.6.6", false, Channel{C::ciMeasure, 5}},
        {"X1.nom.text.IA.A.3Io.6.6", false, Channel{C::ciNominal, 5}},
        {"X1.state.IA.A.3Io.6.6", true, Channel{C::ciMeasure, 5}},
        {"X6.text.IO.P.IAN.1.6", false, Channel{C::ciAnalogInput, 5}},
        {"X6.text.IO.P.IAN.6.1", false, Channel{C::ciAnalogInput, 0}},
        {"X5.text.IO.W.PT.2.5", false, Channel{C::ciAnalogInput, 4}},
        {"X4.text.IO.S.OAN.4.4", false, Channel{C::ciAnalogOutput, 3}},
        {"X7.state.2xPWR.22.PWR.2.22", true, Channel{C::ciStatus, 21}},
        {"X7.text.2xPWR.22.PWR.2.22", false, std::nullopt},
        {"X3.text.IO.A.MN.0.const", false, std::nullopt},
        {"X3.text.IO.A.XN.1.const", false, std::nullopt},
        {"X3.text.IO.A.MT.0.const", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        // State marks and texts go through different lookups, so the same 3Io id tail maps through
        // both.
        EXPECT_EQ(c.state ? model.StateChannelOf(id) : model.TextChannelOf(id), c.expected) << c.id;
    }
}

TEST(kVOR400HostChannels, BinaryTerminalsNeedAnIOSlot)
{
    TkVOR400Modules model(sv2);
    // A binary terminal id with no slot prefix, or with a slot outside the I/O slots, raises
    // instead of returning nullopt.
    EXPECT_THROW(model.TextChannelOf(QStringLiteral("text.IO.A.IN.1.1")), EkVORError);
    EXPECT_THROW(model.TextChannelOf(QStringLiteral("X9.text.IO.A.OU.1.1")), EkVORError);
}

TEST(kVOR400HostChannels, DescriptionsSplitTheHostAnswer)
{
    TkVOR400Modules model(sv2);
    QList<std::pair<C, int>> asked;
    // Records each call, so the test can check that a constant id never reaches the host.
    const TGetNameIO host = [&asked](C aClass, int aIndex, TActionInputOutput) {
        asked.append({aClass, aIndex});
        return QStringLiteral("Wyłącznik|zamknięty|reszta");
    };
    QString title, comment;
    model.GetTextDescription(QStringLiteral("X4.text.IO.A.OU.3.3"), title, comment, host, TActionInputOutput::acViewIO);
    EXPECT_EQ(title, QStringLiteral("Wyłącznik"));
    // The answer splits at '|'. The first piece is the title, the second the comment, and "reszta"
    // after the second '|' is dropped.
    EXPECT_EQ(comment, QStringLiteral("zamknięty"));

    model.GetStateDescription(QStringLiteral("X7.state.2xPWR.22.PWR.1.23"), title, comment,
                              [](C, int, TActionInputOutput) { return QStringLiteral("Zasilanie"); },
                              TActionInputOutput::acGetText);
    EXPECT_EQ(title, QStringLiteral("Zasilanie"));
    // An answer without a '|' leaves the comment empty.
    EXPECT_TRUE(comment.isEmpty());

    model.GetTextDescription(QStringLiteral("X3.text.IO.A.MN.0.const"), title, comment, host, TActionInputOutput::acGetText);
    EXPECT_TRUE(title.isEmpty());
    EXPECT_TRUE(comment.isEmpty());
    // Only the first GetTextDescription reached this host; the state call used its own lambda, and
    // the constant id asked nobody.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), std::make_pair(C::ciOutput, 18));

    // An empty host function is rejected with EAssertionFailed.
    EXPECT_THROW(model.GetTextDescription(QStringLiteral("X4.text.IO.A.OU.3.3"), title, comment, {},
                                          TActionInputOutput::acGetText),
                 EAssertionFailed);
}

} // namespace
