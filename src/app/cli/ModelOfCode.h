#pragma once

#include "model/kVORModules.h"

#include <memory>
#include <optional>

namespace Cli {

// The model of a code's family and style holding the code. aStyleVersion chooses the style
// version where the code does not decide it (the rack version of kVOR600). A code that does not
// validate is an input error carrying its validation messages.
std::unique_ptr<TkVORModules> ModelOfCode(const QString& aCode, std::optional<int> aStyleVersion = std::nullopt);

// The value of a "--style" option: 0 or 1; anything else is an input error.
int StyleVersionArgument(const QString& aText, const char* aCommand);

// Raises the input error of an invalid code, with its validation messages.
[[noreturn]] void RaiseInvalidCode(const QString& aCode);

// The slot number of "3" or "X3", checked by the model; anything else is an input error.
int SlotOfArgument(TkVORModules& aModel, const QString& aSlot);

// The filter of a slot's module menu: "module." and the group of the slot's module.
QString ModuleFilterOfSlot(TkVORModules& aModel, int aSlot);

} // namespace Cli
