/*
 * Answers one API request by running a command-line tool command in the same process. Answer finds
 * the command in a fixed table and gives the tool the language as "--lang". It then builds a TRun,
 * which makes a private temporary folder and a TRequest that refuses members the command does not
 * take. TRun::Run calls the matching Cli function, writing an incoming document into the folder
 * and, where steps are given, first running an edit that saves its result there. The tool's
 * printed output is captured in strings, and any text returned has the folder's path removed.
 */
#include "app/server/ApiAnswer.h"

#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/CliLanguage.h"
#include "app/cli/Json.h"
#include "app/cli/ModelOfCode.h"
#include "families/kVORFamilies.h"
#include "model/FamilyTable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace Api {

namespace {

// The members each command takes besides "lang".
struct TCommand {
    const char* name;
    QStringList members;
};

// Built once on first call. CommandOf matches names case-sensitively, so "Export" is an unknown
// command.
const std::array<TCommand, 9>& Commands()
{
    static const std::array<TCommand, 9> commands{{
        {"families", {}},
        {"validate", {QStringLiteral("code")}},
        {"reconstruct", {QStringLiteral("code")}},
        {"values", {QStringLiteral("code"), QStringLiteral("field")}},
        {"hint", {QStringLiteral("code"), QStringLiteral("id")}},
        {"modules", {QStringLiteral("code"), QStringLiteral("slot")}},
        {"edit", {QStringLiteral("code"), QStringLiteral("document"), QStringLiteral("steps"), QStringLiteral("style")}},
        {"describe", {QStringLiteral("code"), QStringLiteral("document"), QStringLiteral("steps"), QStringLiteral("style")}},
        {"export", {QStringLiteral("code"), QStringLiteral("document"), QStringLiteral("steps"), QStringLiteral("style"),
                    QStringLiteral("format"), QStringLiteral("size")}},
    }};
    return commands;
}

const TCommand* CommandOf(const QString& aName)
{
    for (const TCommand& command : Commands())
        if (aName == QLatin1StringView(command.name))
            return &command;
    return nullptr;
}

// The arguments a request names, checked for their kind.
class TRequest {
public:
    // Keeps references to the command and the body, so both must outlive the request. Any member
    // other than "lang" that is not in the command's list is refused. For example, {"code": "...",
    // "size": 1} sent to validate gives: validate takes no "size"; it takes "code", "lang".
    TRequest(const TCommand& aCommand, const QJsonObject& aBody)
        : FCommand(aCommand), FBody(aBody)
    {
        for (auto member = aBody.begin(); member != aBody.end(); ++member)
            if (member.key() != QLatin1StringView("lang") && !aCommand.members.contains(member.key()))
                throw Cli::UsageError(QStringLiteral("%1 takes no \"%2\"; it takes %3")
                                          .arg(QLatin1StringView(aCommand.name), member.key(), Listed(aCommand.members)));
    }

    // A text member; empty when it is absent.
    QString Text(const QString& aMember) const
    {
        const QJsonValue value = FBody.value(aMember);
        // A JSON null counts as absent, like a missing member.
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isString())
            throw Cli::UsageError(QStringLiteral("%1: \"%2\" must be a text").arg(QLatin1StringView(FCommand.name), aMember));
        return value.toString();
    }

    // A text member that must be there.
    QString Required(const QString& aMember) const
    {
        const QString text = Text(aMember);
        // An empty text counts as missing, so {"code": ""} gives: validate needs "code".
        if (text.isEmpty())
            throw Cli::UsageError(QStringLiteral("%1 needs \"%2\"").arg(QLatin1StringView(FCommand.name), aMember));
        return text;
    }

    // A whole number, written as a number or as text; as text, for the tool's own check of it.
    QString Number(const QString& aMember) const
    {
        const QJsonValue value = FBody.value(aMember);
        // A JSON number becomes text with 17 significant digits, so 3 becomes "3" and 2.5 becomes
        // "2.5". The tool's parsing then decides whether it is a whole number in range.
        if (value.isDouble())
            return QString::number(value.toDouble(), 'g', 17);
        return Text(aMember);
    }

    QStringList Steps() const
    {
        const QJsonValue value = FBody.value(QStringLiteral("steps"));
        if (value.isUndefined() || value.isNull())
            return {};
        // Absent or null gives no steps. Otherwise every element must be a string; a single number
        // in the list refuses the whole request.
        if (!value.isArray())
            throw Cli::UsageError(QStringLiteral("%1: \"steps\" must be a list of texts").arg(QLatin1StringView(FCommand.name)));
        QStringList steps;
        for (const QJsonValue& step : value.toArray()) {
            if (!step.isString())
                throw Cli::UsageError(QStringLiteral("%1: \"steps\" must be a list of texts").arg(QLatin1StringView(FCommand.name)));
            steps.append(step.toString());
        }
        return steps;
    }

private:
    static QString Listed(const QStringList& aMembers)
    {
        QStringList quoted;
        for (const QString& member : aMembers)
            quoted.append(QLatin1Char('"') + member + QLatin1Char('"'));
        // "lang" always ends the list, so even families, which takes nothing else, names it.
        quoted.append(QStringLiteral("\"lang\""));
        return quoted.join(QStringLiteral(", "));
    }

    const TCommand& FCommand;
    const QJsonObject& FBody;
};

// The drawing a request starts from: its code, or its document written into the request's folder.
struct TSource {
    // Exactly one of code and documentFile is set; Source never returns both or neither.
    QString code;
    QString documentFile;
};

class TRun {
public:
    // FFolder is declared before FRequest, so the folder exists before the member check. If that
    // check throws, the folder goes with the half-built TRun.
    TRun(const TCommand& aCommand, const QJsonObject& aBody)
        : FName(QString::fromLatin1(aCommand.name)), FRequest(aCommand, aBody)
    {
        if (!FFolder.isValid())
            throw Cli::UsageError(QStringLiteral("%1: no room for the request's files").arg(FName));
    }

    int Run(Cli::Output& aOutput)
    {
        if (FName == QLatin1StringView("families"))
            return Families(aOutput);
        if (FName == QLatin1StringView("validate"))
            return Cli::Validate({FRequest.Required(QStringLiteral("code"))}, aOutput);
        if (FName == QLatin1StringView("reconstruct"))
            return Cli::Reconstruct({FRequest.Required(QStringLiteral("code"))}, aOutput);
        if (FName == QLatin1StringView("values"))
            return Cli::Values({FRequest.Required(QStringLiteral("code")), FRequest.Required(QStringLiteral("field"))}, aOutput);
        if (FName == QLatin1StringView("hint"))
            return Cli::Hint({FRequest.Required(QStringLiteral("code")), FRequest.Required(QStringLiteral("id"))}, aOutput);
        if (FName == QLatin1StringView("modules"))
            return Cli::Modules({FRequest.Required(QStringLiteral("code")), FRequest.Required(QStringLiteral("slot"))}, aOutput);
        if (FName == QLatin1StringView("edit"))
            return Edit(aOutput);
        if (FName == QLatin1StringView("describe"))
            return Describe(aOutput);
        // Reached only for "export", since Answer lets through only names in Commands().
        return Export(aOutput);
    }

    // The file export wrote; empty for the other commands.
    const QString& File() const { return FFile; }

    // aText with the request's folder left out, so that a message names the document as the
    // request knows it and nothing of the machine the service runs on.
    QString Private(QString aText) const { return aText.replace(FFolder.path() + QLatin1Char('/'), QString()); }

private:
    std::optional<int> Style() const
    {
        // An absent style gives nullopt. A number or a text is parsed by the tool, with the
        // command's name for its messages.
        const QString style = FRequest.Number(QStringLiteral("style"));
        if (style.isEmpty())
            return std::nullopt;
        return Cli::StyleVersionArgument(style, FName.toLatin1().constData());
    }

    TSource Source() const
    {
        const QString code = FRequest.Text(QStringLiteral("code"));
        const QString document = FRequest.Text(QStringLiteral("document"));
        // One equality test refuses both cases: both members given, or neither.
        if (code.isEmpty() == document.isEmpty())
            throw Cli::UsageError(QStringLiteral("%1 needs either \"code\" or \"document\"").arg(FName));
        if (!code.isEmpty())
            return {code, {}};
        // The document text is written as UTF-8 to document.xml in the request's folder. A failed
        // open, write or flush is reported without naming the path.
        const QString file = FFolder.filePath(QStringLiteral("document.xml"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(document.toUtf8()) < 0 || !out.flush())
            throw Cli::UsageError(QStringLiteral("%1: no room for the document").arg(FName));
        return {{}, file};
    }

    Cli::TEditArguments EditArguments(const TSource& aSource) const
    {
        Cli::TEditArguments arguments;
        arguments.code = aSource.code;
        arguments.documentFile = aSource.documentFile;
        arguments.steps = FRequest.Steps();
        arguments.styleVersion = Style();
        arguments.fileSteps = false;
        return arguments;
    }

    // The families and the code a new drawing of each starts from, as the editor's family list
    // starts one: what the page offers before any code is typed.
    static int Families(Cli::Output& aOutput)
    {
        QStringList families;
        for (const QString& name : FamilyTable::Names())
            families.append(Json::Object()
                                .Add(QStringLiteral("family"), Json::Str(name))
                                .Add(QStringLiteral("code"), Json::Str(TkVORFamilies::CreateInstance(name, 0)->Version()))
                                .ToString());
        aOutput.out << Json::Object().Add(QStringLiteral("families"), Json::Array(families)).ToString() << '\n';
        return Cli::ExitOk;
    }

    int Edit(Cli::Output& aOutput) const
    {
        Cli::TEditArguments arguments = EditArguments(Source());
        arguments.drawings = true;
        return Cli::RunEdit(arguments, aOutput);
    }

    // The drawing the steps make, as a document; without steps, the drawing as it comes.
    TSource Edited(bool aAlways, std::optional<int>& aStyle)
    {
        TSource source = Source();
        Cli::TEditArguments arguments = EditArguments(source);
        if (arguments.steps.isEmpty() && !aAlways)
            return source;
        arguments.saveFile = FFolder.filePath(QStringLiteral("drawing.xml"));
        QString discarded;
        QTextStream stream(&discarded);
        Cli::Output quiet(stream, stream, true);
        Cli::RunEdit(arguments, quiet);
        // The style version was taken by the edit and is stored in its document.
        aStyle.reset();
        return {{}, arguments.saveFile};
    }

    int Describe(Cli::Output& aOutput)
    {
        // Read before Edited, which clears the style when it ran an edit.
        std::optional<int> style = Style();
        const TSource source = Edited(false, style);
        return Cli::RunDescribe({source.code, source.documentFile, style}, aOutput);
    }

    int Export(Cli::Output& aOutput)
    {
        // Lowercased, so "PNG" is accepted as png.
        const QString format = FRequest.Required(QStringLiteral("format")).toLower();
        const std::optional<Cli::TDrawingFile> type = Cli::DrawingFileOfSuffix(format);
        if (!type)
            throw Cli::UsageError(QStringLiteral("export: \"format\" is one of png, jpg, svg, pdf, xml, dxf, csv, xlsx, elmt"));
        Cli::TExportArguments arguments;
        // An absent size leaves the export's own default. A given one must be a whole number from
        // 1 to Cli::MaxImageSize.
        if (const QString size = FRequest.Number(QStringLiteral("size")); !size.isEmpty())
            arguments.size = Cli::WholeNumberArgument(size, "size", 1, Cli::MaxImageSize, "export");
        arguments.styleVersion = Style();
        // For xml the edit always runs, and the saved document itself is the answer. For example,
        // {"code": "...", "format": "xml"} returns drawing.xml.
        const TSource source = Edited(*type == Cli::TDrawingFile::Xml, arguments.styleVersion);
        if (*type == Cli::TDrawingFile::Xml) {
            FFile = source.documentFile;
            return Cli::ExitOk;
        }
        arguments.code = source.code;
        arguments.documentFile = source.documentFile;
        arguments.file = FFolder.filePath(QStringLiteral("drawing.") + Cli::SuffixOfDrawingFile(*type));
        const int exit = Cli::RunExport(arguments, aOutput);
        // Set only after RunExport returns, so a run that throws leaves File() empty and no file
        // is read back.
        FFile = arguments.file;
        return exit;
    }

    QString FName;
    QTemporaryDir FFolder;
    TRequest FRequest;
    QString FFile;
};

QByteArray ContentTypeOf(const QString& aFile)
{
    // Judged by the file name's suffix alone. A suffix the database does not know is served as
    // application/xml. Text and XML types get a UTF-8 charset: drawing.svg gives "image/svg+xml;
    // charset=utf-8", while drawing.png stays "image/png".
    const QMimeType type = QMimeDatabase().mimeTypeForFile(aFile, QMimeDatabase::MatchExtension);
    const QByteArray name = type.isDefault() ? QByteArrayLiteral("application/xml") : type.name().toLatin1();
    return name.startsWith("text/") || name.endsWith("xml") ? name + "; charset=utf-8" : name;
}

// The message of a failed run, without the tool's name before it.
QString LastMessage(const QString& aErr)
{
    // The last line of the trimmed error text is used. The prefix removed is the 11 characters of
    // "vemra-cli: ", so "vemra-cli: bad code" gives "bad code". Empty text gives an empty message.
    const QStringList lines = aErr.trimmed().split(QLatin1Char('\n'));
    QString message = lines.isEmpty() ? QString() : lines.last();
    if (message.startsWith(QLatin1StringView("vemra-cli: ")))
        message.remove(0, 11);
    return message;
}

} // namespace

TAnswer ErrorAnswer(int aStatus, const QString& aMessage)
{
    return {aStatus, QByteArrayLiteral("application/json"),
            Json::Object().Add(QStringLiteral("error"), Json::Str(aMessage)).ToString().toUtf8() + '\n'};
}

bool IsCommand(const QString& aCommand)
{
    return CommandOf(aCommand) != nullptr;
}

QString LanguageOf(const QJsonObject& aBody, const QString& aAcceptLanguage)
{
    // Only an absent "lang" falls through. A null or a number is present and is refused, as is any
    // text other than exactly "pl" or "en".
    const QJsonValue lang = aBody.value(QStringLiteral("lang"));
    if (!lang.isUndefined()) {
        if (lang != QJsonValue(QStringLiteral("pl")) && lang != QJsonValue(QStringLiteral("en")))
            throw Cli::UsageError(QStringLiteral("\"lang\" takes \"pl\" or \"en\""));
        return lang.toString();
    }
    // Quality values are ignored, so header order decides. "EN-gb;q=0.9, pl" gives "en". An empty
    // header matches nothing and gives Polish.
    for (const QString& range : aAcceptLanguage.split(QLatin1Char(','))) {
        const QString tag = range.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        const QString primary = tag.section(QLatin1Char('-'), 0, 0);
        if (primary == QLatin1StringView("pl") || primary == QLatin1StringView("en"))
            return primary;
    }
    return QStringLiteral("pl");
}

TAnswer Answer(const QString& aCommand, const QJsonObject& aBody, const QString& aLanguage)
{
    const TCommand* command = CommandOf(aCommand);
    if (!command)
        return ErrorAnswer(404, QStringLiteral("unknown command '%1'").arg(aCommand));
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    Cli::TFailure failure;
    // Kept outside the guarded call so that failure messages can still have the folder stripped.
    // It is built inside the guard so that the constructor's usage errors become failures.
    std::optional<TRun> run;
    {
        Cli::Output output(out, err, true);
        Cli::RunGuarded(aCommand, output, [&] {
            QStringList language{QStringLiteral("--lang"), aLanguage};
            const Cli::TRunLanguage runLanguage(language);
            run.emplace(*command, aBody);
            return run->Run(output);
        }, &failure);
        // Flushed inside the block, before outText and errText are read.
        output.Flush();
    }
    const auto privateText = [&](const QString& aText) { return run ? run->Private(aText) : aText; };
    if (failure.kind != Cli::TFailure::None)
        return ErrorAnswer(failure.kind == Cli::TFailure::RefusedStep ? 422 : 400, privateText(failure.message));
    // A written file takes precedence over anything the command printed.
    if (run && !run->File().isEmpty()) {
        QFile file(run->File());
        if (!file.open(QIODevice::ReadOnly))
            return ErrorAnswer(500, QStringLiteral("export: the file written cannot be read back"));
        return {200, ContentTypeOf(run->File()), file.readAll()};
    }
    const QString object = outText.trimmed();
    if (object.isEmpty())
        return ErrorAnswer(200, privateText(LastMessage(errText)));
    return {200, QByteArrayLiteral("application/json"), privateText(object).toUtf8() + '\n'};
}

} // namespace Api
