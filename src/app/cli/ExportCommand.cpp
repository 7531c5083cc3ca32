// export: the drawing of a version code or of a saved drawing document as an image or an SVG
// file; save: the drawing document of a version code.
#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/CliMessages.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "document/DrawingProfile.h"
#include "output/DxfExport.h"
#include "output/ImageExport.h"



namespace Cli {

namespace {

// Each comma-separated item is trimmed and must be a whole number from 0 to
// DrawingProfile::MaxStartNumber. For example, "1, 5" gives {1, 5}. An empty item such as the
// middle of "1,,2" fails toInt, so the whole option is rejected. Order and duplicates are kept.
QList<int> NumberList(const QString& aText, const char* aOption)
{
    QList<int> numbers;
    for (const QString& item : aText.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (!ok || number < 0 || number > DrawingProfile::MaxStartNumber)
            throw UsageError(Texts::tr("export: %1 przyjmuje liczby całkowite od 0 do %2 rozdzielone przecinkami")
                                 .arg(QLatin1StringView(aOption))
                                 .arg(DrawingProfile::MaxStartNumber));
        numbers.append(number);
    }
    return numbers;
}

} // namespace

// An option that takes a value consumes the next argument only when there is one. A trailing "-o"
// therefore falls through and is rejected as unexpected because it starts with '-'. A repeated
// option overwrites its earlier value, and only the first bare argument becomes the code.
TExportArguments ExportArgumentsOf(const QStringList& aArgs)
{
    TExportArguments options;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        if (arg == QLatin1StringView("-o") && hasValue)
            options.file = aArgs.at(++i);
        else if (arg == QLatin1StringView("--size") && hasValue)
            options.size = WholeNumberArgument(aArgs.at(++i), "--size", 1, MaxImageSize, "export");
        else if (arg == QLatin1StringView("--style-io") && hasValue)
            options.numbering.styleIO = WholeNumberArgument(aArgs.at(++i), "--style-io", 0, 1, "export");
        else if (arg == QLatin1StringView("--style") && hasValue)
            options.styleVersion = StyleVersionArgument(aArgs.at(++i), "export");
        else if (arg == QLatin1StringView("--start-i") && hasValue)
            options.numbering.startIndexI = NumberList(aArgs.at(++i), "--start-i");
        else if (arg == QLatin1StringView("--start-o") && hasValue)
            options.numbering.startIndexO = NumberList(aArgs.at(++i), "--start-o");
        else if (arg == QLatin1StringView("--doc") && hasValue)
            options.documentFile = aArgs.at(++i);
        else if (arg == QLatin1StringView("--version-symbol"))
            options.versionSymbol = true;
        else if (arg == QLatin1StringView("--pdfa"))
            options.pdfA1 = true;
        else if (options.code.isEmpty() && !arg.startsWith(QLatin1Char('-')))
            options.code = arg;
        else
            throw UsageError(Texts::tr("export: nieoczekiwany argument '%1'").arg(arg));
    }
    // Exactly one source is required, a code or --doc, and -o must always be given.
    if (options.code.isEmpty() == options.documentFile.isEmpty() || options.file.isEmpty())
        throw UsageError(UsageOf(QT_TRANSLATE_NOOP("Cli", "export (KOD | --doc PLIK.xml) -o PLIK.png|PLIK.jpg|PLIK.svg|PLIK.pdf|PLIK.dxf|PLIK.csv|"
                                                            "PLIK.xlsx|PLIK.elmt [--size N] [--style N] [--style-io N] [--start-i N,...] "
                                                            "[--start-o N,...] [--version-symbol] [--pdfa]")));
    return options;
}

int Export(const QStringList& aArgs, Output& aOutput)
{
    return RunExport(ExportArgumentsOf(aArgs), aOutput);
}

int RunExport(const TExportArguments& options, Output& aOutput)
{
    // The suffix is the text after the last dot, so "plan.v2.png" gives "png". A name without a
    // dot gives an empty suffix, which no type matches.
    const QString suffix = options.file.contains(QLatin1Char('.')) ? options.file.section(QLatin1Char('.'), -1) : QString();
    const std::optional<TDrawingFile> type = DrawingFileOfSuffix(suffix);
    // An .xml name is refused here; that type is written by Save.
    if (!type || *type == TDrawingFile::Xml)
        throw UsageError(Texts::tr("export: nazwa pliku musi kończyć się na .png, .jpg, .svg, .pdf, .dxf, .csv, .xlsx lub .elmt"));
    const bool image = *type == TDrawingFile::Png || *type == TDrawingFile::Jpeg;
    // Only PNG, JPEG and DXF can hold the version symbol.
    if (options.versionSymbol && !image && *type != TDrawingFile::Dxf)
        throw UsageError(Texts::tr("export: symbol wersji zapisuje się jako .png, .jpg lub .dxf"));
    // These checks come before any drawing is composed, so a request that cannot be carried out
    // fails early.
    RequireGuiApplication("export");
    if (!options.documentFile.isEmpty())
        RequireDistinctOutput(options.documentFile, options.file, "export");

    std::unique_ptr<TCliDrawing> drawing;
    if (options.documentFile.isEmpty()) {
        // The numbering options reach only a drawing composed from a code.
        drawing = DrawingOfCode(options.code, options.numbering, options.styleVersion);
    } else {
        drawing = DrawingOfDocument(options.documentFile, options.styleVersion);
    }
    ReportMessages(*drawing, aOutput);
    ReportWarnings(*drawing->model, aOutput);
    QString written;
    QSize size;
    // A DXF symbol reports the file name exactly as it was given.
    if (options.versionSymbol && *type == TDrawingFile::Dxf) {
        DxfExport::WriteDrawingDxf(drawing->symbol, options.file);
        written = options.file;
    } else if (options.versionSymbol) {
        // The version symbol has no project view to hide, so it is painted as it stands.
        written = ImageExport::WriteImage(drawing->symbol, options.file, options.size,
                                          *type == TDrawingFile::Png ? ImageExport::TImageType::Png : ImageExport::TImageType::Jpeg);
        // The reported size is computed from the same symbol and requested size that were used for
        // painting.
        size = ImageExport::ImageSizeOf(drawing->symbol, options.size);
    } else {
        // An input error from the writer is raised again with the "export: " prefix, so it names
        // the command.
        try {
            written = WriteDrawingFile(*drawing, *type, options.file, options.size, options.pdfA1);
        } catch (const UsageError& error) {
            throw UsageError(QStringLiteral("export: ") + error.Message());
        }
        // A size is reported only for PNG and JPEG.
        if (image)
            size = ImageExport::ImageSizeOf(drawing->plate, options.size);
    }
    if (aOutput.json) {
        Json::Object result;
        result.Add(QStringLiteral("file"), Json::Str(written));
        if (image)
            result.Add(QStringLiteral("width"), Json::Int(size.width())).Add(QStringLiteral("height"), Json::Int(size.height()));
        aOutput.out << result.ToString() << '\n';
    } else {
        // Plain output is the written name, followed by the size for images, for example "out.png
        // 800x600".
        aOutput.out << written;
        if (image)
            aOutput.out << ' ' << size.width() << 'x' << size.height();
        aOutput.out << '\n';
    }
    return ExitOk;
}

// Save reuses the export parsing, so the code-or-document and -o checks have already been done. In
// addition, it requires a code rather than --doc, and a name ending in ".xml" in any letter case.
int Save(const QStringList& aArgs, Output& aOutput)
{
    const TExportArguments options = ExportArgumentsOf(aArgs);
    if (!options.documentFile.isEmpty() || !options.file.endsWith(QLatin1StringView(".xml"), Qt::CaseInsensitive))
        throw UsageError(UsageOf(QT_TRANSLATE_NOOP("Cli", "save KOD -o PLIK.xml [--style N] [--style-io N] [--start-i N,...] [--start-o N,...]")));
    const auto drawing = DrawingOfCode(options.code, options.numbering, options.styleVersion);
    SaveDrawing(*drawing, options.file);
    // The name is printed as it was given.
    if (aOutput.json)
        aOutput.out << Json::Object().Add(QStringLiteral("file"), Json::Str(options.file)).ToString() << '\n';
    else
        aOutput.out << options.file << '\n';
    return ExitOk;
}

} // namespace Cli
