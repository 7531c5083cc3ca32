/*
 * Models the kVOR400 device on the TkVORModules base. The version code lives in a fixed-capacity
 * buffer, and slots, module IDs and value IDs are mapped onto its positions through Layout400 for
 * the current style. Getters read uppercased slices of the buffer; setters write uppercased text
 * cut to the field width. SetVersion stores only codes that ValidateVersion accepts. The CanSelect
 * methods try a choice on a copy of the code, so options the IA description cannot phrase are
 * shown greyed out.
 */
#include "families/kVOR400/kVOR400Modules.h"

#include "model/CodeRules.h"
#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout400;

TkVOR400Modules::TkVOR400Modules(TkVOR400StyleVersion aStyleVersion)
    : FStyleVersion(aStyleVersion), FVersion(Capacity, DefaultCode(aStyleVersion))
{
    // Every slot starts with input and output start number 1.
    ResetStartIndexes();
}

QString TkVOR400Modules::kVORFamily() const
{
    return QStringLiteral("kVOR400");
}

QString TkVOR400Modules::Version() const
{
    return FVersion.Text();
}

void TkVOR400Modules::SetVersion(const QString& aValue)
{
    // The detected style is thrown away, and a code that fails validation leaves the stored code
    // as it was without any error.
    int style = 0;
    if (ValidateVersion(aValue, nullptr, style))
        FVersion.Assign(CodeRules::UpperFields(aValue));
}

int TkVOR400Modules::StyleVersion() const
{
    return int(FStyleVersion);
}

void TkVOR400Modules::SetStyleVersion(int aValue)
{
    // Any other value is ignored, and the stored code is kept as it is even when the style
    // changes.
    if (aValue == sv2 || aValue == sv1)
        FStyleVersion = TkVOR400StyleVersion(aValue);
}

int TkVOR400Modules::SlotCount() const
{
    return Layout400::SlotCount;
}

QString TkVOR400Modules::SVGVersionName() const
{
    // For example, sv2 yields "kVOR400_VERSION2".
    return FormatMsg(QStringLiteral("%s_VERSION%d"), {kVORFamily(), FStyleVersion == sv2 ? 2 : 1});
}

int TkVOR400Modules::GetSlotOf(const QString& aID) const
{
    const int slot = TkVORModules::GetSlotOf(aID);
    // A slot outside 1 to 7 raises instead of being passed on.
    if (slot < 1 || slot > Layout400::SlotCount)
        throw EkVORError(FormatMsg(Msg::InvalidSlotID(), {aID}));
    return slot;
}

QString TkVOR400Modules::GetModuleType(int aSlot)
{
    return FStyleVersion == sv2 ? ModuleTypeSV2(Version(), aSlot) : ModuleTypeSV1(Version(), aSlot);
}

QString TkVOR400Modules::GetModuleID(int aSlot)
{
    // Reading this ID can change the code: a pair "41" at positions 24 to 25 becomes "44", and the
    // result is "module.2xPWR.44".
    if (aSlot == 7 && FStyleVersion == sv2) {
        // No double supply exists for these pairs: the second supply reads as the first.
        if (MissingSupplyPairs().contains(FVersion.Mid(24, 2)))
            FVersion.Set(25, FVersion.At(24));
        return QStringLiteral("module.2xPWR.") + FVersion.Upper(24, 2);
    }
    const Field field = ModuleField(FStyleVersion, aSlot);
    // An unknown slot gives width 0, so the code is empty and the switch returns an empty ID.
    const QString code = FVersion.Upper(field.pos, field.width);
    switch (aSlot) {
    case 1: return QStringLiteral("module.IA.") + code;
    case 2: return QStringLiteral("module.CPU.") + code;
    case 3: case 4: case 5: case 6: return QStringLiteral("module.IO.") + code;
    case 7: return QStringLiteral("module.PWR.") + code;
    default: return {};
    }
}

void TkVOR400Modules::SetModuleID(int aSlot, const QString& aID)
{
    const Field field = ModuleField(FStyleVersion, aSlot);
    if (field.width == 0)
        return;
    const Ids::ModuleParts parts = Ids::DecomposeModuleID(aID);
    // Only the first width characters of the ID's code part are written, and the sv2 supply gets
    // no missing-pair check here.
    FVersion.Write(field.pos, parts.code.left(field.width).toUpper());
}

QString TkVOR400Modules::GetVersionOf(const QString& aID) const
{
    // The number after the ID's last dot picks the field; when no field starts there, it raises.
    const Field field = FieldAt(FStyleVersion, Ids::PositionAfterLastDot(aID, -1));
    if (field.pos < 0)
        throw EkVORError(FormatMsg(Msg::InvalidVersionCharID(), {aID}));
    return FVersion.Upper(field.pos, field.width);
}

Field TkVOR400Modules::ValueFieldOf(const QString& aID) const
{
    const Field field = FieldAt(FStyleVersion, Ids::DecomposeValueID(aID).pos);
    // A module position such as 10 to 13 is rejected even though a field starts there.
    if (field.pos < 0 || !field.isValue)
        throw EkVORError(FormatMsg(Msg::InvalidValueID(), {aID}));
    return field;
}

QString TkVOR400Modules::GetValueOf(const QString& aID) const
{
    const Field field = ValueFieldOf(aID);
    return FVersion.Upper(field.pos, field.width);
}

void TkVOR400Modules::SetValueOf(const QString& aID, const QString& aValue)
{
    const Field field = ValueFieldOf(aID);
    FVersion.Write(field.pos, aValue.left(field.width).toUpper());
}

bool TkVOR400Modules::SameInstance(const QString& aFamily, int aStyleVersion) const
{
    return aFamily == kVORFamily() && aStyleVersion == StyleVersion();
}

bool TkVOR400Modules::StyleVersions(TStrings& aStrings) const
{
    aStrings.Clear();
    aStrings.Add(QStringLiteral("...XXX-22-XXX2"), sv2);
    aStrings.Add(QStringLiteral("...XXX-220-220"), sv1);
    return true;
}

bool TkVOR400Modules::CanSelectValue(const QString& aValueID, const QString& aValue, bool& aEnabled)
{
    // A choice stays enabled unless one of the rules below applies, and the method always reports
    // true.
    aEnabled = true;
    const QString code = aValue.left(1).toUpper();
    if (aValueID.contains(QLatin1StringView("value.Upn.24"))) {
        aEnabled = code != QLatin1StringView("1");
    } else if (aValueID.contains(QLatin1StringView("value.Upn.25"))) {
        // For example, with Upn1 '4' the candidate '2' forms "42", which is a missing pair, so it
        // is greyed out.
        aEnabled = !MissingSupplyPairs().contains(QString(FVersion.At(24)).toUpper() + code);
    } else if (aValueID.contains(QLatin1StringView("value.Usn."))) {
        const int pos = Ids::DecomposeValueID(aValueID).pos;
        // Usn positions 27 to 30 belong to slots 6 to 3; when that slot's module code is 'X', only
        // 'X' can be chosen. For example, position 30 belongs to slot 3, whose module is at
        // position 13.
        if (pos >= 27 && pos <= 30 && FVersion.Upper(ModuleField(FStyleVersion, SlotOfUsnPosition(pos)).pos, 1) == QLatin1StringView("X"))
            aEnabled = code == QLatin1StringView("X");
    } else if (aValueID.contains(QLatin1StringView("value.Current.")) || aValueID.contains(QLatin1StringView("value.Voltage."))) {
        // A channel type the IA module cannot have is greyed out.
        aEnabled = DescribableWith(Ids::DecomposeValueID(aValueID).pos, code);
    }
    return true;
}

bool TkVOR400Modules::CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled)
{
    // The base decides whether the module is listed; for IA filters, only the enabled flag is
    // overridden.
    const bool listed = TkVORModules::CanSelectModule(aType, aFilter, aEnabled);
    // An IA module that cannot take the chosen channel types is greyed out.
    if (aFilter.contains(QLatin1StringView("module.IA")))
        aEnabled = DescribableWith(ModuleField(FStyleVersion, 1).pos, Ids::DecomposeModuleID(aType).code);
    return listed;
}

bool TkVOR400Modules::DescribableWith(int aPos, const QString& aText) const
{
    // The trial write goes into a copy, so FVersion is never changed here.
    TVersionBuffer candidate(FVersion.Capacity(), FVersion.Text());
    candidate.Write(aPos, aText.toUpper());
    return !IADescriptionFault(candidate, FStyleVersion);
}

void TkVOR400Modules::SelectModuleAssocToValue(const QString& aValueID, const TInsertModuleIn& aInsertModuleIn)
{
    // Choosing a supply value asks the host to insert the slot 7 module, but only when a callback
    // is given.
    if (aInsertModuleIn && aValueID.contains(QLatin1StringView("value.Upn")))
        aInsertModuleIn(7);
}
