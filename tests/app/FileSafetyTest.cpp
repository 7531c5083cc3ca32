// Every file the programs write is the old one or the new one, whole: on a full disk the old
// file stays byte for byte and no temporary file is left; a writer killed at any moment leaves
// the old file or the new one.
#include "CliTestSupport.h"

#include "app/cli/Cli.h"
#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using CliProcess::ReadFile;
using CliProcess::WriteFile;

const QString Code = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
const QString OtherCode = QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122");
const QByteArray OldContent = "the user's previous file\n";

// Runs the command in this process, so the filled tmpfs or the lowered file size limit applies to
// its writes. Standard output is dropped; errors go to aErr.
int RunCliInProcess(const QStringList& aArgs, QString& aErr)
{
    QString out;
    QTextStream outStream(&out);
    QTextStream errStream(&aErr);
    return Cli::Run(aArgs, outStream, errStream);
}

// A folder on a disk that can be made full: a small tmpfs of its own where the test may mount
// one (as root), else the process's file size limit lowered so that every write fails.
class FullDiskFolder {
public:
    FullDiskFolder()
    {
        // Mounts only when running as effective root. Only when the mount succeeds do the
        // destructor, Fill and Release use the tmpfs; otherwise they use the file size limit.
        FMounted = geteuid() == 0 && mount("tmpfs", QFile::encodeName(FFolder.path()).constData(), "tmpfs", 0, "size=4m") == 0;
    }
    ~FullDiskFolder()
    {
        if (FMounted)
            umount2(QFile::encodeName(FFolder.path()).constData(), MNT_DETACH);
    }
    // Copying is deleted so a mount is unmounted exactly once.
    FullDiskFolder(const FullDiskFolder&) = delete;
    FullDiskFolder& operator=(const FullDiskFolder&) = delete;

    QString File(const QString& aName) const { return FFolder.filePath(aName); }
    bool Mounted() const { return FMounted; }

    // From now on no byte more fits.
    void Fill()
    {
        // Writes 64 KiB blocks until a write or flush comes up short, which leaves the 4 MB tmpfs
        // full.
        if (FMounted) {
            QFile filler(File(FillerName));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(64 * 1024, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            // The last partial block may still sit in the buffer; what did not fit is dropped.
            filler.close();
        } else {
            // Without the mount, no file may grow past 16 bytes. SIGXFSZ is ignored so going over
            // the limit makes the write fail instead of ending the test process. The limit covers
            // every file of the process, so Release must come straight after the writer.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &FSavedLimit);
            // Only the soft limit is lowered; the hard limit is kept so Release can restore the
            // saved value.
            const rlimit tiny{16, FSavedLimit.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        }
    }

    void Release()
    {
        // Undoes Fill the way Fill was made: by removing the filler or by restoring the saved
        // limit.
        if (FMounted)
            QFile::remove(File(FillerName));
        else
            setrlimit(RLIMIT_FSIZE, &FSavedLimit);
    }

    // The files in the folder, hidden ones too, without the filler.
    QStringList Entries() const
    {
        // Hidden files are listed so dot-prefixed temporaries show up. The names are sorted so
        // comparisons are stable.
        QStringList entries = QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        entries.removeAll(FillerName);
        return entries;
    }

private:
    inline static const QString FillerName = QStringLiteral("filler");
    QTemporaryDir FFolder;
    bool FMounted = false;
    rlimit FSavedLimit{};
};

TEST(FileSafety, FullDiskKeepsTheOldFileOfEveryWriter)
{
    QTemporaryDir inputs;
    const QString svgInput = inputs.filePath(QStringLiteral("input.svg"));
    WriteFile(svgInput, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><rect width='40' height='30'/></svg>");
    const QString document = inputs.filePath(QStringLiteral("drawing.xml"));
    QString err;
    // The stored document is written before any disk is filled, for the "--doc" case below.
    ASSERT_EQ(RunCliInProcess({QStringLiteral("save"), OtherCode, QStringLiteral("-o"), document}, err), 0) << err.toStdString();

    // Each case writes one file. The export cases differ only in the target's name, so the format
    // follows the suffix.
    const struct {
        const char* target;
        QStringList args; // the target's path follows "-o"
    } cases[] = {
        {"plate.png", {QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("600")}},
        {"plate.jpg", {QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("600")}},
        {"plate.svg", {QStringLiteral("export"), Code}},
        {"plate.pdf", {QStringLiteral("export"), Code}},
        {"symbol.png", {QStringLiteral("export"), Code, QStringLiteral("--version-symbol"), QStringLiteral("--size"), QStringLiteral("300")}},
        {"stored.svg", {QStringLiteral("export"), QStringLiteral("--doc"), document}},
        {"drawing.xml", {QStringLiteral("save"), Code}},
        {"rendered.png", {QStringLiteral("render"), svgInput, QStringLiteral("--size"), QStringLiteral("200")}},
        {"plate.dxf", {QStringLiteral("export"), Code}},
        {"plate.csv", {QStringLiteral("export"), Code}},
        {"plate.xlsx", {QStringLiteral("export"), Code}},
    };
    FullDiskFolder disk;
    for (const auto& c : cases) {
        const QString target = disk.File(QLatin1String(c.target));
        WriteFile(target, OldContent);
        disk.Fill();
        QString error;
        // Release runs straight after the writer so the checks below can read and list files
        // again.
        const int exit = RunCliInProcess(c.args + QStringList{QStringLiteral("-o"), target}, error);
        disk.Release();
        // A failed write must give exit code 2 and an error that starts with the tool's prefix and
        // names the target. It must also leave the old bytes and no other file.
        EXPECT_EQ(exit, 2) << c.target;
        EXPECT_TRUE(error.startsWith(QStringLiteral("vemra-cli: ")) && error.contains(target)) << c.target << ": " << error.toStdString();
        EXPECT_EQ(ReadFile(target), OldContent) << c.target;
        EXPECT_EQ(disk.Entries(), QStringList{QLatin1String(c.target)}) << c.target << " left a temporary file";
        // Removed so the next case's listing holds only its own target.
        QFile::remove(target);
    }
}

TEST(FileSafety, FullDiskKeepsTheSettingsFileAndItsBackup)
{
    FullDiskFolder disk;
    const QString settings = disk.File(QStringLiteral("draw.xml"));
    WriteFile(settings, OldContent);
    WriteFile(BackupFileName(settings), "older backup\n");
    const IToolsDocumentPtr document = NewProfileDocument();
    document->SetChildValue(document->FindNodeOrAddChild(nullptr, QStringLiteral("Profile")), QStringLiteral("Title"),
                            QString(4096, QLatin1Char('t')));
    disk.Fill();
    // Saving with a backup on a full disk must throw EkVORFileError. It must keep both the
    // settings file and its older backup byte for byte and add no file.
    EXPECT_THROW(document->SaveToFile(settings, true), EkVORFileError);
    disk.Release();
    EXPECT_EQ(ReadFile(settings), OldContent);
    EXPECT_EQ(ReadFile(BackupFileName(settings)), QByteArray("older backup\n"));
    EXPECT_EQ(disk.Entries(), (QStringList{QStringLiteral("draw.xml"), QStringLiteral("draw.~xml")}));
}

// Whether aData is a whole file of its kind: each format has a fixed ending.
bool IsWhole(const QString& aSuffix, const QByteArray& aData)
{
    // PNG, JPEG, PDF and SVG are checked by their fixed beginnings and endings. Any other suffix,
    // here "xml", counts as whole when it ends in the closing "</Kolvex>" tag.
    if (aSuffix == QLatin1String("png"))
        return aData.startsWith("\x89PNG") && aData.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8));
    if (aSuffix == QLatin1String("jpg"))
        return aData.startsWith("\xff\xd8") && aData.endsWith("\xff\xd9");
    if (aSuffix == QLatin1String("pdf"))
        return aData.startsWith("%PDF-") && aData.trimmed().endsWith("%%EOF");
    if (aSuffix == QLatin1String("svg"))
        return aData.trimmed().endsWith("</svg>");
    return aData.trimmed().endsWith("</Kolvex>");
}

TEST(FileSafety, KillingAWriterLeavesTheOldOrTheNewFileWhole)
{
    QTemporaryDir folder;
    // The seed is drawn fresh each run and printed in every failure message, so a failing run can
    // be repeated.
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    const struct {
        const char* suffix;
        QStringList args;
    } writers[] = {
        {"png", {QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("2500")}},
        {"jpg", {QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("2500")}},
        {"svg", {QStringLiteral("export"), Code}},
        {"pdf", {QStringLiteral("export"), Code}},
        {"xml", {QStringLiteral("save"), Code}},
    };
    for (const auto& writer : writers) {
        const QString suffix = QLatin1String(writer.suffix);
        const QString target = folder.filePath(QStringLiteral("target.") + suffix);
        const QStringList args = writer.args + QStringList{QStringLiteral("-o"), target};
        // One whole run gives the old file and the time a write takes.
        QElapsedTimer timer;
        timer.start();
        const CliProcess::Result first = CliProcess::Run(args);
        ASSERT_EQ(first.exit, 0) << first.err.toStdString();
        // The time of one whole run sets the delay range, 0 to runMs + 50 ms, so kills land
        // before, during and just after the write.
        const int runMs = int(timer.elapsed());
        const QByteArray old = ReadFile(target);
        ASSERT_TRUE(IsWhole(suffix, old));
        std::uniform_int_distribution<int> delay(0, runMs + 50);
        int kills = 0;
        for (int attempt = 0; attempt < 8; ++attempt) {
            QProcess child;
            child.start(QStringLiteral(KVOR_CLI), args);
            ASSERT_TRUE(child.waitForStarted());
            QThread::msleep(static_cast<unsigned long>(delay(random)));
            child.kill();
            child.waitForFinished();
            // A CrashExit counts a kill that hit a running process. A child that had already
            // finished does not count.
            kills += child.exitStatus() == QProcess::CrashExit;
            const QByteArray now = ReadFile(target);
            // After every kill the file must be the previous whole file or a whole new one.
            ASSERT_TRUE(now == old || IsWhole(suffix, now))
                << writer.suffix << ": broken after a kill, " << now.size() << " bytes (seed " << seed << ")";
        }
        EXPECT_GT(kills, 0) << writer.suffix << ": no kill landed during a write";
        // The next whole write removes what the killed ones left behind.
        ASSERT_EQ(CliProcess::Run(args).exit, 0);
        // After the clean run only the target may remain in the folder.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("target.") + suffix});
        QFile::remove(target);
    }
}

// The id of a process that has ended.
qint64 EndedProcess()
{
    // `true` ends at once, so its id belongs to a process that has ended. When processId gives 0,
    // 999999999 is used instead.
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999999;
}

// The names in "mine" follow the temporary pattern of an ended process, one of them with an empty
// suffix. The names in "theirs" are the backup, the live process's temporary, this process's own
// temporary, one missing the leading dot, one with a non-numeric id, and an unrelated name.
// SaveBytesSafely must remove only the first group.
TEST(FileSafety, OnlyTemporaryFilesOfEndedProcessesAreCleanedUp)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("plan.xml"));
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted());
    const QString ended = QString::number(EndedProcess());
    const QString live = QString::number(running.processId());
    const QStringList mine = {QStringLiteral(".vemra-tmp-%1-1a2b3c").arg(ended), QStringLiteral(".vemra-tmp-%1-").arg(ended)};
    const QStringList theirs = {QStringLiteral("plan.~xml"), QStringLiteral(".vemra-tmp-%1-1a2b3c").arg(live),
                                QStringLiteral(".vemra-tmp-%1-zz").arg(QCoreApplication::applicationPid()),
                                QStringLiteral("vemra-tmp-%1-1").arg(ended), QStringLiteral(".vemra-tmp-plan.xml-1"),
                                QStringLiteral("0123456789ABCDEF0123456789ABCDEF")};
    for (const QString& name : mine + theirs)
        WriteFile(folder.filePath(name), name.toUtf8());
    SaveBytesSafely(target, "new");
    for (const QString& name : mine)
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name.toStdString();
    for (const QString& name : theirs)
        EXPECT_EQ(ReadFile(folder.filePath(name)), name.toUtf8()) << name.toStdString() << " is not ours to touch";
    EXPECT_EQ(ReadFile(target), QByteArray("new"));
    running.kill();
    running.waitForFinished();
}

// A save killed while it kept the backup leaves a temporary hard link of the file: later saves
// still replace the file, and the leftover goes.
TEST(FileSafety, ALinkLeftByAKilledSaveIsNoNameOfTheFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("plan.xml"));
    WriteFile(target, "old");
    for (const bool withBackup : {false, true}) {
        // Each round makes a new leftover under an ended process's temporary name, first without a
        // backup and then with one.
        const QString leftover = folder.filePath(QStringLiteral(".vemra-tmp-%1-4d5e6f").arg(EndedProcess()));
        // The hard link gives the target's data a second name. The save must still replace the
        // target and then remove that name.
        ASSERT_EQ(link(QFile::encodeName(target).constData(), QFile::encodeName(leftover).constData()), 0);
        SaveFileSafely(target, withBackup, [](QIODevice& aFile) { aFile.write("new"); });
        EXPECT_EQ(ReadFile(target), QByteArray("new"));
        EXPECT_FALSE(QFile::exists(leftover));
    }
}

} // namespace
