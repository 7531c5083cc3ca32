/*
 * Carries out the edits of a device drawing on a TkVORModules model and its plate and symbol SVG
 * documents, and composes both drawings from the family's templates. Edits check before they
 * change anything: most ask a refusal function, and Require throws ERefusedStep on any non-empty
 * message, while the two style setters throw it themselves. The module and value refusals rebuild
 * the same menus the editor shows, so a choice the menu lists as enabled goes through. Composition
 * runs LoadTemplates, Place and Refresh in that order. A slot's figure is found by the id pattern
 * X<slot>.figure.
 */
#include "model/Drawing.h"

#include "model/Format.h"
#include "model/Strings.h"

#include <QCoreApplication>

using kvor::svg::SvgTextElement;

namespace Drawing {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Drawing)
};

void Require(const QString& aRefusal)
{
    // An empty refusal lets the step go ahead; any other text aborts the whole action before it
    // makes a change.
    if (!aRefusal.isEmpty())
        throw ERefusedStep(aRefusal);
}

kvor::svg::SvgUsePtr FigureOf(const SvgDocument& aPlate, int aSlot)
{
    // For example, slot 3 looks for the use element X3.figure. The callers test the result,
    // because a plate may have no figure for a slot.
    return aPlate.findUse(FormatMsg(QStringLiteral("X%d.figure"), {aSlot}));
}

bool IsEmptyFigure(const SvgUseElement& aFigure)
{
    // Emptiness is read from the figure's reference, not from the model.
    return aFigure.reference().contains(QLatin1StringView("X.figure"));
}

// The module a slot's figure shows ("module.IO.A").
QString ModuleOfFigure(const SvgUseElement& aFigure)
{
    QString group, code;
    TkVORModules::DecomposeModuleID(aFigure.reference(), group, code);
    return QStringLiteral("module.%1.%2").arg(group, code);
}

// Puts a module into a slot with the texts the module brings.
void PlaceModule(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, const QString& aModuleID)
{
    aModel.SetModuleID(aSlot, aModuleID);
    // The slot shows what the code now selects, which in a slot the code derives from other
    // fields may be another module than the one chosen.
    const QString placed = aModel.ModuleID(aSlot);
    if (const auto figure = FigureOf(aPlate, aSlot))
        TkVORModules::SVGSetHRef(*figure, placed + QStringLiteral(".figure"));
    // The texts are those of the module that was actually placed, which may differ from aModuleID.
    aModel.SVGInsertModuleText(aPlate, aSlot, placed);
}

QString GroupOf(const QString& aModuleID)
{
    QString group, code;
    TkVORModules::DecomposeModuleID(aModuleID, group, code);
    return group;
}

} // namespace

TClickAction ClickActionOf(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID)
{
    const Ids::TElementID element = Ids::TElementID::Parse(aID);
    // Only a placed, non-constant text of a shown slot that exists on the plate responds to a
    // click.
    if (!element.IsPlacedText() || element.constant || !aModel.SlotShown(element.slot) || !aPlate.findText(aID))
        return TClickAction::None;
    if (!element.IsModuleName())
        return TClickAction::EditText;
    QString prompt, name;
    int address = -1;
    aModel.SVGGetAddress(aPlate, aID, prompt, name, address);
    // A module name opens the address dialog only when SVGGetAddress yields a non-negative
    // address, since address starts at -1.
    return address >= 0 ? TClickAction::EditAddress : TClickAction::None;
}

QList<int> ShownSlots(const TkVORModules& aModel)
{
    QList<int> shown;
    // slot starts at 0, and GetNextSlot steps it through the model's slots until it returns false;
    // only the slots the plate shows are kept.
    int slot = 0;
    while (aModel.GetNextSlot(slot))
        if (aModel.SlotShown(slot))
            shown.append(slot);
    return shown;
}

QList<TMenuEntry> ModuleMenu(TkVORModules& aModel, const SvgDocument& aPlate, int aSlot)
{
    QList<TMenuEntry> menu;
    if (!ShownSlots(aModel).contains(aSlot))
        return menu;
    // A covered slot lists its modules greyed, so that the menu says the slot takes none now.
    const bool covered = aModel.SlotCovered(aSlot);
    QStringList available;
    aModel.SVGLoadAvailableModules(&aPlate, &available);
    // Only modules of the same group as the module the slot holds now are offered; the filter is
    // "module." followed by that group.
    const QString filter = QStringLiteral("module.") + GroupOf(aModel.ModuleID(aSlot));
    QStringList listed;
    for (const QString& id : available) {
        bool enabled = true;
        // listed drops any id that appears again in the plate's list, so the menu keeps the order
        // of first appearance.
        if (listed.contains(id) || !aModel.CanSelectModule(id, filter, enabled))
            continue;
        listed.append(id);
        // An entry is enabled only when CanSelectModule left enabled set, the slot is not covered,
        // and ModuleFitRefusal has no objection.
        menu.append({id, enabled && !covered && aModel.ModuleFitRefusal(aSlot, id).isEmpty()});
    }
    return menu;
}

QList<TMenuEntry> ValueMenu(TkVORModules& aModel, const QString& aValueID)
{
    QList<TMenuEntry> menu;
    TStrings values;
    QString prompt;
    aModel.GetValuesOf(aValueID, values, prompt);
    for (const QString& entry : values.Texts()) {
        bool enabled = true;
        // CanSelectValue decides whether a value is listed at all; its enabled flag decides
        // whether the value can be chosen now.
        if (aModel.CanSelectValue(aValueID, entry, enabled))
            menu.append({entry, enabled});
    }
    return menu;
}

QString ModuleRefusal(TkVORModules& aModel, const SvgDocument& aPlate, int aSlot, const QString& aModuleID)
{
    // The checks run in this order: the slot is missing, the slot is covered, then the module's
    // menu entry.
    if (!ShownSlots(aModel).contains(aSlot))
        return FormatMsg(Texts::tr("Slotu X%d nie ma na płycie."), {aSlot});
    if (aModel.SlotCovered(aSlot)) {
        const QString fit = aModel.ModuleFitRefusal(aSlot, aModuleID);
        // For a covered slot the fit message is preferred when there is one; otherwise the generic
        // covered-slot message is returned.
        return fit.isEmpty() ? FormatMsg(Texts::tr("Slot X%d jest zakryty przez moduł sąsiedniego slotu."), {aSlot}) : fit;
    }
    for (const TMenuEntry& entry : ModuleMenu(aModel, aPlate, aSlot)) {
        if (entry.id != aModuleID)
            continue;
        if (entry.enabled)
            return {};
        // A listed but disabled module reports its fit message when it has one, else a generic
        // message saying it cannot be chosen in this code.
        const QString fit = aModel.ModuleFitRefusal(aSlot, aModuleID);
        return fit.isEmpty() ? FormatMsg(Texts::tr("Modułu %s nie można wybrać dla slotu X%d w tym kodzie."), {aModuleID, aSlot})
                             : fit;
    }
    // The module is not in the slot's menu at all, for example because it belongs to another
    // group.
    return FormatMsg(Texts::tr("Moduł %s nie jest oferowany dla slotu X%d."), {aModuleID, aSlot});
}

QString ValueRefusal(TkVORModules& aModel, const QString& aValueID, const QString& aValue)
{
    for (const TMenuEntry& entry : ValueMenu(aModel, aValueID)) {
        if (entry.id != aValue)
            continue;
        // A listed value is refused only when its entry is disabled; an unlisted one falls through
        // to the not-a-value message.
        return entry.enabled ? QString()
                             : FormatMsg(Texts::tr("Wartości „%s” pola %s nie można wybrać w tym kodzie."), {aValue, aValueID});
    }
    return FormatMsg(Texts::tr("„%s” nie jest wartością pola %s."), {aValue, aValueID});
}

QString MoveRefusal(TkVORModules& aModel, const SvgDocument& aPlate, int aSrcSlot, int aDstSlot)
{
    const auto source = FigureOf(aPlate, aSrcSlot);
    const auto target = FigureOf(aPlate, aDstSlot);
    // A missing figure, moving a module onto its own slot, a hidden slot, or figures without the
    // mousedown and mouseup attributes all give the same generic cannot-move message.
    if (!source || !target || aSrcSlot == aDstSlot || !aModel.SlotShown(aSrcSlot) || !aModel.SlotShown(aDstSlot)
        || !source->hasAttribute(QStringLiteral("onmousedown")) || !target->hasAttribute(QStringLiteral("onmouseup")))
        return FormatMsg(Texts::tr("Modułu nie można przenieść ze slotu X%d do slotu X%d."), {aSrcSlot, aDstSlot});
    if (IsEmptyFigure(*source))
        return FormatMsg(Texts::tr("Slot X%d jest pusty."), {aSrcSlot});
    // The module is taken from the source figure's reference, not from the model, and the source
    // slot is passed along to the fit check.
    return aModel.ModuleFitRefusal(aDstSlot, ModuleOfFigure(*source), aSrcSlot);
}

QString TextRefusal(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID)
{
    // Only an element whose click would open the text editor may have its text set.
    if (ClickActionOf(aModel, aPlate, aID) == TClickAction::EditText)
        return {};
    return FormatMsg(Texts::tr("„%s” nie jest opisem płyty, który można edytować."), {aID});
}

QString AddressRefusal(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, int aAddress)
{
    // The slot number in the message comes from the element id itself, because the element may not
    // belong to a shown slot.
    if (ClickActionOf(aModel, aPlate, aID) != TClickAction::EditAddress)
        return FormatMsg(Texts::tr("Moduł w slocie X%d nie ma adresu."), {Ids::SlotNumberOf(aID)});
    // Both bounds are inclusive: 0 and MaxAddress (15) are accepted, while 16 is refused.
    if (aAddress < 0 || aAddress > MaxAddress)
        return FormatMsg(Texts::tr("Adres %d jest spoza zakresu 0–%d."), {aAddress, MaxAddress});
    // A non-empty result names the module that already holds the address, so the address is
    // refused.
    const QString other = aModel.AddressTakenBy(aModel.SlotOf(aID), aAddress);
    if (!other.isEmpty())
        return FormatMsg(Texts::tr("Adres %d ma już moduł %s."), {aAddress, other});
    return {};
}

QString StartIndexRefusal(TkVORModules& aModel, int aSlot, int aStartIndexI, int aStartIndexO)
{
    if (!ShownSlots(aModel).contains(aSlot) || !aModel.HasStartNumbers(aSlot))
        return FormatMsg(Texts::tr("Slot X%d nie ma numerów początkowych."), {aSlot});
    // Both numbers are checked alike, and the first one out of range is reported; for example,
    // 10000 fails against 9999.
    for (const int number : {aStartIndexI, aStartIndexO})
        if (number < 0 || number > MaxStartNumber)
            return FormatMsg(Texts::tr("Numer początkowy %d jest spoza zakresu 0–%d."), {number, MaxStartNumber});
    return {};
}

void Compose(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol, QStringList* aAvailable,
             const std::optional<TNumbering>& aNumbering, const TStrings* aTextChanges)
{
    // The templates must be loaded before anything is placed, and the version code is written
    // last, once every module is in place.
    LoadTemplates(aModel, aPlate, aSymbol, aAvailable);
    Place(aModel, aPlate, aNumbering, aTextChanges);
    Refresh(aModel, aPlate, aSymbol);
}

void LoadTemplates(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol, QStringList* aAvailable)
{
    // The plate is loaded from the connectors template, the symbol from the version template.
    TkVORModules::SVGLoadResConnectors(aPlate, aModel.SVGConnectorsName());
    TkVORModules::SVGLoadResConnectors(aSymbol, aModel.SVGVersionName());
    aModel.SVGLoadAvailableModules(&aPlate, aAvailable);
}

void Place(TkVORModules& aModel, SvgDocument& aPlate, const std::optional<TNumbering>& aNumbering,
           const TStrings* aTextChanges)
{
    aModel.ForgetKeptTexts();
    aModel.SVGInitStyleVersion(aPlate, aModel.StyleVersion());
    if (aNumbering)
        aModel.ChangeStyleIO(aNumbering->styleIO, aNumbering->startIndexI, aNumbering->startIndexO);
    aModel.SVGInsertCurrentModules(aPlate);
    aModel.SVGValidateCurrentModules(aPlate);
    // The stored text changes come after every module is placed and validated, so they are applied
    // to the final set of texts.
    aModel.SVGSetTextChanges(aPlate, aTextChanges);
}

void Refresh(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol)
{
    aModel.SVGUpdateVersion(aPlate);
    // Each text inside the symbol's version.kVOR element gets VersionOf its id; texts without an
    // id are left as they are.
    TkVORModules::SVGForTextInContainer(aSymbol.findById(QStringLiteral("version.kVOR")), [&aModel](const SvgElementPtr& aText) {
        const QString id = aText->id();
        if (!id.isEmpty())
            static_cast<SvgTextElement&>(*aText).setText(aModel.VersionOf(id));
    });
    // Both documents are marked as changed, even when no text actually differs.
    aPlate.markChanged();
    aSymbol.markChanged();
}

void ChooseModule(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, const QString& aModuleID)
{
    Require(ModuleRefusal(aModel, aPlate, aSlot, aModuleID));
    // The module the slot already holds stays as it is, with its name, address and typed texts.
    if (aModel.ModuleID(aSlot) == aModuleID)
        return;
    PlaceModule(aModel, aPlate, aSlot, aModuleID);
    // Validation uses the module the slot holds after placement, not aModuleID.
    aModel.SVGValidateCurrentModule(aPlate, aSlot, aModel.ModuleID(aSlot));
}

void ChooseValue(TkVORModules& aModel, SvgDocument& aPlate, const QString& aValueID, const QString& aValue)
{
    Require(ValueRefusal(aModel, aValueID, aValue));
    aModel.SetValueOf(aValueID, aValue);
    // The value is stored first, then every slot tied to it is inserted anew through the callback,
    // and finally all modules are validated.
    aModel.SelectModuleAssocToValue(aValueID, [&](int aSlot) { aModel.SVGInsertCurrentModule(aPlate, aSlot); });
    aModel.SVGValidateCurrentModules(aPlate);
}

void SetText(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, const QString& aText)
{
    if (IsBlank(aText)) {
        // A blank text goes through SetDefaultText, which asks the same refusal, so a blank text
        // is refused in the same cases as any other.
        SetDefaultText(aModel, aPlate, aID);
        return;
    }
    Require(TextRefusal(aModel, aPlate, aID));
    TkVORModules::SVGSetText(aPlate, aID, aText);
}

void SetDefaultText(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID)
{
    Require(TextRefusal(aModel, aPlate, aID));
    aModel.SVGSetDefaultText(aPlate, aID);
}

void MoveModule(TkVORModules& aModel, SvgDocument& aPlate, int aSrcSlot, int aDstSlot)
{
    Require(MoveRefusal(aModel, aPlate, aSrcSlot, aDstSlot));
    const auto source = FigureOf(aPlate, aSrcSlot);
    const auto target = FigureOf(aPlate, aDstSlot);
    // The moved module is read before any figure changes, because place rewrites the source
    // figure's reference.
    const QString module = ModuleOfFigure(*source);
    // The vacated slot gets the empty module of the moved module's group.
    const QString empty = aModel.EmptyModuleID(GroupOf(module));
    const auto place = [&aModel](int aSlot, kvor::svg::SvgUseElement& aFigure, const QString& aModule) {
        aModel.SetModuleID(aSlot, aModule);
        TkVORModules::SVGSetHRef(aFigure, aModule + QStringLiteral(".figure"));
    };
    if (aModel.MoveKeepsTexts()) {
        // Rack modules keep the names and texts entered for them.
        place(aDstSlot, *target, module);
        aModel.SVGCopyModuleText(aPlate, aSrcSlot, aDstSlot);
        place(aSrcSlot, *source, empty);
        aModel.SVGInsertModuleText(aPlate, aSrcSlot, empty);
    } else {
        // Without kept texts the source is emptied first, then the destination gets fresh texts
        // for the module.
        place(aSrcSlot, *source, empty);
        aModel.SVGInsertModuleText(aPlate, aSrcSlot, empty);
        place(aDstSlot, *target, module);
        aModel.SVGInsertModuleText(aPlate, aDstSlot, module);
    }
    // Only the destination slot is validated after the move.
    aModel.SVGValidateCurrentModule(aPlate, aDstSlot, module);
}

void SetAddress(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, const QString& aName, int aAddress)
{
    Require(AddressRefusal(aModel, aPlate, aID, aAddress));
    aModel.SVGSetAddress(aPlate, aID, aName, aAddress);
    const int slot = aModel.SlotOf(aID);
    // The slot is derived from the element id, and validation uses the module that slot holds now.
    aModel.SVGValidateCurrentModule(aPlate, slot, aModel.ModuleID(slot));
}

void SetStartIndex(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, int aStartIndexI, int aStartIndexO)
{
    Require(StartIndexRefusal(aModel, aSlot, aStartIndexI, aStartIndexO));
    aModel.SetStartIndexI(aSlot, aStartIndexI);
    aModel.SetStartIndexO(aSlot, aStartIndexO);
    // The slot's texts are redrawn after both numbers are stored.
    aModel.SVGUpdateModuleText(aPlate, aSlot);
}

void SetStyleVersion(TkVORModules& aModel, SvgDocument& aPlate, int aStyleVersion)
{
    TStrings styles;
    // A negative variant is always refused. The upper bound applies only when StyleVersions
    // succeeds with a non-empty list; with 2 variants, for example, 0 and 1 pass and 2 is refused.
    if (aStyleVersion < 0 || (aModel.StyleVersions(styles) && styles.Count() > 0 && aStyleVersion >= styles.Count()))
        throw ERefusedStep(FormatMsg(Texts::tr("Wariant %d nie istnieje."), {aStyleVersion}));
    // Slots the new variant hides get their group's empty module before the plate switches
    // variant.
    for (const int slot : aModel.OccupiedSlotsHiddenBy(aStyleVersion))
        PlaceModule(aModel, aPlate, slot, aModel.EmptyModuleID(GroupOf(aModel.ModuleID(slot))));
    aModel.SVGInitStyleVersion(aPlate, aStyleVersion);
    aModel.SVGValidateCurrentModules(aPlate);
}

void SetStyleIO(TkVORModules& aModel, SvgDocument& aPlate, int aStyleIO)
{
    TStrings styles;
    aModel.StyleInputOutputs(&styles);
    // An empty style list sets no upper bound, so only negative values are refused.
    if (aStyleIO < 0 || (styles.Count() > 0 && aStyleIO >= styles.Count()))
        throw ERefusedStep(FormatMsg(Texts::tr("Styl numeracji %d nie istnieje."), {aStyleIO}));
    aModel.SetStyleIO(aStyleIO);
    // Every slot's default texts are redrawn for the new style.
    aModel.SVGUpdateModulesText(aPlate);
}

QList<std::pair<QString, QString>> PlacedTexts(TkVORModules& aModel, const SvgDocument& aPlate)
{
    QList<std::pair<QString, QString>> texts;
    int slot = 0;
    while (aModel.GetNextSlot(slot)) {
        // A slot's texts sit in the container def.X<slot>.text; slot 2, for example, uses
        // def.X2.text.
        const auto container = aPlate.findById(FormatMsg(QStringLiteral("def.X%d.text"), {slot}));
        TkVORModules::SVGForTextInContainer(container, [&texts](const SvgElementPtr& aText) {
            const QString id = aText->id();
            // Texts without an id are not returned.
            if (!id.isEmpty())
                texts.append({id, static_cast<SvgTextElement&>(*aText).text()});
        });
    }
    return texts;
}

} // namespace Drawing
