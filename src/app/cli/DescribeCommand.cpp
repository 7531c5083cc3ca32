// describe: the prose description of a device, line by line as the PDF export prints it.
#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "model/Drawing.h"
#include "model/Errors.h"

namespace Cli {

int Describe(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 1, 1, "describe");
    const auto model = ModelOfCode(aArgs.first());
    // A family may read its description from the drawing, so the drawing is composed first.
    SvgDocument plate;
    SvgDocument symbol;
    Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);

    TStrings lines;
    try {
        model->GetFigDescription(plate, lines);
    } catch (const EkVORError& error) {
        // A valid code the description cannot put into words: a negative answer, not a usage error.
        aOutput.err << "vemra-cli: " << PlainText(error.Message()) << '\n';
        return ExitNegative;
    }
    if (aOutput.json) {
        QStringList items;
        for (const QString& line : lines.Texts())
            items.append(Json::Str(line));
        aOutput.out << Json::Object().Add(QStringLiteral("lines"), Json::Array(items)).ToString() << '\n';
    } else {
        for (const QString& line : lines.Texts())
            aOutput.out << line << '\n';
    }
    return ExitOk;
}

} // namespace Cli
