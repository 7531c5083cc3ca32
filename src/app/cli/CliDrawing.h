#pragma once

#include "app/cli/Cli.h"
#include "model/Drawing.h"
#include "model/kVORModules.h"

#include <memory>
#include <optional>

namespace Cli {

// A composed drawing: the model with its plate and version symbol.
struct TCliDrawing {
    std::unique_ptr<TkVORModules> model;
    SvgDocument plate;
    SvgDocument symbol;
    // The module IDs the family's plate offers, in its order: what the module menus list.
    QStringList available;
    // What the document held out of range and was replaced by defaults.
    QStringList messages;
};


// The drawing of a version code, numbered as asked, in the style version asked for where the
// code does not decide it. It is composed as the editor composes it, so rack modules get their
// names and addresses as they are placed.
std::unique_ptr<TCliDrawing> DrawingOfCode(const QString& aCode, const TNumberingOptions& aNumbering = {},
                                           std::optional<int> aStyleVersion = std::nullopt);

// The drawing a saved drawing document holds, rebuilt as the editor opens it (a damaged code
// is repaired when its family can repair it), in its stored style version unless another is
// asked for. A code that cannot be repaired is an input error.
std::unique_ptr<TCliDrawing> DrawingOfDocument(const QString& aFileName, std::optional<int> aStyleVersion = std::nullopt);

// Prints the drawing's messages on stderr, one line each.
void ReportMessages(const TCliDrawing& aDrawing, Output& aOutput);

// Writes the drawing document as the editor saves it.
void SaveDrawing(TCliDrawing& aDrawing, const QString& aFileName);

// The files a drawing is written as.
enum class TDrawingFile { Png, Jpeg, Svg, Pdf, Xml, Dxf, Csv, Xlsx, Elmt };

// The file type of a file-name ending without its dot ("png", "jpg", "svg", "pdf", "xml", "dxf",
// "csv", "xlsx", "elmt"), in any letter case; none for any other.
std::optional<TDrawingFile> DrawingFileOfSuffix(const QString& aSuffix);
// The ending of a file type, without its dot.
QString SuffixOfDrawingFile(TDrawingFile aType);

// Writes the plate as aType under aFileName and returns the name written: images with their
// extension set and the longer side aSize, the PDF (PDF/A-1 with aPdfA1) with the drawing's
// title and comment, XML as the editor saves a drawing document, DXF as the CAD drawing of the
// plate, CSV and XLSX as its terminal list, ELMT as an electrical CAD element. A file that cannot be written is an input error.
QString WriteDrawingFile(TCliDrawing& aDrawing, TDrawingFile aType, const QString& aFileName, int aSize, bool aPdfA1);

} // namespace Cli
