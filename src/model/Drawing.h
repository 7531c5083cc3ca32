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

// The text dialog's OK for a placed text: a blank text gives the text back to its default on
// the next refresh.
void SetText(SvgDocument& aPlate, const QString& aID, const QString& aText);

// The text dialog's "Domyślnie": the placed text gets its default back at once.
void SetDefaultText(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID);

// A module dragged from slot aSrcSlot to slot aDstSlot, the question about an occupied target
// answered with yes. A rack module keeps its name, address and texts; in the other families the
// module is placed fresh. Nothing happens for an empty source or a slot outside the plate.
void MoveModule(TkVORModules& aModel, SvgDocument& aPlate, int aSrcSlot, int aDstSlot);

// The address dialog's OK for the module whose name or address text aID is.
void SetAddress(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, const QString& aName, int aAddress);

// New start numbers of a slot's inputs and outputs; the slot's default texts follow.
void SetStartIndex(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, int aStartIndexI, int aStartIndexO);

// A new numbering style; every default text follows.
void SetStyleIO(TkVORModules& aModel, SvgDocument& aPlate, int aStyleIO);

// The placed texts of every slot, in slot order: id and text.
QList<std::pair<QString, QString>> PlacedTexts(TkVORModules& aModel, const SvgDocument& aPlate);

} // namespace Drawing
