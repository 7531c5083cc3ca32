// The prose description of a kVOR300 device that the PDF export prints beside the plate: the
// device, its analog module with its current and voltage channels, its I/O module and its
// supply, all read from the code. The texts carry the PDF composer's mark-up and no-break
// spaces (U+00A0) where a line must not break; they stand in the literals as they are, not as
// "\u" escapes, which the translation tools misread before a hexadecimal letter or digit.
#include "families/common/CodeTexts.h"
#include "families/kVOR300/kVOR300Messages.h"
#include "families/kVOR300/kVOR300Modules.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QtGlobal>
#include <array>
#include <optional>

using namespace Layout300;

namespace {

using CodeTexts::CodeText;
constexpr CodeTexts::Lookup TextOfCode{Msg300::Tr};

constexpr const char* Heading =
    QT_TRANSLATE_NOOP("kVOR300", "Zespół zabezpieczeń typu kVOR300%s wyposażony w następujące moduły:");
constexpr const char* AnalogLine = QT_TRANSLATE_NOOP("kVOR300", "IA<tab>%s, %s, %s");

constexpr std::array<CodeText, 2> VoltageTexts{{
    {"1", QT_TRANSLATE_NOOP("kVOR300", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=100 V")},
    {"4", QT_TRANSLATE_NOOP("kVOR300", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=400 V")},
}};

// Analog module D: phase currents of two sets, no residual current.
constexpr std::array<CodeText, 4> CurrentTextsOfD{{
    {"1", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres zabezpieczeniowy;")},
    {"5", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres zabezpieczeniowy;")},
    {"6", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres pomiarowy;")},
    {"7", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres pomiarowy;")},
}};

// Analog module A: phase currents and the residual current 3Io.
constexpr std::array<CodeText, 8> CurrentTextsOfA{{
    {"1", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres zabezpieczeniowy; "
                                       "3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"2", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres zabezpieczeniowy; "
                                       "3Io<sub>n</sub>=1 A - zakres zabezpieczeniowy")},
    {"3", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres zabezpieczeniowy; "
                                       "3Io<sub>n</sub>=5 A - zakres zabezpieczeniowy")},
    {"4", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres zabezpieczeniowy; "
                                       "3Io<sub>n</sub>=1 A - zakres zabezpieczeniowy")},
    {"5", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres zabezpieczeniowy; "
                                       "3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"6", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=1 A - zakres pomiarowy; "
                                       "3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"7", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres pomiarowy; "
                                       "3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"9", QT_TRANSLATE_NOOP("kVOR300", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=5 A - zakres zabezpieczeniowy; "
                                       "3Io<sub>n</sub>=5 A - zakres zabezpieczeniowy")},
}};

// Rogowski-coil inputs of module A take the coil's name as their argument.
constexpr std::array<CodeText, 4> RogowskiTextsOfA{{
    {"L", QT_TRANSLATE_NOOP("kVOR300", " kanały prądowe - %s (÷1.5 V); 3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"M", QT_TRANSLATE_NOOP("kVOR300", " kanały prądowe - %s (÷5 V); 3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"N", QT_TRANSLATE_NOOP("kVOR300", " kanały prądowe - %s (÷9 V); 3Io<sub>n</sub>=100 mA (Ferranti)")},
    {"O", QT_TRANSLATE_NOOP("kVOR300", " kanały prądowe - %s (÷30 V); 3Io<sub>n</sub>=100 mA (Ferranti)")},
}};

constexpr std::array<CodeText, 2> ModuleTexts{{
    {"A", QT_TRANSLATE_NOOP("kVOR300", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, 3Uo")},
    {"D", QT_TRANSLATE_NOOP("kVOR300", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, I2<sub>3f</sub>, UL12, 3Uo")},
}};

// Each I/O line takes the module code and the supply voltage of its inputs.
constexpr const char* NineInputsLine =
    QT_TRANSLATE_NOOP("kVOR300", "IO<tab>typu %s, 9 wejść dwustanowych w wykonaniu na %s, 11 wyjść przekaźnikowych "
                                 "programowalnych oraz przekaźnik sygnalizacji sprawności BZ");
constexpr const char* FourInputsLine =
    QT_TRANSLATE_NOOP("kVOR300", "IO<tab>typu %s, 4 wejścia dwustanowe w wykonaniu na %s, 11 wyjść przekaźnikowych "
                                 "programowalnych oraz przekaźnik sygnalizacji sprawności BZ");
constexpr std::array<CodeText, 4> IOLines{{
    {"A", FourInputsLine},
    {"B", FourInputsLine},
    {"C", NineInputsLine},
    {"D", NineInputsLine},
}};

constexpr const char* SupplyVolts220 = QT_TRANSLATE_NOOP("kVOR300", "220 VDC / 230 VAC");
constexpr const char* SupplyVoltsUnknown = QT_TRANSLATE_NOOP("kVOR300", "… VDC");
constexpr const char* SupplyVoltsDC = QT_TRANSLATE_NOOP("kVOR300", "%d VDC");
constexpr const char* SupplyLine220 =
    QT_TRANSLATE_NOOP("kVOR300", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220 VDC / 230 VAC");
constexpr const char* SupplyLineDC =
    QT_TRANSLATE_NOOP("kVOR300", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%d VDC");

QString VoltageText(const QString& aVoltage)
{
    if (const auto text = TextOfCode(VoltageTexts, aVoltage))
        return *text;
    throw EkVORError(FormatMsg(Msg300::IllegalVoltage(), {aVoltage}));
}

QString CurrentText(const QString& aAnalog, const QString& aCurrent)
{
    std::optional<QString> text;
    if (aAnalog == QLatin1StringView("D")) {
        text = TextOfCode(CurrentTextsOfD, aCurrent);
    } else {
        text = TextOfCode(CurrentTextsOfA, aCurrent);
        if (!text)
            if (const auto coil = TextOfCode(RogowskiTextsOfA, aCurrent))
                text = FormatMsg(*coil, {Msg300::RogowskiCoil()});
    }
    if (!text)
        throw EkVORError(FormatMsg(Msg300::IllegalCombination(), {aAnalog, aCurrent}));
    return *text;
}

QString ModuleText(const QString& aAnalog)
{
    if (const auto text = TextOfCode(ModuleTexts, aAnalog))
        return *text;
    throw EkVORError(FormatMsg(Msg300::IllegalIAModule(), {aAnalog}));
}

// The supply voltage as the I/O line names it; a code that reads as no number leaves it open.
QString SupplyVolts(const QString& aSupply)
{
    if (aSupply == QLatin1StringView("220"))
        return Msg300::Tr(SupplyVolts220);
    const int volts = Ids::ToIntDef(aSupply, 0);
    return volts == 0 ? Msg300::Tr(SupplyVoltsUnknown) : FormatMsg(Msg300::Tr(SupplyVoltsDC), {volts});
}

QString SupplyLine(const QString& aSupply)
{
    if (aSupply == QLatin1StringView("220"))
        return Msg300::Tr(SupplyLine220);
    return FormatMsg(Msg300::Tr(SupplyLineDC), {Ids::ToIntDef(aSupply, 0)});
}

} // namespace

void TkVOR300Modules::GetFigDescription(SvgDocument& /*aSVGRoot*/, TStrings& aValues)
{
    const QString analog = AnalogCode();
    const QString io = FVersion.Upper(ModulePos, 1);
    const QString supply = FVersion.Upper(SupplyPos, SupplyWidth);
    // The parts of the analog line are phrased in this order, so that a fault is named in it.
    const QString voltage = VoltageText(FVersion.Upper(VoltagePos, 1));
    const QString current = CurrentText(analog, FVersion.Upper(CurrentPos, 1));
    const QString module = ModuleText(analog);
    const auto ioLine = TextOfCode(IOLines, io);

    aValues.Clear();
    aValues.Add(FormatMsg(Msg300::Tr(Heading), {QString()}));
    aValues.Add(FormatMsg(Msg300::Tr(AnalogLine), {module, current, voltage}) + QLatin1Char(','));
    aValues.Add((ioLine ? FormatMsg(*ioLine, {io, SupplyVolts(supply)}) : QString()) + QLatin1Char(','));
    aValues.Add(SupplyLine(supply));
}
