// describe: the prose description of a device, line by line as the PDF export prints it.
#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/ModelOfCode.h"
#include "model/Errors.h"

namespace Cli {

TDescribeArguments DescribeArgumentsOf(const QStringList& aArgs)
{
    TDescribeArguments arguments;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        if (arg == QLatin1StringView("--doc") && hasValue)
            arguments.documentFile = aArgs.at(++i);
        else if (arg == QLatin1StringView("--style") && hasValue)
            arguments.styleVersion = StyleVersionArgument(aArgs.at(++i), "describe");
        else if (arguments.code.isEmpty() && !arg.startsWith(QLatin1Char('-')))
            arguments.code = arg;
        else
            throw UsageError(Texts::tr("describe: nieoczekiwany argument '%1'").arg(arg));
    }
    return arguments;
}

int Describe(const QStringList& aArgs, Output& aOutput)
{
    return RunDescribe(DescribeArgumentsOf(aArgs), aOutput);
}

int RunDescribe(const TDescribeArguments& aArguments, Output& aOutput)
{
    // The drawing to describe: of a code, or of a saved drawing document (a rack keeps its modules).
    if (aArguments.code.isEmpty() == aArguments.documentFile.isEmpty())
        throw UsageError(UsageOf(QT_TRANSLATE_NOOP("Cli", "describe (KOD | --doc PLIK.xml) [--style N]")));
    // A family may read its description from the drawing, so the drawing is composed first.
    const auto drawing = aArguments.documentFile.isEmpty()
                             ? DrawingOfCode(aArguments.code, {}, aArguments.styleVersion)
                             : DrawingOfDocument(aArguments.documentFile, aArguments.styleVersion);
    ReportMessages(*drawing, aOutput);

    TStrings lines;
    try {
        drawing->model->GetFigDescription(drawing->plate, lines);
    } catch (const EkVORError& error) {
        // A valid code the description cannot put into words: a negative answer, not a usage error.
        aOutput.err << "vemra-cli: " << PlainText(error.Message()) << '\n';
        return ExitNegative;
    }
    if (aOutput.json) {
        aOutput.out << Json::Object().Add(QStringLiteral("lines"), Json::StrArray(lines.Texts())).ToString() << '\n';
    } else {
        for (const QString& line : lines.Texts())
            aOutput.out << line << '\n';
    }
    return ExitOk;
}

} // namespace Cli
