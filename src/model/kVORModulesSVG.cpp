// Composition of the plate drawing: modules placed into slots, their texts and state marks
// copied with slot-qualified ids, default names, user text changes and the layers.
#include "model/Errors.h"
#include "model/Format.h"
#include "model/kVORModules.h"
#include "model/PlateLabels.h"

#include <QHash>
#include <mutex>

using kvor::svg::SvgElementKind;
using kvor::svg::SvgNodeType;
using kvor::svg::SvgSvgElement;
using kvor::svg::SvgSvgPtr;
using kvor::svg::SvgTextElement;

namespace {

// Fills the slot number into a pattern: "def.X%d.text" with slot 2 gives "def.X2.text".
QString SlotPrefixed(const char* aPattern, int aSlot)
{
    return FormatMsg(QString::fromLatin1(aPattern), {aSlot});
}

// The slot's container of placed texts or state marks.
SvgElementPtr Container(const SvgDocument& aSVGRoot, const char* aPattern, int aSlot)
{
    // Null when the template has no such group; the walkers accept null, and the other callers
    // check it.
    return aSVGRoot.findGroup(SlotPrefixed(aPattern, aSlot));
}

// aKind counts only when aAll is false; with aAll every element child is passed. Non-element nodes
// such as character data are skipped.
void WalkChildren(const SvgElementPtr& aContainer, const TExecuteElement& aExecute, SvgElementKind aKind, bool aAll)
{
    // The children are taken before the walk: a callback may not change this list.
    const std::vector<SvgElementPtr> children = aContainer->children();
    for (const SvgElementPtr& child : children) {
        if (!child->isElement())
            continue;
        // A child is passed to the callback before its own children are walked, so a renamed group
        // is renamed before its texts.
        if (aAll || child->kind() == aKind)
            aExecute(child);
        // Children of a non-matching element are still walked, so texts nested in groups at any
        // depth are found.
        if (child->childCount() > 0)
            WalkChildren(child, aExecute, aKind, aAll);
    }
}

SvgTextElement& AsText(const SvgElementPtr& aElement)
{
    // Every caller reaches this inside SVGForTextInContainer, which passes only elements of kind
    // Text.
    return static_cast<SvgTextElement&>(*aElement);
}

// The labels of a freshly loaded template in the language in use: every text and the name a
// terminal gives the terminal list. The template's own texts are the defaults, so a drawing
// opened in another language shows that language's defaults, while the texts a user typed,
// applied later, stay as typed.
void TranslateLabels(const SvgElementPtr& aElement)
{
    // A document without a root translates nothing.
    if (!aElement)
        return;
    const QString terminalName = QStringLiteral("kv:name");
    for (const SvgElementPtr& child : aElement->children()) {
        // Character data is translated only when its parent is a text or tspan element; data under
        // any other element stays as parsed.
        if (child->nodeType() == SvgNodeType::Text) {
            if (aElement->kind() == SvgElementKind::Text || aElement->tagName() == QLatin1StringView("tspan"))
                child->setData(PlateLabels::InLanguage(child->data()));
            continue;
        }
        if (child->isElement()) {
            if (child->hasAttribute(terminalName))
                child->setAttribute(terminalName, PlateLabels::InLanguage(child->attribute(terminalName)));
            // Every element is entered, so labels are reached at any depth.
            TranslateLabels(child);
        }
    }
}

// The template's tree as parsed, kept for the life of the process: every drawing starts from a
// copy, which costs a fraction of parsing the text again. The templates are the program's own
// fixed set, so what is kept is bounded; a name without a template keeps nothing.
SvgSvgPtr ParsedTemplate(const QString& aResName)
{
    // One cache for the whole process, guarded because drawings may load from more than one
    // thread. The lock is not held while parsing. Two threads that miss the same name both parse
    // it, and the later insert replaces the earlier tree.
    static std::mutex guard;
    static QHash<QString, SvgSvgPtr> parsed;
    // The key is lower-cased, so names differing only in case share one entry, matching the
    // case-blind lookup of resources.
    const QString key = aResName.toLower();
    {
        const std::lock_guard lock(guard);
        if (const SvgSvgPtr kept = parsed.value(key))
            return kept;
    }
    // If loading throws, nothing is inserted and the next call tries again.
    SvgDocument document;
    document.loadFromResource(aResName);
    // What is kept is a deep clone of the parsed root, independent of the local document that ends
    // with this call.
    const auto kept = std::static_pointer_cast<SvgSvgElement>(document.rootElement()->cloneDeep());
    const std::lock_guard lock(guard);
    parsed.insert(key, kept);
    return kept;
}

} // namespace

void TkVORModules::SVGLoadResConnectors(SvgDocument& aSVGRoot, const QString& aResName)
{
    SvgSvgPtr parsed;
    // On a failed load the document is cleared before the exception goes on, so the caller is not
    // left with the previous drawing's tree.
    try {
        parsed = ParsedTemplate(aResName);
    } catch (...) {
        aSVGRoot.clear();
        throw;
    }
    // Each drawing gets its own deep copy, so edits made on the plate never reach the cached tree
    // that later drawings start from.
    aSVGRoot.setRootElement(std::static_pointer_cast<SvgSvgElement>(parsed->cloneDeep()));
    // Translation runs on the fresh copy before any typed text is applied, so the translated
    // labels are the defaults.
    if (PlateLabels::Translated())
        TranslateLabels(aSVGRoot.rootElement());
}

void TkVORModules::SVGLoadAvailableModules(const SvgDocument* aSVGRoot, QStringList* aModules) const
{
    // Null arguments leave aModules untouched; a document without a root leaves it empty.
    if (!aSVGRoot || !aModules)
        return;
    aModules->clear();
    const auto root = aSVGRoot->rootElement();
    if (!root)
        return;
    auto consider = [aModules](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        // "module.A.figure" yields "module.A". Only top-level elements and their direct children
        // are considered, not deeper ones.
        if (id.startsWith(QLatin1StringView("module.")) && id.endsWith(QLatin1StringView(".figure")))
            aModules->append(id.left(id.lastIndexOf(QLatin1Char('.'))));
    };
    for (const SvgElementPtr& top : root->children()) {
        if (!top->isElement())
            continue;
        consider(top);
        for (const SvgElementPtr& element : top->children())
            if (element->isElement())
                consider(element);
    }
}

void TkVORModules::SVGInitStyleVersion(SvgDocument& /*aSVGRoot*/, int /*aStyleVersion*/) {}

void TkVORModules::SVGInsertCurrentModule(SvgDocument& aSVGRoot, int aSlot)
{
    // ModuleID is read before the checks, so any repair it makes to the version code happens even
    // for a slot that is then skipped.
    const QString module = ModuleID(aSlot);
    const auto figure = aSVGRoot.findUse(SlotPrefixed("X%d.figure", aSlot));
    // Slot 0 or below, or a slot whose use element is missing, places nothing.
    if (!figure || aSlot <= 0)
        return;
    // The slot's use element now points at "#<module>.figure"; the texts and state marks are
    // placed after it.
    SVGSetHRef(*figure, module + QStringLiteral(".figure"));
    SVGInsertModuleText(aSVGRoot, aSlot, module);
    SVGInsertModuleState(aSVGRoot, aSlot, module);
}

void TkVORModules::SVGInsertCurrentModules(SvgDocument& aSVGRoot)
{
    // The walk starts at 0 so that GetNextSlot gives the first slot.
    int slot = 0;
    while (GetNextSlot(slot))
        SVGInsertCurrentModule(aSVGRoot, slot);
}

void TkVORModules::SVGInsertModuleText(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    const SvgElementPtr container = Container(aSVGRoot, "def.X%d.text", aSlot);
    if (!container)
        return;
    // The same module placed again keeps what the user typed on it.
    TStrings kept;
    // Typed texts are gathered only when the first placed group is this very module in this slot.
    // A different module starts from its defaults.
    if (container->childCount() > 0 && container->firstChild()->id() == PlacedTextGroupID(aSlot, aModuleType))
        CollectTextChanges(container, &kept);
    // Cleared even when the module has no text template, so a slot given such a module shows no
    // texts of the module before it.
    container->clearChildren();
    const SvgElementPtr source = aSVGRoot.findById(aModuleType + QStringLiteral(".text"));
    if (!source)
        return;
    const SvgElementPtr copy = source->cloneDeep();
    // Each copied text with an id takes the family's default name when there is one, then its
    // slot-qualified id. Texts without an id stay as in the template.
    SVGForTextInContainer(copy, [this, aSlot](const SvgElementPtr& aText) {
        const QString id = aText->id();
        if (id.isEmpty())
            return;
        SvgTextElement& text = AsText(aText);
        const QString name = DefaultTextOf(id, aSlot, text.text());
        if (!name.isEmpty())
            text.setText(name);
        text.setId(SlotElementID(id, aSlot));
    });
    // The group becomes "X<slot>.<template id>", which is what PlacedTextGroupID gives when the
    // template id is "<type>.text".
    copy->setId(FormatMsg(QStringLiteral("X%d.%s"), {aSlot, copy->id()}));
    container->appendChild(copy);
    // Applied only once the copy is in the document, because SVGSetTextChanges finds texts by id
    // in the whole document. An id not placed goes to KeepTextChange.
    SVGSetTextChanges(aSVGRoot, &kept);
}

void TkVORModules::SVGInsertModuleState(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    // A module without a state template returns here, before the slot's container is cleared, so
    // the previous state marks stay.
    const SvgElementPtr source = aSVGRoot.findById(aModuleType + QStringLiteral(".state"));
    if (!source)
        return;
    const SvgElementPtr copy = source->cloneDeep();
    // Every element with an id is renamed for the slot, not only texts, since state marks are
    // found by their slot-qualified ids.
    SVGForElementInContainer(copy, [this, aSlot](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.isEmpty())
            aElement->setId(SlotElementID(id, aSlot));
    });
    copy->setId(FormatMsg(QStringLiteral("X%d.%s"), {aSlot, copy->id()}));
    // Without a state container for the slot, the copy is built and then dropped.
    if (const SvgElementPtr container = Container(aSVGRoot, "def.X%d.state", aSlot)) {
        container->clearChildren();
        container->appendChild(copy);
    }
}

void TkVORModules::SVGCopyModuleText(SvgDocument& aSVGRoot, int aSrcSlot, int aDstSlot)
{
    const SvgElementPtr source = Container(aSVGRoot, "def.X%d.text", aSrcSlot);
    // With nothing placed in the source slot, the destination is left as it was.
    if (!source || source->childCount() == 0)
        return;
    const SvgElementPtr copy = source->firstChild()->cloneDeep();
    // Ids move between slots by replacing "X<src>." with "X<dst>.". Copying from slot 1 to 2 turns
    // "X1.A.text.1" into "X2.A.text.1".
    const QString from = SlotPrefixed("X%d.", aSrcSlot);
    const QString to = SlotPrefixed("X%d.", aDstSlot);
    SVGForTextInContainer(copy, [&](const SvgElementPtr& aText) {
        const QString id = aText->id();
        if (id.isEmpty())
            return;
        SvgTextElement& text = AsText(aText);
        // The family may rewrite the text for the new slot; an empty answer keeps the copied text.
        const QString copied = CopiedTextOf(id, aSrcSlot, aDstSlot, text.text());
        if (!copied.isEmpty())
            text.setText(copied);
        text.setId(QString(id).replace(from, to));
    });
    copy->setId(copy->id().replace(from, to));
    if (const SvgElementPtr target = Container(aSVGRoot, "def.X%d.text", aDstSlot)) {
        target->clearChildren();
        target->appendChild(copy);
    }
}

void TkVORModules::SVGUpdateModuleText(SvgDocument& aSVGRoot, int aSlot)
{
    // Only texts the user has not changed take the default, so this refreshes defaults after the
    // model changes while typed texts stay. A missing container walks nothing.
    SVGForTextInContainer(Container(aSVGRoot, "def.X%d.text", aSlot), [this, aSlot](const SvgElementPtr& aText) {
        SvgTextElement& text = AsText(aText);
        const QString id = text.id();
        if (id.isEmpty() || text.changed())
            return;
        const QString name = DefaultTextOf(id, aSlot, text.text());
        if (!name.isEmpty())
            text.setText(name);
    });
}

void TkVORModules::SVGUpdateModulesText(SvgDocument& aSVGRoot)
{
    int slot = 0;
    while (GetNextSlot(slot))
        SVGUpdateModuleText(aSVGRoot, slot);
}

void TkVORModules::SVGValidateCurrentModule(SvgDocument& /*aSVGRoot*/, int /*aSlot*/, const QString& /*aModuleType*/) {}

void TkVORModules::SVGValidateCurrentModules(SvgDocument& aSVGRoot)
{
    int slot = 0;
    // Each slot is validated with its module as read at that point. A validation that re-places
    // other slots can change what later slots in the walk read.
    while (GetNextSlot(slot))
        SVGValidateCurrentModule(aSVGRoot, slot, ModuleID(slot));
}

void TkVORModules::SVGUpdateVersion(SvgDocument& aSVGRoot)
{
    // Only a template with a text of id "version.kVOR" shows the code; others are left as they
    // are.
    if (const auto text = aSVGRoot.findText(QStringLiteral("version.kVOR")))
        text->setText(Version());
}

void TkVORModules::SVGGetText(const SvgDocument& aSVGRoot, const QString& aID, QString& aValue)
{
    const auto text = aSVGRoot.findText(aID);
    // A missing text reads as empty; otherwise blanks around the text are dropped.
    aValue = text ? TrimBlanks(text->text()) : QString();
}

void TkVORModules::SVGSetText(SvgDocument& aSVGRoot, const QString& aID, const QString& aValue)
{
    const auto text = aSVGRoot.findText(aID);
    if (!text)
        return;
    // A blank value keeps the visible text but lets the next refresh give the default back.
    const bool blank = IsBlank(aValue);
    if (!blank)
        text->setText(aValue);
    // The changed flag decides what SVGGetTextChanges stores and what SVGUpdateModuleText leaves
    // alone.
    text->setChanged(!blank);
}

std::optional<QString> TkVORModules::SVGDefaultTextOf(SvgDocument& aSVGRoot, const QString& aID)
{
    // The canonical id names the channel's text; a nominal value's default is the template's
    // nominal text beside it.
    const bool nominal = aID.contains(QLatin1StringView("nom.text."));
    const QString templateID = (nominal ? QStringLiteral("nom.") : QString()) + NormalizeTextID(aID);
    const auto source = aSVGRoot.findText(templateID);
    if (!source)
        return std::nullopt;
    // The slot comes from the placed id, since the template id carries none. Without a family
    // default, the template's own text is the default.
    const QString name = DefaultTextOf(templateID, GetSlotOf(aID), source->text());
    return name.isEmpty() ? source->text() : name;
}

void TkVORModules::SVGSetDefaultText(SvgDocument& aSVGRoot, const QString& aID)
{
    const std::optional<QString> name = SVGDefaultTextOf(aSVGRoot, aID);
    if (!name)
        return;
    if (const auto text = aSVGRoot.findText(aID)) {
        // The flag is cleared so later default refreshes reach this text again.
        text->setText(*name);
        text->setChanged(false);
    }
}

void TkVORModules::SVGGetTextChanges(const SvgDocument& aSVGRoot, TStrings* aValues)
{
    // A null list collects nothing.
    if (!aValues)
        return;
    int slot = 0;
    while (GetNextSlot(slot))
        CollectTextChanges(Container(aSVGRoot, "def.X%d.text", slot), aValues);
    // Kept texts are appended after the placed ones, so a stored drawing holds both.
    AddKeptTextChanges(aValues);
}

void TkVORModules::CollectTextChanges(const SvgElementPtr& aContainer, TStrings* aValues)
{
    SVGForTextInContainer(aContainer, [aValues](const SvgElementPtr& aText) {
        const SvgTextElement& text = AsText(aText);
        const QString id = text.id();
        // Only changed texts with an id are stored, trimmed. Untouched defaults are not stored, so
        // they follow the language and the model when the drawing is opened again.
        if (!id.isEmpty() && text.changed())
            aValues->Add(id + QLatin1Char('=') + TrimBlanks(text.text()));
    });
}

void TkVORModules::SVGSetTextChanges(SvgDocument& aSVGRoot, const TStrings* aValues)
{
    ForEachTextChange(aValues, [&](const QString& aID, const QString& aText) {
        // A text found on the plate is set, and a blank value there clears its changed flag; any
        // other id is handed to the family to keep aside.
        if (aSVGRoot.findText(aID))
            SVGSetText(aSVGRoot, aID, aText);
        else
            KeepTextChange(aID, aText);
    });
}

void TkVORModules::ForEachTextChange(const TStrings* aValues, const std::function<void(const QString&, const QString&)>& aApply)
{
    if (!aValues)
        return;
    // A line without "=" names no text, so it changes nothing.
    for (const QString& pair : aValues->Texts()) {
        // Split at the first "=" only, so a text may hold "=": "X1.a=b=c" sets "X1.a" to "b=c". A
        // line "=x" still passes an empty id on.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq >= 0)
            aApply(pair.left(eq), pair.mid(eq + 1));
    }
}

QString TkVORModules::PlacedTextGroupID(int aSlot, const QString& aModuleType)
{
    // Slot 3 and type "module.A" give "X3.module.A.text", the id SVGInsertModuleText gives its
    // copied group.
    return FormatMsg(QStringLiteral("X%d.%s"), {aSlot, aModuleType + QStringLiteral(".text")});
}

void TkVORModules::SVGSetHRef(SvgUseElement& aSVGUse, const QString& aFragment)
{
    // The "#" makes the reference point at an element of the same document.
    aSVGUse.setAttribute(QStringLiteral("xlink:href"), QLatin1Char('#') + aFragment);
}

void TkVORModules::SVGForElementInContainer(const SvgElementPtr& aSVGContainer, const TExecuteElement& aExecute)
{
    // A null container walks nothing; the kind passed is ignored, since every element is taken.
    if (aSVGContainer)
        WalkChildren(aSVGContainer, aExecute, SvgElementKind::Other, true);
}

void TkVORModules::SVGForTextInContainer(const SvgElementPtr& aSVGContainer, const TExecuteElement& aExecute)
{
    if (aSVGContainer)
        WalkChildren(aSVGContainer, aExecute, SvgElementKind::Text, false);
}

void TkVORModules::SVGForUseInContainer(const SvgElementPtr& aSVGContainer, const TExecuteElement& aExecute)
{
    if (aSVGContainer)
        WalkChildren(aSVGContainer, aExecute, SvgElementKind::Use, false);
}

// The base model has no addresses: empty prompt and name, address 0.
void TkVORModules::SVGGetAddress(SvgDocument& /*aSVGRoot*/, const QString& /*aID*/, QString& aPrompt, QString& aName,
                                 int& aModuleAddr)
{
    aPrompt.clear();
    aName.clear();
    aModuleAddr = 0;
}

void TkVORModules::SVGSetAddress(SvgDocument& /*aSVGRoot*/, const QString& /*aID*/, const QString& /*aName*/,
                                 int /*aModuleAddr*/)
{
}

void TkVORModules::SwitchLayers(SvgDocument& aSVGRoot, const char* aOperation, bool aShowView, bool aShowState)
{
    // The layers are the groups "<family>.view" and "<family>.state", e.g. "K.view" and "K.state"
    // for family K.
    const auto view = aSVGRoot.findGroup(kVORFamily() + QStringLiteral(".view"));
    const auto state = aSVGRoot.findGroup(kVORFamily() + QStringLiteral(".state"));
    // The assertion text names the calling switch, so a failure tells which operation found the
    // layer missing.
    const std::string operation = std::string("TkVORModules.") + aOperation;
    KvAssert(view != nullptr, (operation + ".SVGGroup(view)=nil").c_str());
    KvAssert(state != nullptr, (operation + ".SVGGroup(state)=nil").c_str());
    // SVG's display value "none" hides a layer and "inline" shows it.
    const auto display = [](bool aShow) { return aShow ? QStringLiteral("inline") : QStringLiteral("none"); };
    view->setAttribute(QStringLiteral("display"), display(aShowView));
    state->setAttribute(QStringLiteral("display"), display(aShowState));
}

void TkVORModules::SVGSwitchToViewFigure(SvgDocument& aSVGRoot)
{
    SwitchLayers(aSVGRoot, "SVGSwitchToViewFigure", true, false);
}

void TkVORModules::SVGSwitchToViewState(SvgDocument& aSVGRoot)
{
    SwitchLayers(aSVGRoot, "SVGSwitchToViewState", false, true);
}

void TkVORModules::SVGSwitchToViewBoth(SvgDocument& aSVGRoot)
{
    SwitchLayers(aSVGRoot, "SVGSwitchToViewBoth", true, true);
}

void TkVORModules::SVGSwitchToViewProject(SvgDocument& /*aSVGRoot*/, bool /*aVisible*/) {}

void TkVORModules::SVGRenderState(SvgDocument& /*aSVGRoot*/, const TGetStateIO& /*aGetStateIO*/) {}

void TkVORModules::SVGRenderMeterValue(SvgDocument& /*aSVGRoot*/, const TGetMeterValue& /*aGetMeterValue*/) {}

void TkVORModules::SVGCheckCompatibility(SvgDocument& aSVGRoot, const TCheckIO& aCheckIO)
{
    int slot = 0;
    while (GetNextSlot(slot)) {
        // Only texts whose id starts with "X<slot>.text" and does not end in "const" are reported;
        // other texts of the slot are skipped.
        const QString prefix = SlotPrefixed("X%d.text", slot);
        SVGForTextInContainer(Container(aSVGRoot, "def.X%d.text", slot), [&](const SvgElementPtr& aText) {
            const QString id = aText->id();
            if (!id.isEmpty() && !id.endsWith(QLatin1StringView("const")) && id.startsWith(prefix))
                CheckTextCompatibility(aSVGRoot, id, aCheckIO);
        });
    }
}

// The base reports nothing; a family overriding it passes each named text to aCheckIO.
void TkVORModules::CheckTextCompatibility(SvgDocument& /*aSVGRoot*/, const QString& /*aID*/, const TCheckIO& /*aCheckIO*/) {}

void TkVORModules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& /*aSVGRoot*/, const TGetNameIO& /*aGetNameIO*/) {}
