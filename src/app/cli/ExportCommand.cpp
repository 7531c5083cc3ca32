// export: the drawing of a version code or of a saved drawing document as an image or an SVG
// file; save: the drawing document of a version code.
#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "output/DxfExport.h"
#include "output/ImageExport.h"
#include "output/PdfExport.h"
#include "output/SvgExport.h"
#include "output/TerminalList.h"

#include "SvgRenderer.h"


namespace Cli {

namespace {

struct ExportOptions {
    QString code;
    QString document;
    QString file;
    int size = ImageExport::DefaultImageSize;
    TNumberingOptions numbering;
    std::optional<int> styleVersion;
    bool versionSymbol = false;
    bool pdfA1 = false;
};

QList<int> NumberList(const QString& aText, const char* aOption)
{
    QList<int> numbers;
    for (const QString& item : aText.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok || number < 0 || number > DrawingProfile::MaxStartNumber)
            throw UsageError(QStringLiteral("export: %1 takes whole numbers from 0 to %2 separated by commas")
                                 .arg(QLatin1StringView(aOption))
                                 .arg(DrawingProfile::MaxStartNumber));
        numbers.append(number);
    }
    return numbers;
}

int WholeNumber(const QString& aText, const char* aOption, int aMin, int aMax)
{
    bool ok = false;
    const int value = aText.toInt(&ok);
    if (!ok || value < aMin || value > aMax)
        throw UsageError(QStringLiteral("export: %1 takes a whole number from %2 to %3").arg(QLatin1StringView(aOption)).arg(aMin).arg(aMax));
    return value;
}

ExportOptions ParseOptions(const QStringList& aArgs)
{
    ExportOptions options;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        if (arg == QLatin1StringView("-o") && hasValue)
            options.file = aArgs.at(++i);
        else if (arg == QLatin1StringView("--size") && hasValue)
            options.size = WholeNumber(aArgs.at(++i), "--size", 1, 20000);
        else if (arg == QLatin1StringView("--style-io") && hasValue)
            options.numbering.styleIO = WholeNumber(aArgs.at(++i), "--style-io", 0, 1);
        else if (arg == QLatin1StringView("--style") && hasValue)
            options.styleVersion = StyleVersionArgument(aArgs.at(++i), "export");
        else if (arg == QLatin1StringView("--start-i") && hasValue)
            options.numbering.startIndexI = NumberList(aArgs.at(++i), "--start-i");
        else if (arg == QLatin1StringView("--start-o") && hasValue)
            options.numbering.startIndexO = NumberList(aArgs.at(++i), "--start-o");
        else if (arg == QLatin1StringView("--doc") && hasValue)
            options.document = aArgs.at(++i);
        else if (arg == QLatin1StringView("--version-symbol"))
            options.versionSymbol = true;
        else if (arg == QLatin1StringView("--pdfa"))
            options.pdfA1 = true;
        else if (options.code.isEmpty() && !arg.startsWith(QLatin1Char('-')))
            options.code = arg;
        else
            throw UsageError(QStringLiteral("export: unexpected argument '%1'").arg(arg));
    }
    if (options.code.isEmpty() == options.document.isEmpty() || options.file.isEmpty())
        throw UsageError(QStringLiteral("usage: vemra-cli export (CODE | --doc FILE.xml) -o FILE.png|FILE.jpg|FILE.svg|FILE.pdf|FILE.dxf|FILE.csv|FILE.xlsx "
                                        "[--size N] [--style N] [--style-io N] [--start-i N,...] [--start-o N,...] [--version-symbol] [--pdfa]"));
    return options;
}

// The version symbol as an image. It has no project view to hide, so it is painted as it stands.
QString WriteSymbolImage(const SvgDocument& aSymbol, const QString& aFileName, int aSize, bool aPng)
{
    QImage image(aSize, aSize, aPng ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(aPng ? QColor(Qt::transparent) : QColor(Qt::white));
    kvor::svg::SvgRenderer::renderToImage(aSymbol, image);
    const QString name = ImageExport::WithExtension(aFileName, aPng ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    ImageExport::SaveImage(image, name, aPng ? "PNG" : "JPEG");
    return name;
}

} // namespace

int Export(const QStringList& aArgs, Output& aOutput)
{
    const ExportOptions options = ParseOptions(aArgs);
    const QString suffix = options.file.contains(QLatin1Char('.')) ? options.file.section(QLatin1Char('.'), -1).toLower() : QString();
    const bool svg = suffix == QLatin1StringView("svg");
    const bool pdf = suffix == QLatin1StringView("pdf");
    const bool dxf = suffix == QLatin1StringView("dxf");
    const bool list = suffix == QLatin1StringView("csv") || suffix == QLatin1StringView("xlsx");
    if (suffix != QLatin1StringView("png") && suffix != QLatin1StringView("jpg") && !svg && !pdf && !dxf && !list)
        throw UsageError(QStringLiteral("export: the file name must end in .png, .jpg, .svg, .pdf, .dxf, .csv or .xlsx"));
    if ((svg || pdf || list) && options.versionSymbol)
        throw UsageError(QStringLiteral("export: the version symbol is written as .png, .jpg or .dxf"));
    RequireGuiApplication("export");
    if (!options.document.isEmpty())
        RequireDistinctOutput(options.document, options.file, "export");

    std::unique_ptr<TCliDrawing> drawing;
    if (options.document.isEmpty()) {
        drawing = DrawingOfCode(options.code, options.numbering, options.styleVersion);
    } else {
        drawing = DrawingOfDocument(options.document, options.styleVersion);
    }
    ReportMessages(*drawing, aOutput);
    TkVORModules& model = *drawing->model;
    QString written = options.file;
    QSize size;
    const bool raster = !svg && !pdf && !dxf && !list;
    if (list) {
        TerminalList::WriteTerminalList(model, drawing->plate, options.file);
    } else if (dxf) {
        if (options.versionSymbol)
            DxfExport::WriteDrawingDxf(drawing->symbol, options.file);
        else
            DxfExport::WriteDxf(model, drawing->plate, options.file);
    } else if (svg) {
        SvgExport::DoExportToXML(model, drawing->plate, options.file);
    } else if (pdf) {
        if (!PdfExport::ComposePdf(model, drawing->plate, model.Title(), model.Comment(), options.pdfA1, options.file))
            throw UsageError(QStringLiteral("export: %1 cannot be written").arg(options.file));
    } else {
        const bool png = suffix == QLatin1StringView("png");
        SvgDocument& image = options.versionSymbol ? drawing->symbol : drawing->plate;
        if (options.versionSymbol)
            written = WriteSymbolImage(image, options.file, options.size, png);
        else
            written = png ? ImageExport::WritePngImage(model, image, options.file, options.size)
                          : ImageExport::WriteJpegImage(model, image, options.file, options.size);
        size = kvor::svg::SvgRenderer::fittedImageSize(image, QSize(options.size, options.size));
    }
    if (aOutput.json) {
        Json::Object result;
        result.Add(QStringLiteral("file"), Json::Str(written));
        if (raster)
            result.Add(QStringLiteral("width"), Json::Int(size.width())).Add(QStringLiteral("height"), Json::Int(size.height()));
        aOutput.out << result.ToString() << '\n';
    } else {
        aOutput.out << written;
        if (raster)
            aOutput.out << ' ' << size.width() << 'x' << size.height();
        aOutput.out << '\n';
    }
    return ExitOk;
}

int Save(const QStringList& aArgs, Output& aOutput)
{
    const ExportOptions options = ParseOptions(aArgs);
    if (!options.document.isEmpty() || !options.file.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive))
        throw UsageError(QStringLiteral("usage: vemra-cli save CODE -o FILE.xml [--style N] [--style-io N] [--start-i N,...] [--start-o N,...]"));
    const auto drawing = DrawingOfCode(options.code, options.numbering, options.styleVersion);
    SaveDrawing(*drawing, options.file);
    if (aOutput.json)
        aOutput.out << Json::Object().Add(QStringLiteral("file"), Json::Str(options.file)).ToString() << '\n';
    else
        aOutput.out << options.file << '\n';
    return ExitOk;
}

} // namespace Cli
