// vemra-cli batch: the list, the progress line, and whole batches run as the real program with
// its worker processes.
#include "app/cli/BatchList.h"
#include "app/cli/BatchProgress.h"
#include "app/cli/Cli.h"
#include "CliInProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

using Cli::TBatchItem;

TEST(BatchList, TakesOneItemPerLineAndNamesItsFiles)
{
    const QList<TBatchItem> items = Cli::ParseBatchList(QStringLiteral("# catalogue\r\n"
                                                                      "kVOR300-C51-220\r\n"
                                                                      "\r\n"
                                                                      "   \t\n"
                                                                      "  kVOR300-D51-110  \n"
                                                                      "drawings/relay 7.XML\n"
                                                                      "kvor300-c51-220\n"
                                                                      "other/kVOR300-D51-110.xml\n"
                                                                      "#kVOR300-A14-024\n"
                                                                      "kVOR300-C51-220"));
    const struct {
        int line;
        const char* source;
        bool document;
        const char* name;
        int sameNameAs;
    } expected[] = {
        {2, "kVOR300-C51-220", false, "kVOR300-C51-220", 0},
        {5, "kVOR300-D51-110", false, "kVOR300-D51-110", 0},
        {6, "drawings/relay 7.XML", true, "relay 7", 0},
        {7, "kvor300-c51-220", false, "kvor300-c51-220", 2},
        {8, "other/kVOR300-D51-110.xml", true, "kVOR300-D51-110", 5},
        {10, "kVOR300-C51-220", false, "kVOR300-C51-220", 2},
    };
    ASSERT_EQ(items.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(items[i].line, e.line) << e.source;
        EXPECT_EQ(items[i].source, QString::fromUtf8(e.source));
        EXPECT_EQ(items[i].document, e.document) << e.source;
        EXPECT_EQ(items[i].name, QString::fromUtf8(e.name));
        EXPECT_EQ(items[i].sameNameAs, e.sameNameAs) << e.source;
    }
    // A list of only blank and comment lines yields no items.
    EXPECT_TRUE(Cli::ParseBatchList(QStringLiteral("\n# nothing\n\n")).isEmpty());
}

// The control character is kept in the line rather than ending it. The item stays, with its line
// number, and carries an error that shows the character in \xNN form.
TEST(BatchList, ALineWithAControlCharacterIsAnErrorNotACutLine)
{
    const struct {
        QString line;
        const char* shown;
    } cases[] = {
        {QStringLiteral("kVOR300-C51-220") + QChar(0) + QStringLiteral("junk"), "\\x00"},
        {QStringLiteral("kVOR300-C51-220\x01"), "\\x01"},
        {QStringLiteral("\x1b[31mkVOR300-C51-220"), "\\x1b"},
        {QStringLiteral("kVOR300-C51\x7f-220"), "\\x7f"},
    };
    for (const auto& c : cases) {
        const QList<TBatchItem> items = Cli::ParseBatchList(QStringLiteral("kVOR300-C51-220\n") + c.line + QStringLiteral("\n"));
        // The clean first line parses without error, so the error belongs to the second item only.
        ASSERT_EQ(items.size(), 2);
        EXPECT_TRUE(items[0].error.isEmpty());
        EXPECT_EQ(items[1].line, 2);
        EXPECT_TRUE(items[1].error.contains(QLatin1String(c.shown))) << items[1].error.toStdString();
        EXPECT_EQ(items[1].sameNameAs, 0) << "a line in error is not exported, so it names nothing";
    }
}

// The bar is 30 characters, filled in proportion with truncation: 120/480 fills 7. Rate and time
// left appear only once something is done. At 1 of 3 after 61 s the rate shows 0.0, yet the time
// left, 2:02 (122 s), comes from the exact rate 1/61. A total of 0 draws a full bar.
TEST(BatchProgress, ShowsDoneTotalRateAndTimeLeft)
{
    const struct {
        int done;
        int total;
        double seconds;
        const char* text;
    } cases[] = {
        {0, 480, 0.0, "[------------------------------] 0/480"},
        {120, 480, 10.0, "[#######-----------------------] 120/480  12.0/s  pozostało 0:30"},
        {1, 3, 61.0, "[##########--------------------] 1/3  0.0/s  pozostało 2:02"},
        {480, 480, 40.0, "[##############################] 480/480  12.0/s  pozostało 0:00"},
        {0, 0, 1.0, "[##############################] 0/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cli::TBatchProgress::Text(c.done, c.total, c.seconds), QString::fromUtf8(c.text)) << c.text;
}

// On a terminal every redraw begins with CR and the erase-line escape. A message first clears the
// bar, prints its line, then redraws the bar, and Finish clears the line. Elsewhere only the
// messages are written.
TEST(BatchProgress, DrawsTheBarOnlyOnATerminal)
{
    for (const bool terminal : {false, true}) {
        QString written;
        QTextStream stream(&written);
        Cli::TBatchProgress progress(stream, 2, terminal);
        progress.Update(1);
        progress.Message(QStringLiteral("line 3: x: invalid"));
        progress.Finish();
        stream.flush();
        if (terminal) {
            EXPECT_TRUE(written.startsWith(QStringLiteral("\r\x1b[K[###############---------------] 1/2"))) << written.toStdString();
            EXPECT_TRUE(written.contains(QStringLiteral("\r\x1b[Kline 3: x: invalid\n[###")));
            EXPECT_TRUE(written.endsWith(QStringLiteral("\r\x1b[K")));
        } else {
            EXPECT_EQ(written, QStringLiteral("line 3: x: invalid\n"));
        }
    }
}

using CliInProcess::Result;
using CliInProcess::RunCli;

// Every wrong call must exit with 2 and an error that starts with the given text. For the missing
// list only the prefix is fixed, since the file error text varies. "-o list/sub" fails because its
// parent is a file. No case may create the output folder.
TEST(BatchUsage, WrongCallsAreUsageErrors)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kVOR300-C51-220\n");
    file.close();
    const QString out = dir.filePath(QStringLiteral("out"));
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{QStringLiteral("batch"), list},
         "vemra-cli: użycie: vemra-cli batch LISTA -o KATALOG [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]"},
        {{QStringLiteral("batch"), QStringLiteral("-o"), out},
         "vemra-cli: użycie: vemra-cli batch LISTA -o KATALOG [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]"},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--format"), QStringLiteral("png,gif")},
         "vemra-cli: batch: --format przyjmuje png, jpg, svg, pdf, xml, dxf, csv, xlsx lub elmt rozdzielone przecinkami"},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--jobs"), QStringLiteral("0")},
         "vemra-cli: batch: --jobs przyjmuje liczbę całkowitą od 1 do 256"},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--size"), QStringLiteral("x")},
         "vemra-cli: batch: --size przyjmuje liczbę całkowitą od 1 do 20000"},
        {{QStringLiteral("batch"), list, list, QStringLiteral("-o"), out}, "vemra-cli: batch: nieoczekiwany argument '"},
        {{QStringLiteral("batch"), dir.filePath(QStringLiteral("missing.txt")), QStringLiteral("-o"), out},
         "vemra-cli: batch: "},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), list + QStringLiteral("/sub")}, "vemra-cli: batch: nie można utworzyć katalogu "},
    };
    for (const auto& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exit, 2) << c.error;
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.error))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out)) << "nothing is made on a usage error";
}

// The real program, so that its workers are the real program too.
Result RunBatch(const QStringList& aArgs, const QByteArray& aInput = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(VEMRA_CLI), QStringList{QStringLiteral("batch")} + aArgs);
    process.write(aInput);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// An unreadable file reads as empty, so comparisons fail instead of throwing.
QByteArray CliProcessRead(const QString& aFileName)
{
    QFile file(aFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BatchRun : public ::testing::Test {
protected:
    // Every test of this fixture gets a saved drawing document, "relay 7.xml", outside the output
    // folder, and a stale kVOR300-C51-220.png inside it, to show that exports replace existing
    // files.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FOut = FDir.filePath(QStringLiteral("out"));
        // A drawing document with a name of its own.
        const Result saved = RunCli({QStringLiteral("save"), QStringLiteral("kVOR300-D51-110"), QStringLiteral("-o"),
                                              FDir.filePath(QStringLiteral("relay 7.xml"))});
        ASSERT_EQ(saved.exit, 0) << saved.err.toStdString();
        // A file of the same name as an export, which the batch replaces.
        QDir().mkpath(FOut);
        QFile old(QDir(FOut).filePath(QStringLiteral("kVOR300-C51-220.png")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }

    QString List() const
    {
        return QStringLiteral("# two codes, a document, a missing document, an invalid code, a duplicate\n"
                              "kVOR300-C51-220\n"
                              "%1\n"
                              "\n"
                              "kVOR300-Q51-220\n"
                              "%2\n"
                              "kVOR300-A14-024\n"
                              "kVOR300-C51-220\n")
            .arg(FDir.filePath(QStringLiteral("relay 7.xml")), FDir.filePath(QStringLiteral("missing.xml")));
    }

    QStringList Files() const { return QDir(FOut).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir FDir;
    QString FOut;
};

TEST_F(BatchRun, ExportsTheGoodItemsAndReportsTheBadOnesByLine)
{
    const QString list = FDir.filePath(QStringLiteral("list.txt"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(List().toUtf8());
    file.close();

    const Result r = RunBatch({list, QStringLiteral("-o"), FOut, QStringLiteral("--format"), QStringLiteral("png,svg,xml"),
                               QStringLiteral("--size"), QStringLiteral("300"), QStringLiteral("--jobs"), QStringLiteral("2")});
    // Exit 1 means the batch ran but some items failed. Three good items times three formats gives
    // nine files; the document's XML export lands in the output folder under its own name.
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(Files(), QStringList({QStringLiteral("kVOR300-A14-024.png"), QStringLiteral("kVOR300-A14-024.svg"),
                                    QStringLiteral("kVOR300-A14-024.xml"), QStringLiteral("kVOR300-C51-220.png"),
                                    QStringLiteral("kVOR300-C51-220.svg"), QStringLiteral("kVOR300-C51-220.xml"),
                                    QStringLiteral("relay 7.png"), QStringLiteral("relay 7.svg"), QStringLiteral("relay 7.xml")}));
    const QImage png(QDir(FOut).filePath(QStringLiteral("kVOR300-C51-220.png")));
    EXPECT_EQ(std::max(png.width(), png.height()), 300) << "the old file is replaced by the export";

    // The failures go to stderr, one line each, in any order, since two workers run; the summary
    // goes to stdout.
    const QStringList messages = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(messages.size(), 3) << r.err.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("wiersz 8: kVOR300-C51-220: ta sama nazwa co w wierszu 2, nie eksportowano ponownie")));
    EXPECT_EQ(messages.filter(QRegularExpression(QStringLiteral("^wiersz 5: kVOR300-Q51-220: nieprawidłowy kod wersji 'kVOR300-Q51-220' "))).size(), 1)
        << r.err.toStdString();
    EXPECT_EQ(messages.filter(QRegularExpression(QStringLiteral("^wiersz 6: .*missing\\.xml: .*missing\\.xml"))).size(), 1)
        << r.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^wyeksportowano 3 z 6 pozycji \\(pliki: 9\\) w \\d+\\.\\d s, nieudane: 3\n$")).match(r.out).hasMatch())
        << r.out.toStdString();
}

// In English here: the workers that export the items answer in the batch's language.
TEST_F(BatchRun, ReadsTheListFromStandardInputAndAnswersInJson)
{
    // With --json nothing goes to stderr. Files counts 3 good items times 2 formats, and items
    // follow list order with their line numbers. Only failed items carry a message.
    const Result r = RunBatch({QStringLiteral("-"), QStringLiteral("-o"), FOut, QStringLiteral("--format"), QStringLiteral("jpg,pdf"),
                               QStringLiteral("--size"), QStringLiteral("200"), QStringLiteral("--jobs"), QStringLiteral("1"),
                               QStringLiteral("--json"), QStringLiteral("--lang"), QStringLiteral("en")},
                              List().toUtf8());
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("total")).toInt(), 6);
    EXPECT_EQ(json.value(QStringLiteral("exported")).toInt(), 3);
    EXPECT_EQ(json.value(QStringLiteral("failed")).toInt(), 3);
    EXPECT_EQ(json.value(QStringLiteral("files")).toInt(), 6);
    const QJsonArray items = json.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 6);
    const struct {
        int line;
        bool ok;
    } expected[] = {{2, true}, {3, true}, {5, false}, {6, false}, {7, true}, {8, false}};
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        EXPECT_EQ(item.value(QStringLiteral("line")).toInt(), expected[i].line);
        EXPECT_EQ(item.value(QStringLiteral("ok")).toBool(), expected[i].ok) << expected[i].line;
        EXPECT_EQ(item.contains(QStringLiteral("message")), !expected[i].ok) << expected[i].line;
    }
    EXPECT_TRUE(items.at(2).toObject().value(QStringLiteral("message")).toString().startsWith(
        QStringLiteral("invalid order code 'kVOR300-Q51-220' Invalid")))
        << items.at(2).toObject().value(QStringLiteral("message")).toString().toStdString();
    EXPECT_EQ(items.at(5).toObject().value(QStringLiteral("message")).toString(), QStringLiteral("same name as line 2, not exported again"));
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("files")).toArray(),
              QJsonArray({QDir(FOut).filePath(QStringLiteral("relay 7.jpg")), QDir(FOut).filePath(QStringLiteral("relay 7.pdf"))}));
    EXPECT_TRUE(Files().contains(QStringLiteral("kVOR300-A14-024.pdf")));
}

TEST_F(BatchRun, NeverWritesOverItsInputs)
{
    // A document inside the output folder, one whose output name is a hard link to it, and a
    // list named as an output.
    const QString inside = QDir(FOut).filePath(QStringLiteral("plate.xml"));
    ASSERT_EQ(RunCli({QStringLiteral("save"), QStringLiteral("kVOR300-D51-110"), QStringLiteral("-o"), inside}).exit, 0);
    const QString source = FDir.filePath(QStringLiteral("relay 7.xml"));
    // link() makes a POSIX hard link and returns 0 on success.
    ASSERT_EQ(link(QFile::encodeName(source).constData(), QFile::encodeName(QDir(FOut).filePath(QStringLiteral("relay 7.xml"))).constData()), 0);
    const QString list = QDir(FOut).filePath(QStringLiteral("kVOR300-A14-024.xml"));
    const QByteArray listText = (inside + QLatin1Char('\n') + source + QStringLiteral("\nkVOR300-A14-024\nkVOR300-C51-220\n")).toUtf8();
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(listText);
    file.close();
    const QByteArray document = CliProcessRead(inside);
    const QByteArray stored = CliProcessRead(source);

    const Result r = RunBatch({list, QStringLiteral("-o"), FOut, QStringLiteral("--format"), QStringLiteral("xml,svg"), QStringLiteral("--jobs"), QStringLiteral("1")});
    EXPECT_EQ(r.exit, 1);
    const QStringList messages = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(messages.size(), 3) << r.err.toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("wiersz 1: ")) && messages[0].contains(QStringLiteral("jest wejściem wsadu"))) << r.err.toStdString();
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("wiersz 2: ")) && messages[1].contains(QStringLiteral("jest wejściem wsadu"))) << r.err.toStdString();
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("wiersz 3: ")) && messages[2].contains(list)) << r.err.toStdString();
    EXPECT_EQ(CliProcessRead(inside), document);
    EXPECT_EQ(CliProcessRead(source), stored);
    EXPECT_EQ(CliProcessRead(list), listText);
    EXPECT_TRUE(QFile::exists(QDir(FOut).filePath(QStringLiteral("kVOR300-C51-220.svg"))));
}

// stdin stays open but silent. The batch must give up within 30 s, with exit 2 and a message that
// standard input brought nothing.
TEST_F(BatchRun, AListFromAPipeThatBringsNothingEndsTheBatch)
{
    QProcess process;
    process.start(QStringLiteral(VEMRA_CLI), {QStringLiteral("batch"), QStringLiteral("-"), QStringLiteral("-o"), FOut});
    // The input stays open and silent: a writer that never writes.
    ASSERT_TRUE(process.waitForFinished(30000)) << "the batch waits for ever";
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("standardowe wejście nie przyniosło niczego")));
}

// The processes of this batch's workers: their command line names the batch's output folder.
QList<qint64> WorkersOf(const QString& aFolder)
{
    QList<qint64> workers;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 process = entry.toLongLong(&ok);
        if (!ok)
            continue;
        // The system's files of a process tell no size: read until their end.
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
        QByteArray command;
        if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            for (QByteArray piece = file.read(4096); !piece.isEmpty(); piece = file.read(4096))
                command += piece;
        if (command.contains("--worker") && command.contains(QFile::encodeName(aFolder)))
            workers.append(process);
    }
    return workers;
}

// For each signal the batch exports six codes at size 6000 with two jobs, so the workers are still
// painting when it is signalled. The batch must end as killed by a signal (CrashExit), and its
// workers must be gone within 10 s, SIGKILL included. No hidden partial file may remain, and each
// file must end with the closing bytes of a complete PNG, the default format.
TEST_F(BatchRun, WorkersEndWithTheirBatchAndLeaveNoPartFile)
{
    QByteArray list;
    for (const char* code : {"kVOR300-C51-220", "kVOR300-D51-110", "kVOR300-A14-024", "kVOR400-P-XXXX-XP-XXXXX-22-XXXX",
                             "kVOR400-S-XKAT-YF-B1577-24-2122", "kVOR200-A5X-A-2"})
        list += QByteArray(code) + '\n';
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        // Each signal starts from an empty output folder, so leftovers are blamed on the right
        // signal.
        QDir(FOut).removeRecursively();
        QProcess batch;
        batch.start(QStringLiteral(VEMRA_CLI), {QStringLiteral("batch"), QStringLiteral("-"), QStringLiteral("-o"), FOut,
                                                QStringLiteral("--size"), QStringLiteral("6000"), QStringLiteral("--jobs"), QStringLiteral("2")});
        batch.write(list);
        batch.waitForBytesWritten();
        batch.closeWriteChannel();
        // Signalled while the workers paint.
        QElapsedTimer waited;
        waited.start();
        while (WorkersOf(FOut).size() < 2 && waited.elapsed() < 20000)
            QThread::msleep(50);
        ASSERT_EQ(WorkersOf(FOut).size(), 2) << "the workers did not start: " << batch.readAllStandardError().toStdString();
        // Waits after both workers appear, so they are mid-export when the signal arrives.
        QThread::msleep(1500);
        kill(pid_t(batch.processId()), signal);
        ASSERT_TRUE(batch.waitForFinished(20000));
        EXPECT_EQ(batch.exitStatus(), QProcess::CrashExit) << signal;
        waited.restart();
        while (!WorkersOf(FOut).isEmpty() && waited.elapsed() < 10000)
            QThread::msleep(50);
        EXPECT_TRUE(WorkersOf(FOut).isEmpty()) << "workers outlived their batch after signal " << signal;
        for (const QString& name : QDir(FOut).entryList(QDir::Files | QDir::Hidden)) {
            EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << "signal " << signal << " left " << name.toStdString();
            EXPECT_TRUE(CliProcessRead(QDir(FOut).filePath(name)).endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)))
                << "signal " << signal << ": " << name.toStdString() << " is not whole";
        }
    }
}

} // namespace
