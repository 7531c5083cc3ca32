/*
 * Hosts two SVG views in a vertical splitter, a small version-symbol view above a scrollable plate
 * view, and turns their pointer events into edits of the loaded family model (FkVORModules) and
 * the plate drawing. Every edit goes through FHistory as a named step, either directly or through
 * RunStep, which catches a refused step, refreshes the views and shows the refusal. A model comes
 * from LoadFamilyModel, either for a family change in InitForFamily or when a stored drawing is
 * rebuilt in BuildDrawing. After a change the views are refreshed and the code is validated. The
 * pop-up menus fill themselves from the Drawing helpers and, when an entry is chosen, return
 * through DoSelectModule or DoSelectValue. Keyboard access to the same fields goes through two
 * TFieldFocus objects, and saving or reading goes through DrawingProfile.
 */
#include "ui/editor/ModulesFrame.h"

#include "document/DrawingProfile.h"
#include "families/kVORFamilies.h"
#include "model/Errors.h"
#include "model/Drawing.h"
#include "model/Format.h"
#include "model/IToolsIntf.h"
#include "model/Messages.h"
#include "output/SvgExport.h"
#include "output/TerminalNames.h"
#include "ui/gxBalloonHint.h"
#include "ui/kvMessageFrm.h"

#include "SvgScene.h"
#include "widgets/SvgScrollView.h"
#include "widgets/SvgView.h"

#include <QApplication>
#include <QCursor>
#include <QLoggingCategory>
#include <QHash>
#include <QMessageBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <optional>

using kvor::svg::SvgEvent;
using kvor::svg::SvgEventType;
using kvor::svg::SvgUsePtr;
using kvor::svg::SvgView;

// Messages of this category below warning level are off by default, so the qCDebug traces in this
// file stay silent unless logging rules enable "kvor.frame".
Q_LOGGING_CATEGORY(lcFrame, "kvor.frame", QtWarningMsg)

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TSVGModulesFrame)
};

// A text whose description a host gives: any placed text but a fixed label.
bool IsDescribedTextID(const QString& aID)
{
    const Ids::TElementID element = Ids::TElementID::Parse(aID);
    return element.kind == Ids::TElementID::TKind::Text && !element.constant;
}

// Null when the element is not a use element, so callers can test the result to tell slot figures
// from other shapes.
SvgUsePtr AsUse(const kvor::svg::SvgElementPtr& aElement)
{
    return std::dynamic_pointer_cast<kvor::svg::SvgUseElement>(aElement);
}

// An empty id for a null element lets event handling compare ids without checking the target
// first.
QString IdOf(const kvor::svg::SvgElementPtr& aElement)
{
    return aElement ? aElement->id() : QString();
}

// The fields of a drawing in drawing order, where they are drawn: aFieldOf names the field an
// element belongs to (empty: none); the nearest such element above a drawn shape decides.
std::vector<TFieldFocus::TField> FieldsOf(const SvgDocument& aDocument,
                                          const std::function<QString(const kvor::svg::SvgElement&)>& aFieldOf)
{
    // Fields keep the order in which their first visible shape appears among the scene items, and
    // index maps a field id to its position in that vector.
    std::vector<TFieldFocus::TField> fields;
    QHash<QString, size_t> index;
    const auto scene = kvor::svg::SvgScene::of(aDocument);
    for (const kvor::svg::SvgSceneItem& item : scene->items()) {
        if (item.kind != kvor::svg::SvgSceneItem::Kind::Shape || !item.visible)
            continue;
        // Walks from the shape's own node up through its parents until aFieldOf names a field; a
        // shape with no such ancestor belongs to no field and is skipped.
        for (int node = item.node; node >= 0; node = scene->nodes()[size_t(node)].parent) {
            const kvor::svg::SvgElement* element = scene->nodes()[size_t(node)].element;
            const QString id = element ? aFieldOf(*element) : QString();
            if (id.isEmpty())
                continue;
            const auto found = index.constFind(id);
            if (found == index.constEnd()) {
                index.insert(id, fields.size());
                fields.push_back({id, item.bounds});
            } else {
                // A field drawn by several shapes gets the union of their bounds. For example, two
                // shapes at x 0–10 and x 20–30 give one box spanning x 0–30.
                fields[*found].bounds |= item.bounds;
            }
            break;
        }
    }
    return fields;
}

// Menu captions are shown as they are: "&" would otherwise become a shortcut marker.
QString Caption(const QString& aText)
{
    // For example "I&O" becomes "I&&O", which the menu then shows as "I&O".
    return QString(aText).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TSVGModulesFrame::TSVGModulesFrame(QWidget* aParent) : QWidget(aParent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Children cannot be collapsed, and with stretch factors 0 and 1 any extra height goes to the
    // plate while the version view keeps its 41-pixel start height.
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setHandleWidth(3);
    FSplitter->setChildrenCollapsible(false);
    FVersionView = new SvgView(FSplitter);
    FVersionView->setMinimumHeight(20);
    auto* plateArea = new kvor::svg::SvgScrollView(FSplitter);
    FPlateView = plateArea->view();
    FPlateView->setFont(QFont(QStringLiteral("Arial Narrow")));
    FSplitter->addWidget(FVersionView);
    FSplitter->addWidget(plateArea);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({41, 600});
    layout->addWidget(FSplitter);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    connect(FPlateView, &SvgView::svgEvent, this, &TSVGModulesFrame::SVG2ControlSVGEvent);
    connect(FVersionView, &SvgView::svgEvent, this, &TSVGModulesFrame::SVG2ControlVersionSVGEvent);
    // The frame only observes these views through eventFilter; the events still reach the views.
    FPlateView->installEventFilter(this);
    FVersionView->installEventFilter(this);
    FVersionView->setFocusPolicy(Qt::StrongFocus);
    FVersionView->setAccessibleName(Texts::tr("Symbol wersji"));
    FPlateView->setAccessibleName(Texts::tr("Płyta przyłączeniowa"));
    // The version focus opens the value or module menu for a field, and the plate focus opens the
    // text editor for a plate text; each describes its fields with its own lambda.
    FVersionFocus = new TFieldFocus(
        FVersionView, [this] { return VersionFields(); },
        [this](const QString& aID, const QPoint& aAt) { OpenFieldMenu(aID, aAt); },
        [this](const QString& aID) { return VersionFieldDescription(aID); }, true);
    FPlateFocus = new TFieldFocus(
        FPlateView, [this] { return PlateFields(); }, [this](const QString& aID, const QPoint&) { EditPlateText(aID); },
        [this](const QString& aID) {
            QString text;
            TkVORModules::SVGGetText(PlateDocument(), aID, text);
            return FormatMsg(Texts::tr("%s: %s"), {TextCaption(aID), text});
        },
        false);
    // Entries with no data (the disabled heading, and the start-number entry, which has its own
    // slot) are ignored here.
    connect(&FModulesMenu, &QMenu::triggered, this, [this](QAction* aAction) {
        if (aAction->data().isValid())
            DoSelectModule(aAction->data().toString());
    });
    connect(&FValuesMenu, &QMenu::triggered, this, [this](QAction* aAction) {
        if (aAction->data().isValid())
            DoSelectValue(aAction->data().toString());
    });
    // Edit mode starts off, so the version view is hidden until SetEditable(true).
    SetEditable(false);
    // After undo or redo restores a state, the views are repainted and listeners are told the
    // drawing changed.
    FHistory.SetOnRestored([this] {
        RefreshViews();
        Q_EMIT drawingRestored();
    });
    // A restored state that needs a new model is built from its stored code, modules and texts.
    // The history is then bound to the model and plate of that build, because BuildDrawing
    // replaced the previous model.
    FHistory.SetOnRebuild([this](const DrawingProfile::TStoredDrawing& aState) {
        BuildDrawing(aState.version, aState.modules ? &*aState.modules : nullptr,
                     aState.textChanges ? &*aState.textChanges : nullptr, aState.styleVersion, aState.styleIO,
                     aState.startIndexI, aState.startIndexO);
        FHistory.Bind(FkVORModules.get(), &PlateDocument());
    });
}

TSVGModulesFrame::~TSVGModulesFrame()
{
    // The hint is hidden before Clear releases the model and history.
    CancelInfoHint();
    Clear();
}

SvgDocument& TSVGModulesFrame::PlateDocument()
{
    return FPlateView->document();
}

SvgDocument& TSVGModulesFrame::VersionDocument()
{
    return FVersionView->document();
}

void TSVGModulesFrame::Clear()
{
    // The history is emptied and unbound before the model it points to is released.
    FHistory.Reset(nullptr, nullptr);
    FkVORModules.reset();
    FModules.reset();
}

void TSVGModulesFrame::SetEditable(bool aValue)
{
    FEditable = aValue;
    // Only the version symbol disappears in read-only mode. The model's own edit mode is set from
    // FEditable only in LoadFamilyModel, so it follows this value at the next load.
    FVersionView->setVisible(aValue);
}

bool TSVGModulesFrame::LoadFamilyModel(const QString& akVORFamily, int aStyleVersion)
{
    // Returns false without touching anything when the loaded model already matches the family and
    // style version as SameInstance compares them.
    if (FkVORModules && FkVORModules->SameInstance(akVORFamily, aStyleVersion))
        return false;
    if (!FModules)
        FModules = std::make_unique<QStringList>();
    // The steps stay: a change of model may itself be one of them.
    FHistory.Bind(nullptr, nullptr);
    // The old model is released before the new one is created, and the plate and version templates
    // are then loaded for the new model, with FModules receiving the module list.
    FkVORModules.reset();
    FkVORModules = TkVORFamilies::CreateInstance(akVORFamily, aStyleVersion);
    Drawing::LoadTemplates(*FkVORModules, PlateDocument(), VersionDocument(), FModules.get());
    FkVORModules->SetEditMode(FEditable);
    return true;
}

void TSVGModulesFrame::InitForFamily(const QString& akVORFamily, int aStyleVersion)
{
    // There are three cases. An existing model of another kind is replaced as an undoable step.
    // With no model yet, one is loaded fresh and the history starts empty. When the model already
    // matches, only the symbol variant changes.
    if (FkVORModules && !FkVORModules->SameInstance(akVORFamily, aStyleVersion)) {
        // Another family or subrack count replaces the drawing as one step that undo takes back.
        FHistory.RunReplacing(Texts::tr("Zmiana typu"), [&] {
            LoadFamilyModel(akVORFamily, aStyleVersion);
            FkVORModules->SVGInsertCurrentModules(PlateDocument());
            FkVORModules->SVGInitStyleVersion(PlateDocument(), aStyleVersion);
            // Inside the replacing step the history is rebound to the new model, since
            // LoadFamilyModel unbound it.
            FHistory.Bind(FkVORModules.get(), &PlateDocument());
        });
    } else if (LoadFamilyModel(akVORFamily, aStyleVersion)) {
        FkVORModules->SVGInsertCurrentModules(PlateDocument());
        FkVORModules->SVGInitStyleVersion(PlateDocument(), aStyleVersion);
        // A first load is not undoable: the history starts from this drawing.
        FHistory.Reset(FkVORModules.get(), &PlateDocument());
    } else {
        // Slots the new variant no longer shows lose their modules: the user says so first.
        const QList<int> hidden = FkVORModules->OccupiedSlotsHiddenBy(aStyleVersion);
        if (!hidden.isEmpty() && !ConfirmHiddenModules(hidden))
            return;
        RunStep(Texts::tr("Wariant symbolu wersji"),
                [&] { Drawing::SetStyleVersion(*FkVORModules, PlateDocument(), aStyleVersion); });
    }
    // Runs in every case, including after a refused or declined variant change, and requires a
    // loaded model, since RefreshViews dereferences it.
    RefreshViews();
}

void TSVGModulesFrame::RefreshViews()
{
    // Marking the drawings changed lets each view paint again where they look different.
    Drawing::Refresh(*FkVORModules, PlateDocument(), VersionDocument());
    // The field lists are rebuilt after the drawings change, so keyboard focus sees the new
    // shapes.
    FVersionFocus->Refresh();
    FPlateFocus->Refresh();
}

void TSVGModulesFrame::RepaintPlate()
{
    PlateDocument().markChanged();
}

void TSVGModulesFrame::ApplyStyleIO(int aStyleIO)
{
    if (!FkVORModules)
        return;
    // Only the plate is repainted afterwards; the version symbol and field lists are left as they
    // are.
    RunStep(Texts::tr("Styl numeracji"), [&] { Drawing::SetStyleIO(*FkVORModules, PlateDocument(), aStyleIO); });
    RepaintPlate();
}

void TSVGModulesFrame::DoApplyNewStyle()
{
    if (!FkVORModules)
        return;
    // slot starts at 0 and GetNextSlot advances it. Each slot it yields gets its module texts
    // rewritten in the current style, without a history step.
    int slot = 0;
    while (FkVORModules->GetNextSlot(slot))
        FkVORModules->SVGUpdateModuleText(PlateDocument(), slot);
    RepaintPlate();
}

bool TSVGModulesFrame::ValidateVersion()
{
    TStrings messages;
    // Without a model CheckVersion gives false and nothing is shown. The caller just gets false.
    const bool valid = CheckVersion(messages);
    if (FkVORModules)
        ShowValidation(valid, messages);
    return valid;
}

bool TSVGModulesFrame::ValidateVersion(const QString& aVersion)
{
    TStrings messages;
    QString family;
    int style = 0;
    // Validates a code that is not loaded; the family and style it yields are not used here.
    const bool valid = TkVORFamilies::ValidateVersion(aVersion, &messages, family, style);
    ShowValidation(valid, messages);
    return valid;
}

bool TSVGModulesFrame::CheckVersion(TStrings& aMessages) const
{
    return FkVORModules && TkVORFamilies::ValidateModel(*FkVORModules, &aMessages);
}

void TSVGModulesFrame::ShowValidation(bool aValid, const TStrings& aMessages)
{
    // A valid code with messages still shows them, so warnings reach the user; only a valid code
    // with no messages is silent.
    if (aValid && aMessages.IsEmpty())
        return;
    QString text;
    // MsgKind::Marked gives the display form of each message, and each one is followed by "\r\n".
    for (const QString& message : MsgKind::Marked(aMessages))
        text += message + QStringLiteral("\r\n");
    if (FOnShowMessage)
        FOnShowMessage(text);
    else
        QMessageBox::warning(this, windowTitle(), text);
}

std::unique_ptr<TStrings> TSVGModulesFrame::ListModules() const
{
    if (!FkVORModules)
        return nullptr;
    auto list = std::make_unique<TStrings>();
    FkVORModules->GetModules(list.get());
    // An empty list becomes null, so callers such as SetDataToProfile pass no list at all rather
    // than an empty one.
    return list->IsEmpty() ? nullptr : std::move(list);
}

std::unique_ptr<TStrings> TSVGModulesFrame::TextChanges() const
{
    if (!FkVORModules)
        return nullptr;
    auto list = std::make_unique<TStrings>();
    FkVORModules->SVGGetTextChanges(FPlateView->document(), list.get());
    return list->IsEmpty() ? nullptr : std::move(list);
}

void TSVGModulesFrame::SetTextChanges(const TStrings* aValue)
{
    if (!FkVORModules || !aValue)
        return;
    FkVORModules->SVGSetTextChanges(PlateDocument(), aValue);
    RepaintPlate();
}

bool TSVGModulesFrame::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // Leaving the plate ends any drag, and releasing the button always restores the cursor, even
    // when the release falls outside a slot. The version view only drops its hint.
    if (aWatched == FPlateView && aEvent->type() == QEvent::Leave)
        PlateMouseLeave();
    else if (aWatched == FPlateView && aEvent->type() == QEvent::MouseButtonRelease)
        PlateMouseUp();
    else if (aWatched == FVersionView && aEvent->type() == QEvent::Leave)
        CancelInfoHint();
    return QWidget::eventFilter(aWatched, aEvent);
}

void TSVGModulesFrame::PlateMouseLeave()
{
    // A drag that leaves the plate is abandoned: the next release on a slot finds no source and
    // moves nothing.
    FMoveSrcSlotSVGUse.reset();
    FMoveDstSlotSVGUse.reset();
    FPlateView->unsetCursor();
}

void TSVGModulesFrame::PlateMouseUp()
{
    FPlateView->unsetCursor();
}

void TSVGModulesFrame::ShowHintOf(const QString& aTitle, const QString& aComment, int aDelay, int aHideAfter)
{
    if (aTitle.isEmpty() && aComment.isEmpty())
        return;
    // The hint appears at the pointer's screen position, and the hand cursor signals the hover.
    ShowInfoHint(aTitle, aComment, aDelay, aHideAfter, QCursor::pos());
    FPlateView->setCursor(Qt::PointingHandCursor);
}

void TSVGModulesFrame::SVG2ControlSVGEvent(SvgDocument* aDocument, const QString& /*aValue*/, const SvgEvent& aEvent)
{
    if (!FkVORModules || !FModules)
        return;
    // A pressed slot counts as a drag. While it lasts, MouseOut and MouseOver are passed over so
    // the move cursor is kept.
    const bool dragging = FMoveSrcSlotSVGUse != nullptr;
    const QString targetID = IdOf(aEvent.target);
    const QString currentID = IdOf(aEvent.currentTarget);

    if (aEvent.type == SvgEventType::MouseOut && !dragging) {
        if (FGetNameIO)
            CancelInfoHint();
        FPlateView->unsetCursor();
        return;
    }
    if (aEvent.type == SvgEventType::MouseOver && !dragging && aEvent.currentTarget && aEvent.target) {
        // When read-only, placed non-fixed texts and "state." elements get a description hint if
        // FGetNameIO is set. When editable, a hand cursor marks elements a click would act on.
        if (!FEditable && FGetNameIO) {
            QString title, comment;
            if (IsDescribedTextID(targetID)) {
                qCDebug(lcFrame) << "MouseOver " << targetID;
                FkVORModules->GetTextDescription(targetID, title, comment, FGetNameIO, TActionInputOutput::acGetText);
                ShowHintOf(title, comment, 250, 5000);
            } else if (targetID.contains(QLatin1StringView("state."))) {
                FkVORModules->GetStateDescription(targetID, title, comment, FGetNameIO, TActionInputOutput::acGetText);
                ShowHintOf(title, comment, 250, 5000);
            }
        } else if (FEditable && Drawing::ClickActionOf(*FkVORModules, *aDocument, targetID) != Drawing::TClickAction::None) {
            FPlateView->setCursor(Qt::PointingHandCursor);
        }
        return;
    }
    // A press on a slot figure starts a drag from that slot, except on an empty slot.
    if (FEditable && aEvent.type == SvgEventType::MouseDown) {
        qCDebug(lcFrame) << "Event.CurrentTarget: ID=" << currentID;
        FMoveSrcSlotSVGUse = AsUse(aEvent.currentTarget);
        if (FMoveSrcSlotSVGUse) {
            // An empty slot has nothing to move.
            if (FMoveSrcSlotSVGUse->reference().contains(QLatin1StringView("X.figure")))
                FMoveSrcSlotSVGUse.reset();
            else
                FPlateView->setCursor(Qt::DragMoveCursor);
        }
        return;
    }
    // The release always ends the drag, whether or not it lands on a slot and whether or not the
    // move succeeds.
    if (FEditable && aEvent.type == SvgEventType::MouseUp) {
        qCDebug(lcFrame) << "Event.CurrentTarget: ID=" << currentID;
        FMoveDstSlotSVGUse = AsUse(aEvent.currentTarget);
        if (FMoveDstSlotSVGUse)
            DoMoveModule(*aDocument, FMoveSrcSlotSVGUse, FMoveDstSlotSVGUse);
        FMoveSrcSlotSVGUse.reset();
        FMoveDstSlotSVGUse.reset();
        FPlateView->unsetCursor();
        return;
    }
    // From here only clicks on a use element (a slot figure) are handled, and the clicked use
    // becomes the selected slot for the module menu.
    if (aEvent.type != SvgEventType::Click || !aEvent.currentTarget || !aEvent.target)
        return;

    qCDebug(lcFrame) << "Event.Target: ID=" << targetID;
    qCDebug(lcFrame) << "Event.CurrentTarget: ID=" << currentID;
    FSelectSlotSVGUse = AsUse(aEvent.currentTarget);
    if (!FSelectSlotSVGUse)
        return;
    // An editable plate text opens its editor. Any other editable target opens the module menu for
    // the slot, which SlotOf gives as 0 when the id names no slot.
    if (FEditable && Ids::TElementID::Parse(targetID).kind == Ids::TElementID::TKind::Text) {
        qCDebug(lcFrame) << "Text edit: ID=" << targetID;
        EditPlateText(targetID);
    } else if (FEditable) {
        qCDebug(lcFrame) << "Module edit: ID=" << targetID;
        FSelectSlotNumber = FkVORModules->SlotOf(currentID);
        if (FSelectSlotNumber == 0)
            return;
        const QString href = FSelectSlotSVGUse->reference();
        QString group, code;
        TkVORModules::DecomposeModuleID(href, group, code);
        qCDebug(lcFrame) << "CurrentTarget Href: " << href;
        // The filter holds the group of the present module, for example "module.<group>", and
        // FCurrentModuleType adds its code. DoEditStartIndex restores the selection from the
        // latter.
        FSelectModuleFilter = QStringLiteral("module.") + group;
        FCurrentModuleType = FSelectModuleFilter + QLatin1Char('.') + code;
        qCDebug(lcFrame) << "Current module type: " << FCurrentModuleType;
        pmModulesPopup();
        FModulesMenu.popup(QCursor::pos());
    } else if (FGetNameIO) {
        QString title, comment;
        if (IsDescribedTextID(targetID)) {
            qCDebug(lcFrame) << "Text edit: ID=" << targetID;
            FkVORModules->GetTextDescription(targetID, title, comment, FGetNameIO, TActionInputOutput::acViewIO);
        } else if (targetID.contains(QLatin1StringView("state."))) {
            qCDebug(lcFrame) << "Text edit: ID=" << targetID;
            FkVORModules->GetStateDescription(targetID, title, comment, FGetNameIO, TActionInputOutput::acViewIO);
        }
    }
}

void TSVGModulesFrame::SVG2ControlVersionSVGEvent(SvgDocument* /*aDocument*/, const QString& aValue, const SvgEvent& aEvent)
{
    if (!FkVORModules || !FModules)
        return;
    // Leaving any element of the version symbol hides its hint.
    if (aEvent.type == SvgEventType::MouseOut) {
        CancelInfoHint();
        return;
    }
    const QString targetID = IdOf(aEvent.target);
    // For the "mask" element the field is named by aValue rather than by the target's id; other
    // targets name their own field.
    const bool mask = targetID == QLatin1StringView("mask");
    if (aEvent.type == SvgEventType::MouseOver && mask && FEditable) {
        QString prompt;
        FkVORModules->GetValuesHintOf(aValue, prompt);
        if (!prompt.isEmpty())
            ShowInfoHint(prompt, QString(), 250, 2000, QCursor::pos());
        return;
    }
    if (aEvent.type != SvgEventType::Click || !aEvent.target)
        return;
    if (mask && aValue.contains(QLatin1StringView("value.")))
        OpenValueMenu(aValue);
    else if (mask && aValue.contains(QLatin1StringView("module.")))
        OpenModuleMenu(aValue);
    else if (targetID.contains(QLatin1StringView("value.")))
        OpenValueMenu(targetID);
    else if (targetID.contains(QLatin1StringView("module.")))
        OpenModuleMenu(targetID);
}

void TSVGModulesFrame::OpenValueMenu(const QString& aFieldID, const QPoint& aAt)
{
    qCDebug(lcFrame) << "Value edit: ID=" << aFieldID;
    // pmValuesPopup reads the field from FSelectValueID, so it must be set before the menu is
    // filled.
    FSelectValueID = aFieldID;
    QAction* current = pmValuesPopup();
    FValuesMenu.popup(aAt);
    // The entry matching the present value gets the highlight, so the keyboard starts there.
    if (current)
        FValuesMenu.setActiveAction(current);
}

void TSVGModulesFrame::OpenFieldMenu(const QString& aFieldID, const QPoint& aAt)
{
    // Reached from the version view's keyboard focus. The field id decides which menu opens, just
    // as a click's target does.
    if (!FkVORModules || !FModules)
        return;
    if (aFieldID.contains(QLatin1StringView("value.")))
        OpenValueMenu(aFieldID, aAt);
    else if (aFieldID.contains(QLatin1StringView("module.")))
        OpenModuleMenu(aFieldID, aAt);
}

void TSVGModulesFrame::EditPlateText(const QString& aID)
{
    if (!FEditable || !FkVORModules)
        return;
    // The Drawing helpers decide whether a plate text is an address, free text or neither; neither
    // does nothing.
    switch (Drawing::ClickActionOf(*FkVORModules, PlateDocument(), aID)) {
    case Drawing::TClickAction::EditAddress:
        DoEditAddress(aID);
        break;
    case Drawing::TClickAction::EditText:
        DoEditText(aID);
        break;
    case Drawing::TClickAction::None:
        break;
    }
}

std::vector<TFieldFocus::TField> TSVGModulesFrame::VersionFields() const
{
    if (!FkVORModules)
        return {};
    // A field of the version symbol is any element whose click listener value contains "value." or
    // "module.". That value is the field id the menus take.
    const QString listener = kvor::svg::listenerAttributeOf(SvgEventType::Click);
    return FieldsOf(FVersionView->document(), [&](const kvor::svg::SvgElement& aElement) {
        const QString value = aElement.attribute(listener);
        return value.contains(QLatin1StringView("value.")) || value.contains(QLatin1StringView("module.")) ? value : QString();
    });
}

std::vector<TFieldFocus::TField> TSVGModulesFrame::PlateFields()
{
    // The plate offers keyboard fields only while editable, and then only texts that a click would
    // open.
    if (!FkVORModules || !FEditable)
        return {};
    return FieldsOf(FPlateView->document(), [this](const kvor::svg::SvgElement& aElement) {
        const bool opens = aElement.kind() == kvor::svg::SvgElementKind::Text
                           && Drawing::ClickActionOf(*FkVORModules, PlateDocument(), aElement.id()) != Drawing::TClickAction::None;
        return opens ? aElement.id() : QString();
    });
}

QString TSVGModulesFrame::VersionFieldDescription(const QString& aFieldID)
{
    if (!FkVORModules)
        return {};
    QString prompt;
    FkVORModules->GetValuesHintOf(aFieldID, prompt);
    // The description reads "prompt: shown text", where the field id stands in for a missing
    // prompt and the text is empty when the version symbol has none for that id.
    const auto shown = VersionDocument().findText(aFieldID);
    return FormatMsg(Texts::tr("%s: %s"), {prompt.isEmpty() ? aFieldID : prompt, shown ? shown->text() : QString()});
}

QString TSVGModulesFrame::SlotCaption(int aSlot)
{
    // For slot 3 the figure "X3.figure" is looked up and its module's texts
    // "X3.text.<group>.<code>.MN.1", then "...MN.0.const", are tried. The first non-blank one,
    // trimmed, names the slot; otherwise it is just "X3".
    if (const auto figure = PlateDocument().findUse(FormatMsg(QStringLiteral("X%d.figure"), {aSlot}))) {
        QString group, code;
        TkVORModules::DecomposeModuleID(figure->reference(), group, code);
        for (const char* name : {"MN.1", "MN.0.const"}) {
            const auto text = PlateDocument().findText(
                FormatMsg(QStringLiteral("X%d.text.%s.%s.%s"), {aSlot, group, code, QString::fromLatin1(name)}));
            if (text && !text->text().trimmed().isEmpty())
                return text->text().trimmed();
        }
    }
    return FormatMsg(QStringLiteral("X%d"), {aSlot});
}

QString TSVGModulesFrame::TextCaption(const QString& aID)
{
    // Ids that are not slot texts (slot number 0) are shown as the raw id.
    if (!FkVORModules || Ids::TElementID::Parse(aID).kind != Ids::TElementID::TKind::Text || Ids::SlotNumberOf(aID) == 0)
        return aID;
    const QString module = SlotCaption(FkVORModules->SlotOf(aID));
    const std::optional<QString> name = FkVORModules->SVGDefaultTextOf(PlateDocument(), aID);
    // The default text is added only when the model gives a non-empty one.
    if (!name || name->isEmpty())
        return FormatMsg(Texts::tr("Moduł %s"), {module});
    return FormatMsg(Texts::tr("Moduł %s, opis domyślny: %s"), {module, *name});
}

QString TSVGModulesFrame::ModuleCaption(const QString& aID)
{
    return Ids::DecomposeTextID(aID).code;
}

void TSVGModulesFrame::OpenModuleMenu(const QString& aFieldID, const QPoint& aAt)
{
    qCDebug(lcFrame) << "Module edit: ID=" << aFieldID;
    // Unlike a click, the keyboard path has no use element, so the slot's figure is looked up by
    // its "X<n>.figure" id.
    FSelectSlotNumber = FkVORModules->SlotOf(aFieldID);
    FSelectSlotSVGUse = PlateDocument().findUse(FormatMsg(QStringLiteral("X%d.figure"), {FSelectSlotNumber}));
    QString group, code;
    TkVORModules::DecomposeModuleID(aFieldID, group, code);
    FSelectModuleFilter = QStringLiteral("module.") + group;
    QAction* current = pmModulesPopup();
    FModulesMenu.popup(aAt);
    if (current)
        FModulesMenu.setActiveAction(current);
}

QAction* TSVGModulesFrame::pmModulesPopup()
{
    // Clearing FSelectModuleType here means a menu closed without a choice leaves no module
    // selected.
    FSelectModuleType.clear();
    FModulesMenu.clear();
    QString present;
    if (FSelectSlotSVGUse) {
        QString group, code;
        TkVORModules::DecomposeModuleID(FSelectSlotSVGUse->reference(), group, code);
        // The present module is rebuilt as "module.<group>.<code>" so it compares equal to a menu
        // entry id.
        present = QStringLiteral("module.%1.%2").arg(group, code);
    }
    QAction* current = nullptr;
    FModulesMenu.addAction(Texts::tr("Dostępne moduły"))->setEnabled(false);
    FModulesMenu.addSeparator();
    // Each entry carries its module id as data and has the enabled state Drawing::ModuleMenu gives
    // it. The present module is checked and returned for highlighting.
    for (const Drawing::TMenuEntry& entry : Drawing::ModuleMenu(*FkVORModules, PlateDocument(), FSelectSlotNumber)) {
        QAction* item = FModulesMenu.addAction(Caption(FkVORModules->GetModulePromptOf(entry.id)));
        item->setData(entry.id);
        item->setEnabled(entry.enabled);
        item->setCheckable(true);
        if (entry.id == present) {
            item->setChecked(true);
            current = item;
        }
    }
    // The start-number entry appears only for slots with start numbers and only when an editor for
    // them is set.
    if (FkVORModules->HasStartNumbers(FSelectSlotNumber) && FOnEditStart) {
        FModulesMenu.addSeparator();
        connect(FModulesMenu.addAction(Texts::tr("Numer początkowy I/O")), &QAction::triggered, this,
                &TSVGModulesFrame::DoEditStartIndex);
    }
    return current;
}

QAction* TSVGModulesFrame::pmValuesPopup()
{
    FValuesMenu.clear();
    if (FSelectValueID.isEmpty())
        return nullptr;
    // With no entries the menu stays empty and nothing is checked.
    const QList<Drawing::TMenuEntry> entries = Drawing::ValueMenu(*FkVORModules, FSelectValueID);
    if (entries.isEmpty())
        return nullptr;
    TStrings values;
    QString prompt;
    FkVORModules->GetValuesOf(FSelectValueID, values, prompt);
    // An entry begins with the value it writes into the code ("1 - Upn=110 VDC").
    const QString present = FkVORModules->ValueOf(FSelectValueID);
    QAction* current = nullptr;
    FValuesMenu.addAction(Caption(prompt))->setEnabled(false);
    FValuesMenu.addSeparator();
    for (const Drawing::TMenuEntry& entry : entries) {
        QAction* item = FValuesMenu.addAction(Caption(entry.id));
        item->setData(entry.id);
        item->setEnabled(entry.enabled);
        item->setCheckable(true);
        // present "1" checks "1" and "1 - Upn=110 VDC" but not "10 - ..." because the test needs
        // the following space. An empty present value checks nothing.
        if (!present.isEmpty() && (entry.id == present || entry.id.startsWith(present + QLatin1Char(' ')))) {
            item->setChecked(true);
            current = item;
        }
    }
    return current;
}

bool TSVGModulesFrame::RunStep(const QString& aText, const std::function<void()>& aStep)
{
    try {
        // A step the drawing refuses throws ERefusedStep. The views are refreshed so they show the
        // drawing as it now stands, the reason is shown, and false tells callers to skip their own
        // refresh and validation.
        FHistory.Run(aText, aStep);
        return true;
    } catch (const ERefusedStep& refused) {
        RefreshViews();
        ShowMessage(refused.Message());
        return false;
    }
}

void TSVGModulesFrame::ShowMessage(const QString& aText)
{
    // A host handler, when set, takes every message in place of the warning box.
    if (FOnShowMessage)
        FOnShowMessage(aText);
    else
        QMessageBox::warning(this, windowTitle(), aText);
}

void TSVGModulesFrame::DoSelectModule(const QString& aModuleID)
{
    FSelectModuleType = aModuleID;
    // The choice needs a selected slot figure with a positive slot number; a menu opened without
    // one does nothing.
    if (!FSelectSlotSVGUse || FSelectSlotNumber <= 0 || FSelectModuleType.isEmpty())
        return;
    if (!RunStep(Texts::tr("Wybór modułu"),
                 [&] { Drawing::ChooseModule(*FkVORModules, PlateDocument(), FSelectSlotNumber, FSelectModuleType); }))
        return;
    RefreshViews();
    // Each successful module change is followed by a validation, which shows warnings or errors at
    // once.
    ValidateVersion();
}

void TSVGModulesFrame::DoSelectValue(const QString& aValue)
{
    if (FSelectValueID.isEmpty() || !FkVORModules)
        return;
    if (!RunStep(Texts::tr("Wybór wartości"),
                 [&] { Drawing::ChooseValue(*FkVORModules, PlateDocument(), FSelectValueID, aValue); }))
        return;
    RefreshViews();
    ValidateVersion();
}

void TSVGModulesFrame::DoMoveModule(SvgDocument& aDocument, SvgUsePtr aSource, SvgUsePtr aDestination)
{
    // A press and a release on the same slot is a click, not a move.
    if (!aSource || !aDestination || aSource == aDestination)
        return;
    const int srcSlot = FkVORModules->SlotOf(aSource->id());
    const int dstSlot = FkVORModules->SlotOf(aDestination->id());
    // A drop where the module cannot go is refused before the question about the target.
    if (const QString refusal = Drawing::MoveRefusal(*FkVORModules, aDocument, srcSlot, dstSlot); !refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    QString group, code;
    if (!aDestination->reference().contains(QLatin1StringView("X.figure"))) {
        TkVORModules::DecomposeModuleID(aDestination->reference(), group, code);
        if (!ConfirmReplace(dstSlot, code))
            return;
    }
    // FSelectModuleType records the moved module even if the slot check below then ends the move.
    // An empty code means the source held no module.
    TkVORModules::DecomposeModuleID(aSource->reference(), group, code);
    FSelectModuleType = QStringLiteral("module.%1.%2").arg(group, code);
    if (srcSlot <= 0 || dstSlot <= 0 || code.isEmpty())
        return;
    if (!RunStep(Texts::tr("Przeniesienie modułu"), [&] { Drawing::MoveModule(*FkVORModules, aDocument, srcSlot, dstSlot); }))
        return;
    RefreshViews();
    ValidateVersion();
}

void TSVGModulesFrame::DoEditText(const QString& aID)
{
    if (!FOnEditText)
        return;
    QString text;
    TkVORModules::SVGGetText(PlateDocument(), aID, text);
    // The editor gets a way to restore the default text as its own undo step. An accepted edit is
    // written as a separate step.
    const auto resetToDefault = [this, aID] {
        RunStep(Texts::tr("Opis domyślny"), [&] { Drawing::SetDefaultText(*FkVORModules, PlateDocument(), aID); });
    };
    if (FOnEditText(this, aID, text, resetToDefault))
        RunStep(Texts::tr("Edycja opisu"), [&] { Drawing::SetText(*FkVORModules, PlateDocument(), aID, text); });
    // Refreshes even when the editor was cancelled.
    RefreshViews();
}

QStringList TSVGModulesFrame::ImportNames(const QString& aFileName)
{
    if (!FkVORModules)
        return {};
    // The file is read before the step starts, so only applying the names is recorded in the
    // history. A refused step is not caught here and reaches the caller.
    const TerminalNames::TImport import = TerminalNames::Read(*FkVORModules, PlateDocument(), aFileName);
    FHistory.Run(Texts::tr("Import nazw"), [&] { TerminalNames::Apply(*FkVORModules, PlateDocument(), import); });
    RefreshViews();
    // The caller gets a report of what the import did, built from the same read result.
    return TerminalNames::Report(import);
}

void TSVGModulesFrame::DoEditAddress(const QString& aID)
{
    if (!FOnEditAddress)
        return;
    QString prompt, name;
    int address = 0;
    FkVORModules->SVGGetAddress(PlateDocument(), aID, prompt, name, address);
    // A negative address from the model ends the edit without asking, as does a cancelled editor.
    if (address < 0 || !FOnEditAddress(this, aID, prompt, name, address))
        return;
    RunStep(Texts::tr("Zmiana adresu"), [&] { Drawing::SetAddress(*FkVORModules, PlateDocument(), aID, name, address); });
    RefreshViews();
}

void TSVGModulesFrame::DoEditStartIndex()
{
    // The module type saved at the click is put back, since pmModulesPopup cleared the selection.
    FSelectModuleType = FCurrentModuleType;
    if (!FSelectSlotSVGUse || FSelectSlotNumber <= 0 || !FkVORModules)
        return;
    int startI = FkVORModules->StartIndexI(FSelectSlotNumber);
    int startO = FkVORModules->StartIndexO(FSelectSlotNumber);
    // The editor changes startI and startO in place. They are written only when it returns true.
    if (!FOnEditStart || !FOnEditStart(this, FSelectSlotNumber, startI, startO))
        return;
    RunStep(Texts::tr("Numer początkowy I/O"),
            [&] { Drawing::SetStartIndex(*FkVORModules, PlateDocument(), FSelectSlotNumber, startI, startO); });
    RepaintPlate();
}

void TSVGModulesFrame::ShowInfoHint(const QString& ATitle, const QString& AText, int ADelay, int AHideAfter,
                                    const QPoint& APoint)
{
    if ((ATitle.isEmpty() && AText.isEmpty()) || !FBalloonHint)
        return;
    FBalloonHint->SetTitle(ATitle);
    FBalloonHint->SetDescription(AText);
    // A zero or negative delay is raised to 1.
    FBalloonHint->SetDelay(std::max(ADelay, 1));
    FBalloonHint->SetHideAfter(AHideAfter);
    FBalloonHint->ShowHint(APoint);
}

void TSVGModulesFrame::CancelInfoHint()
{
    if (FBalloonHint && FBalloonHint->ShowingHint()) {
        FBalloonHint->HideHint();
        // The balloon's layout is reset after hiding, so the next hint starts from its default
        // look.
        FBalloonHint->DefaultLayout();
    }
}

bool TSVGModulesFrame::ConfirmReplace(int aDstSlot, const QString& aCode)
{
    const QString question = FormatMsg(Texts::tr("Uwaga! Docelowy slot %d nie jest pusty!") + QStringLiteral("\r\n")
                                           + Texts::tr("Chcesz usunąć moduł %s z tego slotu?"),
                                       {aDstSlot, aCode});
    // No is the default button, so an Enter press keeps the occupied slot.
    return kvMessageBox(question, QApplication::applicationName(), kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning)
           == kvid::Yes;
}

bool TSVGModulesFrame::ConfirmHiddenModules(const QList<int>& aSlots)
{
    QStringList names;
    // Slots are listed as "X2, X5" in the question.
    for (const int slot : aSlots)
        names.append(FormatMsg(QStringLiteral("X%d"), {slot}));
    const QString question = FormatMsg(Texts::tr("Moduły w slotach %s nie będą widoczne i zostaną usunięte.") + QStringLiteral("\r\n")
                                           + Texts::tr("Czy usunąć je?"),
                                       {names.join(QStringLiteral(", "))});
    return kvMessageBox(question, QApplication::applicationName(), kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning)
           == kvid::Yes;
}

bool TSVGModulesFrame::SetDataToProfile(IToolsDocument* aDoc, TToolsNode aNode)
{
    if (!aDoc || !FkVORModules)
        return false;
    // Null lists stand for "none": ListModules and TextChanges give null when empty.
    DrawingProfile::Write(*aDoc, aNode, *FkVORModules, ListModules().get(), TextChanges().get());
    return true;
}

bool TSVGModulesFrame::GetDataFromProfile(IToolsDocument* aDoc, TToolsNode aNode)
{
    if (!aDoc)
        return false;
    const DrawingProfile::TStoredDrawing stored = DrawingProfile::Read(*aDoc, aNode);
    // A drawing whose code cannot be read is not opened: the one on screen stays as it was.
    if (!TkVORFamilies::CheckStoredCode(stored.version, stored.styleVersion))
        return ValidateVersion(stored.version);
    // The present drawing and its history go only once the stored code has passed the check.
    Clear();
    // Messages start with those the profile reader collected, and building adds its own.
    QStringList messages = stored.messages;
    const bool built = DoRenderSVG(stored.version, stored.modules ? &*stored.modules : nullptr,
                                   stored.textChanges ? &*stored.textChanges : nullptr, stored.styleVersion, stored.styleIO,
                                   stored.startIndexI, stored.startIndexO, &messages);
    if (built) {
        // Title and comment are set only on a drawing that was built.
        FkVORModules->SetTitle(stored.title);
        FkVORModules->SetComment(stored.comment);
    }
    // What the document held that the drawing cannot take is said once it is open.
    if (built && !messages.isEmpty())
        ShowMessage(messages.join(QStringLiteral("\r\n")));
    return built;
}

bool TSVGModulesFrame::DoRenderSVG(const QString& aVersion, const TStrings* aConfigModules, const TStrings* aTextChanges,
                                   int aStyleVersion, int aStyleIO, const QList<int>& aStartIndexI,
                                   const QList<int>& aStartIndexO, QStringList* aMessages)
{
    if (!BuildDrawing(aVersion, aConfigModules, aTextChanges, aStyleVersion, aStyleIO, aStartIndexI, aStartIndexO, aMessages))
        return ValidateVersion(aVersion);
    // A freshly rendered drawing is the start of a new history, so loading cannot be undone.
    FHistory.Reset(FkVORModules.get(), &PlateDocument());
    RefreshViews();
    return true;
}

bool TSVGModulesFrame::BuildDrawing(const QString& aVersion, const TStrings* aConfigModules, const TStrings* aTextChanges,
                                    int aStyleVersion, int aStyleIO, const QList<int>& aStartIndexI,
                                    const QList<int>& aStartIndexO, QStringList* aMessages)
{
    const auto checked = TkVORFamilies::CheckStoredCode(aVersion, aStyleVersion);
    if (!checked)
        return false;
    // Order matters: the model for the checked family comes first, then its code, its modules and
    // finally the placement on the plate.
    LoadFamilyModel(checked->family, checked->styleVersion);
    FkVORModules->SetVersion(checked->code);
    // The model takes some stored changes over (a rack's module names) and removes them from the list.
    std::optional<TStrings> textChanges;
    // The copy keeps the caller's list untouched while the model removes the entries it takes
    // over.
    if (aTextChanges)
        textChanges = *aTextChanges;
    TStrings* changes = textChanges ? &*textChanges : nullptr;
    FkVORModules->SetModules(aConfigModules, changes, aMessages);
    // Placement receives only the text changes that SetModules left in the list.
    Drawing::Place(*FkVORModules, PlateDocument(), Drawing::TNumbering{aStyleIO, aStartIndexI, aStartIndexO}, changes);
    return true;
}

void TSVGModulesFrame::DoExportToXML(const QString& aFilename)
{
    // Without a model no file is written.
    if (FkVORModules)
        SvgExport::DoExportToXML(*FkVORModules, PlateDocument(), aFilename);
}
