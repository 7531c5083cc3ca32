// export: the drawing of a version code as a PNG or JPEG image.
#include "app/cli/Cli.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "model/Drawing.h"
#include "output/ImageExport.h"

#include <QGuiApplication>
#include <QImageReader>

namespace Cli {

namespace {

struct ExportOptions {
    QString code;
    QString file;
    int size = ImageExport::DefaultImageSize;
    std::optional<int> styleIO;
    QList<int> startI;
    QList<int> startO;
    bool versionSymbol = false;
};

QList<int> NumberList(const QString& aText, const char* aOption)
{
    QList<int> numbers;
    for (const QString& item : aText.split(QLatin1Char(','))) {
        bool ok = false;
        numbers.append(item.trimmed().toInt(&ok));
        if (!ok)
            throw UsageError(QStringLiteral("export: %1 takes whole numbers separated by commas").arg(QLatin1StringView(aOption)));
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
            options.styleIO = WholeNumber(aArgs.at(++i), "--style-io", 0, 1);
        else if (arg == QLatin1StringView("--start-i") && hasValue)
            options.startI = NumberList(aArgs.at(++i), "--start-i");
        else if (arg == QLatin1StringView("--start-o") && hasValue)
            options.startO = NumberList(aArgs.at(++i), "--start-o");
        else if (arg == QLatin1StringView("--version-symbol"))
            options.versionSymbol = true;
        else if (options.code.isEmpty() && !arg.startsWith(QLatin1Char('-')))
            options.code = arg;
        else
            throw UsageError(QStringLiteral("export: unexpected argument '%1'").arg(arg));
    }
    if (options.code.isEmpty() || options.file.isEmpty())
        throw UsageError(QStringLiteral("usage: vemra-cli export CODE -o FILE.png|FILE.jpg [--size N] [--style-io N] "
                                        "[--start-i N,...] [--start-o N,...] [--version-symbol]"));
    return options;
}

} // namespace

int Export(const QStringList& aArgs, Output& aOutput)
{
    const ExportOptions options = ParseOptions(aArgs);
    const QString suffix = options.file.section(QLatin1Char('.'), -1).toLower();
    const bool png = suffix == QLatin1StringView("png");
    if (!options.file.contains(QLatin1Char('.')) || (!png && suffix != QLatin1StringView("jpg")))
        throw UsageError(QStringLiteral("export: the file name must end in .png or .jpg"));
    // Text needs the font database, which only a GUI application (offscreen will do) has.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw UsageError(QStringLiteral("export: the program was started without a GUI application"));

    const auto model = ModelOfCode(options.code);
    std::optional<Drawing::TNumbering> numbering;
    if (options.styleIO || !options.startI.isEmpty() || !options.startO.isEmpty())
        numbering = Drawing::TNumbering{options.styleIO.value_or(model->StyleIO()), options.startI, options.startO};
    SvgDocument plate;
    SvgDocument symbol;
    Drawing::Compose(*model, plate, symbol, nullptr, numbering, nullptr);

    SvgDocument& drawing = options.versionSymbol ? symbol : plate;
    const QString written = png ? ImageExport::WritePngImage(*model, drawing, options.file, options.size)
                                : ImageExport::WriteJpegImage(*model, drawing, options.file, options.size);
    const QSize size = QImageReader(written).size();
    if (aOutput.json)
        aOutput.out << Json::Object()
                           .Add(QStringLiteral("file"), Json::Str(written))
                           .Add(QStringLiteral("width"), Json::Int(size.width()))
                           .Add(QStringLiteral("height"), Json::Int(size.height()))
                           .ToString()
                    << '\n';
    else
        aOutput.out << written << ' ' << size.width() << 'x' << size.height() << '\n';
    return ExitOk;
}

} // namespace Cli
