// A K module is two positions wide and spreads into the slot on its left. When that slot is
// taken (or there is none, beside the supply) it is drawn in its own slot only: its second
// strip is left out and a conflict mark shows that it does not fit there.
#include "families/kVOR400/kVOR400Modules.h"

#include "model/Format.h"
#include "model/IToolsIntf.h"

#include <vector>

using namespace Layout400;

namespace {

constexpr int FirstIOSlot = 3;
constexpr int LastIOSlot = 6;

const QString CrowdedFigure = QStringLiteral("module.IO.K.single.figure");

// Texts and state marks of the second strip: the outputs and the name of the second connector.
bool OnSecondStrip(const QString& aID)
{
    const Ids::TextParts parts = aID.contains(QLatin1StringView("state.")) ? Ids::DecomposeStateID(aID)
                                                                         : Ids::DecomposeTextID(aID);
    return parts.signal == QLatin1StringView("OU") || parts.signal == QLatin1StringView("OU1")
           || parts.signal == QLatin1StringView("OU2") || (parts.signal == QLatin1StringView("XN") && parts.number == 2);
}

QString SlotID(const char* aPattern, int aSlot)
{
    return FormatMsg(QString::fromLatin1(aPattern), {aSlot});
}

void RemoveSecondStrip(const SvgElementPtr& aContainer)
{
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
    return aSlot == LastIOSlot || GetModuleType(aSlot + 1) != QLatin1StringView("X");
}

void TkVOR400Modules::SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    TkVORModules::SVGValidateCurrentModule(aSVGRoot, aSlot, aModuleType);
    // A change of any I/O slot may crowd or free the K module to its right.
    for (int slot = FirstIOSlot; slot <= LastIOSlot; ++slot) {
        const auto figure = aSVGRoot.findUse(SlotID("X%d.figure", slot));
        if (!figure)
            continue;
        const bool drawnCrowded = figure->reference() == CrowdedFigure;
        if (KModuleCrowded(slot) && !drawnCrowded) {
            SVGSetHRef(*figure, CrowdedFigure);
            RemoveSecondStrip(aSVGRoot.findById(SlotID("def.X%d.text", slot)));
            RemoveSecondStrip(aSVGRoot.findById(SlotID("def.X%d.state", slot)));
        } else if (!KModuleCrowded(slot) && drawnCrowded) {
            SVGInsertCurrentModule(aSVGRoot, slot);
        }
    }
}

void TkVOR400Modules::SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType)
{
    TkVORModules::SVGValidateCurrentModule(aDoc, aSlot, aModuleType);
    const QString id = QStringLiteral("id");
    for (int slot = FirstIOSlot; slot <= LastIOSlot; ++slot) {
        const TToolsNode figure = aDoc.SearchNode(TToolsNode(), QStringLiteral("use"), id, SlotID("X%d.figure", slot));
        if (!figure || !KModuleCrowded(slot))
            continue;
        aDoc.SetAttribute(figure, QStringLiteral("xlink:href"), QLatin1Char('#') + CrowdedFigure);
        const TToolsNode texts = aDoc.SearchNode(TToolsNode(), QStringLiteral("g"), id, SlotID("def.X%d.text", slot));
        if (!texts)
            continue;
        std::vector<TToolsNode> doomed;
        XMLForTextInContainer(aDoc, texts, [&](TToolsNode aText) {
            if (OnSecondStrip(aDoc.GetAttribute(aText, id)))
                doomed.push_back(aText);
        });
        for (const TToolsNode& node : doomed)
            aDoc.Delete(node);
    }
}
