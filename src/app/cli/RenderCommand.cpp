// render: any SVG file through our engine into a PNG, to compare with other renderers.
#include "app/cli/Cli.h"
#include "output/ImageExport.h"

#include "SvgError.h"
#include "SvgRenderFile.h"


namespace Cli {

// Reads the options in any order, writes the image only after every check has passed, and returns
// ExitOk. Any failure leaves as a UsageError.
int Render(const QStringList& aArgs, Output& aOutput)
{
    QString input;
    QString output;
    int size = kvor::svg::kDefaultImageSize;
    int timeLimit = kvor::svg::kDefaultTimeLimitSeconds;
    // "-o", "--size" and "--time-limit" take the word after them. The first word not starting with
    // '-' is the input. Anything else clears the input and stops the loop, so the check after it
    // reports usage. That covers a second input, an unknown option, or an option left last with no
    // value.
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        if (arg == QLatin1StringView("-o") && hasValue) {
            output = aArgs.at(++i);
        } else if (arg == QLatin1StringView("--size") && hasValue) {
            bool ok = false;
            size = aArgs.at(++i).toInt(&ok);
            // "--size 0", "--size 20001" and "--size abc" are all refused, because toInt leaves ok
            // false for text that is not a number.
            if (!ok || size <= 0 || size > 20000)
                throw UsageError(Texts::tr("render: --size musi być liczbą całkowitą od 1 do 20000"));
        } else if (arg == QLatin1StringView("--time-limit") && hasValue) {
            bool ok = false;
            timeLimit = aArgs.at(++i).toInt(&ok);
            if (!ok || timeLimit <= 0 || timeLimit > 3600)
                throw UsageError(Texts::tr("render: --time-limit musi być liczbą całkowitą sekund od 1 do 3600"));
        } else if (input.isEmpty() && !arg.startsWith(QLatin1Char('-'))) {
            input = arg;
        } else {
            input.clear();
            break;
        }
    }
    if (input.isEmpty() || output.isEmpty())
        throw UsageError(UsageOf(QT_TRANSLATE_NOOP("Cli", "render WE.svg -o WY.png [--size N] [--time-limit S]")));
    // The command writes PNG only; any other name would hold PNG bytes under a false extension.
    if (!output.endsWith(QLatin1StringView(".png"), Qt::CaseInsensitive))
        throw UsageError(Texts::tr("render: nazwa pliku wyjściowego musi kończyć się na .png"));
    RequireDistinctOutput(input, output, "render");
    RequireGuiApplication("render");
    QImage image;
    try {
        image = kvor::svg::renderSvgFile(input, size, timeLimit);
    } catch (const kvor::svg::SvgError& error) {
        throw UsageError(error.message());
    }
    ImageExport::SavePngImage(image, output);
    // Prints the written name and the image's pixel size, as "WY.png 800x600".
    aOutput.out << output << ' ' << image.width() << 'x' << image.height() << '\n';
    return ExitOk;
}

} // namespace Cli
