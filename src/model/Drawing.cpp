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
