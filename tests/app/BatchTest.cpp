// vemra-cli batch: the list, the progress line, and whole batches run as the real program with
// its worker processes.
#include "app/cli/BatchList.h"
#include "app/cli/BatchProgress.h"
#include "app/cli/Cli.h"
#include "CliInProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(Cli::ParseBatchList(QStringLiteral("\n# nothing\n\n")).isEmpty());
}

TEST(BatchProgress, ShowsDoneTotalRateAndTimeLeft)
{
    const struct {
        int done;
        int total;
        double seconds;
        const char* text;
    } cases[] = {
        {0, 480, 0.0, "[------------------------------] 0/480"},
        {120, 480, 10.0, "[#######-----------------------] 120/480  12.0/s  0:30 left"},
        {1, 3, 61.0, "[##########--------------------] 1/3  0.0/s  2:02 left"},
        {480, 480, 40.0, "[##############################] 480/480  12.0/s  0:00 left"},
        {0, 0, 1.0, "[##############################] 0/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cli::TBatchProgress::Text(c.done, c.total, c.seconds), QString::fromUtf8(c.text)) << c.text;
}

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
         "vemra-cli: usage: vemra-cli batch LIST -o DIR [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]"},
        {{QStringLiteral("batch"), QStringLiteral("-o"), out},
         "vemra-cli: usage: vemra-cli batch LIST -o DIR [--format png,jpg,svg,pdf,xml,dxf,csv,xlsx,elmt] [--size N] [--pdfa] [--jobs N] [--json]"},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--format"), QStringLiteral("png,gif")},
         "vemra-cli: batch: --format takes png, jpg, svg, pdf, xml, dxf, csv, xlsx or elmt, separated by commas"},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--jobs"), QStringLiteral("0")},
         "vemra-cli: batch: --jobs takes a whole number from 1 to 256"},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), out, QStringLiteral("--size"), QStringLiteral("x")},
         "vemra-cli: batch: --size takes a whole number from 1 to 20000"},
        {{QStringLiteral("batch"), list, list, QStringLiteral("-o"), out}, "vemra-cli: batch: unexpected argument '"},
        {{QStringLiteral("batch"), dir.filePath(QStringLiteral("missing.txt")), QStringLiteral("-o"), out},
         "vemra-cli: batch: "},
        {{QStringLiteral("batch"), list, QStringLiteral("-o"), list + QStringLiteral("/sub")}, "vemra-cli: batch: the folder "},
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

class BatchRun : public ::testing::Test {
protected:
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
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(Files(), QStringList({QStringLiteral("kVOR300-A14-024.png"), QStringLiteral("kVOR300-A14-024.svg"),
                                    QStringLiteral("kVOR300-A14-024.xml"), QStringLiteral("kVOR300-C51-220.png"),
                                    QStringLiteral("kVOR300-C51-220.svg"), QStringLiteral("kVOR300-C51-220.xml"),
                                    QStringLiteral("relay 7.png"), QStringLiteral("relay 7.svg"), QStringLiteral("relay 7.xml")}));
    const QImage png(QDir(FOut).filePath(QStringLiteral("kVOR300-C51-220.png")));
    EXPECT_EQ(std::max(png.width(), png.height()), 300) << "the old file is replaced by the export";

    const QStringList messages = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(messages.size(), 3) << r.err.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("line 8: kVOR300-C51-220: same name as line 2, not exported again")));
    EXPECT_EQ(messages.filter(QRegularExpression(QStringLiteral("^line 5: kVOR300-Q51-220: invalid version code 'kVOR300-Q51-220' "))).size(), 1)
        << r.err.toStdString();
    EXPECT_EQ(messages.filter(QRegularExpression(QStringLiteral("^line 6: .*missing\\.xml: .*missing\\.xml"))).size(), 1)
        << r.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^3 of 6 items exported \\(9 files\\) in \\d+\\.\\d s, 3 failed\n$")).match(r.out).hasMatch())
        << r.out.toStdString();
}

TEST_F(BatchRun, ReadsTheListFromStandardInputAndAnswersInJson)
{
    const Result r = RunBatch({QStringLiteral("-"), QStringLiteral("-o"), FOut, QStringLiteral("--format"), QStringLiteral("jpg,pdf"),
                               QStringLiteral("--size"), QStringLiteral("200"), QStringLiteral("--jobs"), QStringLiteral("1"),
                               QStringLiteral("--json")},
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
    EXPECT_EQ(items.at(1).toObject().value(QStringLiteral("files")).toArray(),
              QJsonArray({QDir(FOut).filePath(QStringLiteral("relay 7.jpg")), QDir(FOut).filePath(QStringLiteral("relay 7.pdf"))}));
    EXPECT_TRUE(Files().contains(QStringLiteral("kVOR300-A14-024.pdf")));
}

} // namespace
