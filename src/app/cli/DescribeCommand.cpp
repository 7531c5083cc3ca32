// describe: the prose description of a device, line by line as the PDF export prints it.
#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/cli/CliDrawing.h"
#include "model/Errors.h"

namespace Cli {

int Describe(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 1, 1, "describe");
    // A family may read its description from the drawing, so the drawing is composed first.
    const auto drawing = DrawingOfCode(aArgs.first());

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
