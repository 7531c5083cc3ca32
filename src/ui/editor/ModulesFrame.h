#pragma once

#include "document/DrawingHistory.h"
#include "model/kVORModules.h"
#include "ui/editor/FieldFocus.h"
#include "ui/gxBalloonHint.h"

#include "SvgEvents.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QSplitter;

namespace kvor::svg {
class SvgView;
}

// The editing surface: the version symbol above the plate drawing. It owns the current family
// model and turns pointer events on both drawings into model operations: module and value
// menus, drag and drop of modules, text, address and start-number edits through the host's
// dialogs, hints, and validation after every change that can break the version code.
class TSVGModulesFrame : public QWidget {
    Q_OBJECT

public:
    using TSVGModulesEditAddress =
        std::function<bool(TSVGModulesFrame* Sender, const QString& aID, QString& aPrompt, QString& aName, int& aNo)>;
    using TSVGModulesEditText = std::function<bool(TSVGModulesFrame* Sender, const QString& aID, QString& aText,
                                                   const std::function<void()>& aGetDefault)>;
    using TSVGModulesEditStart =
        std::function<bool(TSVGModulesFrame* Sender, int aSlot, int& aStartIndexI, int& aStartIndexO)>;
    using TGetStrProc = std::function<void(const QString& S)>;

    explicit TSVGModulesFrame(QWidget* aParent = nullptr);
    ~TSVGModulesFrame() override;

    // Frees the model and the module list; the drawings stay on screen as they are.
    void Clear();
    void InitForFamily(const QString& akVORFamily, int aStyleVersion);
    // Redraws the default texts of every slot after the numbering style changed.
    void DoApplyNewStyle();
    // A numbering style chosen: one step of the drawing's history.
    void ApplyStyleIO(int aStyleIO);
    // Undo and redo of the drawing's edits; a new model starts a fresh history.
    QUndoStack* UndoStack() { return &FHistory.Stack(); }
    // Validates the drawing's code and its modules' values (or a stored code) and shows the
    // messages, warnings marked, when there are any; true when the code is valid.
    bool ValidateVersion();
    bool ValidateVersion(const QString& aVersion);
    // The same check without showing anything: the messages, warnings among them (MsgKind).
    bool CheckVersion(TStrings& aMessages) const;
    void ShowInfoHint(const QString& ATitle, const QString& AText, int ADelay, int AHideAfter, const QPoint& APoint);
    void CancelInfoHint();

    // The drawing's share of a program document's "Profile" node (see DrawingProfile).
    bool SetDataToProfile(IToolsDocument* aDoc, TToolsNode aNode);
    bool GetDataFromProfile(IToolsDocument* aDoc, TToolsNode aNode);
    // Builds the drawing from stored values; a code that cannot be repaired is reported and gives false.
    bool DoRenderSVG(const QString& aVersion, const TStrings* aConfigModules, const TStrings* aTextChanges,
                     int aStyleVersion, int aStyleIO, const QList<int>& aStartIndexI, const QList<int>& aStartIndexO,
                     QStringList* aMessages = nullptr);
    // Names of terminals from a filled-in terminal list, as one step of the drawing's history;
    // returns what the import did (see TerminalNames::Report). A file that cannot be taken raises
    // EkVORError and changes nothing.
    QStringList ImportNames(const QString& aFileName);
    // Writes the plate as a standalone SVG file.
    void DoExportToXML(const QString& aFilename);

    TgxBalloonHint* BalloonHint() const { return FBalloonHint; }
    void SetBalloonHint(TgxBalloonHint* aValue) { FBalloonHint = aValue; }
    bool Editable() const { return FEditable; }
    void SetEditable(bool aValue);
    TkVORModules* kVORModules() const { return FkVORModules.get(); }
    // None when there is no model or nothing to list.
    std::unique_ptr<TStrings> ListModules() const;
    std::unique_ptr<TStrings> TextChanges() const;
    void SetTextChanges(const TStrings* aValue);

    void SetOnEditAddress(TSVGModulesEditAddress aValue) { FOnEditAddress = std::move(aValue); }
    void SetOnEditText(TSVGModulesEditText aValue) { FOnEditText = std::move(aValue); }
    void SetOnEditStart(TSVGModulesEditStart aValue) { FOnEditStart = std::move(aValue); }
    void SetOnShowMessage(TGetStrProc aValue) { FOnShowMessage = std::move(aValue); }

    // The two drawings and their views, for the exports and for tests.
    SvgDocument& PlateDocument();
    SvgDocument& VersionDocument();
    kvor::svg::SvgView* SVG2Control() const { return FPlateView; }
    kvor::svg::SvgView* SVG2ControlVersion() const { return FVersionView; }
    QMenu* pmModules() { return &FModulesMenu; }
    QMenu* pmValues() { return &FValuesMenu; }
    // Keyboard access to the fields of the version symbol and to the texts of the plate.
    TFieldFocus* VersionFocus() const { return FVersionFocus; }
    TFieldFocus* PlateFocus() const { return FPlateFocus; }

    // A slot as the plate names it: the module's name in its header ("IO4"), else the slot's
    // connector ("X6").
    QString SlotCaption(int aSlot);
    // A text of the plate as its dialog names it: the module and the text's default name.
    QString TextCaption(const QString& aID);
    // A rack module as its address dialog names it: its type and the module's place.
    QString ModuleCaption(const QString& aID);

Q_SIGNALS:
    // Undo or redo rebuilt the drawing: the host shows the model's choices again.
    void drawingRestored();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    bool LoadFamilyModel(const QString& akVORFamily, int aStyleVersion);
    void ShowValidation(bool aValid, const TStrings& aMessages);
    // The model and plate of stored values, without touching the history or the views; false
    // when the code cannot be read.
    bool BuildDrawing(const QString& aVersion, const TStrings* aConfigModules, const TStrings* aTextChanges,
                      int aStyleVersion, int aStyleIO, const QList<int>& aStartIndexI, const QList<int>& aStartIndexO,
                      QStringList* aMessages = nullptr);
    void RefreshViews();
    void RepaintPlate();

    void SVG2ControlSVGEvent(kvor::svg::SvgDocument* aDocument, const QString& aValue, const kvor::svg::SvgEvent& aEvent);
    void SVG2ControlVersionSVGEvent(kvor::svg::SvgDocument* aDocument, const QString& aValue,
                                    const kvor::svg::SvgEvent& aEvent);
    void PlateMouseLeave();
    void PlateMouseUp();
    void ShowHintOf(const QString& aTitle, const QString& aComment, int aDelay, int aHideAfter);
    void OpenModuleMenu(const QString& aFieldID, const QPoint& aAt = QCursor::pos());
    void OpenValueMenu(const QString& aFieldID, const QPoint& aAt = QCursor::pos());
    // The field's menu (a value or a module field of the version symbol) at aAt.
    void OpenFieldMenu(const QString& aFieldID, const QPoint& aAt);
    // The dialog of a text of the plate: the address dialog for a module name, else the text dialog.
    void EditPlateText(const QString& aID);
    // The fields of the version symbol (its listeners) and the editable texts of the plate,
    // in drawing order, where they are drawn.
    std::vector<TFieldFocus::TField> VersionFields() const;
    std::vector<TFieldFocus::TField> PlateFields();
    QString VersionFieldDescription(const QString& aFieldID);
    // Asks whether the module in the occupied destination slot may be replaced.
    bool ConfirmReplace(int aDstSlot, const QString& aCode);

    // Fill the menus; each returns the entry of the present choice (marked), if any.
    QAction* pmModulesPopup();
    QAction* pmValuesPopup();
    void DoSelectModule(const QString& aModuleID);
    // Runs one drawing action as an undoable step; a refused step is shown and gives false.
    bool RunStep(const QString& aText, const std::function<void()>& aStep);
    void ShowMessage(const QString& aText);
    // Asks whether the modules of slots a new rack variant no longer shows may be removed.
    bool ConfirmHiddenModules(const QList<int>& aSlots);
    void DoSelectValue(const QString& aValue);
    // Takes the slots by value: the question about an occupied slot runs an event loop in which
    // the pointer leaves the plate and the drag fields are cleared.
    void DoMoveModule(SvgDocument& aDocument, kvor::svg::SvgUsePtr aSource, kvor::svg::SvgUsePtr aDestination);
    void DoEditText(const QString& aID);
    void DoEditAddress(const QString& aID);
    void DoEditStartIndex();

    TDrawingHistory FHistory;
    std::unique_ptr<TkVORModules> FkVORModules;
    std::unique_ptr<QStringList> FModules;
    QString FSelectModuleFilter;
    QString FCurrentModuleType;
    QString FSelectModuleType;
    QString FSelectValueID;
    int FSelectSlotNumber = 0;
    kvor::svg::SvgUsePtr FSelectSlotSVGUse;
    kvor::svg::SvgUsePtr FMoveSrcSlotSVGUse;
    kvor::svg::SvgUsePtr FMoveDstSlotSVGUse;
    TSVGModulesEditAddress FOnEditAddress;
    TSVGModulesEditText FOnEditText;
    TSVGModulesEditStart FOnEditStart;
    bool FEditable = false;
    TGetNameIO FGetNameIO;
    // Not owned: the host may destroy the balloon before the frame.
    QPointer<TgxBalloonHint> FBalloonHint;
    TGetStrProc FOnShowMessage;

    kvor::svg::SvgView* FVersionView = nullptr;
    QSplitter* FSplitter = nullptr;
    kvor::svg::SvgView* FPlateView = nullptr;
    QMenu FModulesMenu;
    QMenu FValuesMenu;
    TFieldFocus* FVersionFocus = nullptr;
    TFieldFocus* FPlateFocus = nullptr;
};
