// The kVOR600 module catalogue, value lists, prompts and hints.
#include "families/kVOR600/kVOR600Messages.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/CatalogueLookup.h"
#include "model/Format.h"
#include "model/Messages.h"

#include <QtGlobal>
#include <array>

namespace {

// One row of the module menu; lookups find a row by its id through CatalogueLookup::EntryOf, and
// an id with no row gets the fallback each accessor below gives.
struct CatalogueEntry {
    const char* id;
    const char* description; // "%s" takes the module's detail
    int width;               // positions the figure covers
    const char* defaultName; // the template's module name, empty for none
};

// Every module the plate template offers, in the order of the module menu.
constexpr std::array<CatalogueEntry, 29> Catalogue{{
    {"module.X.X", QT_TRANSLATE_NOOP("kVOR600", "brak modułu"), 1, ""},
    {"module.IA.QIC-40", QT_TRANSLATE_NOOP("kVOR600", "moduł 4 wejść prądowych %s"), 2, "AJ1"},
    {"module.IA.QUV-40", QT_TRANSLATE_NOOP("kVOR600", "moduł 4 wejść napięciowych %s"), 1, "AU1"},
    {"module.IA.QUV-40-R",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 3 wejść napięciowych i wejścia od czujnika PT100 %s"), 1, "AU1"},
    {"module.IA.QUV-40-S",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 3 wejść napięciowych i wejścia pętli prądowej 4-20mA %s"), 1, "AU1"},
    {"module.IA.QRX-40", QT_TRANSLATE_NOOP("kVOR600", "moduł 3 wejść analogowych od czujników PT100 %s"), 1, "AU1"},
    {"module.IA.QSX-40", QT_TRANSLATE_NOOP("kVOR600", "moduł 4 wejść analogowych pętli prądowej 4-20mA %s"), 1,
     "AU1"},
    {"module.IO.QBI-40", QT_TRANSLATE_NOOP("kVOR600", "moduł 8 wejść dwustanowych %s"), 1, "AD1"},
    {"module.IO.QSO-40-A",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 8 niezależnych wyjść przekaźnikowych (1B, 7C) %s"), 1, "YS1"},
    {"module.IO.QSO-40-B", QT_TRANSLATE_NOOP("kVOR600", "moduł 8 niezależnych wyjść przekaźnikowych (8C) %s"), 1,
     "YS1"},
    {"module.IO.QSO-40-C",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 8 niezależnych wyjść przekaźnikowych (4C, 4B) %s"), 1, "YS1"},
    {"module.IO.QSO-40-D",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 8 niezależnych wyjść przekaźnikowych (1C, 7B) %s"), 1, "YS1"},
    {"module.IO.QSO-40-E", QT_TRANSLATE_NOOP("kVOR600", "moduł 8 niezależnych wyjść przekaźnikowych (8B) %s"), 1,
     "YS1"},
    {"module.IO.QCO-40-A",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 15 wyjść przekaźnikowych na wspólnym potencjale (1B, 14C) %s"), 1, "YZ1"},
    {"module.IO.QCO-40-B",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 15 wyjść przekaźnikowych na wspólnym potencjale (15C) %s"), 1, "YZ1"},
    {"module.IO.QCO-40-C",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 15 wyjść przekaźnikowych na wspólnym potencjale (14C, 2B) %s"), 1, "YZ1"},
    {"module.IO.QCO-40-D",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 15 wyjść przekaźnikowych na wspólnym potencjale (1C, 14B) %s"), 1, "YZ1"},
    {"module.IO.QCO-40-E",
     QT_TRANSLATE_NOOP("kVOR600", "moduł 15 wyjść przekaźnikowych na wspólnym potencjale (14B) %s"), 1, "YZ1"},
    {"module.IO.QTO-40", QT_TRANSLATE_NOOP("kVOR600", "moduł 2 kompletów wyjść przekaźnikowych wyłączających %s"),
     2, "YW1"},
    {"module.IO.QTC-40", QT_TRANSLATE_NOOP("kVOR600", "moduł sterowania wyjściami wyłączającymi %s"), 1, ""},
    {"module.PWR.QPD-20", QT_TRANSLATE_NOOP("kVOR600", "moduł zasilacza z dwiema niezależnymi przetwornicami %s"),
     2, ""},
    {"module.PWR.QPS-20-Z1", QT_TRANSLATE_NOOP("kVOR600", "moduł zasilacza z jedną przetwornicą %s"), 2, ""},
    {"module.PWR.QPS-20-Z2", QT_TRANSLATE_NOOP("kVOR600", "moduł zasilacza z jedną przetwornicą %s"), 2, ""},
    {"module.CPU.QCX-50", QT_TRANSLATE_NOOP("kVOR600", "moduł CPU %s"), 1, ""},
    {"module.CPU.QCA-20K", QT_TRANSLATE_NOOP("kVOR600", "moduł komunikacji %s"), 2, ""},
    {"module.CPU.QCM-70", QT_TRANSLATE_NOOP("kVOR600", "moduł komunikacji PRP %s"), 1, ""},
    {"module.CPU.QOP-50", QT_TRANSLATE_NOOP("kVOR600", "moduł podłączenia panelu operatora %s"), 1, ""},
    {"module.X.Z1", QT_TRANSLATE_NOOP("kVOR600", "zaślepka pojedynczej szerokości %s"), 1, ""},
    {"module.X.Z2", QT_TRANSLATE_NOOP("kVOR600", "zaślepka podwójnej szerokości %s"), 2, ""},
}};

using Lines = std::initializer_list<const char*>;

// Translates each line through Msg600::Tr and appends it to aValues in the given order. The first
// character of each line is the code that the version stores.
void AddLines(TStrings& aValues, Lines aLines)
{
    for (const char* line : aLines)
        aValues.Add(Msg600::Tr(line));
}

// Choices for the operator panel field (QOP). Only P and S need a QOP-50 module, so CanSelectValue
// enables only those two.
const Lines PanelLines{
    QT_TRANSLATE_NOOP("kVOR600", "W - wbudowany w kasecie (bez modułu QOP-50)"),
    QT_TRANSLATE_NOOP("kVOR600", "P - montowany niezależnie - wersja 1 (z modułem QOP-50)"),
    QT_TRANSLATE_NOOP("kVOR600", "S - montowany niezależnie - wersja 2 (z modułem QOP-50)"),
};
// Control voltage of the binary inputs, offered only for field QBI at position 15.
const Lines UsnLines{
    QT_TRANSLATE_NOOP("kVOR600", "1 - Usn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR600", "2 - Usn=220 VDC"),
};
// Current-channel types offered for every QIC field. The X line means that the module has no
// current channels, and ChosenCodesOf leaves it out of the chosen codes.
const Lines CurrentTypeLines{
    QT_TRANSLATE_NOOP("kVOR600", "1 - In=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR600", "4 - L1,2,3: In=5 A(z); L4: In=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR600", "5 - In=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR600", "6 - In=1 A(m)"),
    QT_TRANSLATE_NOOP("kVOR600", "8 - L1,2,3: In=5 A(m); L4: In=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR600", "9 - In=5 A(m)"),
    QT_TRANSLATE_NOOP("kVOR600", "X - brak kanałów prądowych"),
};
// Choices for the IEC field. CanSelectValue allows J only when a QCM-70 is in the rack, and allows
// X and Y only when none is.
const Lines IECLines{
    QT_TRANSLATE_NOOP("kVOR600", "X - porty LAN Z132, Z133 bez protokołu IEC61850"),
    QT_TRANSLATE_NOOP("kVOR600", "Y - porty LAN Z132, Z133 z protokołem IEC61850"),
    QT_TRANSLATE_NOOP("kVOR600",
                      "J - porty LAN Z132, Z143 z protokołem IEC61850, porty Z141 A, Z141 B w wersji redundatnej PRP"),
};
// Supply configuration at Upn position 31. CanSelectValue always disables it, because
// DeriveVersion sets it from the supply modules.
const Lines SupplyLines{
    QT_TRANSLATE_NOOP("kVOR600", "1 - jeden zasilacz QPS-20 z jedną przetwornicą"),
    QT_TRANSLATE_NOOP("kVOR600", "2 - dwa niezależne redundatne zasilacze QPS-20"),
    QT_TRANSLATE_NOOP("kVOR600", "3 - jeden zasilacz QPD-20 z dwiema przetwornicami"),
};
// Rated auxiliary voltage at Upn position 32. The third line gives the two supplies different
// voltages.
const Lines UpnLines{
    QT_TRANSLATE_NOOP("kVOR600", "1 - Upn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR600", "2 - Upn=220 VDC / 230 VAC"),
    QT_TRANSLATE_NOOP("kVOR600", "3 - Upn1=220 VDC / 230 VAC, Upn2=110 VDC"),
};

using Rack600::CurrentTypeBase;

} // namespace

// Returns the untranslated pattern translated, with its "%s" still unfilled for the caller. An
// unknown id gives an empty string.
QString TkVOR600Modules::ModuleDescriptionOf(const QString& aID)
{
    const CatalogueEntry* entry = CatalogueLookup::EntryOf(Catalogue, aID);
    return entry ? Msg600::Tr(entry->description) : QString();
}

// An unknown id counts as one position wide, so layout code never gets zero.
int TkVOR600Modules::ModuleWidthOf(const QString& aID)
{
    const CatalogueEntry* entry = CatalogueLookup::EntryOf(Catalogue, aID);
    return entry ? entry->width : 1;
}

// Gives the template's name, such as "AJ1" for QIC-40, or an empty string when the row has none or
// the id is unknown.
QString TkVOR600Modules::DefaultModuleNameOf(const QString& aID)
{
    const CatalogueEntry* entry = CatalogueLookup::EntryOf(Catalogue, aID);
    return entry ? QString::fromLatin1(entry->defaultName) : QString();
}

// Lists the ids in catalogue order, which is the order of the module menu.
QStringList TkVOR600Modules::CatalogueModuleIDs() const
{
    return CatalogueLookup::IDsOf(Catalogue);
}

QString TkVOR600Modules::GetModulePromptOf(const QString& aID) const
{
    // Drops the "module." prefix, so "module.IA.QIC-40" shows as "IA.QIC-40".
    QString shortID = aID;
    shortID.remove(QStringLiteral("module."));
    const CatalogueEntry* entry = CatalogueLookup::EntryOf(Catalogue, aID);
    // The detail slot is filled with an empty string, so the prompt reads "IA.QIC-40 - moduł 4
    // wejść prądowych ". An unknown id leaves only "shortID - ".
    const QString description = entry ? FormatMsg(Msg600::Tr(entry->description), {QString()}) : QString();
    return FormatMsg(QStringLiteral("%s - %s"), {shortID, description});
}

void TkVOR600Modules::GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt)
{
    // Lists the offered values and sets the prompt that goes with them.
    ValueLinesOf(aID, aValues, aPrompt);
}

// Takes the first character of each offered line, except the X lines. For a QIC field this gives
// 1, 4, 5, 6, 8 and 9, and for value.QBI.15 it gives 1 and 2. An id with no list gives an empty
// result, and validation then treats any character as not chosen.
QStringList TkVOR600Modules::ChosenCodesOf(const QString& aID)
{
    TStrings lines;
    QString prompt;
    ValueLinesOf(aID, lines, prompt);
    QStringList codes;
    for (const QString& line : lines.Texts())
        if (!line.startsWith(u'X'))
            codes.append(line.left(1));
    return codes;
}

// Always clears aValues and resets the prompt first, so an id that matches no branch leaves an
// empty list with the generic prompt. Only a QBI field at position 15 and Upn fields at positions
// 31 and 32 check the position. A QIC field matches at any position.
void TkVOR600Modules::ValueLinesOf(const QString& aID, TStrings& aValues, QString& aPrompt)
{
    aPrompt = Msg::AvailableValues();
    aValues.Clear();
    const Ids::ValueParts field = Ids::DecomposeValueID(aID);
    if (field.name == QLatin1StringView("QOP")) {
        aPrompt = Msg600::PromptPanel();
        AddLines(aValues, PanelLines);
    } else if (field.name == QLatin1StringView("QBI") && field.pos == 15) {
        aPrompt = Msg600::PromptUsn();
        AddLines(aValues, UsnLines);
    } else if (field.name == QLatin1StringView("QIC")) {
        // The field position minus Rack600::CurrentTypeBase is the number of the current module
        // that the prompt names.
        aPrompt = FormatMsg(Msg600::PromptCurrentType(), {field.pos - CurrentTypeBase});
        AddLines(aValues, CurrentTypeLines);
    } else if (field.name == QLatin1StringView("IEC")) {
        aPrompt = Msg600::PromptIEC();
        AddLines(aValues, IECLines);
    } else if (field.name == QLatin1StringView("Upn") && field.pos == 31) {
        aPrompt = Msg600::PromptUpn();
        AddLines(aValues, SupplyLines);
    } else if (field.name == QLatin1StringView("Upn") && field.pos == 32) {
        aPrompt = Msg600::PromptUpn();
        AddLines(aValues, UpnLines);
    }
}

// Covers more fields than ValueLinesOf: QCO, QSO, QTO, QUV and QBI at position 14 get a hint even
// though they have no value list. Anything else falls back to the generic prompt.
void TkVOR600Modules::GetValuesHintOf(const QString& aID, QString& aPrompt)
{
    const Ids::ValueParts field = Ids::DecomposeValueID(aID);
    const QString& name = field.name;
    if (name == QLatin1StringView("QOP"))
        aPrompt = Msg600::PromptPanel();
    else if (name == QLatin1StringView("QCO"))
        aPrompt = Msg600::HintQCO();
    else if (name == QLatin1StringView("QSO"))
        aPrompt = Msg600::HintQSO();
    else if (name == QLatin1StringView("QTO"))
        aPrompt = Msg600::HintQTO();
    else if (name == QLatin1StringView("QBI") && field.pos == 14)
        aPrompt = Msg600::HintQBICount();
    else if (name == QLatin1StringView("QBI") && field.pos == 15)
        aPrompt = Msg600::PromptUsn();
    else if (name == QLatin1StringView("QUV"))
        aPrompt = Msg600::HintQUV();
    else if (name == QLatin1StringView("QIC"))
        aPrompt = FormatMsg(Msg600::HintQIC(), {field.pos - CurrentTypeBase});
    else if (name == QLatin1StringView("IEC"))
        aPrompt = Msg600::PromptIEC();
    else if (name == QLatin1StringView("Upn") && field.pos == 31)
        aPrompt = Msg600::HintSupplies();
    else if (name == QLatin1StringView("Upn") && field.pos == 32)
        aPrompt = Msg600::PromptUpn();
    else
        aPrompt = Msg::AvailableValues();
}

// CPU and power-supply modules may be placed only once, so they are disabled while one of that
// type is present. Every other type stays enabled. The filter is ignored, and the call always
// reports that it handled the request.
bool TkVOR600Modules::CanSelectModule(const QString& aType, const QString& /*aFilter*/, bool& aEnabled)
{
    aEnabled = true;
    if (aType.contains(QLatin1StringView("CPU")) || aType.contains(QLatin1StringView("PWR")))
        aEnabled = !ModulePresent(aType);
    return true;
}

bool TkVOR600Modules::CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled)
{
    // The base class's result is returned unchanged. Only aEnabled is overridden, and only for the
    // fields named below.
    const bool result = TkVORModules::CanSelectValue(aValueID, aValue, aEnabled);
    // An empty value gives a null character, which matches none of the letters tested below.
    const QChar first = aValue.isEmpty() ? QChar() : aValue.at(0).toUpper();
    if (aValueID == QLatin1StringView("value.QOP.8")) {
        // Without a QOP-50 every panel choice is disabled. With one, W is disabled and P and S are
        // enabled.
        aEnabled = ModulePresent(QStringLiteral("QOP-50")) && (first == u'P' || first == u'S');
    } else if (aValueID == QLatin1StringView("value.Upn.31")) {
        aEnabled = false;
    } else if (aValueID == QLatin1StringView("value.IEC.29")) {
        aEnabled = ModulePresent(QStringLiteral("QCM-70")) ? first == u'J' : first != u'J';
    } else if (aValueID.startsWith(QLatin1StringView("value.QIC"))) {
        // Asks whether a QIC-40 carrying the module number of this type field is present. For
        // example, a field position of CurrentTypeBase + 2 needs module number 2.
        aEnabled = ModulePresent(QStringLiteral("QIC-40"), Ids::DecomposeValueID(aValueID).pos - CurrentTypeBase);
    }
    return result;
}
