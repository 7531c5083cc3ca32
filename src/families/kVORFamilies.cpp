/*
 * Maps each family name to the functions that create, validate and repair that family's model,
 * through a table indexed by the position FamilyTable gives the name. The public functions look up
 * the entry for the first FamilyTable::NameLength characters of a version code and forward to it.
 * Names that match no entry are treated differently by each function: CreateInstance throws,
 * validation passes without a message, and reconstruction returns its input unchanged.
 * CheckStoredCode chains validation and reconstruction so that a stored code gets one repair
 * attempt.
 */
#include "families/kVORFamilies.h"

#include "families/kVOR100/kVOR100Modules.h"
#include "families/kVOR200/kVOR200Modules.h"
#include "families/kVOR300/kVOR300Modules.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Errors.h"
#include "model/FamilyTable.h"
#include "model/Format.h"
#include "model/Messages.h"

#include <array>

namespace {

// What each family of the family table brings; a family whose model is not part of this
// build has no entry functions and is treated as an unknown name.
struct FamilyEntry {
    std::unique_ptr<TkVORModules> (*create)(int aStyleVersion);
    bool (*validate)(const QString& aValue, TStrings* aErrors, int& aStyleVersion);
    QString (*reconstruct)(const QString& aValue);
};

std::unique_ptr<TkVORModules> Create100(int /*aStyleVersion*/)
{
    return std::make_unique<TkVOR100Modules>();
}

std::unique_ptr<TkVORModules> Create200(int aStyleVersion)
{
    // Any style other than sv1 becomes sv2, so an unknown or zero style still yields a valid
    // layout.
    return std::make_unique<TkVOR200Modules>(aStyleVersion == Layout200::sv1 ? Layout200::sv1 : Layout200::sv2);
}

std::unique_ptr<TkVORModules> Create300(int /*aStyleVersion*/)
{
    return std::make_unique<TkVOR300Modules>();
}

std::unique_ptr<TkVORModules> Create400(int aStyleVersion)
{
    return std::make_unique<TkVOR400Modules>(aStyleVersion == Layout400::sv1 ? Layout400::sv1 : Layout400::sv2);
}

// A new rack starts with two subracks; the requested rack version is applied at once, so that
// a drawing composed from the model shows as many subracks as was stored or chosen.
std::unique_ptr<TkVORModules> Create600(int aStyleVersion)
{
    auto model = std::make_unique<TkVOR600Modules>();
    model->SetStyleVersion(aStyleVersion);
    return model;
}

// EntryOf indexes this array with FamilyTable::IndexOf, so its rows must follow the order of
// FamilyTable::Families.
constexpr std::array<FamilyEntry, FamilyTable::Families.size()> Entries{{
    {&Create100, &TkVOR100Modules::ValidateVersion, &TkVOR100Modules::ReconstructVersion},
    {&Create200, &TkVOR200Modules::ValidateVersion, &TkVOR200Modules::ReconstructVersion},
    {&Create300, &TkVOR300Modules::ValidateVersion, &TkVOR300Modules::ReconstructVersion},
    {&Create400, &TkVOR400Modules::ValidateVersion, &TkVOR400Modules::ReconstructVersion},
    {&Create600, &TkVOR600Modules::ValidateVersion, &TkVOR600Modules::ReconstructVersion},
}};

const FamilyEntry* EntryOf(const QString& aName)
{
    const int index = FamilyTable::IndexOf(aName);
    // A negative index means the name is not in the family table.
    return index >= 0 ? &Entries[std::size_t(index)] : nullptr;
}

} // namespace

namespace TkVORFamilies {

bool Available(const QString& aDeviceType)
{
    return FamilyTable::Available(aDeviceType);
}

void DrawingsAvailable(TStrings* aStrings)
{
    FamilyTable::DrawingsAvailable(aStrings);
}

std::unique_ptr<TkVORModules> CreateInstance(const QString& akVORFamily, int aStyleVersion)
{
    const FamilyEntry* entry = EntryOf(akVORFamily);
    if (!entry || !entry->create)
        throw EkVORError(FormatMsg(Msg::UnknownFamily(), {akVORFamily}));
    return entry->create(aStyleVersion);
}

bool ValidateVersion(const QString& aValue, TStrings* aErrors, QString& akVORFamily, int& aStyleVersion)
{
    // Cleared first so that the empty-value path leaves no family from an earlier call.
    akVORFamily.clear();
    if (aValue.isEmpty()) {
        if (aErrors)
            aErrors->Add(Msg::VersionEmpty());
        return false;
    }
    // A value shorter than the name length gives a shorter prefix, which matches no family and is
    // accepted.
    akVORFamily = aValue.left(FamilyTable::NameLength);
    const FamilyEntry* entry = EntryOf(akVORFamily);
    if (!entry || !entry->validate)
        return true;
    return entry->validate(aValue, aErrors, aStyleVersion);
}

bool ValidateModel(const TkVORModules& aModel, TStrings* aMessages)
{
    QString family;
    // Starting from the model's own style means a validator that leaves the style alone does not
    // change it.
    int style = aModel.StyleVersion();
    const bool valid = ValidateVersion(aModel.Version(), aMessages, family, style);
    // Module values are checked only for a valid code, and only when there is a list to write to.
    if (valid && aMessages)
        aModel.CheckModuleValues(*aMessages);
    return valid;
}

QString WithFamilySpelling(const QString& aCode)
{
    const QString prefix = aCode.left(FamilyTable::NameLength);
    // Returns the first family name that matches regardless of case.
    for (const QString& name : FamilyTable::Names())
        if (prefix.compare(name, Qt::CaseInsensitive) == 0)
            return name + aCode.mid(FamilyTable::NameLength);
    return aCode;
}

QString ReconstructVersion(const QString& akVORFamily, const QString& aValue)
{
    const FamilyEntry* entry = EntryOf(akVORFamily);
    if (!entry || !entry->reconstruct)
        return aValue;
    return entry->reconstruct(aValue);
}

std::optional<TCheckedCode> CheckStoredCode(const QString& aVersion, int aStyleVersion)
{
    TCheckedCode checked{aVersion, QString(), aStyleVersion};
    // No message list is passed, so a failed first try leaves no messages. It only sets
    // checked.family for the repair step.
    if (ValidateVersion(checked.code, nullptr, checked.family, checked.styleVersion))
        return checked;
    // The repair starts again from the stored code, not from a partly changed copy.
    checked.code = ReconstructVersion(checked.family, aVersion);
    if (ValidateVersion(checked.code, nullptr, checked.family, checked.styleVersion))
        return checked;
    return std::nullopt;
}

} // namespace TkVORFamilies
