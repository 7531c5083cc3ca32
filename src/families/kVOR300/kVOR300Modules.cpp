/*
 * Holds the kVOR300 version code in one fixed-size buffer and answers slot, module and value
 * queries by reading and writing fields of that buffer at Layout300 positions. Only the I/O
 * module's character is stored. The analog module's ID is derived from that same character through
 * AnalogCodeOf, so setting slot 1 does nothing, and redrawing slot 2 also reinserts slot 1. Values
 * are located through FieldAt and are written and read in upper case.
 */
#include "families/kVOR300/kVOR300Modules.h"

#include "model/CodeRules.h"
#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"

using namespace Layout300;

// The buffer starts as the family default code, sized to Capacity.
TkVOR300Modules::TkVOR300Modules() : FVersion(Capacity, DefaultCode()) {}

QString TkVOR300Modules::kVORFamily() const
{
    return QStringLiteral("kVOR300");
}

QString TkVOR300Modules::Version() const
{
    return FVersion.Text();
}

void TkVOR300Modules::SetVersion(const QString& aValue)
{
    // ValidateVersion needs an out-parameter for the style, but this family has one style, so the
    // value is discarded. An invalid code is ignored and the previous version stays.
    int style = 0;
    if (ValidateVersion(aValue, nullptr, style))
        FVersion.Assign(CodeRules::UpperFields(aValue));
}

int TkVOR300Modules::SlotCount() const
{
    return Layout300::SlotCount;
}

int TkVOR300Modules::GetSlotOf(const QString& aID) const
{
    // The base class resolves the ID to a slot. Anything outside 1..SlotCount, including zero or a
    // negative result, raises InvalidSlotID.
    const int slot = TkVORModules::GetSlotOf(aID);
    if (slot < 1 || slot > Layout300::SlotCount)
        throw EkVORError(FormatMsg(Msg::InvalidSlotID(), {aID}));
    return slot;
}

QString TkVOR300Modules::AnalogCode() const
{
    // This reads the same single character at ModulePos that names the I/O module.
    return AnalogCodeOf(FVersion.Upper(ModulePos, 1));
}

QString TkVOR300Modules::GetModuleID(int aSlot)
{
    switch (aSlot) {
    case AnalogSlot: return QStringLiteral("module.IA.") + AnalogCode();
    case IOSlot: return QStringLiteral("module.IO.") + FVersion.Upper(ModulePos, 1);
    // Slots other than the analog and I/O slots have no module ID.
    default: return {};
    }
}

QString TkVOR300Modules::GetModuleType(int aSlot)
{
    return ModuleTypeSV1(Version(), aSlot);
}

void TkVOR300Modules::SetModuleID(int aSlot, const QString& aID)
{
    // The analog module has no field of its own: it follows the I/O module.
    if (aSlot != IOSlot)
        return;
    // Only the first character of the code is kept, in upper case. An ID with an empty code leaves
    // the buffer unchanged.
    const QString code = Ids::DecomposeModuleID(aID).code;
    if (!code.isEmpty())
        FVersion.Write(ModulePos, code.left(1).toUpper());
}

QString TkVOR300Modules::GetVersionOf(const QString& aID) const
{
    const Field field = FieldAt(Ids::PositionAfterLastDot(aID, -1));
    // A negative field position means no field exists at the position parsed after the last dot.
    if (field.pos < 0)
        throw EkVORError(FormatMsg(Msg::InvalidVersionCharID(), {aID}));
    return FVersion.Upper(field.pos, field.width);
}

Field TkVOR300Modules::ValueFieldOf(const QString& aID) const
{
    const Field field = FieldAt(Ids::DecomposeValueID(aID).pos);
    // Only fields marked as values may be read or set through value IDs.
    if (!field.isValue)
        throw EkVORError(FormatMsg(Msg::InvalidValueID(), {aID}));
    return field;
}

QString TkVOR300Modules::GetValueOf(const QString& aID) const
{
    const Field field = ValueFieldOf(aID);
    return FVersion.Upper(field.pos, field.width);
}

void TkVOR300Modules::SetValueOf(const QString& aID, const QString& aValue)
{
    const Field field = ValueFieldOf(aID);
    // Input longer than the field is cut to its width. For example, width 1 and "ab" writes "A".
    FVersion.Write(field.pos, aValue.left(field.width).toUpper());
}

bool TkVOR300Modules::StyleVersions(TStrings& aStrings) const
{
    // The family has no style variants, so the list is emptied and false is returned.
    aStrings.Clear();
    return false;
}

void TkVOR300Modules::SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& /*aModuleType*/)
{
    // A new I/O module changes the analog module, so slot 1 is drawn again.
    if (aSlot == IOSlot)
        SVGInsertCurrentModule(aSVGRoot, AnalogSlot);
}

void TkVOR300Modules::SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& /*aModuleType*/)
{
    if (aSlot == IOSlot)
        XMLInsertCurrentModule(aDoc, AnalogSlot);
}
