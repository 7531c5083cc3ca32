/*
 * Checks the text that TkVOR400Modules::GetFigDescription writes for a device code. Each helper
 * validates a code, builds a model of the style that validation reports, sets the code and asks
 * for the description in a list seeded with an extra line. A description has eight lines in this
 * order: heading, IA1, CPU, IO1 to IO4 and the supply. Module lines end in a comma except IO4,
 * which ends in a full stop. Two code shapes are covered: sv2 codes end like -XXXXX-22-XXXX and
 * sv1 codes like -XXX-220-220. A failing description raises EkVORError and must leave the given
 * list untouched.
 */
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Expected texts write a no-break space (U+00A0) as "~", so that each one is visible.
QString Nb(const char* aText)
{
    // The text is decoded as UTF-8 first because the expected texts hold Polish letters and en
    // dashes. Then each '~' is swapped, so "110~VDC" becomes 110, U+00A0, VDC.
    return QString::fromUtf8(aText).replace(QLatin1Char('~'), QChar(0x00A0));
}

// Keeps the table order, so a case's lines compare one to one with the produced list.
QStringList NbList(std::initializer_list<const char*> aTexts)
{
    QStringList list;
    for (const char* text : aTexts)
        list.append(Nb(text));
    return list;
}

// A model of the code's style holding the code, which must validate.
std::unique_ptr<TkVOR400Modules> ModelOf(const QString& aCode)
{
    // The styles seen in these tests are 0 and 1, so -1 is neither. ValidateVersion sets the style
    // of a code it accepts.
    int style = -1;
    // EXPECT is used rather than ASSERT because gtest's fatal assertions only work in functions
    // returning void, and this one returns the model. Streaming the code names the failing case.
    EXPECT_TRUE(TkVOR400Modules::ValidateVersion(aCode, nullptr, style)) << aCode.toStdString();
    // The model's style follows the code, so an sv1 code such as kVOR400-X-RXDB-JX-B61-110-024
    // gets an sv1 model.
    auto model = std::make_unique<TkVOR400Modules>(TkVOR400StyleVersion(style));
    model->SetVersion(aCode);
    // The code must read back exactly as written before any description is judged.
    EXPECT_EQ(model->Version(), aCode);
    return model;
}

QStringList Describe(TkVOR400Modules& aModel)
{
    // An empty drawing is passed here; only the composed-drawing test passes a built plate.
    SvgDocument drawing;
    TStrings lines;
    // No expected list holds this line, so every comparison also proves that GetFigDescription
    // replaces the list rather than appending to it.
    lines.Add(QStringLiteral("stale line"));
    aModel.GetFigDescription(drawing, lines);
    return lines.Texts();
}

QStringList DescribeCode(const char* aCode)
{
    // Codes are plain ASCII, so Latin-1 decoding is exact. The temporary model lives until
    // Describe returns.
    return Describe(*ModelOf(QString::fromLatin1(aCode)));
}

// The error a description raises, or an empty text; the list it was given must stay as it was.
QString ErrorOf(TkVOR400Modules& aModel)
{
    SvgDocument drawing;
    TStrings lines;
    // The object 7 beside the text lets the check catch a list that was cleared and refilled with
    // the same text but lost its object.
    lines.Add(QStringLiteral("kept"), 7);
    try {
        aModel.GetFigDescription(drawing, lines);
    } catch (const EkVORError& error) {
        // An aborted description must not have touched the list: it keeps the same single text and
        // the same object.
        EXPECT_EQ(lines.Texts(), QStringList{QStringLiteral("kept")});
        EXPECT_EQ(lines.Object(0), 7);
        return error.Message();
    }
    // If nothing was thrown, this empty result never matches an expected message, so the caller's
    // EXPECT_EQ reports the missing error.
    return {};
}

// Heading for every code whose panel letter, at position 8, is P, in either style.
const char* const HeadingPanel1 = "Zespół zabezpieczeń typu kVOR400 z panelem operatora w wersji 1, wyposażony w następujące moduły:";
// CPU line for type XP. It is never the last module line, hence the trailing comma.
const char* const CPUXP = "CPU<tab>typu XP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy,";

// Positions in an sv2 code: 8 is the panel; 10 to 13 are the IO modules from IO4 down to IO1;
// 15-16 the CPU; 18 the IA module; 19 to 21 the current channels; 22 the IA voltage; 24-25 the
// supplies; 27 to 30 the control voltages from IO4 down to IO1. In the third case TXKA puts A in
// IO1 and T in IO4. X421 gives IO1 110 VDC and IO2 220 VDC / 230 VAC; the 4 belongs to the empty
// IO3, and T takes no voltage.
TEST(kVOR400Description, WholeDescriptionsOfBothStyles)
{
    const struct {
        const char* code;
        std::initializer_list<const char*> lines;
    } cases[] = {
        {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX",
         {HeadingPanel1, "IA1<tab>brak modułu,", CPUXP, "IO1<tab>brak modułu,", "IO2<tab>brak modułu,",
          "IO3<tab>brak modułu,", "IO4<tab>brak modułu.",
          "Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=110~VDC~/~220~VDC~/~230~VAC,"
          "<br>U<sub>pn2</sub>=110~VDC~/~220~VDC~/~230~VAC"}},
        {"kVOR400-P-XXXX-XP-XXX-220-220",
         {HeadingPanel1, "IA1<tab>brak modułu,", CPUXP, "IO1<tab>brak modułu,", "IO2<tab>brak modułu,",
          "IO3<tab>brak modułu,", "IO4<tab>brak modułu.",
          "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220 VDC / 230 VAC"}},
        // sv2: every slot filled differently, one supply, control voltages per module.
        {"kVOR400-S-TXKA-IF-A1X71-1X-X421",
         {"Zespół zabezpieczeń typu kVOR400 z panelem operatora w wersji 2, wyposażony w następujące moduły:",
          "IA1<tab>typu A1X71, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, I3, U1<sub>3f</sub>, U2, 3Uo; "
          "kanały prądowe o prądzie znamionowym: I1<sub>n</sub>=1~A - zakres zabezpieczeniowy, "
          "3Io<sub>n</sub>=100~mA - Ferranti, kanały napięciowe o~napięciu znamionowym U<sub>n</sub>=100~V,",
          "CPU<tab>typu IF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, "
          "LAN – przewodowy i~światłowodowy z~dostępnym dodatkowo protokołem IEC61850,",
          "IO1<tab>typu A, 12 wejść dwustanowych w wykonaniu na 110 VDC, 9 wyjść przekaźnikowych,",
          "IO2<tab>typu K, 6 wejść dwustanowych w wykonaniu na 220 VDC / 230 VAC, 3 wyjścia podwójne kontaktronowe "
          "mocne-szybkie oraz 3~wyjścia przekaźnikowe sygnalizacyjne. UWAGA:~moduł K zajmuje dwie pozycje w obudowie!,",
          "IO3<tab>brak modułu,",
          "IO4<tab>typu T, 6 wejść w standardzie 4-20 mA oraz 4 wyjścia w standardzie 4-20 mA.",
          "Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=110~VDC"}},
        // sv1: one control voltage for every binary module, no panel.
        {"kVOR400-X-RXDB-JX-B61-110-024",
         {"Zespół zabezpieczeń typu kVOR400 bez panelu operatora, wyposażony w następujące moduły:",
          "IA1<tab>typu B61, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, 3Io, "
          "U1<sub>3f</sub>, U2, 3Uo; kanały prądowe o prądzie znamionowym I1<sub>n</sub>=1~A - zakres "
          "zabezpieczeniowy, I2<sub>n</sub>=1~A - zakres pomiarowy, kanały napięciowe o~napięciu znamionowym "
          "U<sub>n</sub>=100~V,",
          "CPU<tab>typu JX, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – brak, LAN – przewodowy "
          "i~światłowodowy, PRP-A, PRP-B – IEC61850 w~wersji redundantnej PRP,",
          "IO1<tab>typu B, 11 wejść dwustanowych w wykonaniu na 24 VDC, wejście czujnika błysku oLUM, "
          "9 wyjść przekaźnikowych,",
          "IO2<tab>typu D, 15 wejść dwustanowych w wykonaniu na 24 VDC, 6 wyjść przekaźnikowych,",
          "IO3<tab>brak modułu,",
          "IO4<tab>typu R, 6 wejść od czujników PT100.",
          "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=110 VDC"}},
    };
    // Each case is compared as a whole list, so a missing, extra or reordered line fails. Only the
    // sv2 supply line writes its voltages with no-break spaces; the sv1 supply line and all IO
    // lines use ordinary ones.
    for (const auto& c : cases)
        EXPECT_EQ(DescribeCode(c.code), NbList(c.lines)) << c.code;
}

TEST(kVOR400Description, CPULines)
{
    const struct {
        const char* cpu;
        const char* line;
    } cases[] = {
        {"XP", "CPU<tab>typu XP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy"},
        {"YP", "CPU<tab>typu YP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, LAN – przewodowy "
               "z~dostępnym dodatkowo protokołem IEC61850"},
        {"XZ", "CPU<tab>typu XZ, wyjścia komunikacyjne w wariancie: COM1, COM2 – światłowodowe do pracy w pętli, "
               "LAN – przewodowy"},
        {"YZ", "CPU<tab>typu YZ, wyjścia komunikacyjne w wariancie: COM1, COM2 – światłowodowe do pracy w pętli, "
               "LAN – przewodowy z~dostępnym dodatkowo protokołem IEC61850"},
        {"XF", "CPU<tab>typu XF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, "
               "LAN – przewodowy"},
        {"YF", "CPU<tab>typu YF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, "
               "LAN – przewodowy z~dostępnym dodatkowo protokołem IEC61850"},
        {"FP", "CPU<tab>typu FP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, "
               "LAN – przewodowy i~światłowodowy"},
        {"IP", "CPU<tab>typu IP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, "
               "LAN – przewodowy i~światłowodowy z~dostępnym dodatkowo protokołem IEC61850"},
        {"FF", "CPU<tab>typu FF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, COM2 – światłowodowy, "
               "LAN – przewodowy i~światłowodowy"},
    };
    for (const auto& c : cases) {
        const QStringList lines = DescribeCode((QByteArray("kVOR400-P-XXXX-") + c.cpu + "-XXXXX-22-XXXX").constData());
        // ASSERT ends the whole test, not just this case, once a list has the wrong length; it
        // keeps at(2) within range.
        ASSERT_EQ(lines.size(), 8);
        // The table stores lines without their separator, so the comma is added here.
        EXPECT_EQ(lines.at(2), Nb(c.line) + QLatin1Char(',')) << c.cpu;
    }
}

TEST(kVOR400Description, IOLinesWithTheirControlVoltages)
{
    // IO1 (slot 3) with its sv2 control voltage at position 30; analog modules take none.
    const struct {
        char module;
        char usn;
        const char* line;
    } cases[] = {
        {'A', '4', "IO1<tab>typu A, 12 wejść dwustanowych w wykonaniu na 24 VDC, 9 wyjść przekaźnikowych"},
        {'C', '1', "IO1<tab>typu C, 9 wejść dwustanowych w wykonaniu na 110 VDC, 9 wyjść przekaźnikowych"},
        {'E', '2', "IO1<tab>typu E, 14 wejść dwustanowych w wykonaniu na 220 VDC / 230 VAC, wejście czujnika "
                   "błysku oLUM, 6 wyjść przekaźnikowych"},
        // A voltage not chosen yet is named, never a hole before the unit.
        {'F', 'X', "IO1<tab>typu F, 11 wejść dwustanowych w wykonaniu na niewybrane jeszcze napięcie sterujące, "
                   "4 wejścia z czujników błysku oLUM, "
                   "6 wyjść przekaźnikowych"},
        {'G', '4', "IO1<tab>typu G, 12 wejść dwustanowych w wykonaniu na 24 VDC, 6 wyjść przekaźnikowych"},
        {'P', '2', "IO1<tab>typu P, 6 wejść w standardzie 4-20 mA"},
        {'S', 'X', "IO1<tab>typu S, 4 wyjścia w standardzie 4-20 mA"},
        {'U', '1', "IO1<tab>typu U, 6 wejść od czujników PT100 oraz 4 wyjścia w standardzie 4-20 mA"},
        {'W', '4', "IO1<tab>typu W, 6 wejść INFRARED"},
    };
    // P, S, U and W lines carry no voltage text even when position 30 holds a digit, as the P with
    // 2 and U with 1 cases show.
    for (const auto& c : cases) {
        // The module goes to position 13 (IO1) and the control voltage to position 30. For A with
        // 4 the code reads kVOR400-P-XXXA-XP-XXXXX-22-XXX4.
        const QByteArray code = QByteArray("kVOR400-P-XXX") + c.module + "-XP-XXXXX-22-XXX" + c.usn;
        const QStringList lines = DescribeCode(code.constData());
        ASSERT_EQ(lines.size(), 8);
        // IO1 is the fourth line and, like the CPU line, takes a comma.
        EXPECT_EQ(lines.at(3), Nb(c.line) + QLatin1Char(',')) << code.constData();
    }

    // sv1: one three-digit control voltage for all modules; any code but 024 and 110 reads as 220.
    for (const auto& [usn, voltage] : {std::pair{"024", "24 VDC"}, {"110", "110 VDC"}, {"220", "220 VDC / 230 VAC"}}) {
        // Module G at position 10 is IO4, the seventh line, which ends in a full stop. The control
        // voltage occupies positions 26 to 28, and the supply stays 220.
        const QStringList lines = DescribeCode((QByteArray("kVOR400-P-GXXX-XP-XXX-220-") + usn).constData());
        EXPECT_EQ(lines.at(6), QStringLiteral("IO4<tab>typu G, 12 wejść dwustanowych w wykonaniu na %1, "
                                              "6 wyjść przekaźnikowych.").arg(QLatin1StringView(voltage)));
    }
}

TEST(kVOR400Description, UnknownCodesGiveEmptyLinesAndOddVoltagesStandForThemselves)
{
    // Starts from a valid code with A in IO1, then writes, unchecked, a CPU type, an IO4 type and
    // an IO1 control voltage that the description has no wording for.
    const auto model = ModelOf(QStringLiteral("kVOR400-P-XXXA-XP-XXXXX-22-XXXX"));
    model->SetModuleID(2, QStringLiteral("module.CPU.QQ"));
    model->SetModuleID(6, QStringLiteral("module.IO.Q"));
    model->SetValueOf(QStringLiteral("value.Usn.30"), QStringLiteral("7"));
    const QStringList lines = Describe(*model);
    ASSERT_EQ(lines.size(), 8);
    // The unknown CPU produces no text, leaving only the line's comma. The unknown IO4 likewise
    // leaves only the final full stop, while the voltage 7 is printed as it stands.
    EXPECT_EQ(lines.at(2), QStringLiteral(","));
    EXPECT_EQ(lines.at(3), QStringLiteral("IO1<tab>typu A, 12 wejść dwustanowych w wykonaniu na 7, 9 wyjść przekaźnikowych,"));
    EXPECT_EQ(lines.at(6), QStringLiteral("."));
}

// Only position 8 matters here: the S heading comes from an sv1 code, so the panel wording does
// not depend on the style.
TEST(kVOR400Description, HeadingFollowsThePanel)
{
    EXPECT_EQ(DescribeCode("kVOR400-P-XXXX-XP-XXXXX-22-XXXX").first(), Nb(HeadingPanel1));
    EXPECT_EQ(DescribeCode("kVOR400-S-XXXX-XP-XXX-220-220").first(),
              QStringLiteral("Zespół zabezpieczeń typu kVOR400 z panelem operatora w wersji 2, wyposażony w następujące moduły:"));
    EXPECT_EQ(DescribeCode("kVOR400-X-XXXX-XP-XXXXX-22-XXXX").first(),
              QStringLiteral("Zespół zabezpieczeń typu kVOR400 bez panelu operatora, wyposażony w następujące moduły:"));
}

TEST(kVOR400Description, SupplyLines)
{
    // Text for supply code 2, reused for both single and double supplies.
    const char* const Dual = "U<sub>pn1</sub>=110~VDC~/~220~VDC~/~230~VAC";
    // X at position 25 means one supply, named Upn1. Any other second code adds a line break and
    // an Upn2 text, so 14 gives Upn1=110 VDC,<br>Upn2=24 VDC. The codes 1, 2 and 4 name 110 VDC,
    // the 110 VDC / 220 VDC / 230 VAC range and 24 VDC.
    const struct {
        const char* supply;
        QString line;
    } sv2[] = {
        {"1X", Nb("Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=110~VDC")},
        {"2X", Nb("Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: ") + Nb(Dual)},
        {"4X", Nb("Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=24~VDC")},
        {"44", Nb("Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=24~VDC,"
                  "<br>U<sub>pn2</sub>=24~VDC")},
        {"14", Nb("Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=110~VDC,"
                  "<br>U<sub>pn2</sub>=24~VDC")},
        {"12", Nb("Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: U<sub>pn1</sub>=110~VDC,"
                  "<br>U<sub>pn2</sub>=110~VDC~/~220~VDC~/~230~VAC")},
        {"24", Nb("Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: ") + Nb(Dual)
                   + Nb(",<br>U<sub>pn2</sub>=24~VDC")},
    };
    // The supply text is read from the list's last line.
    for (const auto& c : sv2)
        EXPECT_EQ(DescribeCode((QByteArray("kVOR400-P-XXXX-XP-XXXXX-") + c.supply + "-XXXX").constData()).last(), c.line)
            << c.supply;

    // In sv1 the three-digit supply at positions 22 to 24 names a single voltage, without the Upn
    // index and with ordinary spaces.
    for (const auto& [upn, voltage] : {std::pair{"024", "24 VDC"}, {"110", "110 VDC"}, {"220", "220 VDC / 230 VAC"}})
        EXPECT_EQ(DescribeCode((QByteArray("kVOR400-P-XXXX-XP-XXX-") + upn + "-220").constData()).last(),
                  QStringLiteral("Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%1").arg(QLatin1StringView(voltage)));

    // Without a first supply the second one is named alone.
    const auto model = ModelOf(QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-44-XXXX"));
    // X at position 24 is not in Upn1's value list, so only an unchecked write can put it there.
    // The one remaining supply keeps its Upn2 name.
    model->SetValueOf(QStringLiteral("value.Upn.24"), QStringLiteral("X"));
    EXPECT_EQ(Describe(*model).last(),
              Nb("Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: U<sub>pn2</sub>=24~VDC"));
}

TEST(kVOR400Description, IAVoltageTexts)
{
    const QString prefix = Nb("kanały napięciowe o~napięciu znamionowym ");
    // The same voltage text can come from different codes in the two styles: 2 in sv2 and 3 in sv1
    // both give U1n=100 V with 400 V for 3Uo and U2.
    const struct {
        const char* code;
        const char* text;
    } sv2[] = {
        {"X", "brak kanałów napięciowych"},
        {"2", "U1<sub>n</sub>=100~V, 3Uo<sub>n</sub>=U2<sub>n</sub>=400~V"},
        {"3", "U1<sub>n</sub>=400~V, 3Uo<sub>n</sub>=U2<sub>n</sub>=100~V"},
        {"4", "U<sub>n</sub>=400~V"},
        {"5", "U<sub>n</sub>=220~VDC"},
        {"6", "U1<sub>n</sub>=100~V, 3Uo<sub>n</sub>=U2<sub>n</sub>=220~VDC"},
        {"7", "U1<sub>n</sub>=400~V, 3Uo<sub>n</sub>=U2<sub>n</sub>=220~VDC"},
    }, sv1[] = {
        {"X", "brak kanałów napięciowych"},
        {"1", "U<sub>n</sub>=100~V"},
        {"3", "U1<sub>n</sub>=100~V, 3Uo<sub>n</sub>=U2<sub>n</sub>=400~V"},
        {"S", "U<sub>n</sub>=100~V, U2,3Uo - wykonanie specjalne"},
    };
    // Texts starting with 'b' are the no-voltage wording, which replaces the prefix instead of
    // following it.
    const auto expected = [&prefix](const char* aText) {
        return aText[0] == 'b' ? Nb(aText) : prefix + Nb(aText);
    };
    for (const auto& c : sv2) {
        // K with currents 555 fixes the current text, so only the voltage character at position 22
        // varies. The whole five-character group is printed as the module's type, e.g. K5552.
        const QString ia = DescribeCode((QByteArray("kVOR400-P-XXXX-XP-K555") + c.code + "-22-XXXX").constData()).at(1);
        EXPECT_EQ(ia, QStringLiteral("IA1<tab>typu K555%1, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, "
                                     "U1<sub>3f</sub>, U2<sub>3f</sub>, U3<sub>3f</sub>; ").arg(QLatin1StringView(c.code))
                          + Nb("kanały prądowe o prądzie znamionowym: I1<sub>n</sub>=5~A - zakres zabezpieczeniowy, "
                               "I2/I3<sub>n</sub>=5~A - zakres zabezpieczeniowy, 3Io/I4<sub>n</sub>=5~A - zakres "
                               "zabezpieczeniowy, ")
                          + expected(c.text) + QLatin1Char(','))
            << c.code;
    }
    for (const auto& c : sv1) {
        // sv1 keeps module S and current 5 and varies position 20. Here the group has three
        // characters, e.g. S53, and the current heading has no colon.
        const QString ia = DescribeCode((QByteArray("kVOR400-P-XXXX-XP-S5") + c.code + "-220-220").constData()).at(1);
        EXPECT_EQ(ia, QStringLiteral("IA1<tab>typu S5%1, moduł wejść analogowych w wykonaniu S – Ut1, Ut2, "
                                     "Us1<sub>3f</sub>, Us2<sub>3f</sub>; ").arg(QLatin1StringView(c.code))
                          + Nb("kanały prądowe o prądzie znamionowym I<sub>n</sub>=5~A - zakres zabezpieczeniowy, ")
                          + expected(c.text) + QLatin1Char(','))
            << c.code;
    }
}

// The current text of an sv2 IA line: between "; " and the voltage text.
QString CurrentTextSv2(const QString& aIAGroup)
{
    // Every group in the table ends in X, so the voltage part is the no-voltage text, and the
    // current text lies between the first "; " and that text.
    const QString line = DescribeCode(("kVOR400-P-XXXX-XP-" + aIAGroup.toLatin1() + "-22-XXXX").constData()).at(1);
    // Adding 2 skips the separator itself.
    const qsizetype start = line.indexOf(QStringLiteral("; ")) + 2;
    // The leading space in the search text keeps the current text's own comma and drops the space
    // before the voltage part. For EXXXX the result is the no-current text with its comma.
    const qsizetype end = line.lastIndexOf(QStringLiteral(" brak kanałów napięciowych,"));
    return line.mid(start, end - start);
}

TEST(kVOR400Description, IACurrentTextsOfSv2)
{
    // Positions 19, 20 and 21 are the current channels; a channel marked X is left out. The label
    // depends on the module letter. Position 20 prints as I3 for A, I2 for B and G, and I2/I3 for
    // Z. Position 21 prints as 3Io for A, B and Z, 3Io/I4 for G and F, and I4 for D. Letters L, M,
    // N and O select Rogowski coils of different voltages.
    const struct {
        const char* group;
        const char* text;
    } cases[] = {
        {"A1X7X", "kanały prądowe o prądzie znamionowym: I1<sub>n</sub>=1~A - zakres zabezpieczeniowy, "
                  "3Io<sub>n</sub>=100~mA - Ferranti,"},
        {"A2LXX", "kanały prądowe o prądzie znamionowym: I1<sub>n</sub>=1~A - zakres pomiarowy, "
                  "I3<sub>n</sub> - cewka Rogowskiego (÷1.5 V),"},
        {"BXMOX", "kanały prądowe o prądzie znamionowym: I2<sub>n</sub> - cewka Rogowskiego (÷5 V), "
                  "3Io<sub>n</sub> - cewka Rogowskiego (÷30 V),"},
        {"GX6NX", "kanały prądowe o prądzie znamionowym: I2<sub>n</sub>=5~A - zakres pomiarowy, "
                  "3Io/I4<sub>n</sub> - cewka Rogowskiego (÷9 V),"},
        {"ZX51X", "kanały prądowe o prądzie znamionowym: I2/I3<sub>n</sub>=5~A - zakres zabezpieczeniowy, "
                  "3Io<sub>n</sub>=1~A - zakres zabezpieczeniowy,"},
        {"DXX2X", "kanały prądowe o prądzie znamionowym: I4<sub>n</sub>=1~A - zakres pomiarowy,"},
        {"FXX6X", "kanały prądowe o prądzie znamionowym: 3Io/I4<sub>n</sub>=5~A - zakres pomiarowy,"},
        {"EXXXX", "brak kanałów prądowych,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrentTextSv2(QString::fromLatin1(c.group)), Nb(c.text)) << c.group;
}

TEST(kVOR400Description, IACurrentTextsOfSv1DependOnTheModule)
{
    // An sv1 group is the module letter, one current digit and the voltage. The same digit reads
    // differently per module: 4 gives I1 5 A and I2 1 A for B, but rates I1, I2, I3 and I4
    // separately for D. E leaves out I3.
    const struct {
        const char* group;
        const char* text;
    } cases[] = {
        {"AXX", "brak kanałów prądowych"},
        {"A1X", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1~A - zakres zabezpieczeniowy; "
                "3Io<sub>n</sub>=100~mA (Ferranti)"},
        {"C2X", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=3Io<sub>n</sub>=1~A - zakres zabezpieczeniowy"},
        {"Z3X", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=3Io<sub>n</sub>=5~A - zakres zabezpieczeniowy"},
        {"B4X", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5~A - zakres zabezpieczeniowy, "
                "I2<sub>n</sub>=1~A - zakres zabezpieczeniowy"},
        {"G7X", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5~A - zakres pomiarowy, "
                "I2<sub>n</sub>=1~A - zakres zabezpieczeniowy"},
        {"B8X", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5~A - zakres zabezpieczeniowy, "
                "I2<sub>n</sub>=1~A - zakres pomiarowy"},
        {"G9X", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5~A - zakres zabezpieczeniowy, "
                "I2<sub>n</sub>=5~A - zakres pomiarowy"},
        {"D4X", "kanały prądowe o prądzie znamionowym I1, I2, I3 - I<sub>n</sub>=5~A; I4 - I<sub>n</sub>=1~A"},
        {"E4X", "kanały prądowe o prądzie znamionowym I1, I2 - I<sub>n</sub>=5~A; I4 - I<sub>n</sub>=1~A"},
    };
    for (const auto& c : cases) {
        // Only the line's end is checked, since the module's configuration text in front of it
        // varies with the letter.
        const QString line = DescribeCode((QByteArray("kVOR400-P-XXXX-XP-") + c.group + "-220-220").constData()).at(1);
        EXPECT_TRUE(line.endsWith(QStringLiteral("; ") + Nb(c.text) + QStringLiteral(", brak kanałów napięciowych,")))
            << c.group << ": " << line.toStdString();
    }
    // F with 5 is checked whole, showing a single current rating and F's configuration listing.
    EXPECT_EQ(DescribeCode("kVOR400-P-XXXX-XP-F5X-220-220").at(1),
              QStringLiteral("IA1<tab>typu F5X, moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, "
                             "I3<sub>3f</sub>, U1<sub>L1L2</sub>, 3Uo, 3Io; ")
                  + Nb("kanały prądowe o prądzie znamionowym I<sub>n</sub>=5~A - zakres zabezpieczeniowy, "
                       "brak kanałów napięciowych,"));
}

TEST(kVOR400Description, ErrorsAbortTheDescriptionAndKeepTheList)
{
    // Codes the description cannot put into words: validation refuses them with the same message,
    // so a model holds them only through fields written one by one.
    const struct {
        const char* code;
        const char* error;
    } refused[] = {
        {"kVOR400-P-XXXX-XP-A4X-220-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych A4"},
        {"kVOR400-P-XXXX-XP-C6X-220-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych C6"},
        {"kVOR400-P-XXXX-XP-D9X-220-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych D9"},
        {"kVOR400-P-XXXX-XP-X4X-220-220", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych X4"},
    };
    // Each refused group pairs a module letter with a current digit, and validation reports
    // exactly one message naming both, e.g. A4.
    for (const auto& c : refused) {
        const QString code = QString::fromLatin1(c.code);
        int style = -1;
        TStrings messages;
        EXPECT_FALSE(TkVOR400Modules::ValidateVersion(code, &messages, style)) << c.code;
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.error)}) << c.code;
        // The sv1 default is kVOR400-P-XXXX-XP-XXX-220-220. Only positions 18 and 19 differ from
        // each refused code, so writing those two fields yields the refused code exactly, which
        // the ASSERT confirms.
        TkVOR400Modules model(Layout400::sv1);
        model.SetModuleID(1, QStringLiteral("module.IA.") + code.mid(18, 1));
        model.SetValueOf(QStringLiteral("value.Current.19"), code.mid(19, 1));
        ASSERT_EQ(model.Version(), code);
        // The description raises the same message that validation gave.
        EXPECT_EQ(ErrorOf(model), QString::fromUtf8(c.error)) << c.code;
    }

    // Fields written without validation, as the editor's value choices do.
    const struct {
        const char* code;
        const char* field;
        const char* value;
        const char* error;
    } written[] = {
        {"kVOR400-P-XXXX-XP-AXXXX-22-XXXX", "value.Voltage.22", "S", "Niedozwolona wartość napięcia modułu IA: S"},
        {"kVOR400-P-XXXX-XP-XXX-220-220", "value.Voltage.20", "2", "Niedozwolona wartość napięcia modułu IA: 2"},
        {"kVOR400-P-XXXX-XP-XXX-220-220", "value.Voltage.20", "7", "Niedozwolona wartość napięcia modułu IA: 7"},
        // The voltage is looked at before the current, the current before the module.
        {"kVOR400-P-XXXX-XP-B4X-220-220", "value.Voltage.20", "5", "Niedozwolona wartość napięcia modułu IA: 5"},
    };
    // S appears only among sv1's voltage codes, and 2 and 7 only among sv2's. Each write therefore
    // leaves a voltage that the model's style has no wording for.
    for (const auto& c : written) {
        const auto model = ModelOf(QString::fromLatin1(c.code));
        model->SetValueOf(QString::fromLatin1(c.field), QString::fromLatin1(c.value));
        EXPECT_EQ(ErrorOf(*model), QString::fromUtf8(c.error)) << c.code << ' ' << c.value;
    }

    // With current X no combination is involved, so the unknown IA type Q is reported as such in
    // both styles.
    for (const char* code : {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX", "kVOR400-P-XXXX-XP-XXX-220-220"}) {
        const auto model = ModelOf(QString::fromLatin1(code));
        model->SetModuleID(1, QStringLiteral("module.IA.Q"));
        EXPECT_EQ(ErrorOf(*model), QStringLiteral("Niedozwolony typ modułu IA: Q")) << code;
    }
    // With current 4 the combination check comes first and names Q4 rather than the unknown type.
    const auto model = ModelOf(QStringLiteral("kVOR400-P-XXXX-XP-B4X-220-220"));
    model->SetModuleID(1, QStringLiteral("module.IA.Q"));
    EXPECT_EQ(ErrorOf(*model), QStringLiteral("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych Q4"));
}

TEST(kVOR400Description, ComposedDrawingDescribesTheNormalisedSupply)
{
    // A supply pair without a module is read as the first supply doubled once the drawing is built.
    const auto model = ModelOf(QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-21-XXXX"));
    SvgDocument plate;
    SvgDocument symbol;
    // The description is then taken from the built plate, and for the 21 pair it must match the
    // description of the 22 code.
    Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);
    TStrings lines;
    model->GetFigDescription(plate, lines);
    EXPECT_EQ(lines.Texts(), Describe(*ModelOf(QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX"))));
}

} // namespace
