#pragma once

#include "model/kVORModules.h"

#include <QString>

// The drawing's title ("Dotyczy:") and comment ("Uwagi:"): typed in their boxes, kept by the
// model as the drawing document stores them, every line ended by CR LF.
namespace Drawing {

// The boxes' texts as typed (lines broken by LF) set on the model; characters no XML file may
// carry are left out, so that the drawing can always be saved and read back.
void SetTitle(TkVORModules& aModel, const QString& aTyped);
void SetComment(TkVORModules& aModel, const QString& aTyped);

// A stored title or comment as its box shows it.
QString TypedText(const QString& aStored);

} // namespace Drawing
