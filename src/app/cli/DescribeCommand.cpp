// describe: the prose description of a device, line by line as the PDF export prints it.
#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/ModelOfCode.h"
#include "model/Errors.h"

namespace Cli {

namespace {

// The drawing to describe: of a code, or of a saved drawing document (a rack keeps its modules).
std::unique_ptr<TCliDrawing> DrawingToDescribe(const QStringList& aArgs)
{
    QString code, document;
    std::optional<int> style;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        if (arg == QLatin1StringView("--doc") && hasValue)
            document = aArgs.at(++i);
        else if (arg == QLatin1StringView("--style") && hasValue)
            style = StyleVersionArgument(aArgs.at(++i), "describe");
        else if (code.isEmpty() && !arg.startsWith(QLatin1Char('-')))
            code = arg;
        else
            throw UsageError(QStringLiteral("describe: unexpected argument '%1'").arg(arg));
    }
    if (code.isEmpty() == document.isEmpty())
        throw UsageError(QStringLiteral("usage: vemra-cli describe (CODE | --doc FILE.xml) [--style N]"));
    return document.isEmpty() ? DrawingOfCode(code, {}, style) : DrawingOfDocument(document, style);
}

} // namespace

int Describe(const QStringList& aArgs, Output& aOutput)
{
    // A family may read its description from the drawing, so the drawing is composed first.
    const auto drawing = DrawingToDescribe(aArgs);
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
