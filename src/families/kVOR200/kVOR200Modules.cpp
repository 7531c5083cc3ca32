/*
 * Holds one kVOR200 device as a fixed-capacity code buffer plus its style, starting from the
 * default code of that style. SetVersion accepts only codes that pass validation. The getters read
 * upper-cased fields at the Layout200 positions. Slot 1 is the analog module letter at position 8,
 * and slot 2 is derived from the code, so only slot 1 can be written through SetModuleID.
 */
#include "families/kVOR200/kVOR200Modules.h"

#include "model/CodeRules.h"
#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout200;

TkVOR200Modules::TkVOR200Modules(TkVOR200StyleVersion aStyleVersion)
    : FStyleVersion(aStyleVersion), FVersion(Capacity, DefaultCode(aStyleVersion))
{
}

QString TkVOR200Modules::kVORFamily() const
{
    return QStringLiteral("kVOR200");
}

QString TkVOR200Modules::Version() const
{
    return FVersion.Text();
}

void TkVOR200Modules::SetVersion(const QString& aValue)
{
    int style = 0;
    // An invalid code is dropped without notice. The style found in the code is not stored, so
    // FStyleVersion stays as set.
    if (ValidateVersion(aValue, nullptr, style))
        FVersion.Assign(CodeRules::UpperFields(aValue));
}

int TkVOR200Modules::StyleVersion() const
{
    return int(FStyleVersion);
}

void TkVOR200Modules::SetStyleVersion(int aValue)
{
    // Other values are ignored.
    if (aValue == sv2 || aValue == sv1)
        FStyleVersion = TkVOR200StyleVersion(aValue);
}

int TkVOR200Modules::SlotCount() const
{
    return Layout200::SlotCount;
}

QString TkVOR200Modules::SVGVersionName() const
{
    // For example, kVOR200_VERSION2 in sv2.
    return FormatMsg(QStringLiteral("%s_VERSION%d"), {kVORFamily(), FStyleVersion == sv2 ? 2 : 1});
}

int TkVOR200Modules::GetSlotOf(const QString& aID) const
{
    const int slot = TkVORModules::GetSlotOf(aID);
    if (slot < 1 || slot > Layout200::SlotCount)
        throw EkVORError(FormatMsg(Msg::InvalidSlotID(), {aID}));
    return slot;
}

QString TkVOR200Modules::ModuleTypeSV2(const QString& aVersion, int aSlot)
{
    switch (aSlot) {
    case 1: return aVersion.mid(ModulePos, 1).toUpper();
    case 2: return IOModuleCode(sv2, aVersion);
    default: return {};
    }
}

QString TkVOR200Modules::ModuleTypeSV1(const QString& aVersion, int aSlot)
{
    switch (aSlot) {
    case 1: return aVersion.mid(ModulePos, 1).toUpper();
    case 2: return IOModuleCode(sv1, aVersion);
    default: return {};
    }
}

QString TkVOR200Modules::GetModuleType(int aSlot)
{
    return FStyleVersion == sv2 ? ModuleTypeSV2(Version(), aSlot) : ModuleTypeSV1(Version(), aSlot);
}

// Slot 2 uses IOModuleDrawn, so the drawn ID can differ from GetModuleType: for sv2
// kVOR200-A5X-S-2 the type is S, but module.IO.A is drawn.
QString TkVOR200Modules::GetModuleID(int aSlot)
{
    switch (aSlot) {
    case 1: return QStringLiteral("module.IA.") + FVersion.Upper(ModulePos, 1);
    case 2: return QStringLiteral("module.IO.") + IOModuleDrawn(FStyleVersion, Version());
    default: return {};
    }
}

void TkVOR200Modules::SetModuleID(int aSlot, const QString& aID)
{
    // Slot 2's module follows from the other fields, so only slot 1 writes into the code.
    if (aSlot == 1)
        FVersion.Write(ModulePos, Ids::DecomposeModuleID(aID).code.left(1).toUpper());
}

QString TkVOR200Modules::GetVersionOf(const QString& aID) const
{
    // The position must be where a field starts; in sv1, position 12 returns all three supply
    // digits.
    const Field field = FieldAt(FStyleVersion, Ids::PositionAfterLastDot(aID, -1));
    if (field.pos < 0)
        throw EkVORError(FormatMsg(Msg::InvalidVersionCharID(), {aID}));
    return FVersion.Upper(field.pos, field.width);
}

Field TkVOR200Modules::ValueFieldOf(const QString& aID) const
{
    const Field field = FieldAt(FStyleVersion, Ids::DecomposeValueID(aID).pos);
    // Unknown positions and fields not flagged as values are both refused.
    if (field.pos < 0 || !field.isValue)
        throw EkVORError(FormatMsg(Msg::InvalidValueID(), {aID}));
    return field;
}

QString TkVOR200Modules::GetValueOf(const QString& aID) const
{
    const Field field = ValueFieldOf(aID);
    return FVersion.Upper(field.pos, field.width);
}

void TkVOR200Modules::SetValueOf(const QString& aID, const QString& aValue)
{
    const Field field = ValueFieldOf(aID);
    // A longer value is cut to the field width before it is upper-cased.
    FVersion.Write(field.pos, aValue.left(field.width).toUpper());
}

bool TkVOR200Modules::SameInstance(const QString& aFamily, int aStyleVersion) const
{
    return aFamily == kVORFamily() && aStyleVersion == StyleVersion();
}

bool TkVOR200Modules::StyleVersions(TStrings& aStrings) const
{
    aStrings.Clear();
    // Each mask is stored with its style value as data.
    aStrings.Add(QStringLiteral("XXX-X-2"), sv2);
    aStrings.Add(QStringLiteral("XXX-220"), sv1);
    return true;
}
