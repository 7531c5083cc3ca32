// The kVOR300 module catalogue, value lists, prompts and hints.
#include "families/kVOR300/kVOR300Messages.h"
#include "families/kVOR300/kVOR300Modules.h"

#include "model/CatalogueLookup.h"
#include "model/CodeRules.h"
#include "model/Format.h"
#include "model/Messages.h"

#include <QtGlobal>
#include <array>

using namespace Layout300;

namespace {

// Every module the family offers, in catalogue order, with its menu text.
constexpr std::array<CatalogueLookup::PromptEntry, 6> Catalogue{{
    {"module.IO.A", QT_TRANSLATE_NOOP("kVOR300", "wycofane z oferty")},
    {"module.IO.B", QT_TRANSLATE_NOOP("kVOR300", "wycofane z oferty")},
    {"module.IO.C", QT_TRANSLATE_NOOP("kVOR300", "9 wejść, 11 wyjść, I1-3f, 3Io, U1-3f, 3Uo")},
    {"module.IO.D", QT_TRANSLATE_NOOP("kVOR300", "9 wejść, 11 wyjść, I1-3f, I2-3f, UL12, 3Uo")},
    {"module.IA.A", nullptr},
    {"module.IA.D", nullptr},
}};

using Lines = std::initializer_list<const char*>;

// Each list holds untranslated source texts, so that the translation tools find them, and
// Msg300::Tr translates them into the current language only when a list is built; the lines are
// added in the list's order.
void AddLines(TStrings& aValues, Lines aLines)
{
    for (const char* line : aLines)
        aValues.Add(Msg300::Tr(line));
}

// Current channels of the analog module D: phase currents only.
const Lines CurrentLinesOfD{
    QT_TRANSLATE_NOOP("kVOR300", "1 - In=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR300", "5 - In=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR300", "6 - In=1 A(m)"),
    QT_TRANSLATE_NOOP("kVOR300", "7 - In=5 A(m)"),
};

// Current channels of the analog module A: phase currents and the residual current 3Io.
const Lines CurrentLinesOfA{
    QT_TRANSLATE_NOOP("kVOR300", "1 - In=1 A(z), 3Ion=100 mA (Ferranti)"),
    QT_TRANSLATE_NOOP("kVOR300", "2 - In=1 A(z), 3Ion=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR300", "3 - In=1 A(z), 3Ion=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR300", "4 - In=5 A(z), 3Ion=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR300", "5 - In=5 A(z), 3Ion=100 mA (Ferranti)"),
    QT_TRANSLATE_NOOP("kVOR300", "6 - In=1 A(m), 3Ion=100 mA (Ferranti)"),
    QT_TRANSLATE_NOOP("kVOR300", "7 - In=5 A(m), 3Ion=100 mA (Ferranti)"),
    QT_TRANSLATE_NOOP("kVOR300", "9 - In=5 A(z), 3Ion=5 A(z)"),
};

// Rogowski-coil lines take the coil's name as their argument.
const Lines CurrentLinesRogowski{
    QT_TRANSLATE_NOOP("kVOR300", "L - %s (÷1.5 V)"),
    QT_TRANSLATE_NOOP("kVOR300", "M - %s (÷5 V)"),
    QT_TRANSLATE_NOOP("kVOR300", "N - %s (÷9 V)"),
    QT_TRANSLATE_NOOP("kVOR300", "O - %s (÷30 V)"),
};

// Each line starts with its code and " - ", as the current and supply lines do.
const Lines VoltageLines{
    QT_TRANSLATE_NOOP("kVOR300", "1 - Un=100 V"),
    QT_TRANSLATE_NOOP("kVOR300", "4 - Un=400 V"),
};

// Each line starts with the three-character code itself, the same width as the supply field of the
// version code.
const Lines UpnLines{
    QT_TRANSLATE_NOOP("kVOR300", "024 - Upn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR300", "048 - Upn=48 VDC"),
    QT_TRANSLATE_NOOP("kVOR300", "060 - Upn=60 VDC"),
    QT_TRANSLATE_NOOP("kVOR300", "110 - Upn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR300", "220 - Upn=220 VDC / 230 VAC"),
};

// Compares with the Latin-1 literal directly, with no QString built for it.
bool IsName(const QString& aName, const char* aExpected)
{
    return aName == QLatin1StringView(aExpected);
}

} // namespace

// IA entries carry nullptr as their text; what they yield is up to CatalogueLookup::PromptOf.
QString TkVOR300Modules::GetModulePromptOf(const QString& aID) const
{
    return CatalogueLookup::PromptOf(Catalogue, aID, &Msg300::Tr);
}

QStringList TkVOR300Modules::CatalogueModuleIDs() const
{
    return CatalogueLookup::IDsOf(Catalogue);
}

// The prompt starts as the generic message, so an ID named other than Current, Voltage or Upn
// returns an empty list under it. The current list follows the analog module: D gets its 4
// phase-only lines, any other code gets module A's 8 lines and then the 4 Rogowski lines, 12 in
// all.
void TkVOR300Modules::GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt)
{
    aPrompt = Msg::AvailableValues();
    aValues.Clear();
    const QString name = Ids::DecomposeValueID(aID).name;
    if (IsName(name, "Current")) {
        aPrompt = Msg300::PromptCurrent();
        if (AnalogCode() == QLatin1StringView("D")) {
            AddLines(aValues, CurrentLinesOfD);
        } else {
            AddLines(aValues, CurrentLinesOfA);
            // The Rogowski lines are translated first and the coil's translated name then goes
            // into their %s.
            for (const char* line : CurrentLinesRogowski)
                aValues.Add(FormatMsg(Msg300::Tr(line), {Msg300::RogowskiCoil()}));
        }
    } else if (IsName(name, "Voltage")) {
        aPrompt = Msg300::PromptVoltage();
        AddLines(aValues, VoltageLines);
    } else if (IsName(name, "Upn")) {
        aPrompt = Msg300::PromptUpn();
        AddLines(aValues, UpnLines);
    }
}

// The prompt is cleared first, so an ID that matches nothing gets an empty hint. An ID containing
// "value" is checked as a value ID before any "module" test. Among module IDs only the IO group
// has a hint; IA modules get none.
void TkVOR300Modules::GetValuesHintOf(const QString& aID, QString& aPrompt)
{
    aPrompt.clear();
    if (aID.contains(QLatin1StringView("value"))) {
        const QString name = Ids::DecomposeValueID(aID).name;
        if (IsName(name, "Current"))
            aPrompt = Msg300::PromptCurrent();
        else if (IsName(name, "Voltage"))
            aPrompt = Msg300::PromptVoltage();
        else if (IsName(name, "Upn"))
            aPrompt = Msg300::PromptUpn();
    } else if (aID.contains(QLatin1StringView("module"))) {
        if (IsName(Ids::DecomposeModuleID(aID).group, "IO"))
            aPrompt = Msg300::HintModules();
    }
}

bool TkVOR300Modules::CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled)
{
    // The base call decides whether the module is listed and sets aEnabled; the two cases below
    // only overwrite aEnabled.
    const bool listed = TkVORModules::CanSelectModule(aType, aFilter, aEnabled);
    if (aFilter.contains(QLatin1StringView("module.IA")))
        // The analog module follows the I/O module: only the one the code selects can be shown.
        aEnabled = aType == GetModuleID(AnalogSlot);
    else if (aType == QLatin1StringView("module.IO.D"))
        // Module D brings the analog module D, which takes only some of the current codes.
        aEnabled = CodeRules::InSet(FVersion.Mid(CurrentPos, 1), CurrentCodesOfAnalogD());
    // The result is always the base class's answer, whatever aEnabled became.
    return listed;
}

// Always returns true; only aEnabled changes. With analog module D, a current line is enabled only
// if its first character, the code, is one D takes. For example, "4 - In=5 A(z), 3Ion=1 A(z)"
// gives "4", which is not in {1,5,6,7}, so it is disabled; "L - …" is disabled too.
bool TkVOR300Modules::CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled)
{
    aEnabled = true;
    if (aValueID.contains(QLatin1StringView("Current")) && AnalogCode() == QLatin1StringView("D"))
        aEnabled = CodeRules::InSet(aValue.left(1), CurrentCodesOfAnalogD());
    return true;
}
