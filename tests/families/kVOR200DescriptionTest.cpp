// The printed description of kVOR200 devices: heading, analog line, I/O line and supply in both
// styles, and the three faults of codes that validation admits but the text cannot phrase.
#include "families/kVOR200/kVOR200Modules.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

using Layout200::sv1;
using Layout200::sv2;

// Test literals write the no-break space as "~".
QString Nb(const char* aText)
{
    // Decoded as UTF-8 because the literals hold Polish letters.
    return QString::fromUtf8(aText).replace(QLatin1Char('~'), QChar(0x00A0));
}

// Builds a model of the given style, loads the code and collects the description lines. The SVG
// document is not examined by these tests.
QStringList Describe(Layout200::Style aStyle, const char* aCode)
{
    TkVOR200Modules model(aStyle);
    model.SetVersion(QString::fromLatin1(aCode));
    // A rejected code would leave the style's default code in place. This check stops a case from
    // quietly describing the default device instead.
    EXPECT_EQ(model.Version(), QLatin1StringView(aCode));
    SvgDocument unused;
    TStrings lines;
    model.GetFigDescription(unused, lines);
    return lines.Texts();
}

// Both the sv1 code 220 and the sv2 digit 2 print this combined DC/AC rating.
const char* const Full = "220~VDC~/~230~VAC";

// The default sv2 device gives four lines: the heading, the IA line for A5X, the IO line for
// version A with the 220 rating inserted, and the supply line.
TEST(kVOR200Description, WholeDescriptionOfTheDefaultDevice)
{
    EXPECT_EQ(Describe(sv2, "kVOR200-A5X-A-2"),
              (QStringList{
                  Nb("Zespół zabezpieczeń typu kVOR200 wyposażony w następujące moduły:"),
                  Nb("IA<tab>typu A5X, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io; kanały prądowe o prądzie "
                     "znamionowym I<sub>n</sub>=5~A; 3Io<sub>n</sub>=100~mA (Ferranti), brak kanałów napięciowych,"),
                  Nb("IO<tab>typu A, 2 wejścia dwustanowe w wykonaniu na 220~VDC~/~230~VAC, 7 wyjść przekaźnikowych "
                     "programowalnych oraz przekaźnik sygnalizacji sprawności BZ,"),
                  Nb("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220~VDC~/~230~VAC"),
              }));
}

// Module T names the special version S41 in the heading and prints only its fixed channel list.
// Its IO line has 10 inputs and 3 outputs with no BZ relay, and supply digit 4 prints 24 VDC.
TEST(kVOR200Description, SpecialVersions)
{
    // ASSERT rather than EXPECT, because the four indexed reads below need four lines.
    const QStringList special = Describe(sv2, "kVOR200-T77-T-4");
    ASSERT_EQ(special.size(), 4);
    EXPECT_EQ(special.at(0), Nb("Zespół zabezpieczeń typu kVOR200 (wersja specjalna S41) wyposażony w następujące moduły:"));
    EXPECT_EQ(special.at(1), Nb("IA<tab>typu T77, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, "
                                "U2<sub>3f</sub>,"));
    EXPECT_EQ(special.at(2), Nb("IO<tab>typu T, 10 wejść dwustanowych w wykonaniu na 24 VDC, 3 wyjścia przekaźnikowe programowalne,"));
    EXPECT_EQ(special.at(3), Nb("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=24~VDC"));

    // The automation device has no analog line at all.
    EXPECT_EQ(Describe(sv1, "kVOR200-SPZ-060"),
              (QStringList{
                  Nb("Zespół zabezpieczeń typu kVOR200 (wersja specjalna - Automat SPZ) wyposażony w następujące moduły:"),
                  Nb("IO<tab>typu S, 10 wejść dwustanowych w wykonaniu na 60~VDC, 3 wyjścia przekaźnikowe programowalne oraz "
                     "przekaźnik sygnalizacji sprawności BZ,"),
                  Nb("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=60~VDC"),
              }));
}

TEST(kVOR200Description, AnalogLineByModuleAndChannels)
{
    const QString prefix = QStringLiteral("IA<tab>typu ");
    const struct {
        const char* code;
        const char* line;
    } cases[] = {
        {"kVOR200-C14-B-2", "C14, moduł wejść analogowych w wykonaniu I2<sub>2f</sub>, 3Uo, 3Io; kanały prądowe o prądzie znamionowym "
                            "I<sub>n</sub>=1~A; 3Io<sub>n</sub>=100~mA (Ferranti), kanały napięciowe o~napięciu znamionowym U<sub>n</sub>=400~V,"},
        {"kVOR200-ALX-A-2", "ALX, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io; kanały prądowe - cewka Rogowskiego (÷1.5 V), "
                            "3Io<sub>n</sub>=100~mA (Ferranti), brak kanałów napięciowych,"},
        {"kVOR200-FO1-A-2", "FO1, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Uo; kanały prądowe - cewka Rogowskiego (÷30 V), "
                            "kanały napięciowe o~napięciu znamionowym U<sub>n</sub>=100~V,"},
        {"kVOR200-D54-A-2", "D54, moduł wejść analogowych w wykonaniu U2<sub>2f</sub>, I2<sub>2f</sub>; kanały prądowe o prądzie znamionowym "
                            "I<sub>n</sub>=5~A, kanały napięciowe o~napięciu znamionowym U<sub>n</sub>=400~V,"},
        {"kVOR200-EXX-A-2", "EXX, moduł wejść analogowych w wykonaniu 3Io<sub>WN</sub>, 3Uo; brak kanałów prądowych, brak kanałów napięciowych,"},
        {"kVOR200-HX1-A-2", "HX1, moduł wejść analogowych w wykonaniu U1<sub>3f</sub>, I<sub>a1</sub>; brak kanałów prądowych, "
                            "kanały napięciowe o~napięciu znamionowym U<sub>n</sub>=100~V,"},
        // The special version prints its fixed channels.
        {"kVOR200-T77-T-2", "T77, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, U2<sub>3f</sub>,"},
    };
    for (const auto& c : cases) {
        const QStringList lines = Describe(sv2, c.code);
        // Stops a short list before at(1) reads past its end.
        ASSERT_GE(lines.size(), 2) << c.code;
        EXPECT_EQ(lines.at(1), prefix + Nb(c.line)) << c.code;
    }
}

// Only the last two lines are checked. Version A gives 2 inputs and 7 outputs, and versions B and
// S give 10 inputs and 3 outputs. The supply line prints the same for the sv1 code "110" and the
// sv2 digit "1".
TEST(kVOR200Description, IOAndSupplyLinesOfBothStyles)
{
    const QString tail10 = Nb(", 10 wejść dwustanowych w wykonaniu na %1, 3 wyjścia przekaźnikowe programowalne oraz przekaźnik "
                              "sygnalizacji sprawności BZ,");
    const QString tail2 = Nb(", 2 wejścia dwustanowe w wykonaniu na %1, 7 wyjść przekaźnikowych programowalnych oraz przekaźnik "
                             "sygnalizacji sprawności BZ,");
    const QString supply = Nb("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%1");
    const struct {
        Layout200::Style style;
        const char* code;
        QString io;
        QString supplyLine;
    } cases[] = {
        {sv2, "kVOR200-A5X-B-1", QStringLiteral("IO<tab>typu B") + tail10.arg(QStringLiteral("110 VDC")), supply.arg(Nb("110~VDC"))},
        {sv2, "kVOR200-A5X-A-5", QStringLiteral("IO<tab>typu A") + tail2.arg(QStringLiteral("48 VDC")), supply.arg(Nb("48~VDC"))},
        {sv2, "kVOR200-SPZ-S-6", QStringLiteral("IO<tab>typu S") + tail10.arg(QStringLiteral("60 VDC")), supply.arg(Nb("60~VDC"))},
        {sv1, "kVOR200-A5X-220", QStringLiteral("IO<tab>typu A") + tail2.arg(Nb(Full)), supply.arg(Nb(Full))},
        {sv1, "kVOR200-A5X-024", QStringLiteral("IO<tab>typu A") + tail2.arg(Nb("24~VDC")), supply.arg(Nb("24~VDC"))},
        {sv1, "kVOR200-A5X-110", QStringLiteral("IO<tab>typu A") + tail2.arg(Nb("110~VDC")), supply.arg(Nb("110~VDC"))},
    };
    for (const auto& c : cases) {
        // The automation device S has no analog line: its I/O line comes second.
        const QStringList lines = Describe(c.style, c.code);
        // SPZ codes give three lines, and the others give four.
        ASSERT_EQ(lines.size(), QByteArray(c.code).contains("SPZ") ? 3 : 4) << c.code;
        EXPECT_EQ(lines.at(lines.size() - 2), c.io) << c.code;
        EXPECT_EQ(lines.last(), c.supplyLine) << c.code;
    }
}

// An unlisted supply code does not raise. The IO line prints an ellipsis for the input rating and
// the supply line prints 0 VDC, both for the sv2 digit "9" and for the sv1 text "abc".
TEST(kVOR200Description, SupplyCodesOutsideTheListsStillPrint)
{
    // Reached through a code written field by field, which validation would reject.
    TkVOR200Modules modern(sv2);
    modern.SetValueOf(QStringLiteral("value.Upn.14"), QStringLiteral("9"));
    TkVOR200Modules old(sv1);
    old.SetValueOf(QStringLiteral("value.Upn.12"), QStringLiteral("abc"));
    SvgDocument unused;
    // Both models keep module A5X from their defaults, so each gives four lines with the IO line
    // at index 2.
    for (TkVOR200Modules* model : {&modern, &old}) {
        TStrings lines;
        model->GetFigDescription(unused, lines);
        // Stops before Text(2) and Text(3) are read from a shorter list.
        ASSERT_EQ(lines.Count(), 4);
        EXPECT_TRUE(lines.Text(2).contains(QStringLiteral("na … VDC, "))) << lines.Text(2).toStdString();
        EXPECT_EQ(lines.Text(3), Nb("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=0~VDC"));
    }
}

// Each fault throws EkVORError with its message, and the list passed in keeps only what it held
// before, so no partial description is appended. Trace "kVOR200-A5X-T-2": module A with I/O
// version T raises the I/O message that lists only A and B.
TEST(kVOR200Description, CodesThatCannotBePhrasedRaiseAndKeepTheList)
{
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"kVOR200-A57-A-2", "Niedozwolona wartość napięcia modułu IA: 7"},
        {"kVOR200-BXZ-A-2", "Niedozwolona wartość napięcia modułu IA: Z"},
        {"kVOR200-B1X-A-2", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych B1"},
        {"kVOR200-HLX-A-2", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych HL"},
        // The voltage comes first.
        {"kVOR200-B17-A-2", "Niedozwolona wartość napięcia modułu IA: 7"},
        // Codes 7 and P belong to the special versions, which take nothing else.
        {"kVOR200-A7X-A-2", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych A7"},
        {"kVOR200-T1X-T-2", "Niedozwolona wartość napięcia modułu IA: X"},
        {"kVOR200-A5X-T-2", "Nieprawidłowy kod wersji IO!\r\n(jest T, wymagany [A|B])"},
    };
    for (const auto& c : cases) {
        // Written field by field, as validation would not let the code in whole.
        TkVOR200Modules model(sv2);
        const QString code = QString::fromLatin1(c.code);
        // The module letter is position 8, just after "kVOR200-". For "kVOR200-A57-A-2", mid(8, 1)
        // gives "A", so the slot receives "module.IA.A".
        model.SetModuleID(1, QStringLiteral("module.IA.") + code.mid(8, 1));
        // Each field ID ends in the code position it holds, so mid(pos, 1) copies exactly that
        // character of the case's code. The positions are 9, 10, 12 and 14.
        for (const auto& [field, pos] : {std::pair{"value.Current.9", 9}, std::pair{"value.Voltage.10", 10},
                                         std::pair{"value.Ver.12", 12}, std::pair{"value.Upn.14", 14}})
            model.SetValueOf(QString::fromLatin1(field), code.mid(pos, 1));
        // Confirms that the field writes rebuilt the whole code before it is described.
        ASSERT_EQ(model.Version(), code);
        SvgDocument unused;
        TStrings lines;
        // A sentinel line that must survive the throw unchanged.
        lines.Add(QStringLiteral("kept"));
        try {
            model.GetFigDescription(unused, lines);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << c.code << " described without error";
        } catch (const EkVORError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message)) << c.code;
        }
        // The list still holds only the sentinel, so the description added nothing before raising.
        EXPECT_EQ(lines.Texts(), QStringList{QStringLiteral("kept")});
    }
    // A module code outside the catalogue, written directly into the slot.
    TkVOR200Modules model(sv2);
    model.SetModuleID(1, QStringLiteral("module.IA.Q"));
    SvgDocument unused;
    TStrings lines;
    try {
        model.GetFigDescription(unused, lines);
        ADD_FAILURE() << "unknown module described";
    } catch (const EkVORError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Niedozwolony typ modułu IA: Q"));
    }
}

} // namespace
