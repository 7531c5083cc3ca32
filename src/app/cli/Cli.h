#pragma once

#include "output/ImageExport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>
#include <stdexcept>

// vemra-cli: the headless tool on the same libraries as the editor.
namespace Cli {

// The tool's own texts: Polish in the source, English from the language module.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

enum Exit : int {
    ExitOk = 0,       // success, or a positive answer
    ExitNegative = 1, // the answer is negative (an invalid code, an empty list)
    ExitUsage = 2,    // usage or input error; a message went to stderr
};

// A wrong call or wrong input; the message is printed on stderr.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& aMessage);
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// Where a command writes. Its text reaches the terminal with every control character shown
// escaped (Printable), so that nothing echoed from the arguments or from a file read can send
// the terminal escape sequences; it passes on at Flush() and when the command ends.
class Output {
public:
    Output(QTextStream& aTerminalOut, QTextStream& aTerminalErr, bool aJson);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Passes on what out and err hold so far.
    void Flush();
    // The error stream itself, for a progress line that draws with its own control sequences.
    QTextStream& TerminalErr();

private:
    QString FOutText;
    QString FErrText;
    QTextStream& FTerminalOut;
    QTextStream& FTerminalErr;

public:
    QTextStream out;
    bool json; // print one JSON object instead of plain lines
    QTextStream err; // the message of a negative answer
};

// Why a command ended with ExitUsage, for a caller that answers otherwise than on a terminal.
struct TFailure {
    enum TKind { None, Usage, RefusedStep };
    TKind kind = None;
    QString message; // one line, as the tool prints it after its name
};

// Runs aCommand (named aName in the messages), turning what it raises into the tool's message
// on aOutput.err and ExitUsage; aFailure, when given, receives the kind and the message.
int RunGuarded(const QString& aName, Output& aOutput, const std::function<int()>& aCommand, TFailure* aFailure = nullptr);

// "usage: vemra-cli CALL" in the language in use; aCall is a command's call under translation.
QString UsageOf(const char* aCall);

// A message as plain output shows it: its CR LF line breaks become line breaks.
QString PlainText(const QString& aMessage);

// aMessage cut to a length a terminal shows at once: an input echoed in it whole (a code of
// megabytes) keeps its start and end, and the message its reason.
QString Shortened(const QString& aMessage);

// aText with every control character other than line breaks and tabs shown as "\xNN".
QString Printable(const QString& aText);

// Prepares the process to draw images without a display, before the application is made: the
// offscreen platform unless another is asked for, and a private runtime folder where no desktop
// session gives one, so that stderr keeps only the tool's own messages.
void PrepareHeadless();

// Runs the command named by aArgs[0] with the rest; returns the exit code.
int Run(const QStringList& aArgs, QTextStream& aOut, QTextStream& aErr);

// The commands; each takes its own arguments (without the command name and "--json").
int Validate(const QStringList& aArgs, Output& aOutput);
int Reconstruct(const QStringList& aArgs, Output& aOutput);
int Values(const QStringList& aArgs, Output& aOutput);
int Hint(const QStringList& aArgs, Output& aOutput);
int Modules(const QStringList& aArgs, Output& aOutput);
int Edit(const QStringList& aArgs, Output& aOutput);
int Export(const QStringList& aArgs, Output& aOutput);
int Save(const QStringList& aArgs, Output& aOutput);
int Render(const QStringList& aArgs, Output& aOutput);
int Describe(const QStringList& aArgs, Output& aOutput);
int Batch(const QStringList& aArgs, Output& aOutput);

// The arguments of edit, as parsed from its command line or given by another caller.
struct TEditArguments {
    QString code;         // the drawing of a code, or
    QString documentFile; // the drawing a saved document holds
    QStringList steps;
    std::optional<int> styleVersion;
    QString saveFile;       // where the drawing document is written afterwards; none when empty
    bool fileSteps = true;  // whether a step may read a file (names:FILE)
    bool drawings = false;  // the JSON answer carries the plate and the version symbol as SVG
};
TEditArguments EditArgumentsOf(const QStringList& aArgs);
int RunEdit(const TEditArguments& aArguments, Output& aOutput);

// The arguments of describe.
struct TDescribeArguments {
    QString code;
    QString documentFile;
    std::optional<int> styleVersion;
};
TDescribeArguments DescribeArgumentsOf(const QStringList& aArgs);
int RunDescribe(const TDescribeArguments& aArguments, Output& aOutput);

// The numbering of the inputs and outputs; what is not given keeps the family's default.
struct TNumberingOptions {
    std::optional<int> styleIO;
    QList<int> startIndexI;
    QList<int> startIndexO;
};

// The arguments of export (and of save, which takes a code and an .xml file only).
struct TExportArguments {
    QString code;
    QString documentFile;
    QString file; // the file written; its ending names its type
    int size = ImageExport::DefaultImageSize; // the longer side of an image
    TNumberingOptions numbering;
    std::optional<int> styleVersion;
    bool versionSymbol = false;
    bool pdfA1 = false;
};
TExportArguments ExportArgumentsOf(const QStringList& aArgs);
int RunExport(const TExportArguments& aArguments, Output& aOutput);

// Raises a usage error when the program has no GUI application, which text layout needs.
void RequireGuiApplication(const char* aCommand);

// Raises a usage error when aOutput names the file aInput (by path or as the same file on disk):
// no command writes over what it reads.
void RequireDistinctOutput(const QString& aInput, const QString& aOutput, const char* aCommand);

// The largest side of an image the commands write.
inline constexpr int MaxImageSize = 20000;

// The whole number an option takes; anything else, or a number out of range, is a usage error.
int WholeNumberArgument(const QString& aText, const char* aOption, int aMin, int aMax, const char* aCommand);

// Raises a usage error unless aArgs has between aMin and aMax entries.
void RequireArgs(const QStringList& aArgs, qsizetype aMin, qsizetype aMax, const char* aCommand);

} // namespace Cli
