/*
 * Holds the command-line tool's entry point and its shared helpers. Run strips the global --json
 * and --in-place switches and sets the language. It then prints help or the version, or hands the
 * rest to RunCommand. RunCommand looks the command up in the Commands table and calls its function
 * with the remaining arguments. RunGuarded wraps all of this and turns any exception into a single
 * stderr line and ExitUsage. Output collects everything in strings, and Flush writes them to the
 * terminal only after Printable has escaped their control characters.
 */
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

// Each entry's run receives the arguments after the command's own name.
struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const QStringList& aArgs, Output& aOutput);
};

// The command's name as typed, its call (translated: the names of its arguments are words) and
// what it does.
constexpr std::array<Command, 11> Commands{{
    {"validate", QT_TRANSLATE_NOOP("Cli", "validate KOD"), QT_TRANSLATE_NOOP("Cli", "sprawdza kod wersji dowolnej rodziny"), &Validate},
    {"reconstruct", QT_TRANSLATE_NOOP("Cli", "reconstruct KOD"),
     QT_TRANSLATE_NOOP("Cli", "naprawia uszkodzony lub przestawiony kod wersji"), &Reconstruct},
    {"values", QT_TRANSLATE_NOOP("Cli", "values KOD ID-POLA"),
     QT_TRANSLATE_NOOP("Cli", "wypisuje pozycje pola wartości (np. value.Upn.24)"), &Values},
    {"hint", QT_TRANSLATE_NOOP("Cli", "hint KOD ID"),
     QT_TRANSLATE_NOOP("Cli", "podpowiedź pola lub pola modułu w symbolu wersji"), &Hint},
    {"modules", QT_TRANSLATE_NOOP("Cli", "modules KOD SLOT"),
     QT_TRANSLATE_NOOP("Cli", "wypisuje moduły oferowane dla slotu (np. 3 lub X3)"), &Modules},
    {"edit", QT_TRANSLATE_NOOP("Cli", "edit (KOD | --doc PLIK.xml) [KROK ...] [--style N] [--save PLIK.xml]"),
     QT_TRANSLATE_NOOP("Cli", "wykonuje kroki edytora (N=ID-MODUŁU, ID-POLA=POZYCJA, ID-TEKSTU=TEKST, move:SKĄD:DOKĄD, "
                              "addr:SLOT=NUMER, names:PLIK, title:TEKST, comment:TEKST, undo, redo) i pokazuje wynik"), &Edit},
    {"export", QT_TRANSLATE_NOOP("Cli", "export (KOD | --doc PLIK.xml) -o PLIK.png|.jpg|.svg|.pdf|.dxf|.csv|.xlsx|.elmt [opcje]"),
     QT_TRANSLATE_NOOP("Cli", "płyta jako obraz, SVG, PDF, rysunek DXF lub element elektrycznego CAD albo jej lista zacisków "
                              "jako CSV lub XLSX (--size N, --style N, --style-io N, --start-i/--start-o N,..., "
                              "--version-symbol, --pdfa)"), &Export},
    {"save", QT_TRANSLATE_NOOP("Cli", "save KOD -o PLIK.xml [--style N] [--style-io N] [--start-i/--start-o N,...]"),
     QT_TRANSLATE_NOOP("Cli", "dokument rysunku kodu, taki jak zapisuje go edytor"), &Save},
    {"render", QT_TRANSLATE_NOOP("Cli", "render WE.svg -o WY.png [--size N] [--time-limit S]"),
     QT_TRANSLATE_NOOP("Cli", "rysuje dowolny plik SVG jako PNG (dłuższy bok N, 4800), przerywa po S sekundach (60)"), &Render},
    {"describe", QT_TRANSLATE_NOOP("Cli", "describe (KOD | --doc PLIK.xml) [--style N]"),
     QT_TRANSLATE_NOOP("Cli", "opis urządzenia, jeden wiersz na akapit"), &Describe},
    {"batch", QT_TRANSLATE_NOOP("Cli", "batch LISTA -o KATALOG [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N]"),
     QT_TRANSLATE_NOOP("Cli", "eksportuje do KATALOGU każdy kod lub dokument rysunku z LISTY (pliku albo - dla "
                              "standardowego wejścia)"), &Batch},
}};

void PrintHelp(QTextStream& aOut)
{
    aOut << Texts::tr("vemra-cli - narzędzie wiersza poleceń do rysunków kVOR\n\n"
                      "Użycie: vemra-cli [--json] [--lang pl|en] POLECENIE [ARGUMENTY]\n"
                      "        vemra-cli --help | --version\n\nPolecenia:\n");
    // The usage is padded to 46 columns so the summaries line up. Both strings are translated
    // here, when the help is printed, from their QT_TRANSLATE_NOOP markers.
    for (const Command& command : Commands)
        aOut << "  " << Texts::tr(command.usage).leftJustified(46) << ' ' << Texts::tr(command.summary) << '\n';
    aOut << Texts::tr("\n--style N wybiera wariant symbolu wersji tam, gdzie kod go nie rozstrzyga: wersję kaset\n"
                      "kVOR600 (0 dwie kasety, 1 trzy).\n"
                      "\n--lang en pisze komunikaty, listy wartości, opisy i dokumenty po angielsku (moduł\n"
                      "językowy obok programu); bez tej opcji po polsku.\n"
                      "\n--in-place zapisuje plik mający inne dowiązania twarde w nim samym, tak że każda nazwa\n"
                      "widzi nową treść (bez ochrony przed pełnym dyskiem i awarią); bez tej opcji taki plik\n"
                      "nie jest zastępowany.\n"
                      "\n--json wypisuje jeden obiekt JSON. --json, --lang i opcje polecenia mogą stać przed\n"
                      "poleceniem lub po nim.\n"
                      "\nRodzaje plików: png, jpg, svg, pdf (obrazy i dokumenty), dxf (rysunek CAD, milimetry),\n"
                      "csv, xlsx (lista zacisków), elmt (element elektrycznego CAD), xml (dokument rysunku: save, batch).\n"
                      "\nKody wyjścia: 0 powodzenie, 1 odpowiedź przecząca, 2 błąd wywołania lub danych (komunikat\n"
                      "na stderr).\n");
}

bool IsCommandName(const QString& aName)
{
    return std::any_of(Commands.begin(), Commands.end(),
                       [&](const Command& aCommand) { return aName == QLatin1StringView(aCommand.name); });
}

// Options may come before the command: the first word that names a command is the command.
void CommandFirst(QStringList& aArgs)
{
    // Reordering happens only when an option comes first. For example,
    // ["--style","1","export","K"] becomes ["export","--style","1","K"], since move shifts the
    // words before the command up by one.
    if (aArgs.isEmpty() || !aArgs.first().startsWith(QLatin1Char('-')))
        return;
    const auto command = std::find_if(aArgs.begin(), aArgs.end(), IsCommandName);
    if (command != aArgs.end())
        aArgs.move(command - aArgs.begin(), 0);
}

// Runs the command aArgs name; aName receives its name, for the messages.
int RunCommand(QStringList aArgs, QString& aName, Output& aOutput)
{
    CommandFirst(aArgs);
    if (aArgs.isEmpty())
        throw UsageError(Texts::tr("brak polecenia; zobacz vemra-cli --help"));
    // takeFirst removes the name, so the command's function never sees it.
    aName = aArgs.takeFirst();
    for (const Command& command : Commands)
        if (aName == QLatin1StringView(command.name))
            return command.run(aArgs, aOutput);
    throw UsageError(Texts::tr("nieznane polecenie '%1'; zobacz vemra-cli --help").arg(aName));
}

// A model error's message on one line.
QString OneLine(const QString& aMessage)
{
    return PlainText(aMessage).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

// The QString is kept beside what(), so that Message() can return the text without a round trip
// through std::string.
UsageError::UsageError(const QString& aMessage)
    : std::runtime_error(aMessage.toStdString()), FMessage(aMessage)
{
}

int RunGuarded(const QString& aName, Output& aOutput, const std::function<int()>& aCommand, TFailure* aFailure)
{
    // The failure is of the Usage kind unless an ERefusedStep is caught.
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
        failure.message = Texts::tr("%1: brak pamięci; dane wejściowe są za duże dla tego komputera").arg(aName);
    } catch (const std::exception& error) {
        failure.message = QString::fromLocal8Bit(error.what());
    }
    // This line goes into the buffered err stream, and it reaches the terminal only when Flush
    // runs. Every caught failure returns ExitUsage, and aFailure may be null.
    aOutput.err << "vemra-cli: " << failure.message << '\n';
    if (aFailure)
        *aFailure = failure;
    return ExitUsage;
}

QString Shortened(const QString& aMessage)
{
    constexpr qsizetype Kept = 400;
    // Only text longer than 900 characters is cut. For a 1000-character message, the first 400 and
    // the last 400 are kept, with a marker naming the 200 characters left out.
    if (aMessage.size() <= 2 * Kept + 100)
        return aMessage;
    return aMessage.left(Kept) + Texts::tr(" [… pominięte znaki: %1 …] ").arg(aMessage.size() - 2 * Kept) + aMessage.right(Kept);
}

QString UsageOf(const char* aCall)
{
    return Texts::tr("użycie: vemra-cli %1").arg(Texts::tr(aCall));
}

QString PlainText(const QString& aMessage)
{
    QString text = aMessage;
    // Only CRLF is changed to LF here; OneLine then turns the LFs into spaces.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void RequireArgs(const QStringList& aArgs, qsizetype aMin, qsizetype aMax, const char* aCommand)
{
    // The command is looked up by name. When no entry matches aCommand, no count is checked at
    // all. Both bounds are inclusive.
    for (const Command& command : Commands)
        if (qstrcmp(command.name, aCommand) == 0 && (aArgs.size() < aMin || aArgs.size() > aMax))
            throw UsageError(UsageOf(command.usage));
}

void RequireDistinctOutput(const QString& aInput, const QString& aOutput, const char* aCommand)
{
    // The literal comparison catches identical paths, and IsSameFile catches one file reached
    // under two different paths.
    if (aInput == aOutput || IsSameFile(aInput, aOutput))
        throw UsageError(Texts::tr("%1: plik wyjściowy %2 jest plikiem wejściowym; wybierz inną nazwę").arg(QLatin1StringView(aCommand), aOutput));
}

int WholeNumberArgument(const QString& aText, const char* aOption, int aMin, int aMax, const char* aCommand)
{
    bool ok = false;
    const int value = aText.toInt(&ok);
    // The bounds are inclusive: "--jobs 0" against a minimum of 1 throws, and so does any text
    // that toInt cannot read.
    if (!ok || value < aMin || value > aMax)
        throw UsageError(Texts::tr("%1: %2 przyjmuje liczbę całkowitą od %3 do %4")
                             .arg(QLatin1StringView(aCommand), QLatin1StringView(aOption))
                             .arg(aMin)
                             .arg(aMax));
    return value;
}

void RequireGuiApplication(const char* aCommand)
{
    // Text needs the font database, which only a GUI application (offscreen will do) has.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw UsageError(Texts::tr("%1: program uruchomiono bez aplikacji graficznej").arg(QLatin1StringView(aCommand)));
}

void PrepareHeadless()
{
    // Each variable is set only when empty, so a value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The directory name carries the user id, and the directory is used only if both creating
        // it and restricting it to its owner succeed.
        const QString runtime = QDir::temp().filePath(QStringLiteral("vemra-runtime-%1").arg(getuid()));
        if (QDir().mkpath(runtime) && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}

int Run(const QStringList& aArgs, QTextStream& aOut, QTextStream& aErr)
{
    QStringList args = aArgs;
    // removeAll takes out every occurrence, before or after the command, so no command's arguments
    // contain these switches. inPlace is kept alive until Run returns.
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    std::optional<TInPlaceWriting> inPlace;
    if (args.removeAll(QStringLiteral("--in-place")) > 0)
        inPlace.emplace();
    Output output(aOut, aErr, json);
    QString name;
    // The language comes first and lasts until the message of a failure is written, so that the
    // help and every message are in it.
    std::optional<TRunLanguage> language;
    const int exit = RunGuarded(name, output, [&] {
        language.emplace(args);
        if (args.isEmpty() || args.contains(QStringLiteral("--help")) || args.first() == QLatin1StringView("-h")
            || args.first() == QLatin1StringView("help")) {
            PrintHelp(output.out);
            // Bare "vemra-cli" prints the help but exits with ExitUsage; asking for help exits
            // with ExitOk.
            return args.isEmpty() ? int(ExitUsage) : int(ExitOk);
        }
        if (args.contains(QStringLiteral("--version"))) {
            output.out << QCoreApplication::applicationName() << ' ' << gxVerInfo::AppReleaseText() << '\n';
            return int(ExitOk);
        }
        return RunCommand(args, name, output);
    });
    // This one flush writes both the answer and any failure message, escaped, after the language
    // has been applied.
    output.Flush();
    return exit;
}

// out and err write into the FOutText and FErrText strings, not to the terminal.
Output::Output(QTextStream& aTerminalOut, QTextStream& aTerminalErr, bool aJson)
    : FTerminalOut(aTerminalOut), FTerminalErr(aTerminalErr), out(&FOutText), json(aJson), err(&FErrText)
{
}

void Output::Flush()
{
    out.flush();
    err.flush();
    // The buffers are cleared after being written, so a later Flush does not repeat their text.
    FTerminalOut << Printable(FOutText);
    FTerminalErr << Printable(FErrText);
    FOutText.clear();
    FErrText.clear();
    FTerminalOut.flush();
    FTerminalErr.flush();
}

QTextStream& Output::TerminalErr()
{
    // Flushing first puts earlier buffered output ahead of whatever the caller then writes
    // straight to the terminal, such as the progress bar.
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
        // A '\r' is kept only as part of CRLF; a lone '\r' could move the cursor back over earlier
        // text.
        const bool lineBreak = c == u'\n' || c == u'\t' || (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n');
        // Kept characters are those at or above 0x20, along with the allowed line breaks, but not
        // 0x7F–0x9F. So ESC (0x1b) becomes "\x1b", while characters above 0x9F pass unchanged.
        // Every escaped value is at most 0x9F, so two hex digits always suffice.
        if ((c >= 0x20 || lineBreak) && (c < 0x7F || c > 0x9F))
            continue;
        // The run of plain characters before the escaped one is copied in a single piece.
        printable += text.sliced(plainFrom, i - plainFrom);
        printable += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        plainFrom = i + 1;
    }
    // This appends the plain run after the last escape, or the whole text if nothing was escaped.
    printable += text.sliced(plainFrom);
    return printable;
}

} // namespace Cli
