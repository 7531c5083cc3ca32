// batch: the drawings of many codes and drawing documents exported at once. The items are
// handed out one at a time to worker processes (this program started with "--worker"), each of
// which starts up once and exports item after item; a worker that fails to finish an item
// reports it as failed and a new worker takes the rest.
#include "app/cli/BatchList.h"
#include "app/cli/BatchProgress.h"
#include "app/cli/Cli.h"
#include "app/cli/CliDrawing.h"
#include "app/cli/Json.h"
#include "document/SafeFileSave.h"
#include "env/kvLocale.h"
#include "model/Errors.h"
#include "output/ImageExport.h"

#include "InputFile.h"
#include "SvgRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace Cli {

namespace {

const char* const Usage =
    QT_TRANSLATE_NOOP("Cli", "batch LISTA -o KATALOG [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]");

struct TBatchOptions {
    QString list;
    QString folder;
    QList<TDrawingFile> formats{TDrawingFile::Png};
    int size = ImageExport::DefaultImageSize;
    bool pdfA1 = false;
    int jobs = QThread::idealThreadCount();
    bool worker = false;
    qint64 parent = 0; // a worker's batch process
};

QList<TDrawingFile> FormatList(const QString& aText)
{
    QList<TDrawingFile> formats;
    for (const QString& entry : aText.split(QLatin1Char(','))) {
        const std::optional<TDrawingFile> format = DrawingFileOfSuffix(entry.trimmed());
        if (!format)
            throw UsageError(Texts::tr("batch: --format przyjmuje png, jpg, svg, pdf, xml, dxf, csv, xlsx lub elmt rozdzielone przecinkami"));
        if (!formats.contains(*format))
            formats.append(*format);
    }
    return formats;
}

TBatchOptions ParseBatchOptions(const QStringList& aArgs)
{
    TBatchOptions options;
    bool listGiven = false;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        const QString& arg = aArgs.at(i);
        const bool hasValue = i + 1 < aArgs.size();
        if (arg == QLatin1StringView("-o") && hasValue)
            options.folder = aArgs.at(++i);
        else if (arg == QLatin1StringView("--format") && hasValue)
            options.formats = FormatList(aArgs.at(++i));
        else if (arg == QLatin1StringView("--size") && hasValue)
            options.size = WholeNumberArgument(aArgs.at(++i), "--size", 1, MaxImageSize, "batch");
        else if (arg == QLatin1StringView("--jobs") && hasValue)
            options.jobs = WholeNumberArgument(aArgs.at(++i), "--jobs", 1, 256, "batch");
        else if (arg == QLatin1StringView("--pdfa"))
            options.pdfA1 = true;
        else if (arg == QLatin1StringView("--worker") && hasValue) {
            options.worker = true;
            options.parent = aArgs.at(++i).toLongLong();
        }
        else if (!listGiven && (arg == QLatin1StringView("-") || !arg.startsWith(QLatin1Char('-')))) {
            options.list = arg;
            listGiven = true;
        } else
            throw UsageError(Texts::tr("batch: nieoczekiwany argument '%1'").arg(arg));
    }
    if (options.folder.isEmpty() || listGiven == options.worker)
        throw UsageError(UsageOf(Usage));
    return options;
}

// The arguments that make a worker export as this batch does.
QStringList WorkerArguments(const TBatchOptions& aOptions)
{
    QStringList formats;
    for (const TDrawingFile format : aOptions.formats)
        formats.append(SuffixOfDrawingFile(format));
    QStringList args{QStringLiteral("batch"), QStringLiteral("--worker"), QString::number(QCoreApplication::applicationPid()),
                     QStringLiteral("-o"), aOptions.folder,
                     QStringLiteral("--format"), formats.join(QLatin1Char(',')), QStringLiteral("--size"),
                     QString::number(aOptions.size)};
    if (aOptions.pdfA1)
        args.append(QStringLiteral("--pdfa"));
    if (TInPlaceWriting::Active())
        args.append(QStringLiteral("--in-place"));
    // The workers write their documents and messages in the batch's language.
    if (kvLocale::CurrentLanguage() == kvLocale::LangEnglishUS)
        args.append({QStringLiteral("--lang"), QStringLiteral("en")});
    return args;
}

// One message line, as the tool prints messages.
QString OneLine(const QString& aMessage)
{
    return PlainText(aMessage).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Where an item's file of aFormat goes: the batch's folder, under the item's name.
QString OutputFile(const TBatchItem& aItem, const TBatchOptions& aOptions, TDrawingFile aFormat)
{
    return QDir(aOptions.folder).filePath(aItem.name + QLatin1Char('.') + SuffixOfDrawingFile(aFormat));
}

// The files of one item; aMessages receives what its document held out of range.
QStringList ExportItem(const TBatchItem& aItem, const TBatchOptions& aOptions, QStringList& aMessages)
{
    const std::unique_ptr<TCliDrawing> drawing = aItem.document ? DrawingOfDocument(aItem.source) : DrawingOfCode(aItem.source);
    for (const QString& message : drawing->messages)
        aMessages.append(OneLine(message));
    QStringList files;
    for (const TDrawingFile format : aOptions.formats)
        files.append(WriteDrawingFile(*drawing, format, OutputFile(aItem, aOptions, format), aOptions.size, aOptions.pdfA1));
    return files;
}

// No item writes over what the batch reads: its own drawing document or the list.
void RefuseOverwritingInputs(QList<TBatchItem>& aItems, const TBatchOptions& aOptions)
{
    for (TBatchItem& item : aItems) {
        if (!item.error.isEmpty() || item.sameNameAs > 0)
            continue;
        for (const TDrawingFile format : aOptions.formats) {
            const QString file = OutputFile(item, aOptions, format);
            const bool document = item.document && (file == item.source || IsSameFile(item.source, file));
            if (document || (aOptions.list != QLatin1StringView("-") && IsSameFile(aOptions.list, file))) {
                item.error = Texts::tr("plik wyjściowy %1 jest wejściem wsadu (%2); wybierz inny katalog")
                                 .arg(file, document ? item.source : aOptions.list);
                break;
            }
        }
    }
}

// Whether an item goes to a worker; the others are recorded at once.
bool Exported(const TBatchItem& aItem)
{
    return aItem.sameNameAs == 0 && aItem.error.isEmpty();
}

#ifdef Q_OS_UNIX
// The workers under way, where a signal handler can reach them.
constexpr int MaxWorkers = 256;
std::atomic<pid_t> WorkerProcesses[MaxWorkers];

// The batch is stopped: its workers stop too (each removes the file it was writing).
void StopWorkers(int)
{
    for (std::atomic<pid_t>& worker : WorkerProcesses) {
        const pid_t process = worker.load();
        if (process > 0)
            kill(process, SIGTERM);
    }
}
#endif

// The worker's side: one item per line of standard input, one JSON line of result each.
int RunWorker(const TBatchOptions& aOptions, Output& aOutput)
{
    RequireGuiApplication("batch");
#ifdef Q_OS_UNIX
    // A worker ends with its batch: interrupted (the program's handler removes the file it was
    // writing; the old file under that name stays), or when the batch itself is gone.
#ifdef Q_OS_LINUX
    prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    if (getppid() != pid_t(aOptions.parent))
        return ExitUsage;
#endif
    // The batch runs one worker per job, so items keep the cores busy; an image painted on
    // several threads as well would only compete with the other workers, and --jobs 1 would
    // take more than the one core it asks for.
    kvor::svg::SvgRenderer::setPaintingThreads(1);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw UsageError(Texts::tr("batch: nie można czytać standardowego wejścia"));
    while (true) {
        const QByteArray line = input.readLine();
        if (line.isEmpty())
            break;
        const QList<TBatchItem> items = ParseBatchList(QString::fromUtf8(line));
        if (items.isEmpty())
            continue;
        Json::Object result;
        QStringList messages;
        try {
            const QStringList files = ExportItem(items.first(), aOptions, messages);
            result.Add(QStringLiteral("files"), Json::StrArray(files)).Add(QStringLiteral("messages"), Json::StrArray(messages));
        } catch (const UsageError& error) {
            result.Add(QStringLiteral("error"), Json::Str(OneLine(error.Message())));
        } catch (const EkVORError& error) {
            result.Add(QStringLiteral("error"), Json::Str(OneLine(error.Message())));
        } catch (const std::exception& error) {
            result.Add(QStringLiteral("error"), Json::Str(QString::fromLocal8Bit(error.what())));
        }
        aOutput.out << result.ToString() << '\n';
        aOutput.Flush();
    }
    return ExitOk;
}

// Why an item is left out: its line is in error, or its files would replace those of an earlier one.
QString NotExported(const TBatchItem& aItem)
{
    if (!aItem.error.isEmpty())
        return aItem.error;
    return Texts::tr("ta sama nazwa co w wierszu %1, nie eksportowano ponownie").arg(aItem.sameNameAs);
}

struct TItemResult {
    QStringList files;
    QString error;
};

// The batch's side: workers started, fed and replaced, results gathered in list order.
class TBatchRun {
public:
    TBatchRun(const TBatchOptions& aOptions, const QList<TBatchItem>& aItems, TBatchProgress& aProgress, bool aReport)
        : FOptions(aOptions), FItems(aItems), FResults(size_t(aItems.size())), FProgress(aProgress), FReport(aReport)
    {
    }

    std::vector<TItemResult> Run()
    {
        const qsizetype exported = std::count_if(FItems.cbegin(), FItems.cend(), Exported);
        FWorkers.resize(size_t(std::min<qsizetype>(FOptions.jobs, exported)));
        for (size_t slot = 0; slot < FWorkers.size(); ++slot)
            StartWorker(int(slot));
        if (FRunning > 0)
            FLoop.exec();
        FailTheRest();
        return std::move(FResults);
    }

private:
    struct TWorker {
        std::unique_ptr<QProcess> process;
        int item = -1;
    };

    void StartWorker(int aSlot)
    {
        TWorker& worker = FWorkers[size_t(aSlot)];
        worker.item = -1;
        worker.process = std::make_unique<QProcess>();
        QProcess* process = worker.process.get();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), WorkerArguments(FOptions));
        if (!process->waitForStarted()) {
            FStartError = process->errorString();
            worker.process.reset();
            return;
        }
#ifdef Q_OS_UNIX
        if (aSlot < MaxWorkers)
            WorkerProcesses[aSlot].store(pid_t(process->processId()));
#endif
        QObject::connect(process, &QProcess::readyReadStandardOutput, process, [this, aSlot] { ReadResults(aSlot); });
        QObject::connect(process, &QProcess::finished, process, [this, aSlot] { Ended(aSlot); });
        ++FRunning;
        HandOut(aSlot);
    }

    // The next item to the worker, or the end of its input when none is left.
    void HandOut(int aSlot)
    {
        TWorker& worker = FWorkers[size_t(aSlot)];
        for (; FNext < FItems.size() && !Exported(FItems.at(FNext)); ++FNext)
            Record(int(FNext), {QStringList(), NotExported(FItems.at(FNext))});
        if (FNext < FItems.size()) {
            worker.item = int(FNext++);
            worker.process->write(FItems.at(worker.item).source.toUtf8() + '\n');
        } else {
            worker.item = -1;
            worker.process->closeWriteChannel();
        }
    }

    void ReadResults(int aSlot)
    {
        TWorker& worker = FWorkers[size_t(aSlot)];
        while (worker.item >= 0 && worker.process->canReadLine()) {
            const QJsonObject answer = QJsonDocument::fromJson(worker.process->readLine()).object();
            TItemResult result{QStringList(), answer.value(QStringLiteral("error")).toString()};
            for (const QJsonValue file : answer.value(QStringLiteral("files")).toArray())
                result.files.append(file.toString());
            if (FReport)
                for (const QJsonValue message : answer.value(QStringLiteral("messages")).toArray())
                    FProgress.Message(Shortened(Texts::tr("wiersz %1: %2: %3")
                                                    .arg(FItems.at(worker.item).line)
                                                    .arg(FItems.at(worker.item).source, message.toString())));
            if (!answer.contains(QStringLiteral("files")) && result.error.isEmpty())
                result.error = Texts::tr("eksport nie dał odpowiedzi");
            Record(worker.item, result);
            HandOut(aSlot);
        }
    }

    // A worker ends when its input is closed, or early when it broke down: then its item
    // failed and a new worker takes the items left.
    void Ended(int aSlot)
    {
        TWorker& worker = FWorkers[size_t(aSlot)];
        ReadResults(aSlot);
        if (worker.item >= 0)
            Record(worker.item, {QStringList(), Texts::tr("eksport przerwano przed końcem")});
        worker.item = -1;
#ifdef Q_OS_UNIX
        if (aSlot < MaxWorkers)
            WorkerProcesses[aSlot].store(0);
#endif
        // Not deleted here: the process is still sending this signal.
        FEnded.push_back(std::move(worker.process));
        --FRunning;
        if (FNext < FItems.size())
            StartWorker(aSlot);
        if (FRunning == 0)
            FLoop.quit();
    }

    // Items no worker could take, when none could be started.
    void FailTheRest()
    {
        for (; FNext < FItems.size(); ++FNext)
            Record(int(FNext), {QStringList(), !Exported(FItems.at(FNext))
                                                   ? NotExported(FItems.at(FNext))
                                                   : Texts::tr("nie można uruchomić eksportu: %1").arg(FStartError)});
    }

    void Record(int aItem, const TItemResult& aResult)
    {
        FResults[size_t(aItem)] = aResult;
        ++FDone;
        if (FReport && !aResult.error.isEmpty()) {
            const TBatchItem& item = FItems.at(aItem);
            FProgress.Message(Shortened(Texts::tr("wiersz %1: %2: %3").arg(item.line).arg(item.source, aResult.error)));
        }
        FProgress.Update(FDone);
    }

    const TBatchOptions& FOptions;
    const QList<TBatchItem>& FItems;
    std::vector<TItemResult> FResults;
    TBatchProgress& FProgress;
    bool FReport;
    std::vector<TWorker> FWorkers;
    std::vector<std::unique_ptr<QProcess>> FEnded;
    qsizetype FNext = 0;
    int FDone = 0;
    int FRunning = 0;
    QString FStartError;
    QEventLoop FLoop;
};

// How long standard input may stay silent before the batch gives up on it (a pipe that nothing
// writes to would otherwise keep it waiting for ever); a terminal waits for its user.
constexpr int ListSilenceSeconds = 10;

// The list, read with the bounds of every input: a regular file of limited size, or standard
// input, as long as it brings data and not more than a file may hold.
QString ReadList(const QString& aList)
{
    if (aList != QLatin1StringView("-")) {
        const kvor::svg::InputFile input = kvor::svg::readInputFile(aList);
        if (!input.error.isEmpty())
            throw UsageError(Texts::tr("batch: %1").arg(input.error));
        return QString::fromUtf8(input.data);
    }
    QByteArray data;
#ifdef Q_OS_UNIX
    const int silence = isatty(STDIN_FILENO) ? -1 : ListSilenceSeconds * 1000;
    char piece[64 * 1024];
    while (true) {
        pollfd wait{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&wait, 1, silence);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            throw UsageError(Texts::tr("batch: standardowe wejście nie przyniosło niczego przez %1 s; nic do niego nie pisze").arg(ListSilenceSeconds));
        const ssize_t got = read(STDIN_FILENO, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw UsageError(Texts::tr("batch: nie można czytać standardowego wejścia: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (got == 0)
            break;
        if (data.size() + got > kvor::svg::kMaxInputFileSize)
            throw UsageError(Texts::tr("batch: lista na standardowym wejściu jest za duża (ponad %1 MB)").arg(kvor::svg::kMaxInputFileSize / (1024 * 1024)));
        data.append(piece, got);
    }
#else
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        throw UsageError(Texts::tr("batch: nie można czytać standardowego wejścia: %1").arg(file.errorString()));
    data = file.read(kvor::svg::kMaxInputFileSize + 1);
    if (data.size() > kvor::svg::kMaxInputFileSize)
        throw UsageError(Texts::tr("batch: lista na standardowym wejściu jest za duża (ponad %1 MB)").arg(kvor::svg::kMaxInputFileSize / (1024 * 1024)));
#endif
    return QString::fromUtf8(data);
}

bool StderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(fileno(stderr)) != 0;
#else
    return false;
#endif
}

} // namespace

int Batch(const QStringList& aArgs, Output& aOutput)
{
    const TBatchOptions options = ParseBatchOptions(aArgs);
    if (options.worker)
        return RunWorker(options, aOutput);
    QList<TBatchItem> items = ParseBatchList(ReadList(options.list));
    if (!QDir().mkpath(options.folder))
        throw UsageError(Texts::tr("batch: nie można utworzyć katalogu %1").arg(options.folder));
    RefuseOverwritingInputs(items, options);
#ifdef Q_OS_UNIX
    RemoveTemporaryFilesOnSignals(&StopWorkers);
#endif

    QElapsedTimer clock;
    clock.start();
    TBatchProgress progress(aOutput.TerminalErr(), int(items.size()), StderrIsTerminal());
    const std::vector<TItemResult> results = TBatchRun(options, items, progress, !aOutput.json).Run();
    progress.Finish();
    // What workers that broke down were writing.
    RemoveLeftoverTemporaryFiles(options.folder);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;

    int failed = 0;
    int files = 0;
    QStringList entries;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const TItemResult& result = results[size_t(i)];
        const bool ok = result.error.isEmpty();
        failed += ok ? 0 : 1;
        files += int(result.files.size());
        Json::Object entry;
        entry.Add(QStringLiteral("line"), Json::Int(items.at(i).line))
            .Add(QStringLiteral("item"), Json::Str(items.at(i).source))
            .Add(QStringLiteral("ok"), Json::Bool(ok));
        if (ok)
            entry.Add(QStringLiteral("files"), Json::StrArray(result.files));
        else
            entry.Add(QStringLiteral("message"), Json::Str(result.error));
        entries.append(entry.ToString());
    }
    const int exported = int(items.size()) - failed;
    if (aOutput.json) {
        aOutput.out << Json::Object()
                           .Add(QStringLiteral("total"), Json::Int(int(items.size())))
                           .Add(QStringLiteral("exported"), Json::Int(exported))
                           .Add(QStringLiteral("failed"), Json::Int(failed))
                           .Add(QStringLiteral("files"), Json::Int(files))
                           .Add(QStringLiteral("seconds"), QString::number(seconds, 'f', 2))
                           .Add(QStringLiteral("items"), Json::Array(entries))
                           .ToString()
                    << '\n';
    } else {
        aOutput.out << Texts::tr("wyeksportowano %1 z %n pozycji (pliki: %2) w %3 s, nieudane: %4\n", nullptr, int(items.size()))
                           .arg(exported)
                           .arg(files)
                           .arg(seconds, 0, 'f', 1)
                           .arg(failed);
    }
    return failed > 0 ? ExitNegative : ExitOk;
}

} // namespace Cli
