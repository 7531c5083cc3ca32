// The plate drawing composed on an XML copy of the connectors template: modules pointed at,
// texts copied with their default names, the user's text changes applied, the version code
// written and the state layer stripped, for a standalone SVG file.
#include "model/Format.h"
#include "model/IToolsIntf.h"
#include "model/kVORModules.h"
#include "model/PlateLabels.h"

#include <vector>

namespace {

const QString TextElement = QStringLiteral("text");
const QString IdAttribute = QStringLiteral("id");

// Searches for an element with this tag name whose id equals aID exactly, starting from an empty
// node; callers test the result before using it.
TToolsNode FindElement(const IToolsDocument& aDoc, const QString& aName, const QString& aID)
{
    return aDoc.SearchNode(TToolsNode(), aName, IdAttribute, aID);
}

// Removes below aParent every element whose id contains ".state", with its subtree; an element
// is deleted only once the walk has moved past it.
void RemoveStateElements(IToolsDocument& aDoc, TToolsNode aParent)
{
    std::vector<TToolsNode> doomed;
    TToolsNode child;
    while (aDoc.GetNextChild(aParent, child)) {
        // A match is not descended into, since its whole subtree is deleted with it; the id may
        // hold ".state" anywhere, not only at its end.
        if (aDoc.GetAttribute(child, IdAttribute).contains(QLatin1StringView(".state")))
            doomed.push_back(child);
        else
            RemoveStateElements(aDoc, child);
    }
    for (const TToolsNode& node : doomed)
        aDoc.Delete(node);
}

// Replaces the value of each text element with PlateLabels::InLanguage of it, recursing only into
// elements that are not texts.
void TranslateLabels(IToolsDocument& aDoc, TToolsNode aParent)
{
    const QString terminalName = QStringLiteral("kv:name");
    TToolsNode child;
    while (aDoc.GetNextChild(aParent, child)) {
        if (aDoc.GetNodeName(child) == TextElement)
            aDoc.SetValue(child, PlateLabels::InLanguage(aDoc.GetValue(child)));
        else
            TranslateLabels(aDoc, child);
        // The kv:name attribute is translated on every child visited, texts and groups alike.
        const QString name = aDoc.GetAttribute(child, terminalName);
        if (!name.isEmpty())
            aDoc.SetAttribute(child, terminalName, PlateLabels::InLanguage(name));
    }
}

} // namespace

void TkVORModules::XMLTranslateLabels(IToolsDocument& aDoc)
{
    // Without a translation in force, the template's labels stay as they are.
    if (PlateLabels::Translated())
        TranslateLabels(aDoc, TToolsNode());
}

void TkVORModules::XMLInitStyleVersion(IToolsDocument& /*aDoc*/) {}

void TkVORModules::XMLInsertCurrentModule(IToolsDocument& aDoc, int aSlot)
{
    const QString module = ModuleID(aSlot);
    const TToolsNode figure = FindElement(aDoc, QStringLiteral("use"), FormatMsg(QStringLiteral("X%d.figure"), {aSlot}));
    // The lookup comes before the slot check, so a slot of 0 or less, or one whose "X<n>.figure"
    // use is missing, is left unchanged.
    if (!figure || aSlot <= 0)
        return;
    // For slot 3 and module id M, the use "X3.figure" then points at "#M.figure".
    aDoc.SetAttribute(figure, QStringLiteral("xlink:href"), QLatin1Char('#') + module + QStringLiteral(".figure"));
    XMLInsertModuleText(aDoc, aSlot, module);
}

void TkVORModules::XMLInsertCurrentModules(IToolsDocument& aDoc)
{
    // slot starts at 0 and GetNextSlot moves it on until it reports no slot left.
    int slot = 0;
    while (GetNextSlot(slot))
        XMLInsertCurrentModule(aDoc, slot);
}

void TkVORModules::XMLInsertModuleText(IToolsDocument& aDoc, int aSlot, const QString& aModuleType)
{
    const QString g = QStringLiteral("g");
    // The module type's "<type>.text" group is the source; without it, or without the slot's
    // "def.X<n>.text" container, nothing changes.
    const TToolsNode source = FindElement(aDoc, g, aModuleType + QStringLiteral(".text"));
    if (!source)
        return;
    const TToolsNode container = FindElement(aDoc, g, FormatMsg(QStringLiteral("def.X%d.text"), {aSlot}));
    if (!container)
        return;
    // The same module placed again keeps its texts as they are.
    const QString placedID = PlacedTextGroupID(aSlot, aModuleType);
    TToolsNode placed;
    while (aDoc.GetNextChild(container, placed))
        if (aDoc.GetAttribute(placed, IdAttribute) == placedID)
            return;
    // The container is cleared only here, once it holds no group of the same module, so an older
    // module's texts are replaced.
    aDoc.DeleteChildren(container);
    const TToolsNode copy = aDoc.CopyFrom(container, source);
    // The copy's id gets the slot in front, e.g. "M.text" in slot 3 becomes "X3.M.text".
    aDoc.SetAttribute(copy, IdAttribute, FormatMsg(QStringLiteral("X%d.%s"), {aSlot, aDoc.GetAttribute(copy, IdAttribute)}));
    XMLForTextInContainer(aDoc, copy, [&](TToolsNode aText) {
        const QString id = aDoc.GetAttribute(aText, IdAttribute);
        // A text without an id keeps its value and gets no slot id.
        if (id.isEmpty())
            return;
        const QString name = DefaultTextOf(id, aSlot, aDoc.GetValue(aText));
        // An empty default leaves the template's value in place.
        if (!name.isEmpty())
            aDoc.SetValue(aText, name);
        aDoc.SetAttribute(aText, IdAttribute, SlotElementID(id, aSlot));
    });
}

void TkVORModules::XMLForTextInContainer(IToolsDocument& aDoc, TToolsNode aSVGContainer,
                                         const std::function<void(TToolsNode)>& aExecute)
{
    // Texts are handed to aExecute and not descended into; every other child is searched
    // depth-first.
    if (!aSVGContainer)
        return;
    TToolsNode child;
    while (aDoc.GetNextChild(aSVGContainer, child)) {
        if (aDoc.GetNodeName(child) == TextElement)
            aExecute(child);
        else
            XMLForTextInContainer(aDoc, child, aExecute);
    }
}

void TkVORModules::XMLSetTextChanges(IToolsDocument& aDoc, const TStrings* aValues)
{
    // Each id and text pair that ForEachTextChange takes from aValues goes through SVGSetText, so
    // blank values change nothing.
    ForEachTextChange(aValues, [&aDoc](const QString& aID, const QString& aText) { SVGSetText(aDoc, aID, aText); });
}

void TkVORModules::XMLReduce(IToolsDocument& aDoc)
{
    RemoveStateElements(aDoc, TToolsNode());
}

void TkVORModules::SVGValidateCurrentModule(IToolsDocument& /*aDoc*/, int /*aSlot*/, const QString& /*aModuleType*/) {}

void TkVORModules::SVGValidateCurrentModules(IToolsDocument& aDoc)
{
    int slot = 0;
    while (GetNextSlot(slot))
        SVGValidateCurrentModule(aDoc, slot, ModuleID(slot));
}

void TkVORModules::SVGUpdateVersion(IToolsDocument& aDoc)
{
    // Only the text with id "version.kVOR" gets Version(); without it the document stays as it is.
    if (const TToolsNode text = FindElement(aDoc, TextElement, QStringLiteral("version.kVOR")))
        aDoc.SetValue(text, Version());
}

void TkVORModules::SVGGetText(const IToolsDocument& aDoc, const QString& aID, QString& aValue)
{
    const TToolsNode text = FindElement(aDoc, TextElement, aID);
    // A missing text yields an empty string; a found one yields its value after TrimBlanks.
    aValue = text ? TrimBlanks(aDoc.GetValue(text)) : QString();
}

void TkVORModules::SVGSetText(IToolsDocument& aDoc, const QString& aID, const QString& aValue)
{
    // Without a changed flag on this side, a blank value simply leaves the text as it is.
    const TToolsNode text = FindElement(aDoc, TextElement, aID);
    if (text && !IsBlank(aValue))
        aDoc.SetValue(text, aValue);
}
