#pragma once

#include "model/IToolsIntf.h"
#include "model/kVORModules.h"

#include <QSizeF>

// The plate as a standalone SVG file, built on an XML copy of the connectors template: every
// slot pointed at its module with its texts, the user's text changes of the live drawing
// applied, the version code written and the state layer removed.
namespace SvgExport {

// The composed plate as an XML document, the model's editing mode left as it was; errors of
// reading the template propagate.
IToolsDocumentPtr ComposeExportDocument(TkVORModules& aModel, const SvgDocument& aPlate);

// States the drawing's size in millimetres (user units are millimetres), from its view box, so
// that a program opening the file shows it at its real size.
void StateTrueSize(IToolsDocument& aDocument);

// The size StateTrueSize states for aDrawing, in pixels at 96 per inch as an image's size is
// worked out from it (kvor::svg::parseImageLength): an image exported of the drawing takes the
// shape that other programs give the written file.
QSizeF TrueSizeInPixels(const SvgDocument& aDrawing);

// Writes the file (without backup) at its real size; errors of reading the template or writing the file propagate.
void DoExportToXML(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName);

} // namespace SvgExport
