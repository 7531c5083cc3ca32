#pragma once

#include "model/kVORModules.h"
#include "output/DxfDrawing.h"

// The drawing as a DXF file (AutoCAD 2000, ASCII) at true scale in millimetres, for CAD and
// panel-design programs: outlines as polylines, lines and circles, texts as TEXT with a style per
// font, terminals as INSERTs of one block, everything on layers a CAD user can switch.
namespace DxfExport {

// The plate as the SVG export composes it (editing mode off, no state marks, the user's texts), as
// CAD entities; every terminal's INSERT carries its row of the terminal list as the attributes
// SLOT, CONNECTOR, NUMBER, NAME and KIND, the number and the name shown where the plate shows them.
DxfDrawing::TDrawing PlateDrawing(TkVORModules& aModel, const SvgDocument& aPlate);

// The plate as the SVG export composes it (editing mode off, no state marks, the user's texts),
// written through the safe save; errors of the template or the file propagate.
void WriteDxf(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName);

// A drawing as it stands (the version symbol), written through the safe save.
void WriteDrawingDxf(const SvgDocument& aDrawing, const QString& aFileName);

} // namespace DxfExport
