// The prose description of a kVOR200 device that the PDF export prints beside the plate: the
// device, its analog module with its channels, its binary I/O module and its supply, all read
// from the code. The texts carry the PDF composer's mark-up and no-break spaces (U+00A0) where
// a line must not break; they stand in the literals as they are, not as "\u" escapes, which the
// translation tools misread before a hexadecimal letter or digit.
#include "families/common/CodeTexts.h"
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QtGlobal>
#include <array>
#include <optional>

using namespace Layout200;

namespace {

using CodeTexts::CodeText;
constexpr CodeTexts::Lookup TextOfCode{Msg200::Tr};

constexpr const char* Heading =
    QT_TRANSLATE_NOOP("kVOR200", "Zespół zabezpieczeń typu kVOR200%s wyposażony w następujące moduły:");

constexpr std::array<CodeText, 2> SpecialVersions{{
    {"T", QT_TRANSLATE_NOOP("kVOR200", " (wersja specjalna S41)")},
    {"S", QT_TRANSLATE_NOOP("kVOR200", " (wersja specjalna - Automat SPZ)")},
}};

// --- analog module

constexpr std::array<CodeText, 9> ModuleDescriptions{{
    {"A", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io")},
    {"B", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu U1<sub>3f</sub>, 3Uo")},
    {"C", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu I2<sub>2f</sub>, 3Uo, 3Io")},
    {"D", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu U2<sub>2f</sub>, I2<sub>2f</sub>")},
    {"E", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu 3Io<sub>WN</sub>, 3Uo")},
    {"F", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Uo")},
    {"G", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu U1<sub>3f</sub>, I1<sub>1f</sub>")},
    {"H", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu U1<sub>3f</sub>, I<sub>a1</sub>")},
    {"T", QT_TRANSLATE_NOOP("kVOR200", "moduł wejść analogowych w wykonaniu I1<sub>3f</sub>, 3Io, U1<sub>3f</sub>, "
                                       "U2<sub>3f</sub>")},
}};

constexpr const char* SpecialAnalogFormat = QT_TRANSLATE_NOOP("kVOR200", "IA<tab>%s %s%s%s, %s");
constexpr const char* AnalogFormat = QT_TRANSLATE_NOOP("kVOR200", "IA<tab>%s %s%s%s, %s; %s, %s");
constexpr const char* OfType = QT_TRANSLATE_NOOP("kVOR200", "typu");

constexpr std::array<CodeText, 3> VoltageTexts{{
    {"X", QT_TRANSLATE_NOOP("kVOR200", "brak kanałów napięciowych")},
    {"1", QT_TRANSLATE_NOOP("kVOR200", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=100 V")},
    {"4", QT_TRANSLATE_NOOP("kVOR200", "kanały napięciowe o napięciu znamionowym U<sub>n</sub>=400 V")},
}};

constexpr const char* NoCurrent = QT_TRANSLATE_NOOP("kVOR200", "brak kanałów prądowych");
constexpr const char* RatedCurrentFerranti = QT_TRANSLATE_NOOP(
    "kVOR200", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=%d A; 3Io<sub>n</sub>=100 mA (Ferranti)");
constexpr const char* RatedCurrent =
    QT_TRANSLATE_NOOP("kVOR200", "kanały prądowe o prądzie znamionowym I<sub>n</sub>=%d A");
constexpr const char* CoilFerranti = QT_TRANSLATE_NOOP("kVOR200", ", 3Io<sub>n</sub>=100 mA (Ferranti)");

// Coil lines take the coil's name and, for modules with a Ferranti input, its text.
constexpr std::array<CodeText, 4> CoilTexts{{
    {"L", QT_TRANSLATE_NOOP("kVOR200", "kanały prądowe - %s (÷1.5 V)%s")},
    {"M", QT_TRANSLATE_NOOP("kVOR200", "kanały prądowe - %s (÷5 V)%s")},
    {"N", QT_TRANSLATE_NOOP("kVOR200", "kanały prądowe - %s (÷9 V)%s")},
    {"O", QT_TRANSLATE_NOOP("kVOR200", "kanały prądowe - %s (÷30 V)%s")},
}};

// --- binary I/O module: formats take the module code and the supply text

constexpr std::array<CodeText, 4> IOLines{{
    {"A", QT_TRANSLATE_NOOP("kVOR200", "IO<tab>typu %s, 2 wejścia dwustanowe w wykonaniu na %s, 7 wyjść "
                                       "przekaźnikowych programowalnych oraz przekaźnik sygnalizacji sprawności BZ")},
    {"B", QT_TRANSLATE_NOOP("kVOR200", "IO<tab>typu %s, 10 wejść dwustanowych w wykonaniu na %s, 3 wyjścia "
                                       "przekaźnikowe programowalne oraz przekaźnik sygnalizacji sprawności BZ")},
    {"S", QT_TRANSLATE_NOOP("kVOR200", "IO<tab>typu %s, 10 wejść dwustanowych w wykonaniu na %s, 3 wyjścia "
                                       "przekaźnikowe programowalne oraz przekaźnik sygnalizacji sprawności BZ")},
    {"T", QT_TRANSLATE_NOOP("kVOR200", "IO<tab>typu %s, 10 wejść dwustanowych w wykonaniu na %s, 3 wyjścia "
                                       "przekaźnikowe programowalne")},
}};

// --- supply

constexpr std::array<CodeText, 5> SupplyTextsSv2{{
    {"1", QT_TRANSLATE_NOOP("kVOR200", "110 VDC")},
    {"2", QT_TRANSLATE_NOOP("kVOR200", "220 VDC / 230 VAC")},
    {"4", QT_TRANSLATE_NOOP("kVOR200", "24 VDC")},
    {"5", QT_TRANSLATE_NOOP("kVOR200", "48 VDC")},
    {"6", QT_TRANSLATE_NOOP("kVOR200", "60 VDC")},
}};
constexpr const char* UnknownSupply = QT_TRANSLATE_NOOP("kVOR200", "… VDC");
constexpr const char* FullSupply = QT_TRANSLATE_NOOP("kVOR200", "220 VDC / 230 VAC");
constexpr const char* SupplyVolts = QT_TRANSLATE_NOOP("kVOR200", "%d VDC");

constexpr const char* SupplyLineFull =
    QT_TRANSLATE_NOOP("kVOR200", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220 VDC / 230 VAC");
constexpr const char* SupplyLineVolts =
    QT_TRANSLATE_NOOP("kVOR200", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%d VDC");

// Volts of the sv2 supply codes other than 2; 0 for an unknown code.
int Sv2SupplyVolts(const QString& aCode)
{
    static const std::array<std::pair<const char*, int>, 4> volts{{{"1", 110}, {"4", 24}, {"5", 48}, {"6", 60}}};
    for (const auto& [code, value] : volts)
        if (aCode == QLatin1StringView(code))
            return value;
    return 0;
}

// The number of a three-digit supply code, 0 when it is none.
int Sv1SupplyVolts(const QString& aCode)
{
    bool ok = false;
    const int value = aCode.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QString TkVOR200Modules::AnalogLine() const
{
    const QString module = FVersion.Upper(ModulePos, 1);
    const auto description = TextOfCode(ModuleDescriptions, module);
    const QString typu = Msg200::Tr(OfType);
    if (module == QLatin1StringView("T")) {
        // The special version has fixed channels, whatever the code holds there.
        return FormatMsg(Msg200::Tr(SpecialAnalogFormat), {typu, module, QStringLiteral("7"), QStringLiteral("7"),
                                                          description.value_or(QString())});
    }
    const QString current = FVersion.Upper(CurrentPos, 1);
    const QString voltage = FVersion.Upper(VoltagePos, 1);
    const auto voltageText = TextOfCode(VoltageTexts, voltage);
    if (!voltageText)
        throw EkVORError(FormatMsg(Msg200::WrongVoltageValue(), {voltage}));

    if (!description)
        throw EkVORError(FormatMsg(Msg200::WrongIAType(), {module}));

    // The module's rule has admitted the current code (checked before any line is built), so
    // modules B and H carry none here and the others one of their plain or coil codes.
    QString currentText = Msg200::Tr(NoCurrent);
    const bool withFerranti = module == QLatin1StringView("A") || module == QLatin1StringView("C");
    if (current == QLatin1StringView("1") || current == QLatin1StringView("5")) {
        currentText = FormatMsg(Msg200::Tr(withFerranti ? RatedCurrentFerranti : RatedCurrent), {current.toInt()});
    } else if (const auto coil = TextOfCode(CoilTexts, current)) {
        currentText = FormatMsg(*coil, {Msg200::RogowskiCoil(), withFerranti ? Msg200::Tr(CoilFerranti) : QString()});
    }
    return FormatMsg(Msg200::Tr(AnalogFormat), {typu, module, current, voltage, *description, currentText, *voltageText});
}

QString TkVOR200Modules::IOLine() const
{
    QString supply;
    if (FStyleVersion == sv2) {
        supply = TextOfCode(SupplyTextsSv2, FVersion.Upper(SupplyPosSv2, 1)).value_or(Msg200::Tr(UnknownSupply));
    } else {
        const QString code = FVersion.Upper(VersionPos, 3);
        const int volts = Sv1SupplyVolts(code);
        if (code == QLatin1StringView("220"))
            supply = Msg200::Tr(FullSupply);
        else
            supply = volts == 0 ? Msg200::Tr(UnknownSupply) : FormatMsg(Msg200::Tr(SupplyVolts), {volts});
    }
    const QString io = FStyleVersion == sv2 ? ModuleTypeSV2(Version(), 2) : ModuleTypeSV1(Version(), 2);
    return FormatMsg(TextOfCode(IOLines, io).value_or(QString()), {io, supply});
}

QString TkVOR200Modules::SupplyLine() const
{
    const QString code = FStyleVersion == sv2 ? FVersion.Upper(SupplyPosSv2, 1) : FVersion.Upper(VersionPos, 3);
    if (code == QLatin1StringView(FStyleVersion == sv2 ? "2" : "220"))
        return Msg200::Tr(SupplyLineFull);
    const int volts = FStyleVersion == sv2 ? Sv2SupplyVolts(code) : Sv1SupplyVolts(code);
    return FormatMsg(Msg200::Tr(SupplyLineVolts), {volts});
}

void TkVOR200Modules::GetFigDescription(SvgDocument& /*aSVGRoot*/, TStrings& aValues)
{
    // A combination the device cannot have is refused with the message validation gives it.
    const QStringList faults = CombinationFaults(FVersion, FStyleVersion);
    if (!faults.isEmpty())
        throw EkVORError(faults.first());
    const QString module = FVersion.Upper(ModulePos, 1);
    // Every line is built before the list changes, so a code that cannot be phrased leaves it as it was.
    QStringList lines{FormatMsg(Msg200::Tr(Heading), {TextOfCode(SpecialVersions, module).value_or(QString())})};
    if (module != QLatin1StringView("S"))
        lines.append(AnalogLine() + QLatin1Char(','));
    lines.append(IOLine() + QLatin1Char(','));
    lines.append(SupplyLine());
    aValues.Clear();
    for (const QString& line : lines)
        aValues.Add(line);
}
