#pragma once

#include "model/Errors.h"
#include "model/kVORModules.h"

#include <QList>
#include <optional>

// A step the drawing does not allow where it was asked for; the message tells the user why.
class ERefusedStep : public EkVORError {
public:
    using EkVORError::EkVORError;
};

// The drawing of one device as the editor and the exports build it: the plate and the version
// symbol composed from the family's templates in a fixed order, and the edits of a drawing.
// Every edit, from the editor, the command-line tool or undo, is one of the actions below; each
// first asks the matching refusal and raises ERefusedStep with its message, so a refused step
// changes nothing.
namespace Drawing {

// The one range of module addresses and of start numbers a drawing document stores.
inline constexpr int MaxAddress = 15;
inline constexpr int MaxStartNumber = 9999;

// What a click on an element of the plate opens in the editor.
enum class TClickAction { None, EditText, EditAddress };
TClickAction ClickActionOf(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID);

// One entry of a slot's module menu or of a field's value menu.
struct TMenuEntry {
    QString id;
    bool enabled = true;
};

// The slots the plate shows, in order.
QList<int> ShownSlots(const TkVORModules& aModel);
// The entries of a slot's module menu: nothing for a slot the plate does not show, every entry
// disabled for one that another module covers.
QList<TMenuEntry> ModuleMenu(TkVORModules& aModel, const SvgDocument& aPlate, int aSlot);
// The entries of a value field's menu.
QList<TMenuEntry> ValueMenu(TkVORModules& aModel, const QString& aValueID);

// Why a step may not be taken; empty when it may.
QString ModuleRefusal(TkVORModules& aModel, const SvgDocument& aPlate, int aSlot, const QString& aModuleID);
QString ValueRefusal(TkVORModules& aModel, const QString& aValueID, const QString& aValue);
QString MoveRefusal(TkVORModules& aModel, const SvgDocument& aPlate, int aSrcSlot, int aDstSlot);
QString TextRefusal(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID);
QString AddressRefusal(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, int aAddress);
QString StartIndexRefusal(TkVORModules& aModel, int aSlot, int aStartIndexI, int aStartIndexO);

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
// with fresh texts, and dependent slots follow. The module the slot already holds changes nothing.
void ChooseModule(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, const QString& aModuleID);

// A value chosen for a field: the code changes and every slot that depends on the value is placed anew.
void ChooseValue(TkVORModules& aModel, SvgDocument& aPlate, const QString& aValueID, const QString& aValue);

// The text dialog's OK for a placed text; a blank text is its "Domyślnie".
void SetText(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, const QString& aText);

// The text dialog's "Domyślnie": the placed text gets its default back at once.
void SetDefaultText(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID);

// A module dragged from slot aSrcSlot to slot aDstSlot, the question about an occupied target
// answered with yes. A rack module keeps its name, address and texts; in the other families the
// module is placed fresh. Only a drag the plate allows is taken: from an occupied slot with a
// press listener to another slot with a release listener.
void MoveModule(TkVORModules& aModel, SvgDocument& aPlate, int aSrcSlot, int aDstSlot);

// The address dialog's OK for the module whose name or address text aID is.
void SetAddress(TkVORModules& aModel, SvgDocument& aPlate, const QString& aID, const QString& aName, int aAddress);

// New start numbers of a slot's inputs and outputs; the slot's default texts follow.
void SetStartIndex(TkVORModules& aModel, SvgDocument& aPlate, int aSlot, int aStartIndexI, int aStartIndexO);

// A new style version (the rack's subracks): modules in slots it no longer shows are removed.
void SetStyleVersion(TkVORModules& aModel, SvgDocument& aPlate, int aStyleVersion);

// A new numbering style; every default text follows.
void SetStyleIO(TkVORModules& aModel, SvgDocument& aPlate, int aStyleIO);

// The placed texts of every slot, in slot order: id and text.
QList<std::pair<QString, QString>> PlacedTexts(TkVORModules& aModel, const SvgDocument& aPlate);

} // namespace Drawing
