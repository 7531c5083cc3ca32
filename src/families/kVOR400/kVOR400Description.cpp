// The prose description of a kVOR400 device that the PDF export prints beside the plate: one
// line for the device, one per module and one for the power supply, all read from the code.
// The texts carry the PDF composer's mark-up and no-break spaces (U+00A0) where a line must
// not break: between a number and its unit and after the one-letter words o, z, i and w. The
// no-break spaces stand in the literals as they are, not as "\u" escapes, which the translation
// tools misread before a hexadecimal letter or digit.
#include "families/common/CodeTexts.h"
#include "families/kVOR400/kVOR400Messages.h"
#include "families/kVOR400/kVOR400Modules.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QtGlobal>
#include <array>
#include <optional>

using namespace Layout400;

namespace {

using CodeTexts::CodeText;
// Looks a code up in a CodeText table and yields that entry's text translated through Msg400::Tr,
// or an empty optional when no entry has the code. Each caller below chooses its own fallback for
// the empty case: a default text, the raw code, an empty string, or an EkVORError.
constexpr CodeTexts::Lookup TextOfCode{Msg400::Tr};

// --- heading

constexpr const char* Heading =
    QT_TRANSLATE_NOOP("kVOR400", "Zespół zabezpieczeń typu kVOR400 %s wyposażony w następujące moduły:");

// Keyed by the one character at position 8 of the code; "P" gives the version 1 panel and "S"
// gives version 2.
constexpr std::array<CodeText, 2> PanelTexts{{
    {"P", QT_TRANSLATE_NOOP("kVOR400", "z panelem operatora w wersji 1,")},
    {"S", QT_TRANSLATE_NOOP("kVOR400", "z panelem operatora w wersji 2,")},
}};
// Used for every panel code that is not in PanelTexts, including an empty one, so the heading
// always has its %s filled.
constexpr const char* NoPanel = QT_TRANSLATE_NOOP("kVOR400", "bez panelu operatora,");

// --- CPU module

constexpr std::array<CodeText, 11> CPULines{{
    {"XP", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu XP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, "
                                        "LAN – przewodowy")},
    {"YP", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu YP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, "
                                        "LAN – przewodowy z dostępnym dodatkowo protokołem IEC61850")},
    {"XZ", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu XZ, wyjścia komunikacyjne w wariancie: COM1, COM2 – światłowodowe "
                                        "do pracy w pętli, LAN – przewodowy")},
    {"YZ", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu YZ, wyjścia komunikacyjne w wariancie: COM1, COM2 – światłowodowe "
                                        "do pracy w pętli, LAN – przewodowy z dostępnym dodatkowo protokołem IEC61850")},
    {"XF", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu XF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, "
                                        "COM2 – światłowodowy, LAN – przewodowy")},
    {"YF", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu YF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, "
                                        "COM2 – światłowodowy, LAN – przewodowy z dostępnym dodatkowo protokołem IEC61850")},
    {"FP", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu FP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, "
                                        "LAN – przewodowy i światłowodowy")},
    {"IP", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu IP, wyjścia komunikacyjne w wariancie: COM1, COM2 – przewodowe, "
                                        "LAN – przewodowy i światłowodowy z dostępnym dodatkowo protokołem IEC61850")},
    {"FF", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu FF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, "
                                        "COM2 – światłowodowy, LAN – przewodowy i światłowodowy")},
    {"IF", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu IF, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, "
                                        "COM2 – światłowodowy, LAN – przewodowy i światłowodowy z dostępnym "
                                        "dodatkowo protokołem IEC61850")},
    {"JX", QT_TRANSLATE_NOOP("kVOR400", "CPU<tab>typu JX, wyjścia komunikacyjne w wariancie: COM1 – przewodowy, "
                                        "COM2 – brak, LAN – przewodowy i światłowodowy, PRP-A, PRP-B – IEC61850 "
                                        "w wersji redundantnej PRP")},
}};

// --- I/O modules: each format takes the module number, the code and the control voltage in
// this order; the empty slot and the analog modules use only the leading ones.

constexpr std::array<CodeText, 15> IOFormats{{
    {"X", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>brak modułu")},
    {"A", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 12 wejść dwustanowych w wykonaniu na %s, "
                                       "9 wyjść przekaźnikowych")},
    {"B", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 11 wejść dwustanowych w wykonaniu na %s, "
                                       "wejście czujnika błysku oLUM, 9 wyjść przekaźnikowych")},
    {"C", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 9 wejść dwustanowych w wykonaniu na %s, "
                                       "9 wyjść przekaźnikowych")},
    {"D", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 15 wejść dwustanowych w wykonaniu na %s, "
                                       "6 wyjść przekaźnikowych")},
    {"E", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 14 wejść dwustanowych w wykonaniu na %s, "
                                       "wejście czujnika błysku oLUM, 6 wyjść przekaźnikowych")},
    {"F", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 11 wejść dwustanowych w wykonaniu na %s, "
                                       "4 wejścia z czujników błysku oLUM, 6 wyjść przekaźnikowych")},
    {"G", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 12 wejść dwustanowych w wykonaniu na %s, "
                                       "6 wyjść przekaźnikowych")},
    {"K", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 6 wejść dwustanowych w wykonaniu na %s, 3 wyjścia "
                                       "podwójne kontaktronowe mocne-szybkie oraz 3 wyjścia przekaźnikowe "
                                       "sygnalizacyjne. UWAGA: moduł K zajmuje dwie pozycje w obudowie!")},
    {"P", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 6 wejść w standardzie 4-20 mA")},
    {"R", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 6 wejść od czujników PT100")},
    {"S", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 4 wyjścia w standardzie 4-20 mA")},
    {"T", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 6 wejść w standardzie 4-20 mA oraz 4 wyjścia "
                                       "w standardzie 4-20 mA")},
    {"U", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 6 wejść od czujników PT100 oraz 4 wyjścia "
                                       "w standardzie 4-20 mA")},
    {"W", QT_TRANSLATE_NOOP("kVOR400", "IO%d<tab>typu %s, 6 wejść INFRARED")},
}};

// Control and supply voltages as plain values; the sv1 supply line shares them.
constexpr const char* Volts24DC = QT_TRANSLATE_NOOP("kVOR400", "24 VDC");
// 110 VDC is shared by the sv2 control voltages and the sv1 three-digit table.
constexpr const char* Volts110DC = QT_TRANSLATE_NOOP("kVOR400", "110 VDC");
// Also the sv1 fallback for any three-digit voltage code other than "024" and "110", both for the
// I/O control voltage and for the supply.
constexpr const char* Volts220DCAC = QT_TRANSLATE_NOOP("kVOR400", "220 VDC / 230 VAC");

// Keyed by the one-character control-voltage code that sv2 keeps separately for each I/O slot.
constexpr std::array<CodeText, 4> ControlVoltagesSv2{{
    {"1", Volts110DC},
    {"2", Volts220DCAC},
    {"4", Volts24DC},
    // Beside a fitted module X is a voltage not chosen yet (validation warns of it); the
    // description says so in words rather than leaving a hole in front of the unit.
    {"X", QT_TRANSLATE_NOOP("kVOR400", "niewybrane jeszcze napięcie sterujące")},
}};

// Three-digit sv1 codes. Only these two are named; any other code, such as "220", falls back to
// Volts220DCAC.
constexpr std::array<CodeText, 2> ThreeDigitVoltages{{
    {"024", Volts24DC},
    {"110", Volts110DC},
}};

// --- IA module

constexpr const char* NoVoltageChannels = QT_TRANSLATE_NOOP("kVOR400", "brak kanałów napięciowych");
// This text and the next two are shared by the sv2 and sv1 voltage tables, which give them
// different codes.
constexpr const char* Voltage100 =
    QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=100 V");
constexpr const char* Voltage400 =
    QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=400 V");
// This text is code "2" in sv2 but code "3" in sv1, so the same code letter means different
// channels in the two styles.
constexpr const char* Voltage100And400 =
    QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U1<sub>n</sub>=100 V, "
                                 "3Uo<sub>n</sub>=U2<sub>n</sub>=400 V");

// Read from position 22 of an sv2 code. A code missing from this table makes IAVoltageText throw.
constexpr std::array<CodeText, 8> VoltageTextsSv2{{
    {"X", NoVoltageChannels},
    {"1", Voltage100},
    {"2", Voltage100And400},
    {"3", QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U1<sub>n</sub>=400 V, "
                                       "3Uo<sub>n</sub>=U2<sub>n</sub>=100 V")},
    {"4", Voltage400},
    {"5", QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=220 VDC")},
    {"6", QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U1<sub>n</sub>=100 V, "
                                       "3Uo<sub>n</sub>=U2<sub>n</sub>=220 VDC")},
    {"7", QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U1<sub>n</sub>=400 V, "
                                       "3Uo<sub>n</sub>=U2<sub>n</sub>=220 VDC")},
}};

// Read from position 20 of an sv1 code; it has no entries for "2", "5", "6" or "7".
constexpr std::array<CodeText, 5> VoltageTextsSv1{{
    {"X", NoVoltageChannels},
    {"1", Voltage100},
    {"3", Voltage100And400},
    {"4", Voltage400},
    {"S", QT_TRANSLATE_NOOP("kVOR400", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=100 V, "
                                       "U2,3Uo - wykonanie specjalne")},
}};

// Serves as the sv1 'X' entry and as the sv2 text when none of the three channels yields a piece.
constexpr const char* NoCurrentChannels = QT_TRANSLATE_NOOP("kVOR400", "brak kanałów prądowych");
// The pieces from CurrentPiecesSv2 and RogowskiPiecesSv2 follow this heading directly. Each piece
// begins with a space and ends with a comma.
constexpr const char* CurrentChannelsSv2 = QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym:");

// One piece per sv2 current channel, formatted with the channel's label.
constexpr std::array<CodeText, 5> CurrentPiecesSv2{{
    {"1", QT_TRANSLATE_NOOP("kVOR400", " %s=1 A - zakres zabezpieczeniowy,")},
    {"2", QT_TRANSLATE_NOOP("kVOR400", " %s=1 A - zakres pomiarowy,")},
    {"5", QT_TRANSLATE_NOOP("kVOR400", " %s=5 A - zakres zabezpieczeniowy,")},
    {"6", QT_TRANSLATE_NOOP("kVOR400", " %s=5 A - zakres pomiarowy,")},
    {"7", QT_TRANSLATE_NOOP("kVOR400", " %s=100 mA - Ferranti,")},
}};

// Rogowski-coil pieces take the label and the coil's name.
constexpr std::array<CodeText, 4> RogowskiPiecesSv2{{
    {"L", QT_TRANSLATE_NOOP("kVOR400", " %s - %s (÷1.5 V),")},
    {"M", QT_TRANSLATE_NOOP("kVOR400", " %s - %s (÷5 V),")},
    {"N", QT_TRANSLATE_NOOP("kVOR400", " %s - %s (÷9 V),")},
    {"O", QT_TRANSLATE_NOOP("kVOR400", " %s - %s (÷30 V),")},
}};

// An sv1 current code, allowed only with the IA modules listed (any module when none are).
struct CurrentTextSv1 {
    // Compared with the one-character sv1 current code.
    char code;
    // The IA module letters this entry allows. An empty string allows any module.
    const char* modules;
    // Translated when the entry matches.
    const char* text;
};

// Searched in order and the first match wins. Code '4' appears three times with disjoint module
// lists: current '4' with module D skips the BG entry and takes the D entry, and with module A it
// matches none, so IACurrentTextSv1 throws.
constexpr std::array<CurrentTextSv1, 12> CurrentTextsSv1{{
    {'X', "", NoCurrentChannels},
    {'1', "", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres "
                                           "zabezpieczeniowy; 3Io<sub>n</sub>=100 mA (Ferranti)")},
    {'2', "", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=3Io<sub>n</sub>=1 A "
                                           "- zakres zabezpieczeniowy")},
    {'3', "", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=3Io<sub>n</sub>=5 A "
                                           "- zakres zabezpieczeniowy")},
    {'5', "", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres "
                                           "zabezpieczeniowy")},
    {'4', "BG", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5 A - zakres "
                                             "zabezpieczeniowy, I2<sub>n</sub>=1 A - zakres zabezpieczeniowy")},
    {'6', "BG", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=1 A - zakres "
                                             "zabezpieczeniowy, I2<sub>n</sub>=1 A - zakres pomiarowy")},
    {'7', "BG", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5 A - zakres "
                                             "pomiarowy, I2<sub>n</sub>=1 A - zakres zabezpieczeniowy")},
    {'8', "BG", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5 A - zakres "
                                             "zabezpieczeniowy, I2<sub>n</sub>=1 A - zakres pomiarowy")},
    {'9', "BG", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1<sub>n</sub>=5 A - zakres "
                                             "zabezpieczeniowy, I2<sub>n</sub>=5 A - zakres pomiarowy")},
    {'4', "D", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1, I2, I3 - I<sub>n</sub>=5 A; "
                                            "I4 - I<sub>n</sub>=1 A")},
    {'4', "E", QT_TRANSLATE_NOOP("kVOR400", "kanały prądowe o prądzie znamionowym I1, I2 - I<sub>n</sub>=5 A; "
                                            "I4 - I<sub>n</sub>=1 A")},
}};

// Has no "X" entry, because IALine returns before looking a module up when the slot is empty. Any
// other letter not listed here makes IAModuleText throw.
constexpr std::array<CodeText, 10> IAModuleTexts{{
    {"A", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, I3, U1<sub>3f</sub>, U2, 3Uo")},
    {"B", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, 3Io, "
                                       "U1<sub>3f</sub>, U2, 3Uo")},
    {"C", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, "
                                       "U2<sub>3f</sub>, 3Uo")},
    {"K", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, U1<sub>3f</sub>, "
                                       "U2<sub>3f</sub>, U3<sub>3f</sub>")},
    {"G", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, 3Uo, "
                                       "U1<sub>3f</sub>, Uw1, Uw2")},
    {"Z", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, U2, 3Uo")},
    {"D", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, "
                                       "I3<sub>3f</sub>, I4<sub>3f</sub>")},
    {"E", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, "
                                       "I3<sub>3f</sub>, U1<sub>3f</sub>")},
    {"F", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, "
                                       "I3<sub>3f</sub>, U1<sub>L1L2</sub>, 3Uo, 3Io")},
    {"S", QT_TRANSLATE_NOOP("kVOR400", "moduł wejść analogowych w wykonaniu S – Ut1, Ut2, Us1<sub>3f</sub>, Us2<sub>3f</sub>")},
}};

// Printed alone for an empty IA slot, without its current or voltage codes.
constexpr const char* NoIAModule = QT_TRANSLATE_NOOP("kVOR400", "IA1<tab>brak modułu");
constexpr const char* OfType = QT_TRANSLATE_NOOP("kVOR400", "typu");
// Takes, in order: "typu", the module letter, three current codes, the voltage code, the module
// text, the current text and the voltage text. The current text keeps its own trailing comma, so
// only a space separates it from the voltage text.
constexpr const char* IALineSv2 = QT_TRANSLATE_NOOP("kVOR400", "IA1<tab>%s %s%s%s%s%s, %s; %s %s");
// The sv1 current texts carry no trailing comma, so the comma before the voltage text is written
// here.
constexpr const char* IALineSv1 = QT_TRANSLATE_NOOP("kVOR400", "IA1<tab>%s %s%s%s, %s; %s, %s");

// This message and the two below are the messages of the EkVORError that the IA helpers throw;
// IADescriptionFault returns them.
constexpr const char* WrongIAVoltage = QT_TRANSLATE_NOOP("kVOR400", "Niedozwolona wartość napięcia modułu IA: %s");
constexpr const char* WrongCurrentForModule =
    QT_TRANSLATE_NOOP("kVOR400", "Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s");
constexpr const char* WrongIAModuleType = QT_TRANSLATE_NOOP("kVOR400", "Niedozwolony typ modułu IA: %s");

// --- power supply

// The supply codes of sv2 and their texts for the first and the second supply.
struct SupplyTexts {
    // Compared with the characters at positions 24 and 25 of an sv2 code.
    char code;
    const char* first;
    const char* second;
};

// Any code not listed here, 'X' included, makes SupplyText return NoSupply.
constexpr std::array<SupplyTexts, 3> SuppliesSv2{{
    {'1', QT_TRANSLATE_NOOP("kVOR400", "U<sub>pn1</sub>=110 VDC"),
     QT_TRANSLATE_NOOP("kVOR400", "U<sub>pn2</sub>=110 VDC")},
    {'2', QT_TRANSLATE_NOOP("kVOR400", "U<sub>pn1</sub>=110 VDC / 220 VDC / 230 VAC"),
     QT_TRANSLATE_NOOP("kVOR400", "U<sub>pn2</sub>=110 VDC / 220 VDC / 230 VAC")},
    {'4', QT_TRANSLATE_NOOP("kVOR400", "U<sub>pn1</sub>=24 VDC"),
     QT_TRANSLATE_NOOP("kVOR400", "U<sub>pn2</sub>=24 VDC")},
}};

// Stands for a supply whose code names none; compared, never printed for a valid code.
const QString NoSupply = QStringLiteral("X");

// Used whenever at most one of the two sv2 supply codes is known.
constexpr const char* OneSupply =
    QT_TRANSLATE_NOOP("kVOR400", "Zasilanie - jeden zasilacz o znamionowym napięciu pomocniczym: %s");
// The two supply texts are joined by a line break in the PDF mark-up.
constexpr const char* TwoSupplies =
    QT_TRANSLATE_NOOP("kVOR400", "Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: %s,<br>%s");
// Used for sv1, where the code holds a single three-digit supply voltage.
constexpr const char* SupplySv1 = QT_TRANSLATE_NOOP("kVOR400", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%s");

// --- composition

QString HeadingLine(const TVersionBuffer& aCode)
{
    // Reads one character at position 8. "P" or "S" gives a panel phrase; anything else gives the
    // no-panel phrase.
    const QString panel = TextOfCode(PanelTexts, aCode.Upper(8, 1)).value_or(Msg400::Tr(NoPanel));
    return FormatMsg(Msg400::Tr(Heading), {panel});
}

QString CPULine(const QString& aCode)
{
    // An unknown CPU code gives an empty string instead of throwing, unlike the IA lookups.
    return TextOfCode(CPULines, aCode).value_or(QString());
}

// The control voltage of the binary inputs of I/O slot aSlot.
QString ControlVoltage(const TVersionBuffer& aCode, Style aStyle, int aSlot)
{
    // sv1 keeps one three-digit code at position 26 for all I/O slots, so aSlot is not used here.
    if (aStyle == sv1)
        return TextOfCode(ThreeDigitVoltages, aCode.Upper(26, 3)).value_or(Msg400::Tr(Volts220DCAC));
    // sv2 keeps a separate one-character code for each slot, at the position UsnPositionOfSlot
    // gives.
    const QString code = aCode.Upper(UsnPositionOfSlot(aSlot), 1);
    // A code missing from the table is printed as itself; for example "3" gives "w wykonaniu na
    // 3".
    return TextOfCode(ControlVoltagesSv2, code).value_or(code);
}

QString IOLine(const TVersionBuffer& aCode, Style aStyle, int aSlot, const QString& aModule)
{
    // A module code that is not in IOFormats gives an empty line.
    const std::optional<QString> format = TextOfCode(IOFormats, aModule);
    if (!format)
        return {};
    // Slots 3 to 6 are printed as IO1 to IO4; slot 3 gives "IO1". The control voltage is evaluated
    // even for the empty slot and the analog modules, whose formats do not print it.
    return FormatMsg(*format, {aSlot - 2, aModule, ControlVoltage(aCode, aStyle, aSlot)});
}

// Any style other than sv2 is looked up in the sv1 table.
QString IAVoltageText(Style aStyle, const QString& aCode)
{
    const std::optional<QString> text =
        aStyle == sv2 ? TextOfCode(VoltageTextsSv2, aCode) : TextOfCode(VoltageTextsSv1, aCode);
    if (!text)
        throw EkVORError(FormatMsg(Msg400::Tr(WrongIAVoltage), {aCode}));
    return *text;
}

// The sv2 label of current channel aChannel (1 to 3), which depends on the IA module.
QString ChannelLabel(int aChannel, const QString& aModule)
{
    // True only for a one-character module that is in aModules. An empty or longer module code
    // matches nothing and gets the combined labels.
    const auto isOneOf = [&aModule](const char* aModules) {
        return aModule.size() == 1 && QLatin1StringView(aModules).contains(aModule.at(0));
    };
    switch (aChannel) {
    case 1:
        return QStringLiteral("I1<sub>n</sub>");
    case 2:
        // Channel 2 is labelled I2 for B and G and I3 for A. For any other module, E for example,
        // it is labelled "I2/I3".
        if (isOneOf("BG"))
            return QStringLiteral("I2<sub>n</sub>");
        return isOneOf("A") ? QStringLiteral("I3<sub>n</sub>") : QStringLiteral("I2/I3<sub>n</sub>");
    // Channel 3 and any other value land here. A, B, C and Z give 3Io, D gives I4, and the rest
    // get "3Io/I4".
    default:
        if (isOneOf("ABCZ"))
            return QStringLiteral("3Io<sub>n</sub>");
        return isOneOf("D") ? QStringLiteral("I4<sub>n</sub>") : QStringLiteral("3Io/I4<sub>n</sub>");
    }
}

QString IACurrentTextSv2(const QStringList& aCurrents, const QString& aModule)
{
    // Collects one piece for each channel whose code is known; an unknown code, such as "X", adds
    // nothing.
    QString pieces;
    for (int channel = 1; channel <= 3; ++channel) {
        // aCurrents must hold at least three codes; IALine passes exactly three for sv2.
        const QString& code = aCurrents.at(channel - 1);
        const QString label = ChannelLabel(channel, aModule);
        // A code is checked against the plain current table first and against the Rogowski table
        // second. For example, codes "1", "X" and "L" with module A give " I1<sub>n</sub>=1 A -
        // zakres zabezpieczeniowy, 3Io<sub>n</sub> - " followed by the coil name and " (÷1.5 V),".
        if (const auto piece = TextOfCode(CurrentPiecesSv2, code))
            pieces += FormatMsg(*piece, {label});
        else if (const auto coil = TextOfCode(RogowskiPiecesSv2, code))
            pieces += FormatMsg(*coil, {label, Msg400::RogowskiCoil()});
    }
    // The appended comma gives this text the same trailing comma as a list of pieces, so IALineSv2
    // punctuates both cases alike.
    if (pieces.isEmpty())
        return Msg400::Tr(NoCurrentChannels) + QLatin1Char(',');
    return Msg400::Tr(CurrentChannelsSv2) + pieces;
}

QString IACurrentTextSv1(const QString& aCurrent, const QString& aModule)
{
    for (const CurrentTextSv1& entry : CurrentTextsSv1) {
        const QLatin1StringView modules(entry.modules);
        // The entry's char is compared as a one-character string. The module must be one character
        // and in the entry's list, unless that list is empty.
        if (aCurrent == QLatin1StringView(&entry.code, 1)
            && (modules.isEmpty() || (aModule.size() == 1 && modules.contains(aModule.at(0)))))
            return Msg400::Tr(entry.text);
    }
    // The module and the current are joined in the message, so module A with current '4' is
    // reported as "A4".
    throw EkVORError(FormatMsg(Msg400::Tr(WrongCurrentForModule), {aModule, aCurrent}));
}

QString IAModuleText(const QString& aModule)
{
    const std::optional<QString> text = TextOfCode(IAModuleTexts, aModule);
    // "X" never reaches this point from IALine, but any other unlisted letter throws here.
    if (!text)
        throw EkVORError(FormatMsg(Msg400::Tr(WrongIAModuleType), {aModule}));
    return *text;
}

// The voltage and current texts come before the module, so their faults are reported even
// for an empty IA slot.
QString IALine(const TVersionBuffer& aCode, Style aStyle, const QString& aModule)
{
    // sv2 reads three current codes from positions 19 to 21; sv1 reads one from position 19.
    const QStringList currents = aStyle == sv2
                                     ? QStringList{aCode.Upper(19, 1), aCode.Upper(20, 1), aCode.Upper(21, 1)}
                                     : QStringList{aCode.Upper(19, 1)};
    // Position 20 holds the sv1 voltage code but the second sv2 current code, so the style decides
    // how each position is read.
    const QString voltage = aCode.Upper(aStyle == sv2 ? 22 : 20, 1);
    const QString voltageText = IAVoltageText(aStyle, voltage);
    const QString currentText =
        aStyle == sv2 ? IACurrentTextSv2(currents, aModule) : IACurrentTextSv1(currents.first(), aModule);
    // The voltage and current texts built above are dropped for an empty slot; they were computed
    // only so their faults are raised.
    if (aModule == QLatin1StringView("X"))
        return Msg400::Tr(NoIAModule);
    const QString moduleText = IAModuleText(aModule);
    const QString ofType = Msg400::Tr(OfType);
    // The raw codes are printed after the module letter: module A with currents 1, 5 and X and
    // voltage 2 prints "typu A15X2".
    if (aStyle == sv2)
        return FormatMsg(Msg400::Tr(IALineSv2), {ofType, aModule, currents.at(0), currents.at(1), currents.at(2),
                                                  voltage, moduleText, currentText, voltageText});
    // For example, module B with current '3' and voltage '4' prints "typu B34".
    return FormatMsg(Msg400::Tr(IALineSv1),
                     {ofType, aModule, currents.first(), voltage, moduleText, currentText, voltageText});
}

QString SupplyText(QChar aCode, bool aFirst)
{
    // Searches SuppliesSv2 in order and returns the first or the second supply's text for the
    // matching code.
    for (const SupplyTexts& entry : SuppliesSv2)
        if (aCode == QLatin1Char(entry.code))
            return Msg400::Tr(aFirst ? entry.first : entry.second);
    // NoSupply is returned untranslated, so the comparisons in SupplyLine work in every language.
    return NoSupply;
}

QString SupplyLine(const TVersionBuffer& aCode, Style aStyle)
{
    // sv1 reads one three-digit supply code at position 22, separate from the control voltage at
    // 26.
    if (aStyle == sv1) {
        const QString voltage = TextOfCode(ThreeDigitVoltages, aCode.Upper(22, 3)).value_or(Msg400::Tr(Volts220DCAC));
        return FormatMsg(Msg400::Tr(SupplySv1), {voltage});
    }
    // sv2 keeps the first supply code at position 24 and the second at position 25.
    const QString first = SupplyText(aCode.At(24), true);
    const QString second = SupplyText(aCode.At(25), false);
    // With no first supply the second is printed as the only one; codes 'X' and '2' give one
    // supply line with the U<sub>pn2</sub> text. If both codes are unknown, that line carries
    // NoSupply itself.
    if (first == NoSupply)
        return FormatMsg(Msg400::Tr(OneSupply), {second});
    // Both supplies known: both are printed, joined by a line break.
    if (second != NoSupply)
        return FormatMsg(Msg400::Tr(TwoSupplies), {first, second});
    // Only the first supply is known.
    return FormatMsg(Msg400::Tr(OneSupply), {first});
}

} // namespace

// Builds the IA line only for its side effect of throwing. The text is discarded, and the fault
// message comes back, or nullopt when the line could be built.
std::optional<QString> TkVOR400Modules::IADescriptionFault(const TVersionBuffer& aCode, TkVOR400StyleVersion aStyle)
{
    try {
        // The IA module code is read from the code itself through ModuleField, not through
        // GetModuleType.
        const Field field = ModuleField(aStyle, 1);
        IALine(aCode, aStyle, aCode.Upper(field.pos, field.width));
    } catch (const EkVORError& e) {
        return e.Message();
    }
    return std::nullopt;
}

// The drawing adds nothing to this family's description: everything is read from the code.
void TkVOR400Modules::GetFigDescription(SvgDocument& /*aSVGRoot*/, TStrings& aValues)
{
    // Lines go in a fixed order: heading, IA, CPU, I/O slots 3 to 6, then supply.
    TStrings lines;
    lines.Add(HeadingLine(FVersion));
    // IALine can throw EkVORError here, and nothing in this method catches it; IADescriptionFault
    // lets a caller test for that fault first.
    lines.Add(IALine(FVersion, FStyleVersion, GetModuleType(1)) + QLatin1Char(','));
    lines.Add(CPULine(GetModuleType(2)) + QLatin1Char(','));
    for (int slot = 3; slot <= 6; ++slot)
        lines.Add(IOLine(FVersion, FStyleVersion, slot, GetModuleType(slot)) + QLatin1Char(slot < 6 ? ',' : '.'));
    lines.Add(SupplyLine(FVersion, FStyleVersion));
    // aValues is assigned only after every line has been built, so an exception leaves it
    // unchanged.
    aValues = lines;
}
