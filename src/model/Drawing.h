#pragma once

#include "model/kVORModules.h"

#include <QList>
#include <optional>

// The drawing of one device as the editor and the exports build it: the plate and the version
// symbol composed from the family's templates in a fixed order, and the edits that follow a
// module or value choice on the version symbol.
namespace Drawing {

// Numbering style and start numbers stored with a drawing.
struct TNumbering {
    int styleIO = 0;
    QList<int> startIndexI;
    QList<int> startIndexO;
};

// Composes both drawings of the model: load the templates (and list the modules the plate
// offers when aAvailable is given), prepare the style, apply the numbering when given, place
// every module, let the family re-place dependent slots, apply the stored text changes, then
// write the version code into both drawings.
void Compose(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol, QStringList* aAvailable,
             const std::optional<TNumbering>& aNumbering, const TStrings* aTextChanges);

// Loads the family's two templates (and lists the modules the plate offers when aAvailable is given).
void LoadTemplates(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol, QStringList* aAvailable);

// On loaded templates: prepares the style, applies the numbering when given, places every module,
// lets the family re-place dependent slots and applies the stored text changes.
void Place(TkVORModules& aModel, SvgDocument& aPlate, const std::optional<TNumbering>& aNumbering,
           const TStrings* aTextChanges);

// Writes the version code on the plate and every field of the version symbol.
void Refresh(TkVORModules& aModel, SvgDocument& aPlate, SvgDocument& aSymbol);

// A module chosen for a slot: the code changes, the slot shows the module the code then selects
// with fresh texts, and dependent slots follow.
void ChooseModule(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, const QString& aModuleID);

// A value chosen for a field: the code changes and every slot that depends on the value is placed anew.
void ChooseValue(TkVORModules& aModel, SvgDocument& aPlate, const QString& aValueID, const QString& aValue);

// The placed texts of every slot, in slot order: id and text.
QList<std::pair<QString, QString>> PlacedTexts(TkVORModules& aModel, const SvgDocument& aPlate);

} // namespace Drawing
