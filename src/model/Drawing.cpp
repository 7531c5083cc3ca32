#include "model/Drawing.h"

#include "model/Format.h"

using kvor::svg::SvgTextElement;

namespace Drawing {

void Compose(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol, QStringList* aAvailable,
             const std::optional<TNumbering>& aNumbering, const TStrings* aTextChanges)
{
    LoadTemplates(aModel, aPlate, aSymbol, aAvailable);
    Place(aModel, aPlate, aNumbering, aTextChanges);
    Refresh(aModel, aPlate, aSymbol);
}

void LoadTemplates(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol, QStringList* aAvailable)
{
    TkVORModules::SVGLoadResConnectors(aPlate, aModel.SVGConnectorsName());
    TkVORModules::SVGLoadResConnectors(aSymbol, aModel.SVGVersionName());
    aModel.SVGLoadAvailableModules(&aPlate, aAvailable);
}

void Place(TkVORModules& aModel, SvgDocument& aPlate, const std::optional<TNumbering>& aNumbering,
           const TStrings* aTextChanges)
{
    aModel.SVGInitStyleVersion(aPlate, aModel.StyleVersion());
    if (aNumbering)
        aModel.ChangeStyleIO(aNumbering->styleIO, aNumbering->startIndexI, aNumbering->startIndexO);
    aModel.SVGInsertCurrentModules(aPlate);
    aModel.SVGValidateCurrentModules(aPlate);
    aModel.SVGSetTextChanges(aPlate, aTextChanges);
}

void Refresh(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol)
{
    aModel.SVGUpdateVersion(aPlate);
    TkVORModules::SVGForTextInContainer(aSymbol.findById(QStringLiteral("version.kVOR")), [&aModel](const SvgElementPtr& aText) {
        const QString id = aText->id();
        if (!id.isEmpty())
            static_cast<SvgTextElement&>(*aText).setText(aModel.VersionOf(id));
    });
    aPlate.markChanged();
    aSymbol.markChanged();
}

void ChooseModule(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, const QString& aModuleID)
{
    aModel.SetModuleID(aSlot, aModuleID);
    // The slot shows what the code now selects, which in a slot the code derives from other
    // fields may be another module than the one chosen.
    const QString placed = aModel.ModuleID(aSlot);
    if (const auto figure = aPlate.findUse(FormatMsg(QStringLiteral("X%d.figure"), {aSlot})))
        TkVORModules::SVGSetHRef(*figure, placed + QStringLiteral(".figure"));
    aModel.SVGInsertModuleText(aPlate, aSlot, placed);
    aModel.SVGValidateCurrentModule(aPlate, aSlot, placed);
}

void ChooseValue(TkVORModules& aModel, SvgDocument& aPlate, const QString& aValueID, const QString& aValue)
{
    aModel.SetValueOf(aValueID, aValue);
    aModel.SelectModuleAssocToValue(aValueID, [&](int aSlot) { aModel.SVGInsertCurrentModule(aPlate, aSlot); });
    aModel.SVGValidateCurrentModules(aPlate);
}

void SetText(SvgDocument& aPlate, const QString& aID, const QString& aText)
{
    TkVORModules::SVGSetText(aPlate, aID, aText);
}

void SetDefaultText(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID)
{
    aModel.SVGSetDefaultText(aPlate, aID);
}

void MoveModule(TkVORModules& aModel, SvgDocument& aPlate, int aSrcSlot, int aDstSlot)
{
    const auto source = aPlate.findUse(FormatMsg(QStringLiteral("X%d.figure"), {aSrcSlot}));
    const auto target = aPlate.findUse(FormatMsg(QStringLiteral("X%d.figure"), {aDstSlot}));
    if (!source || !target || aSrcSlot <= 0 || aDstSlot <= 0 || aSrcSlot == aDstSlot)
        return;
    QString group, code;
    TkVORModules::DecomposeModuleID(source->reference(), group, code);
    // An empty slot has nothing to move.
    if (code.isEmpty() || source->reference().contains(QLatin1StringView("X.figure")))
        return;
    const QString module = QStringLiteral("module.%1.%2").arg(group, code);
    const QString empty = aModel.EmptyModuleID(group);
    const auto place = [&aModel](int aSlot, kvor::svg::SvgUseElement& aFigure, const QString& aModule) {
        aModel.SetModuleID(aSlot, aModule);
        TkVORModules::SVGSetHRef(aFigure, aModule + QStringLiteral(".figure"));
    };
    if (aModel.kVORFamily().contains(QLatin1StringView("kVOR600"))) {
        // Rack modules keep the names and texts entered for them.
        place(aDstSlot, *target, module);
        aModel.SVGCopyModuleText(aPlate, aSrcSlot, aDstSlot);
        place(aSrcSlot, *source, empty);
        aModel.SVGInsertModuleText(aPlate, aSrcSlot, empty);
    } else {
        place(aSrcSlot, *source, empty);
        aModel.SVGInsertModuleText(aPlate, aSrcSlot, empty);
        place(aDstSlot, *target, module);
        aModel.SVGInsertModuleText(aPlate, aDstSlot, module);
    }
    aModel.SVGValidateCurrentModule(aPlate, aDstSlot, module);
}

void SetAddress(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, const QString& aName, int aAddress)
{
    aModel.SVGSetAddress(aPlate, aID, aName, aAddress);
    const int slot = aModel.SlotOf(aID);
    aModel.SVGValidateCurrentModule(aPlate, slot, aModel.ModuleID(slot));
}

void SetStartIndex(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, int aStartIndexI, int aStartIndexO)
{
    aModel.SetStartIndexI(aSlot, aStartIndexI);
    aModel.SetStartIndexO(aSlot, aStartIndexO);
    aModel.SVGUpdateModuleText(aPlate, aSlot);
}

void SetStyleIO(TkVORModules& aModel, SvgDocument& aPlate, int aStyleIO)
{
    aModel.SetStyleIO(aStyleIO);
    aModel.SVGUpdateModulesText(aPlate);
}

QList<std::pair<QString, QString>> PlacedTexts(TkVORModules& aModel, const SvgDocument& aPlate)
{
    QList<std::pair<QString, QString>> texts;
    int slot = 0;
    while (aModel.GetNextSlot(slot)) {
        const auto container = aPlate.findById(FormatMsg(QStringLiteral("def.X%d.text"), {slot}));
        TkVORModules::SVGForTextInContainer(container, [&texts](const SvgElementPtr& aText) {
            const QString id = aText->id();
            if (!id.isEmpty())
                texts.append({id, static_cast<SvgTextElement&>(*aText).text()});
        });
    }
    return texts;
}

} // namespace Drawing
