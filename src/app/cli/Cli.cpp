#include "app/cli/Cli.h"

#include "app/cli/CliLanguage.h"
#include "document/SafeFileSave.h"
#include "env/gxVerInfo.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include <unistd.h>

namespace Cli {

namespace {

struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const QStringList& aArgs, Output& aOutput);
};

constexpr std::array<Command, 11> Commands{{
    {"validate", "validate CODE", "validate a version code of any family", &Validate},
    {"reconstruct", "reconstruct CODE", "repair a damaged or reordered version code", &Reconstruct},
    {"values", "values CODE FIELD-ID", "list the entries of a value field (e.g. value.Upn.24)", &Values},
    {"hint", "hint CODE ID", "the hint of a field or module field of the version symbol", &Hint},
    {"modules", "modules CODE SLOT", "list the modules offered for a slot (e.g. 3 or X3)", &Modules},
    {"edit", "edit (CODE | --doc FILE.xml) [STEP ...] [--style N] [--save FILE.xml]",
     "run the editor's steps (N=MODULE-ID, FIELD-ID=ENTRY, TEXT-ID=TEXT, move:FROM:TO, addr:POS=NUMBER, names:FILE, title:TEXT, comment:TEXT, undo, redo) and show the result", &Edit},
    {"export", "export (CODE | --doc FILE.xml) -o FILE.png|.jpg|.svg|.pdf|.dxf|.csv|.xlsx|.elmt [options]",
     "the plate as an image, SVG, PDF, DXF drawing or electrical CAD element, or its terminal list as CSV or XLSX (--size N, --style N, --style-io N, --start-i/--start-o N,..., --version-symbol, --pdfa)", &Export},
    {"save", "save CODE -o FILE.xml [--style N] [--style-io N] [--start-i/--start-o N,...]",
     "the drawing document of a code, as the editor saves it", &Save},
    {"render", "render IN.svg -o OUT.png [--size N] [--time-limit S]",
     "render any SVG file into a PNG (longer side N, 4800), given up after S seconds (60)", &Render},
    {"describe", "describe (CODE | --doc FILE.xml) [--style N]", "the description of the device, one line per paragraph", &Describe},
    {"batch", "batch LIST -o DIR [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N]",
     "export every code or drawing document listed in LIST (a file, or - for standard input) into DIR", &Batch},
}};

void PrintHelp(QTextStream& aOut)
{
    aOut << "vemra-cli - headless companion of the kVOR drawing tool\n\n"
         << "Usage: vemra-cli [--json] [--lang pl|en] COMMAND [ARGUMENTS]\n"
         << "       vemra-cli --help | --version\n\nCommands:\n";
    for (const Command& command : Commands)
        aOut << "  " << QString::fromLatin1(command.usage).leftJustified(46) << ' ' << command.summary << '\n';
    aOut << "\n--style N chooses the style version where the code does not decide it: the rack version\n"
         << "of kVOR600 (0 two subracks, 1 three).\n"
         << "\n--lang en writes messages, value lists, descriptions and documents in English\n"
         << "(the language module beside the program); Polish without it.\n"
         << "\n--in-place writes a file that has other hard links into the file itself, so that every\n"
         << "name sees the new content (not safe against a full disk or a crash); without it such a\n"
         << "file is not replaced.\n"
         << "\n--json prints one JSON object. --json, --lang and the options of a command may stand\n"
         << "before or after the command.\n"
         << "\nOutput types: png, jpg, svg, pdf (images and documents), dxf (CAD drawing, millimetres),\n"
         << "csv, xlsx (terminal list), elmt (electrical CAD element), xml (drawing document: save, batch).\n"
         << "\nExit codes: 0 success, 1 negative answer, 2 usage or input error (message on stderr).\n";
}

bool IsCommandName(const QString& aName)
{
    return std::any_of(Commands.begin(), Commands.end(),
                       [&](const Command& aCommand) { return aName == QLatin1StringView(aCommand.name); });
}

// Options may come before the command: the first word that names a command is the command.
void CommandFirst(QStringList& aArgs)
{
    if (aArgs.isEmpty() || !aArgs.first().startsWith(QLatin1Char('-')))
        return;
    const auto command = std::find_if(aArgs.begin(), aArgs.end(), IsCommandName);
    if (command != aArgs.end())
        aArgs.move(command - aArgs.begin(), 0);
}

int RunCommand(QStringList aArgs, Output& aOutput)
{
    QString name;
    return RunGuarded(name, aOutput, [&] {
        const TRunLanguage language(aArgs);
        CommandFirst(aArgs);
        if (aArgs.isEmpty())
            throw UsageError(QStringLiteral("no command; see vemra-cli --help"));
        name = aArgs.takeFirst();
        for (const Command& command : Commands)
            if (name == QLatin1StringView(command.name))
                return command.run(aArgs, aOutput);
        throw UsageError(QStringLiteral("unknown command '%1'; see vemra-cli --help").arg(name));
    });
}

// A model error's message on one line.
QString OneLine(const QString& aMessage)
{
    return PlainText(aMessage).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

UsageError::UsageError(const QString& aMessage)
    : std::runtime_error(aMessage.toStdString()), FMessage(aMessage)
{
}

int RunGuarded(const QString& aName, Output& aOutput, const std::function<int()>& aCommand, TFailure* aFailure)
{
    TFailure failure{TFailure::Usage, {}};
    try {
        return aCommand();
    } catch (const UsageError& error) {
        failure.message = Shortened(error.Message());
    } catch (const ERefusedStep& error) {
        failure = {TFailure::RefusedStep, Shortened(OneLine(error.Message()))};
    } catch (const EkVORError& error) {
        failure.message = Shortened(OneLine(error.Message()));
    } catch (const std::bad_alloc&) {
        failure.message = aName + QStringLiteral(": out of memory; the input is too large for this machine");
    } catch (const std::exception& error) {
        failure.message = QString::fromLocal8Bit(error.what());
    }
    aOutput.err << "vemra-cli: " << failure.message << '\n';
    if (aFailure)
        *aFailure = failure;
    return ExitUsage;
}

QString Shortened(const QString& aMessage)
{
    constexpr qsizetype Kept = 400;
    if (aMessage.size() <= 2 * Kept + 100)
        return aMessage;
    return aMessage.left(Kept) + QStringLiteral(" [… %1 characters left out …] ").arg(aMessage.size() - 2 * Kept) + aMessage.right(Kept);
}

QString PlainText(const QString& aMessage)
{
    QString text = aMessage;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void RequireArgs(const QStringList& aArgs, qsizetype aMin, qsizetype aMax, const char* aCommand)
{
    for (const Command& command : Commands)
        if (qstrcmp(command.name, aCommand) == 0 && (aArgs.size() < aMin || aArgs.size() > aMax))
            throw UsageError(QStringLiteral("usage: vemra-cli %1").arg(QString::fromLatin1(command.usage)));
}

void RequireDistinctOutput(const QString& aInput, const QString& aOutput, const char* aCommand)
{
    if (aInput == aOutput || IsSameFile(aInput, aOutput))
        throw UsageError(QStringLiteral("%1: the output %2 is the input file; choose another name").arg(QLatin1StringView(aCommand), aOutput));
}

int WholeNumberArgument(const QString& aText, const char* aOption, int aMin, int aMax, const char* aCommand)
{
    bool ok = false;
    const int value = aText.toInt(&ok);
    if (!ok || value < aMin || value > aMax)
        throw UsageError(QStringLiteral("%1: %2 takes a whole number from %3 to %4")
                             .arg(QLatin1StringView(aCommand), QLatin1StringView(aOption))
                             .arg(aMin)
                             .arg(aMax));
    return value;
}

void RequireGuiApplication(const char* aCommand)
{
    // Text needs the font database, which only a GUI application (offscreen will do) has.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw UsageError(QStringLiteral("%1: the program was started without a GUI application").arg(QLatin1StringView(aCommand)));
}

void PrepareHeadless()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("vemra-runtime-%1").arg(getuid()));
        if (QDir().mkpath(runtime) && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}

int Run(const QStringList& aArgs, QTextStream& aOut, QTextStream& aErr)
{
    QStringList args = aArgs;
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    std::optional<TInPlaceWriting> inPlace;
    if (args.removeAll(QStringLiteral("--in-place")) > 0)
        inPlace.emplace();
    if (args.isEmpty() || args.contains(QStringLiteral("--help")) || args.first() == QLatin1StringView("-h")
        || args.first() == QLatin1StringView("help")) {
        PrintHelp(aOut);
        return args.isEmpty() ? ExitUsage : ExitOk;
    }
    if (args.contains(QStringLiteral("--version"))) {
        aOut << QCoreApplication::applicationName() << ' ' << gxVerInfo::AppReleaseText() << '\n';
        return ExitOk;
    }
    Output output(aOut, aErr, json);
    const int exit = RunCommand(args, output);
    output.Flush();
    return exit;
}

Output::Output(QTextStream& aTerminalOut, QTextStream& aTerminalErr, bool aJson)
    : FTerminalOut(aTerminalOut), FTerminalErr(aTerminalErr), out(&FOutText), json(aJson), err(&FErrText)
{
}

void Output::Flush()
{
    out.flush();
    err.flush();
    FTerminalOut << Printable(FOutText);
    FTerminalErr << Printable(FErrText);
    FOutText.clear();
    FErrText.clear();
    FTerminalOut.flush();
    FTerminalErr.flush();
}

QTextStream& Output::TerminalErr()
{
    Flush();
    return FTerminalErr;
}

QString Printable(const QString& aText)
{
    // Whole runs of printable characters are copied at once: an answer may carry a drawing's SVG.
    QString printable;
    printable.reserve(aText.size());
    const QStringView text(aText);
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool lineBreak = c == u'\n' || c == u'\t' || (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n');
        if ((c >= 0x20 || lineBreak) && (c < 0x7F || c > 0x9F))
            continue;
        printable += text.sliced(plainFrom, i - plainFrom);
        printable += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        plainFrom = i + 1;
    }
    printable += text.sliced(plainFrom);
    return printable;
}

} // namespace Cli
