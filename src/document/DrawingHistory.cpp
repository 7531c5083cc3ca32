#include "document/DrawingHistory.h"

#include "model/Drawing.h"

#include <QUndoCommand>

namespace {

bool SameLists(const std::optional<TStrings>& aA, const std::optional<TStrings>& aB)
{
    const auto items = [](const std::optional<TStrings>& aList) { return aList ? aList->Items() : QList<TStrings::Item>(); };
    return items(aA) == items(aB);
}

bool SameDrawing(const DrawingProfile::TStoredDrawing& aA, const DrawingProfile::TStoredDrawing& aB)
{
    return aA.version == aB.version && aA.styleVersion == aB.styleVersion && aA.styleIO == aB.styleIO
           && aA.startIndexI == aB.startIndexI && aA.startIndexO == aB.startIndexO && SameLists(aA.modules, aB.modules)
           && SameLists(aA.textChanges, aB.textChanges) && aA.title == aB.title && aA.comment == aB.comment;
}

} // namespace

// One edit: the drawing before and after it. The edit itself has already run when the step is
// pushed, so its first redo does nothing. A step that replaced the model rebuilds one.
class TDrawingHistory::TStep : public QUndoCommand {
public:
    TStep(TDrawingHistory& aHistory, const QString& aText, DrawingProfile::TStoredDrawing aBefore,
          DrawingProfile::TStoredDrawing aAfter, bool aRebuild)
        : QUndoCommand(aText), FHistory(aHistory), FBefore(std::move(aBefore)), FAfter(std::move(aAfter)),
          FRebuild(aRebuild)
    {
    }
    void undo() override { FHistory.Apply(FBefore, FRebuild); }
    void redo() override
    {
        if (FDone)
            FHistory.Apply(FAfter, FRebuild);
        FDone = true;
    }

private:
    TDrawingHistory& FHistory;
    const DrawingProfile::TStoredDrawing FBefore;
    const DrawingProfile::TStoredDrawing FAfter;
    const bool FRebuild;
    bool FDone = false;
};

TDrawingHistory::TDrawingHistory() = default;

void TDrawingHistory::Reset(TkVORModules* aModel, SvgDocument* aPlate)
{
    FModel = aModel;
    FPlate = aPlate;
    FStack.clear();
}

void TDrawingHistory::Bind(TkVORModules* aModel, SvgDocument* aPlate)
{
    FModel = aModel;
    FPlate = aPlate;
}

void TDrawingHistory::Run(const QString& aText, const std::function<void()>& aEdit)
{
    if (!FModel || !FPlate)
        return;
    DrawingProfile::TStoredDrawing before = Capture(*FModel, *FPlate);
    try {
        aEdit();
    } catch (...) {
        // A step refused (or failing) halfway leaves nothing of itself behind.
        if (!SameDrawing(before, Capture(*FModel, *FPlate)))
            Apply(before, false);
        throw;
    }
    // The step is kept as the drawing it leaves, its code derived from the plate: an edit may leave
    // the derived positions to the next refresh, and redo must not bring back a code the plate denies.
    FModel->SVGUpdateVersion(*FPlate);
    DrawingProfile::TStoredDrawing after = Capture(*FModel, *FPlate);
    if (!SameDrawing(before, after))
        FStack.push(new TStep(*this, aText, std::move(before), std::move(after), false));
}

void TDrawingHistory::RunReplacing(const QString& aText, const std::function<void()>& aReplace)
{
    if (!FModel || !FPlate)
        return;
    DrawingProfile::TStoredDrawing before = Capture(*FModel, *FPlate);
    aReplace();
    if (!FModel || !FPlate)
        return;
    FModel->SVGUpdateVersion(*FPlate);
    DrawingProfile::TStoredDrawing after = Capture(*FModel, *FPlate);
    FStack.push(new TStep(*this, aText, std::move(before), std::move(after), true));
}

void TDrawingHistory::Apply(const DrawingProfile::TStoredDrawing& aState, bool aRebuild)
{
    if (aRebuild && FOnRebuild)
        FOnRebuild(aState);
    else if (FModel && FPlate)
        Restore(*FModel, *FPlate, aState);
    else
        return;
    if (FOnRestored)
        FOnRestored();
}

DrawingProfile::TStoredDrawing TDrawingHistory::Capture(TkVORModules& aModel, const SvgDocument& aPlate)
{
    DrawingProfile::TStoredDrawing state;
    TStrings modules;
    aModel.GetModules(&modules);
    if (!modules.IsEmpty())
        state.modules = modules;
    TStrings changes;
    aModel.SVGGetTextChanges(aPlate, &changes);
    state.textChanges = changes;
    // Read after the module IDs: reading them may normalise the code.
    state.version = aModel.Version();
    state.styleVersion = aModel.StyleVersion();
    state.styleIO = aModel.StyleIO();
    state.startIndexI = DrawingProfile::StartNumbers(aModel.StartIndexIAsCommaText());
    state.startIndexO = DrawingProfile::StartNumbers(aModel.StartIndexOAsCommaText());
    state.title = aModel.Title();
    state.comment = aModel.Comment();
    return state;
}

void TDrawingHistory::Restore(TkVORModules& aModel, SvgDocument& aPlate, const DrawingProfile::TStoredDrawing& aState)
{
    aModel.SetStyleVersion(aState.styleVersion);
    aModel.SetTitle(aState.title);
    aModel.SetComment(aState.comment);
    aModel.RestoreVersion(aState.version);
    // The plate starts from the template again, so that no text of the present drawing stays.
    TStrings changes = aState.textChanges.value_or(TStrings());
    aModel.SetModules(aState.modules ? &*aState.modules : nullptr, &changes, nullptr);
    TkVORModules::SVGLoadResConnectors(aPlate, aModel.SVGConnectorsName());
    Drawing::Place(aModel, aPlate, Drawing::TNumbering{aState.styleIO, aState.startIndexI, aState.startIndexO}, &changes);
}
