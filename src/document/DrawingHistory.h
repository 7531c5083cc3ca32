#pragma once

#include "document/DrawingProfile.h"

#include <QUndoStack>

#include <functional>

// Undo and redo of the drawing's edits. Each edit runs as one step; a step records the drawing
// as a document stores it (code, styles, start numbers, module list and typed texts) before and
// after, and going back or forth rebuilds the plate from that record, so every module, name,
// address and typed text comes back exactly. The editor's frame and the command-line tool's
// edit run their edits through it alike.
class TDrawingHistory {
public:
    TDrawingHistory();
    TDrawingHistory(const TDrawingHistory&) = delete;
    TDrawingHistory& operator=(const TDrawingHistory&) = delete;

    // Binds the history to a drawing (or to none) and forgets every step.
    void Reset(TkVORModules* aModel, SvgDocument* aPlate);
    // Binds the history to another model of the same plate and keeps its steps.
    void Bind(TkVORModules* aModel, SvgDocument* aPlate);
    // Runs aEdit on the bound drawing as one step named aText; an edit that changes nothing
    // leaves no step. Without a drawing nothing runs.
    void Run(const QString& aText, const std::function<void()>& aEdit);
    // Runs aReplace, which puts another model (another family or subrack count) in place of the
    // bound one and binds it, as one step: going back or forth rebuilds the model of that side
    // through the rebuild callback. Without a drawing nothing runs.
    void RunReplacing(const QString& aText, const std::function<void()>& aReplace);
    // Called after undo or redo rebuilt the plate, so that views and choices follow.
    void SetOnRestored(std::function<void()> aValue) { FOnRestored = std::move(aValue); }
    // Builds and binds the model a captured drawing belongs to; for the steps of RunReplacing.
    void SetOnRebuild(std::function<void(const DrawingProfile::TStoredDrawing&)> aValue) { FOnRebuild = std::move(aValue); }
    QUndoStack& Stack() { return FStack; }

    // The drawing as a document stores it, its title and comment included.
    static DrawingProfile::TStoredDrawing Capture(TkVORModules& aModel, const SvgDocument& aPlate);
    // Rebuilds the plate of the same model from a captured drawing.
    static void Restore(TkVORModules& aModel, SvgDocument& aPlate, const DrawingProfile::TStoredDrawing& aState);

private:
    class TStep;
    void Apply(const DrawingProfile::TStoredDrawing& aState, bool aRebuild);

    QUndoStack FStack;
    TkVORModules* FModel = nullptr;
    SvgDocument* FPlate = nullptr;
    std::function<void()> FOnRestored;
    std::function<void(const DrawingProfile::TStoredDrawing&)> FOnRebuild;
};
