#pragma once

#include "model/kVORModules.h"

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// The drawing as a PDF document: A4, the letterhead, the title, the plate as vector graphics
// with real (searchable, embedded) text, the family's description and the comment.
namespace PdfExport {

// The lines of a memo's text: split at every line break (CR LF, LF or CR); a final line
// break ends the last line and opens no further one.
QStringList TextLines(const QString& aText);

// The lines of a comment without the trailing lines that are empty or hold only blanks.
QStringList CommentLines(const QString& aComment);

// Composes the PDF of aDrawing (the plate composed from aModel) and writes it to aFileName,
// PDF/A-1b when aPdfA1. The model takes aTitle and aComment as its Title and Comment.
// Returns false when the file cannot be written; aError (when given) then receives the message
// that names the file and the system's reason. The family's description is made first:
// its EkVORError propagates before anything is written. EditMode is off while composing and
// the drawing's project view hidden while it is painted; both are restored, also on failure.
bool ComposePdf(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aTitle, const QString& aComment,
                bool aPdfA1, const QString& aFileName, QString* aError = nullptr);

// Prints the pages of ComposePdf on aPrinter (a printer or its preview), at their true size on
// the printer's paper; returns the number of pages. Title and comment as in ComposePdf.
int PrintPages(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aTitle, const QString& aComment,
               QPagedPaintDevice& aPrinter);

} // namespace PdfExport
