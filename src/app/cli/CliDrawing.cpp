/*
 * Builds a composed drawing (model, plate, version symbol, module list) from either a version code
 * or a saved drawing document, and writes it out again in one of several file types. Both builders
 * switch the model into edit mode and then let Drawing::Compose fill the plate, symbol and
 * available list. SaveDrawing reads the plate's text changes back into the document. The suffix
 * table links each TDrawingFile to its file ending, and WriteDrawingFile hands the drawing to the
 * exporter for that type.
 */
#include "app/cli/CliDrawing.h"

#include "app/cli/Cli.h"
#include "app/cli/ModelOfCode.h"
#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"
#include "families/kVORFamilies.h"
#include "output/DxfExport.h"
#include "output/ElmtExport.h"
#include "output/ImageExport.h"
#include "output/PdfExport.h"
#include "output/SvgExport.h"
#include "output/TerminalList.h"

#include <array>

namespace Cli {

// Numbering is passed to Compose only when some numbering option was given; otherwise it stays
// empty and the family's default numbering applies.
std::unique_ptr<TCliDrawing> DrawingOfCode(const QString& aCode, const TNumberingOptions& aNumbering,
                                           std::optional<int> aStyleVersion)
{
    auto drawing = std::make_unique<TCliDrawing>();
    drawing->model = ModelOfCode(aCode, aStyleVersion);
    drawing->model->SetEditMode(true);
    std::optional<Drawing::TNumbering> numbering;
    // For example, with only start indexes for the inputs given, styleIO falls back to the model's
    // own StyleIO().
    if (aNumbering.styleIO || !aNumbering.startIndexI.isEmpty() || !aNumbering.startIndexO.isEmpty())
        numbering = Drawing::TNumbering{aNumbering.styleIO.value_or(drawing->model->StyleIO()), aNumbering.startIndexI,
                                        aNumbering.startIndexO};
    // A bare code has no stored text changes, so none are passed.
    Drawing::Compose(*drawing->model, drawing->plate, drawing->symbol, &drawing->available, numbering, nullptr);
    return drawing;
}

std::unique_ptr<TCliDrawing> DrawingOfDocument(const QString& aFileName, std::optional<int> aStyleVersion)
{
    const IToolsDocumentPtr document = LoadProfileDocument(aFileName);
    const TToolsNode profile = document->FindNode(TToolsNode(), QStringLiteral("Profile"));
    // A document without a "Profile" element holds no drawing and is a usage error.
    if (!profile)
        throw UsageError(Texts::tr("%1 nie zawiera rysunku (brak elementu \"Profile\")").arg(aFileName));
    DrawingProfile::TStoredDrawing stored = DrawingProfile::Read(*document, profile);
    // A style version asked for overrides the stored one. The check returns the code to use, which
    // may be repaired, with its family and style version.
    const auto checked = TkVORFamilies::CheckStoredCode(stored.version, aStyleVersion.value_or(stored.styleVersion));
    if (!checked)
        RaiseInvalidCode(stored.version);

    auto drawing = std::make_unique<TCliDrawing>();
    drawing->model = TkVORFamilies::CreateInstance(checked->family, checked->styleVersion);
    TkVORModules& model = *drawing->model;
    model.SetEditMode(true);
    model.SetVersion(checked->code);
    // Modules and text changes are passed only when the document stored them. Anything replaced by
    // defaults is added to stored.messages.
    model.SetModules(stored.modules ? &*stored.modules : nullptr, stored.textChanges ? &*stored.textChanges : nullptr,
                     &stored.messages);
    // The stored numbering is always applied here, unlike in DrawingOfCode.
    Drawing::Compose(model, drawing->plate, drawing->symbol, &drawing->available,
                     Drawing::TNumbering{stored.styleIO, stored.startIndexI, stored.startIndexO},
                     stored.textChanges ? &*stored.textChanges : nullptr);
    model.SetTitle(stored.title);
    model.SetComment(stored.comment);
    // The style messages are told whether a style version was asked for, since that overrides the
    // stored one.
    drawing->messages = stored.messages + DrawingProfile::StyleMessages(stored, model, aStyleVersion.has_value());
    return drawing;
}

void ReportMessages(const TCliDrawing& aDrawing, Output& aOutput)
{
    for (const QString& message : aDrawing.messages)
        aOutput.err << "vemra-cli: " << PlainText(message) << '\n';
}

// The text changes are taken from the current plate, so text edited on it is written into the
// document.
void SaveDrawing(TCliDrawing& aDrawing, const QString& aFileName)
{
    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    TStrings modules, changes;
    aDrawing.model->GetModules(&modules);
    aDrawing.model->SVGGetTextChanges(aDrawing.plate, &changes);
    DrawingProfile::Write(*document, profile, *aDrawing.model, &modules, &changes);
    document->SaveToFile(aFileName, false);
}

namespace {

// Both lookups below go through this table, so each TDrawingFile needs exactly one entry. Jpeg is
// written and recognised only as "jpg".
constexpr std::array<std::pair<TDrawingFile, const char*>, 9> Suffixes{{
    {TDrawingFile::Png, "png"}, {TDrawingFile::Jpeg, "jpg"}, {TDrawingFile::Svg, "svg"}, {TDrawingFile::Pdf, "pdf"},
    {TDrawingFile::Xml, "xml"}, {TDrawingFile::Dxf, "dxf"}, {TDrawingFile::Csv, "csv"}, {TDrawingFile::Xlsx, "xlsx"},
    {TDrawingFile::Elmt, "elmt"},
}};

} // namespace

std::optional<TDrawingFile> DrawingFileOfSuffix(const QString& aSuffix)
{
    // The comparison ignores letter case: "PNG" and "png" both give Png.
    for (const auto& [type, suffix] : Suffixes)
        if (aSuffix.compare(QLatin1StringView(suffix), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

QString SuffixOfDrawingFile(TDrawingFile aType)
{
    for (const auto& [type, suffix] : Suffixes)
        if (type == aType)
            return QString::fromLatin1(suffix);
    // The result is empty only for a type missing from the table.
    return QString();
}

// Only PNG and JPEG return the name their writer reports (with the extension set). Every other
// type returns aFileName unchanged. aSize is used only for images, and aPdfA1 only for PDF.
QString WriteDrawingFile(TCliDrawing& aDrawing, TDrawingFile aType, const QString& aFileName, int aSize, bool aPdfA1)
{
    TkVORModules& model = *aDrawing.model;
    switch (aType) {
    case TDrawingFile::Png:
        return ImageExport::WritePngImage(model, aDrawing.plate, aFileName, aSize);
    case TDrawingFile::Jpeg:
        return ImageExport::WriteJpegImage(model, aDrawing.plate, aFileName, aSize);
    case TDrawingFile::Svg:
        SvgExport::DoExportToXML(model, aDrawing.plate, aFileName);
        break;
    case TDrawingFile::Pdf: {
        QString error;
        // A PDF that cannot be composed becomes an EkVORFileError carrying the composer's message.
        if (!PdfExport::ComposePdf(model, aDrawing.plate, model.Title(), model.Comment(), aPdfA1, aFileName, &error))
            throw EkVORFileError(error);
        break;
    }
    case TDrawingFile::Xml:
        SaveDrawing(aDrawing, aFileName);
        break;
    case TDrawingFile::Dxf:
        DxfExport::WriteDxf(model, aDrawing.plate, aFileName);
        break;
    case TDrawingFile::Csv:
    // Both types go to the same writer with only the file name, so nothing here tells CSV from
    // XLSX.
    case TDrawingFile::Xlsx:
        TerminalList::WriteTerminalList(model, aDrawing.plate, aFileName);
        break;
    case TDrawingFile::Elmt:
        ElmtExport::WriteElmt(model, aDrawing.plate, aFileName);
        break;
    }
    return aFileName;
}

} // namespace Cli
