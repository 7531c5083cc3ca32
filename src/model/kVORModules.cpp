/*
 * Gives the behaviour every family's model starts from. Template resource names are built from the
 * family name, and identifier decomposition is passed on to Ids. It also gives the slot walk, the
 * LED fragment for a state, and neutral answers for the hooks a family may override. Most hooks
 * here return empty or permissive results, so a family overrides only what its grammar and
 * catalogue need.
 */
#include "model/kVORModules.h"

#include "model/Errors.h"
#include "model/Format.h"

QString TkVORModules::SVGConnectorsName() const
{
    // For a family named K the resource name is K_CONNECTORS; SVGLoadResConnectors looks it up
    // without regard to case.
    return FormatMsg(QStringLiteral("%s_CONNECTORS"), {kVORFamily()});
}

QString TkVORModules::SVGVersionName() const
{
    return FormatMsg(QStringLiteral("%s_VERSION"), {kVORFamily()});
}

QString TkVORModules::SVGLedName() const
{
    return FormatMsg(QStringLiteral("%s_LEDPANEL"), {kVORFamily()});
}

// The static decomposers copy the fields that Ids returns into out-parameters, for callers that
// take results that way.
void TkVORModules::DecomposeModuleID(const QString& aID, QString& aFamily, QString& aType)
{
    const Ids::ModuleParts parts = Ids::DecomposeModuleID(aID);
    aFamily = parts.group;
    aType = parts.code;
}

void TkVORModules::DecomposeValueID(const QString& aID, QString& aName, int& aPos)
{
    const Ids::ValueParts parts = Ids::DecomposeValueID(aID);
    aName = parts.name;
    aPos = parts.pos;
}

namespace {

// Text and state IDs break into the same five parts, so one helper fills the outputs of both.
void AssignParts(const Ids::TextParts& aParts, QString& aGroup, QString& aCode, QString& aSignal, int& aNumber,
                 int& aIndex)
{
    aGroup = aParts.group;
    aCode = aParts.code;
    aSignal = aParts.signal;
    aNumber = aParts.number;
    aIndex = aParts.index;
}

} // namespace

void TkVORModules::DecomposeTextID(const QString& aID, QString& aGroup, QString& aCode, QString& aSignal,
                                   int& aNumber, int& aIndex)
{
    AssignParts(Ids::DecomposeTextID(aID), aGroup, aCode, aSignal, aNumber, aIndex);
}

void TkVORModules::DecomposeStateID(const QString& aID, QString& aGroup, QString& aCode, QString& aSignal,
                                    int& aNumber, int& aIndex)
{
    AssignParts(Ids::DecomposeStateID(aID), aGroup, aCode, aSignal, aNumber, aIndex);
}

QString TkVORModules::NormalizeTextID(const QString& aID) const
{
    return Ids::NormalizeTextID(aID);
}

// States 1 to 4 pick yellow, green, orange and red; 0, negatives and anything above 4 all fall
// back to the gray fragment.
QString TkVORModules::LedFragmentOf(int aState) const
{
    switch (aState) {
    case 1: return QStringLiteral("LED_yellow");
    case 2: return QStringLiteral("LED_green");
    case 3: return QStringLiteral("LED_orange");
    case 4: return QStringLiteral("LED_red");
    default: return QStringLiteral("LED_gray");
    }
}

// An empty result means no default name: SVGInsertModuleText, SVGUpdateModuleText and
// SVGDefaultTextOf then keep the template's own text.
QString TkVORModules::DefaultTextOf(const QString& /*aID*/, int /*aSlot*/, const QString& /*aText*/)
{
    return {};
}

// Returning the text unchanged keeps a copied text as it was in the source slot.
QString TkVORModules::CopiedTextOf(const QString& /*aID*/, int /*aSrcSlot*/, int /*aDstSlot*/,
                                   const QString& aText)
{
    return aText;
}

// Slot 3 and id "A.text.1" give "X3.A.text.1", the id a text carries once its module's copy is
// placed in that slot.
QString TkVORModules::SlotElementID(const QString& aID, int aSlot) const
{
    return FormatMsg(QStringLiteral("X%d.%s"), {aSlot, aID});
}

int TkVORModules::GetSlotOf(const QString& aID) const
{
    return Ids::SlotNumberOf(aID);
}

bool TkVORModules::GetNextSlot(int& aSlot) const
{
    // Any value of 0 or below restarts at 1. So a walk from 0 visits 1, 2, … SlotCount, then
    // returns false with aSlot one past the end. A SlotCount of 0 yields no slot at all.
    aSlot = aSlot > 0 ? aSlot + 1 : 1;
    return aSlot <= SlotCount();
}

bool TkVORModules::CanSelectModule(const QString& aType, const QString& aFilter, bool& aEnabled)
{
    // Every type that starts with the filter is offered and enabled; an empty filter matches every
    // type.
    aEnabled = true;
    return aType.startsWith(aFilter);
}

QString TkVORModules::EmptyModuleID(const QString& aFamily) const
{
    // Family K gives "module.K.X".
    return FormatMsg(QStringLiteral("module.%s.X"), {aFamily});
}

void TkVORModules::GetModules(TStrings* aValues)
{
    // A null list is accepted and left alone.
    if (aValues)
        aValues->Clear();
}

void TkVORModules::SetModules(const TStrings* /*aModulesValues*/, TStrings* /*aTextValues*/, QStringList* /*aMessages*/) {}

// The style version is not compared: any model of the same family counts as the same instance.
bool TkVORModules::SameInstance(const QString& aFamily, int /*aStyleVersion*/) const
{
    return aFamily == kVORFamily();
}

bool TkVORModules::StyleVersions(TStrings& aStrings) const
{
    // Clears the list and reports success with no style version to offer.
    aStrings.Clear();
    return true;
}

void TkVORModules::StyleInputOutputs(TStrings* aStrings) const
{
    if (aStrings)
        aStrings->Clear();
}

void TkVORModules::ChangeStyleIO(int /*aStyleIO*/, const QList<int>& /*aStartIndexI*/,
                                 const QList<int>& /*aStartIndexO*/)
{
}

void TkVORModules::GetValuesHintOf(const QString& /*aID*/, QString& aPrompt)
{
    aPrompt.clear();
}

bool TkVORModules::CanSelectValue(const QString& /*aValueID*/, const QString& /*aValue*/, bool& aEnabled)
{
    // Every value is offered and enabled.
    aEnabled = true;
    return true;
}

void TkVORModules::SelectModuleAssocToValue(const QString& /*aValueID*/, const TInsertModuleIn& /*aInsertModuleIn*/)
{
}

void TkVORModules::GetTextDescription(const QString& /*aID*/, QString& aTitle, QString& aComment,
                                      const TGetNameIO& aGetNameIO, TActionInputOutput /*aAction*/)
{
    // The callback is checked even though the base reads nothing through it, so an unassigned
    // callback is caught with every family, not only with those that use it.
    KvAssert(bool(aGetNameIO), "GetTextDescription: name callback not assigned");
    aTitle.clear();
    aComment.clear();
}

void TkVORModules::GetStateDescription(const QString& /*aID*/, QString& aTitle, QString& aComment,
                                       const TGetNameIO& aGetNameIO, TActionInputOutput /*aAction*/)
{
    KvAssert(bool(aGetNameIO), "GetStateDescription: name callback not assigned");
    aTitle.clear();
    aComment.clear();
}
