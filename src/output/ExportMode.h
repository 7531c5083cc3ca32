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
