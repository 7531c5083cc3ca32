// The kVOR200 module catalogue, value lists, prompts and hints.
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

#include "model/CatalogueLookup.h"
#include "model/Format.h"
#include "model/Messages.h"

#include <QtGlobal>
#include <array>

using namespace Layout200;

namespace {

// Every module the family offers, in menu order, with its menu text.
constexpr std::array<CatalogueLookup::PromptEntry, 14> Catalogue{{
    {"module.IA.A", QT_TRANSLATE_NOOP("kVOR200", "I1.3f, 3Io")},
    {"module.IA.B", QT_TRANSLATE_NOOP("kVOR200", "U1.3f, 3Uo")},
    {"module.IA.C", QT_TRANSLATE_NOOP("kVOR200", "I2L1, I2L2, 3Uo, 3Io")},
    {"module.IA.D", QT_TRANSLATE_NOOP("kVOR200", "U2L1, U2L2, I2L1, I2L2")},
    {"module.IA.E", QT_TRANSLATE_NOOP("kVOR200", "3Io.WN, 3Uo")},
    {"module.IA.F", QT_TRANSLATE_NOOP("kVOR200", "I1.3f, 3Uo")},
    {"module.IA.G", QT_TRANSLATE_NOOP("kVOR200", "U1.3f, I1.1f")},
    {"module.IA.H", QT_TRANSLATE_NOOP("kVOR200", "U1.3f, Ia1 (4-20 mA)")},
    {"module.IA.T", QT_TRANSLATE_NOOP("kVOR200", "Wersja specjalna S41")},
    {"module.IA.S", QT_TRANSLATE_NOOP("kVOR200", "Automat SPZ")},
    {"module.IO.A", nullptr},
    {"module.IO.B", nullptr},
    {"module.IO.T", nullptr},
    {"module.IO.S", nullptr},
}};

using Lines = std::initializer_list<const char*>;

// Lines are marked in the kVOR200 context and translated only here, in order, when a list is
// built.
void AddLines(TStrings& aValues, Lines aLines)
{
    for (const char* line : aLines)
        aValues.Add(Msg200::Tr(line));
}

// CanSelectValue tests only a line's first character, so each line starts with its one-character
// code, such as '1' for "1 - In=1 A".
const Lines CurrentLinesPlain{
    QT_TRANSLATE_NOOP("kVOR200", "1 - In=1 A, 3Ion=100 mA (Ferranti)"),
    QT_TRANSLATE_NOOP("kVOR200", "5 - In=5 A, 3Ion=100 mA (Ferranti)"),
};

// Rogowski-coil lines take the coil's name as their argument.
const Lines CurrentLinesRogowski{
    QT_TRANSLATE_NOOP("kVOR200", "L - %s (÷1.5 V)"),
    QT_TRANSLATE_NOOP("kVOR200", "M - %s (÷5 V)"),
    QT_TRANSLATE_NOOP("kVOR200", "N - %s (÷9 V)"),
    QT_TRANSLATE_NOOP("kVOR200", "O - %s (÷30 V)"),
};

// Appended after the Rogowski lines, so X is the last entry of the current list.
const char* const NoCurrentLine = QT_TRANSLATE_NOOP("kVOR200", "X - brak kanału prądowego");

// Codes 1, 4 and X, where X means no voltage channel.
const Lines VoltageLines{
    QT_TRANSLATE_NOOP("kVOR200", "1 - Un=100 V"),
    QT_TRANSLATE_NOOP("kVOR200", "4 - Un=400 V"),
    QT_TRANSLATE_NOOP("kVOR200", "X - brak kanału napięciowego"),
};

// Style sv1 uses three-digit supply codes.
const Lines UpnLinesSv1{
    QT_TRANSLATE_NOOP("kVOR200", "024 - Upn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "048 - Upn=48 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "060 - Upn=60 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "110 - Upn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "220 - Upn=220 VDC / 230 VAC"),
};

// Style sv2 uses one-digit supply codes in their own order; GetValuesOf picks this list unless the
// style is sv1.
const Lines UpnLinesSv2{
    QT_TRANSLATE_NOOP("kVOR200", "1 - Upn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "2 - Upn=220 VDC / 230 VAC"),
    QT_TRANSLATE_NOOP("kVOR200", "4 - Upn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "5 - Upn=48 VDC"),
    QT_TRANSLATE_NOOP("kVOR200", "6 - Upn=60 VDC"),
};

// Listed only in style sv2; T and S appear, but CanSelectValue keeps them from being picked.
const Lines VerLines{
    QT_TRANSLATE_NOOP("kVOR200", "A - 2 wejścia, 7 wyjść"),
    QT_TRANSLATE_NOOP("kVOR200", "B - 10 wejść, 3 wyjścia"),
    QT_TRANSLATE_NOOP("kVOR200", "S - Automat SPZ"),
    QT_TRANSLATE_NOOP("kVOR200", "T - Wersja specjalna S41"),
};

// An exact, case-sensitive comparison of a value or group name.
bool IsName(const QString& aName, const char* aExpected)
{
    return aName == QLatin1StringView(aExpected);
}

// Modules T and S fix their channels and their I/O module.
bool IsSpecialModule(const QString& aCode)
{
    return aCode == QLatin1StringView("T") || aCode == QLatin1StringView("S");
}

} // namespace

QString TkVOR200Modules::GetModulePromptOf(const QString& aID) const
{
    // Prompts are translated through Msg200::Tr, the context the catalogue strings are marked in.
    return CatalogueLookup::PromptOf(Catalogue, aID, &Msg200::Tr);
}

QStringList TkVOR200Modules::CatalogueModuleIDs() const
{
    return CatalogueLookup::IDsOf(Catalogue);
}

void TkVOR200Modules::GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt)
{
    aPrompt = Msg::AvailableValues();
    aValues.Clear();
    const QString name = Ids::DecomposeValueID(aID).name;
    // With analog module T or S in the code, the current and voltage lists stay empty under the
    // generic prompt, since those modules fix their channels.
    const bool channelsFree = !IsSpecialModule(FVersion.Upper(ModulePos, 1));
    if (IsName(name, "Current") && channelsFree) {
        aPrompt = Msg200::PromptCurrent();
        AddLines(aValues, CurrentLinesPlain);
        // Each Rogowski line gets the translated coil name in place of %s, for example "L - <coil
        // name> (÷1.5 V)".
        for (const char* line : CurrentLinesRogowski)
            aValues.Add(FormatMsg(Msg200::Tr(line), {Msg200::RogowskiCoil()}));
        aValues.Add(Msg200::Tr(NoCurrentLine));
    } else if (IsName(name, "Voltage") && channelsFree) {
        aPrompt = Msg200::PromptVoltage();
        AddLines(aValues, VoltageLines);
    } else if (IsName(name, "Upn")) {
        aPrompt = Msg200::PromptUpn();
        AddLines(aValues, FStyleVersion == sv1 ? UpnLinesSv1 : UpnLinesSv2);
    } else if (IsName(name, "Ver") && FStyleVersion == sv2) {
        aPrompt = Msg200::PromptVer();
        AddLines(aValues, VerLines);
    }
}

void TkVOR200Modules::GetValuesHintOf(const QString& aID, QString& aPrompt)
{
    // Hints follow only the value name, whatever the module or style, unlike GetValuesOf; IA
    // module IDs get the IA hint and all other IDs none.
    aPrompt.clear();
    if (aID.contains(QLatin1StringView("value."))) {
        const QString name = Ids::DecomposeValueID(aID).name;
        if (IsName(name, "Current"))
            aPrompt = Msg200::PromptCurrent();
        else if (IsName(name, "Voltage"))
            aPrompt = Msg200::PromptVoltage();
        else if (IsName(name, "Upn"))
            aPrompt = Msg200::PromptUpn();
        else if (IsName(name, "Ver"))
            aPrompt = Msg200::PromptVer();
    } else if (IsName(Ids::DecomposeModuleID(aID).group, "IA")) {
        aPrompt = Msg200::HintModuleIA();
    }
}

bool TkVOR200Modules::CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled)
{
    aEnabled = true;
    // An entry the analog module does not admit would be undone by the next placement of the
    // module (or make the code invalid), so it is greyed out.
    const ModuleRule* rule = RuleOf(FVersion.At(ModulePos));
    // The code is the line's first character, such as 'L' for an "L - ..." line; an empty value
    // gives a null QChar.
    const QChar code = aValue.isEmpty() ? QChar() : aValue.at(0);
    const QString name = Ids::DecomposeValueID(aValueID).name;
    if (aValueID.contains(QLatin1StringView("value.Ver.12"))) {
        // Only the two plain I/O versions can be picked; T and S come with their analog module.
        aEnabled = !IsSpecialModule(FVersion.Upper(ModulePos, 1)) && Admits("AB", code);
    } else if (rule && IsName(name, "Current")) {
        aEnabled = Admits(rule->currents, code);
    } else if (rule && IsName(name, "Voltage")) {
        aEnabled = Admits(rule->voltages, code);
    }
    // Always true: every value stays listed, and only aEnabled changes.
    return true;
}

bool TkVOR200Modules::CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled)
{
    // The base decides whether the type is listed; for the IO filter, aEnabled is then set for
    // only the module that GetModuleID(2) names.
    const bool listed = TkVORModules::CanSelectModule(aType, aFilter, aEnabled);
    // Slot 2's module follows from the code: only the one the code selects can be shown there.
    if (aFilter.contains(QLatin1StringView("module.IO")))
        aEnabled = aType == GetModuleID(2);
    return listed;
}

void TkVOR200Modules::SelectModuleAssocToValue(const QString& aValueID, const TInsertModuleIn& aInsertModuleIn)
{
    // A change of the Ver value inserts both slots again, slot 1 before slot 2; other value IDs or
    // an empty callback do nothing.
    if (aInsertModuleIn && aValueID.contains(QLatin1StringView("value.Ver"))) {
        aInsertModuleIn(1);
        aInsertModuleIn(2);
    }
}
