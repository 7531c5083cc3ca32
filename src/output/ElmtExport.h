#pragma once

#include "model/kVORModules.h"

// The plate as an element of an open-source electrical CAD program (QElectroTech's .elmt): its
// outline, module outlines and texts as drawn, and one terminal per plate terminal at its screw,
// named as the terminal list names it, so that schematics wire the device terminal by terminal.
namespace ElmtExport {

// Element units per millimetre: the terminals' 5 mm pitch falls on the program's 10-unit grid.
inline constexpr double UnitsPerMillimetre = 2.0;

// Written through the safe save; errors of the template or the file propagate.
void WriteElmt(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName);

} // namespace ElmtExport
