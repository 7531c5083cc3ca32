#pragma once

#include "model/kVORModules.h"

// An export renders without the editing state; the model gets its mode back however the
// export ends.
class TExportMode {
public:
    explicit TExportMode(TkVORModules& aModel) : FModel(aModel), FEditMode(aModel.EditMode()) { FModel.SetEditMode(false); }
    ~TExportMode() { FModel.SetEditMode(FEditMode); }
    TExportMode(const TExportMode&) = delete;
    TExportMode& operator=(const TExportMode&) = delete;

private:
    TkVORModules& FModel;
    bool FEditMode;
};

// The project view is hidden while a drawing is painted for output and shown again however
// the painting ends.
class THiddenProjectView {
public:
    THiddenProjectView(TkVORModules& aModel, SvgDocument& aDrawing) : FModel(aModel), FDrawing(aDrawing)
    {
        FModel.SVGSwitchToViewProject(FDrawing, false);
    }
    ~THiddenProjectView() { FModel.SVGSwitchToViewProject(FDrawing, true); }
    THiddenProjectView(const THiddenProjectView&) = delete;
    THiddenProjectView& operator=(const THiddenProjectView&) = delete;

private:
    TkVORModules& FModel;
    SvgDocument& FDrawing;
};
