// The kVOR100 module catalogue, the menus built from it and the supply list. The no-break
// spaces (U+00A0) stand in the literals as they are, not as "\u" escapes.
#include "families/kVOR100/kVOR100Messages.h"
#include "families/kVOR100/kVOR100Modules.h"

#include "model/CatalogueLookup.h"
#include "model/Messages.h"

#include <QtGlobal>
#include <array>

using namespace Layout100;

namespace {

// id is the full module ID that CatalogueLookup matches against. prompt is the short menu text and
// description the longer prose. Both are only marked for translation here and are translated when
// read through Msg100::Tr.
struct CatalogueEntry {
    const char* id;
    const char* prompt;
    const char* description;
};

// Every module the family offers, in template order, which is the order of the menus.
constexpr std::array<CatalogueEntry, 11> Catalogue{{
    {"module.IO.4", QT_TRANSLATE_NOOP("kVOR100", "4 wyjścia konfigurowalne"),
     QT_TRANSLATE_NOOP("kVOR100", "wejście sterujące, 4 wyjścia przekaźnikowe programowalne oraz przekaźnik "
                                  "sygnalizacji sprawności BZ")},
    {"module.IO.A", QT_TRANSLATE_NOOP("kVOR100", "3 wyjścia, we.czujnika błysku"),
     QT_TRANSLATE_NOOP("kVOR100", "wejście sterujące, 3 wyjścia przekaźnikowe programowalne, przekaźnik "
                                  "sygnalizacji sprawności BZ oraz wejście czujnika błysku do zabezpieczenia "
                                  "łukochronnego")},
    {"module.IO.S", QT_TRANSLATE_NOOP("kVOR100", "3 wyjścia, RS-485"),
     QT_TRANSLATE_NOOP("kVOR100", "wejście sterujące, 3 wyjścia przekaźnikowe programowalne, przekaźnik "
                                  "sygnalizacji sprawności BZ oraz wejście komunikacji RS-485 z protokołem Modbus")},
    {"module.IO.V-Io", QT_TRANSLATE_NOOP("kVOR100", "wersja specjalna Belkor"),
     QT_TRANSLATE_NOOP("kVOR100", "wejście sterujące, dodatkowe wejście dwustanowe do przełączania banku nastaw, "
                                  "3 wyjścia przekaźnikowe programowalne, przekaźnik sygnalizacji sprawności BZ "
                                  "oraz wejście komunikacji RS-485 z protokołem Modbus")},
    {"module.IA.I1", QT_TRANSLATE_NOOP("kVOR100", "I.3f - In = 1 A"),
     QT_TRANSLATE_NOOP("kVOR100", "trzy wejścia prądowe I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> o prądzie "
                                  "znamionowym I<sub>n</sub>=1 A")},
    {"module.IA.I5", QT_TRANSLATE_NOOP("kVOR100", "I.3f - In = 5 A"),
     QT_TRANSLATE_NOOP("kVOR100", "trzy wejścia prądowe I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> o prądzie "
                                  "znamionowym I<sub>n</sub>=5 A")},
    {"module.IA.IS", QT_TRANSLATE_NOOP("kVOR100", "I.3f - we.sensorów prądowych"),
     QT_TRANSLATE_NOOP("kVOR100", "trzy wejścia sensorów prądowych I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub> "
                                  "o zakresie pomiarowym 9999 A")},
    {"module.IA.Io", QT_TRANSLATE_NOOP("kVOR100", "3Io, 3Uo"),
     QT_TRANSLATE_NOOP("kVOR100", "wejścia składowej zerowej: prądowe 3Io i napięciowe 3Uo, U<sub>n</sub>=100 V")},
    {"module.IA.U1", QT_TRANSLATE_NOOP("kVOR100", "U.3f - Un = 100 V"),
     QT_TRANSLATE_NOOP("kVOR100", "trzy wejścia napięciowe U<sub>L1</sub>, U<sub>L2</sub>, U<sub>L3</sub> o napięciu "
                                  "znamionowym U<sub>n</sub>=100 V")},
    {"module.IA.U2", QT_TRANSLATE_NOOP("kVOR100", "U.3f - Un = 230 V"),
     QT_TRANSLATE_NOOP("kVOR100", "trzy wejścia napięciowe U<sub>L1</sub>, U<sub>L2</sub>, U<sub>L3</sub> o napięciu "
                                  "znamionowym U<sub>n</sub>=230 V")},
    {"module.IA.V-Io", QT_TRANSLATE_NOOP("kVOR100", "wersja specjalna Belkor"),
     QT_TRANSLATE_NOOP("kVOR100", "wejścia pomiarowe specjalne przystosowane do transformatorów powietrznych, "
                                  "pomiar składowej zerowej prądu 3Io oraz napięcia 3Uo z napięć fazowych")},
}};

// Each line starts with a supply code of SupplyCodes, in the same order, followed by its meaning.
// The strings are only marked here and are translated when GetValuesOf builds the list.
constexpr std::array<const char*, 6> SupplyLines{
    QT_TRANSLATE_NOOP("kVOR100", "012 - Upn=12 VDC"),
    QT_TRANSLATE_NOOP("kVOR100", "024 - Upn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR100", "048 - Upn=48 VDC"),
    QT_TRANSLATE_NOOP("kVOR100", "060 - Upn=60 VDC"),
    QT_TRANSLATE_NOOP("kVOR100", "110 - Upn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR100", "220 - Upn=220 VDC / 230 VAC"),
};

} // namespace

// The prompt is the bare module ID, then " - ", then the translated menu text, so "module.IA.I5"
// ends in " - I.3f - In = 5 A". An ID the catalogue lacks shows only its bare ID.
QString TkVOR100Modules::GetModulePromptOf(const QString& aID) const
{
    const QString bare = CatalogueLookup::BareModuleID(aID);
    const CatalogueEntry* entry = CatalogueLookup::EntryOf(Catalogue, aID);
    return entry ? bare + QStringLiteral(" - ") + Msg100::Tr(entry->prompt) : bare;
}

// Empty for an ID outside the catalogue. The printed description calls this with
// "module.IA.<type>" and "module.IO.<type>" built from the current code.
QString TkVOR100Modules::ModuleDescriptionOf(const QString& aID)
{
    const CatalogueEntry* entry = CatalogueLookup::EntryOf(Catalogue, aID);
    return entry ? Msg100::Tr(entry->description) : QString();
}

QStringList TkVOR100Modules::CatalogueModuleIDs() const
{
    // Only the IDs are returned; their menu texts come from GetModulePromptOf.
    return CatalogueLookup::IDsOf(Catalogue);
}

bool TkVOR100Modules::CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled)
{
    // The base decides whether the type is listed and sets aEnabled; the lines below only override
    // aEnabled. With I/O code A in the version, an IA filter greys out "IA.Io". With analog code
    // "Io", an IO filter greys out "IO.A". These two are the A-with-Io pairing that
    // CombinationFaults reports.
    const bool listed = TkVORModules::CanSelectModule(aType, aFilter, aEnabled);
    // The two combinations the device cannot have are greyed out, never hidden.
    if (aFilter.contains(QLatin1StringView(".IA")) && FVersion.At(IOPos).toUpper() == QLatin1Char('A'))
        aEnabled = !aType.contains(QLatin1StringView("IA.Io"));
    else if (aFilter.contains(QLatin1StringView(".IO")) && FVersion.Mid(IAPos, 2) == SpecialAnalog)
        aEnabled = !aType.contains(QLatin1StringView("IO.A"));
    return listed;
}

void TkVOR100Modules::GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt)
{
    // Every value ID gets the generic prompt and an empty list, except the supply field Upn, which
    // gets its own prompt and the six translated supply lines.
    aPrompt = Msg::AvailableValues();
    aValues.Clear();
    // Only the name part of the value ID is compared, so "value.Upn.13" qualifies.
    if (Ids::DecomposeValueID(aID).name != QLatin1StringView("Upn"))
        return;
    aPrompt = Msg100::PromptUpn();
    for (const char* line : SupplyLines)
        aValues.Add(Msg100::Tr(line));
}
