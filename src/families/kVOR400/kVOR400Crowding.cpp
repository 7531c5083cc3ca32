// A K module is two positions wide and spreads into the slot on its left. When that slot is
// taken (or there is none, beside the supply) it is drawn in its own slot only: its second
// strip is left out and a conflict mark shows that it does not fit there.
#include "families/kVOR400/kVOR400Modules.h"

#include "model/Format.h"
#include "model/IToolsIntf.h"
#include "model/Strings.h"

#include <vector>

using namespace Layout400;

namespace {

// I/O modules sit in slots 3 to 6. Crowding checks and start numbers apply only to this range.
constexpr int FirstIOSlot = 3;
constexpr int LastIOSlot = 6;

// This is the figure drawn for a K module that has no room for its second strip.
const QString CrowdedFigure = QStringLiteral("module.IO.K.single.figure");

// Texts and state marks of the second strip: the outputs and the name of the second connector.
bool OnSecondStrip(const QString& aID)
{
    // State IDs and text IDs are parsed differently. Both are then matched on the signal, and XN
    // counts only as connector number 2.
    const Ids::TextParts parts = aID.contains(QLatin1StringView("state.")) ? Ids::DecomposeStateID(aID)
                                                                         : Ids::DecomposeTextID(aID);
    return parts.signal == QLatin1StringView("OU") || parts.signal == QLatin1StringView("OU1")
           || parts.signal == QLatin1StringView("OU2") || (parts.signal == QLatin1StringView("XN") && parts.number == 2);
}

QString SlotID(const char* aPattern, int aSlot)
{
    // For example, "X%d.figure" with slot 4 gives "X4.figure".
    return FormatMsg(QString::fromLatin1(aPattern), {aSlot});
}

void RemoveSecondStrip(const SvgElementPtr& aContainer)
{
    // Elements are collected first and removed after the walk, so the container is not changed
    // while it is being traversed.
    std::vector<SvgElementPtr> doomed;
    TkVORModules::SVGForElementInContainer(aContainer, [&doomed](const SvgElementPtr& aElement) {
        if (!aElement->id().isEmpty() && OnSecondStrip(aElement->id()))
            doomed.push_back(aElement);
    });
    for (const SvgElementPtr& element : doomed)
        if (const SvgElementPtr parent = element->parent())
            parent->removeChild(element);
}

} // namespace

bool TkVOR400Modules::KModuleCrowded(int aSlot)
{
    if (aSlot < FirstIOSlot || aSlot > LastIOSlot || GetModuleType(aSlot) != QLatin1StringView("K"))
        return false;
    // A K module is crowded in slot 6, or when the next slot is not X. For example, K in slot 4
    // with A in slot 5 is crowded; with X in slot 5 it has room.
    return aSlot == LastIOSlot || GetModuleType(aSlot + 1) != QLatin1StringView("X");
}

void TkVOR400Modules::SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    // The base redraw runs first. Then every I/O slot is checked, because changing one slot can
    // crowd or free its neighbour.
    TkVORModules::SVGValidateCurrentModule(aSVGRoot, aSlot, aModuleType);
    // A change of any I/O slot may crowd or free the K module to its right.
    for (int slot = FirstIOSlot; slot <= LastIOSlot; ++slot) {
        const auto figure = aSVGRoot.findUse(SlotID("X%d.figure", slot));
        if (!figure)
            continue;
        const bool drawnCrowded = figure->reference() == CrowdedFigure;
        // Parked texts of a slot that no longer holds K are dropped, so they never reappear on a
        // later module.
        if (GetModuleType(slot) != QLatin1StringView("K"))
            ForgetParked(slot);
        // drawnCrowded keeps a slot from being parked twice. The texts are parked before the
        // second strip is removed, because parking reads them from the slot's text group.
        if (KModuleCrowded(slot) && !drawnCrowded) {
            SVGSetHRef(*figure, CrowdedFigure);
            ParkSecondStrip(aSVGRoot, slot);
            RemoveSecondStrip(aSVGRoot.findById(SlotID("def.X%d.text", slot)));
            RemoveSecondStrip(aSVGRoot.findById(SlotID("def.X%d.state", slot)));
        } else if (!KModuleCrowded(slot) && drawnCrowded) {
            // Reinsertion draws the full module again, and then the parked texts are written back
            // into it.
            SVGInsertCurrentModule(aSVGRoot, slot);
            UnparkSecondStrip(aSVGRoot, slot);
        }
    }
}

bool TkVOR400Modules::HasStartNumbers(int aSlot)
{
    return aSlot >= FirstIOSlot && aSlot <= LastIOSlot;
}

void TkVOR400Modules::ParkSecondStrip(SvgDocument& aSVGRoot, int aSlot)
{
    TStrings typed;
    CollectTextChanges(aSVGRoot.findById(SlotID("def.X%d.text", aSlot)), &typed);
    // Every typed text is offered to KeepTextChange, which keeps only what belongs on a crowded
    // second strip.
    ForEachTextChange(&typed, [this](const QString& aID, const QString& aText) { KeepTextChange(aID, aText); });
}

void TkVOR400Modules::UnparkSecondStrip(SvgDocument& aSVGRoot, int aSlot)
{
    const QString prefix = SlotID("X%d.", aSlot);
    for (auto it = FParkedTexts.begin(); it != FParkedTexts.end();) {
        if (it.key().startsWith(prefix)) {
            SVGSetText(aSVGRoot, it.key(), it.value());
            // A restored text leaves the map, so it is written back only once.
            it = FParkedTexts.erase(it);
        } else {
            ++it;
        }
    }
}

void TkVOR400Modules::ForgetParked(int aSlot)
{
    const QString prefix = SlotID("X%d.", aSlot);
    for (auto it = FParkedTexts.begin(); it != FParkedTexts.end();)
        it = it.key().startsWith(prefix) ? FParkedTexts.erase(it) : std::next(it);
}

void TkVOR400Modules::AddKeptTextChanges(TStrings* aValues) const
{
    // Parked texts are reported as "id=text" lines.
    for (auto it = FParkedTexts.cbegin(); it != FParkedTexts.cend(); ++it)
        aValues->Add(it.key() + QLatin1Char('=') + it.value());
}

void TkVOR400Modules::KeepTextChange(const QString& aID, const QString& aText)
{
    const int slot = Ids::SlotNumberOf(aID);
    // A text is kept only while its slot is crowded, when it is a K-module text of that slot on
    // the second strip, and when it is not blank.
    if (KModuleCrowded(slot) && aID.startsWith(SlotID("X%d.text.IO.K.", slot)) && OnSecondStrip(aID) && !IsBlank(aText))
        FParkedTexts.insert(aID, aText);
}

void TkVOR400Modules::SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType)
{
    TkVORModules::SVGValidateCurrentModule(aDoc, aSlot, aModuleType);
    const QString id = QStringLiteral("id");
    for (int slot = FirstIOSlot; slot <= LastIOSlot; ++slot) {
        const TToolsNode figure = aDoc.SearchNode(TToolsNode(), QStringLiteral("use"), id, SlotID("X%d.figure", slot));
        // In the XML copy only crowded slots are changed. Nothing is parked or restored here.
        if (!figure || !KModuleCrowded(slot))
            continue;
        aDoc.SetAttribute(figure, QStringLiteral("xlink:href"), QLatin1Char('#') + CrowdedFigure);
        const TToolsNode texts = aDoc.SearchNode(TToolsNode(), QStringLiteral("g"), id, SlotID("def.X%d.text", slot));
        if (!texts)
            continue;
        std::vector<TToolsNode> doomed;
        // Nodes are collected during the walk and deleted afterwards.
        XMLForTextInContainer(aDoc, texts, [&](TToolsNode aText) {
            if (OnSecondStrip(aDoc.GetAttribute(aText, id)))
                doomed.push_back(aText);
        });
        for (const TToolsNode& node : doomed)
            aDoc.Delete(node);
    }
}
