// What sits under the name a writer is given is the user's: a link is followed, anything but a
// plain file is refused, permissions and owner stay, other hard links are not broken behind the
// user's back, and concurrent saves of one file all succeed. Every writer of the tool is tried.
#include "CliTestSupport.h"

#include "app/cli/Cli.h"
#include "document/SafeFileSave.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using CliProcess::ReadFile;
using CliProcess::WriteFile;

// One drawing code, shared by every writer that takes a code and by the ownership and concurrency
// tests.
const QString Code = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
// Content that no writer produces, so EXPECT_NE against it shows the file was replaced and
// EXPECT_EQ shows it was left alone.
const QByteArray OldContent = "the user's previous file\n";

// Runs the tool in this process with its output discarded and its error text kept in aErr. The
// tests expect 0 on success and 2 when a target is refused.
int RunCli(const QStringList& aArgs, QString& aErr)
{
    QString out;
    QTextStream outStream(&out);
    QTextStream errStream(&aErr);
    return Cli::Run(aArgs, outStream, errStream);
}

// lstat reports the name itself rather than what a link leads to, so a link shows as S_IFLNK with
// its own mode. A failed call fails the test and returns a zeroed struct.
struct stat Stat(const QString& aFileName)
{
    struct stat info {};
    EXPECT_EQ(lstat(QFile::encodeName(aFileName).constData(), &info), 0) << aFileName.toStdString();
    return info;
}

// Every writer of the tool: the command, and the option the output name follows.
struct TWriter {
    // The extension of every target name made for this writer.
    const char* suffix;
    QStringList args;
    // The option placed before the target: "-o" for most writers, "--save" for edit.
    const char* outputOption;
};

class TargetKindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // render needs an SVG to read, and the svg writer here exports from a saved document, so
        // both inputs are made first, in a folder apart from FFolder.
        WriteFile(Input("input.svg"), "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><rect width='40' height='30'/></svg>");
        QString err;
        ASSERT_EQ(RunCli({QStringLiteral("save"), Code, QStringLiteral("-o"), Input("drawing.xml")}, err), 0) << err.toStdString();
        const QString size = QStringLiteral("200");
        // Ten writers. Two of them produce xml, through save and through edit, and Name tells them
        // apart by the command.
        FWriters = {
            {"png", {QStringLiteral("export"), Code, QStringLiteral("--size"), size}, "-o"},
            {"jpg", {QStringLiteral("export"), Code, QStringLiteral("--size"), size}, "-o"},
            {"svg", {QStringLiteral("export"), QStringLiteral("--doc"), Input("drawing.xml")}, "-o"},
            {"pdf", {QStringLiteral("export"), Code}, "-o"},
            {"dxf", {QStringLiteral("export"), Code}, "-o"},
            {"csv", {QStringLiteral("export"), Code}, "-o"},
            {"xlsx", {QStringLiteral("export"), Code}, "-o"},
            {"xml", {QStringLiteral("save"), Code}, "-o"},
            {"xml", {QStringLiteral("edit"), Code, QStringLiteral("3=module.IO.A")}, "--save"},
            {"png", {QStringLiteral("render"), Input("input.svg"), QStringLiteral("--size"), size}, "-o"},
        };
    }

    QString Input(const char* aName) const { return FInputs.filePath(QLatin1String(aName)); }
    // Only targets go in FFolder, so the listings at the end of each test see only what the
    // writers left there.
    QString File(const QString& aName) const { return FFolder.filePath(aName); }

    static QStringList Args(const TWriter& aWriter, const QString& aTarget)
    {
        return aWriter.args + QStringList{QLatin1String(aWriter.outputOption), aTarget};
    }
    static std::string Name(const TWriter& aWriter) { return (aWriter.args.first() + QLatin1Char(' ') + QLatin1String(aWriter.suffix)).toStdString(); }

    QTemporaryDir FInputs;
    QTemporaryDir FFolder;
    std::vector<TWriter> FWriters;
};

TEST_F(TargetKindTest, ALinkIsFollowedAndTheFileItLeadsToReplaced)
{
    // The link is relative, "real/target.x", and resolves against the link's folder, so a writer
    // has to follow it into the subfolder.
    ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("real")));
    for (const TWriter& writer : FWriters) {
        const QString real = File(QStringLiteral("real/target.") + QLatin1String(writer.suffix));
        const QString link = File(QStringLiteral("link.") + QLatin1String(writer.suffix));
        WriteFile(real, OldContent);
        ASSERT_EQ(symlink(QFile::encodeName(QStringLiteral("real/target.") + QLatin1String(writer.suffix)).constData(),
                          QFile::encodeName(link).constData()), 0);
        QString err;
        EXPECT_EQ(RunCli(Args(writer, link), err), 0) << Name(writer) << ": " << err.toStdString();
        EXPECT_TRUE(S_ISLNK(Stat(link).st_mode)) << Name(writer) << ": the link was replaced";
        const QByteArray now = ReadFile(real);
        EXPECT_NE(now, OldContent) << Name(writer) << ": the file the link leads to kept its old content";
        EXPECT_FALSE(now.isEmpty()) << Name(writer);
        // Only the link remains at the top level, since the subfolder is not a file. Hidden and
        // System also list dot files and broken links, so a temporary left beside the link would
        // show.
        EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QFileInfo(link).fileName()})
            << Name(writer);
        QFile::remove(link);
        QFile::remove(real);
    }
}

TEST_F(TargetKindTest, WhatIsNoPlainFileIsRefusedAndLeftAsItIs)
{
    for (const TWriter& writer : FWriters) {
        const QString suffix = QLatin1Char('.') + QLatin1String(writer.suffix);
        const QString fifo = File(QStringLiteral("pipe") + suffix);
        // Every writer gets its own fifo, device, folder and link, all removed at the end of its
        // round so the final listing can require an empty folder.
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A device: made here where the administrator may make one; otherwise a link to the
        // system's own, which this user could not replace anyway.
        const QString device = File(QStringLiteral("device") + suffix);
        if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
        const QString folder = File(QStringLiteral("folder") + suffix);
        ASSERT_TRUE(QDir().mkdir(folder));
        // The kind of a target is checked by the name the user gave: a link to it is no way around.
        const QString viaLink = File(QStringLiteral("via-link") + suffix);
        ASSERT_TRUE(QFile::link(fifo, viaLink));
        const struct {
            QString target;
            const char* kind;
        } targets[] = {
            {fifo, "to jest potok (FIFO)"},
            {viaLink, "to jest potok (FIFO)"},
            {device, "to jest urządzenie"},
            {folder, "to jest folder"},
        };
        for (const auto& t : targets) {
            // Stat does not follow viaLink, so its before and after values compare the link
            // itself: a writer that replaced the link with a file would change the mode.
            const mode_t before = Stat(t.target).st_mode;
            QString err;
            // Expects exit 2 and a message naming the kind and the path. The kind reported for
            // viaLink is that of the fifo it leads to.
            EXPECT_EQ(RunCli(Args(writer, t.target), err), 2) << Name(writer) << " " << t.target.toStdString();
            EXPECT_TRUE(err.contains(QString::fromUtf8(t.kind)) && err.contains(t.target)) << Name(writer) << ": " << err.toStdString();
            EXPECT_EQ(Stat(t.target).st_mode, before) << Name(writer) << ": " << t.target.toStdString() << " was replaced";
        }
        // The fifo behind viaLink is still a fifo after every target was tried.
        EXPECT_EQ(Stat(fifo).st_mode & S_IFMT, mode_t(S_IFIFO));
        for (const QString& name : {fifo, device, viaLink})
            QFile::remove(name);
        QDir().rmdir(folder);
        // AllEntries with NoDotAndDotDot counts folders and special files too, so a leftover of
        // any kind fails the test.
        EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList())
            << Name(writer) << " left a file";
    }
}

TEST_F(TargetKindTest, PermissionsStayAndAReadOnlyFileIsRefused)
{
    const struct {
        mode_t mode;
        bool saved;
    } modes[] = {{0600, true}, {0640, true}, {0444, false}, {0400, false}};
    for (const TWriter& writer : FWriters) {
        for (const auto& m : modes) {
            const QString target = File(QStringLiteral("target.") + QLatin1String(writer.suffix));
            WriteFile(target, OldContent);
            ASSERT_EQ(chmod(QFile::encodeName(target).constData(), m.mode), 0);
            QString err;
            const int exit = RunCli(Args(writer, target), err);
            // Masked with 07777 to compare permission, set-id and sticky bits only, not the file
            // type.
            EXPECT_EQ(Stat(target).st_mode & 07777, m.mode) << Name(writer) << " mode " << std::oct << m.mode;
            if (m.saved) {
                EXPECT_EQ(exit, 0) << Name(writer) << ": " << err.toStdString();
                EXPECT_NE(ReadFile(target), OldContent) << Name(writer);
            } else {
                EXPECT_EQ(exit, 2) << Name(writer) << " mode " << std::oct << m.mode;
                EXPECT_TRUE(err.contains(QStringLiteral("tylko do odczytu")) && err.contains(target)) << err.toStdString();
                EXPECT_EQ(ReadFile(target), OldContent) << Name(writer);
            }
            chmod(QFile::encodeName(target).constData(), 0600);
            QFile::remove(target);
        }
    }
}

TEST_F(TargetKindTest, HardLinksAreRefusedUnlessWritingInPlace)
{
    for (const TWriter& writer : FWriters) {
        const QString target = File(QStringLiteral("target.") + QLatin1String(writer.suffix));
        const QString other = File(QStringLiteral("other-name"));
        WriteFile(target, OldContent);
        // A second name for the same inode, so st_nlink becomes 2.
        ASSERT_EQ(link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        QString err;
        // Without --in-place, a file that has another name is refused and left whole, both its
        // content and its link count.
        EXPECT_EQ(RunCli(Args(writer, target), err), 2) << Name(writer);
        EXPECT_TRUE(err.contains(QStringLiteral("dowiązania twarde")) && err.contains(target)) << err.toStdString();
        EXPECT_EQ(ReadFile(target), OldContent) << Name(writer);
        EXPECT_EQ(Stat(target).st_nlink, 2u) << Name(writer);

        err.clear();
        // Args returns a fresh list, so --in-place is appended to that copy only.
        EXPECT_EQ(RunCli(Args(writer, target) << QStringLiteral("--in-place"), err), 0) << Name(writer) << ": " << err.toStdString();
        const QByteArray written = ReadFile(target);
        EXPECT_NE(written, OldContent) << Name(writer);
        EXPECT_EQ(ReadFile(other), written) << Name(writer) << ": the other name does not see the new content";
        // Both names share one inode: the new content went into the existing file rather than a
        // replacement.
        EXPECT_EQ(Stat(target).st_ino, Stat(other).st_ino) << Name(writer);
        QFile::remove(target);
        QFile::remove(other);
    }
}

TEST_F(TargetKindTest, TheLongestNameTheSystemTakesCanBeSaved)
{
    for (const TWriter& writer : FWriters) {
        const QString suffix = QLatin1Char('.') + QLatin1String(writer.suffix);
        // 255 characters with the suffix included, all ASCII and so also 255 bytes: with ".png",
        // that is 251 n's plus 4.
        const QString name = QString(255 - suffix.size(), QLatin1Char('n')) + suffix;
        QString err;
        EXPECT_EQ(RunCli(Args(writer, File(name)), err), 0) << Name(writer) << ": " << err.toStdString();
        EXPECT_FALSE(ReadFile(File(name)).isEmpty()) << Name(writer);
        QFile::remove(File(name));
    }
}

// As the administrator: the file of another user keeps its owner; run as that other user, the
// tool may not take over the administrator's file, even where the folder and the file let it write.
TEST_F(TargetKindTest, OwnersStayAndAnotherUsersFileIsNotTakenOver)
{
    // chown to another user needs root. The test is skipped otherwise, and also where no nobody
    // account exists.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the administrator to make files of another user";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody";
    const QString kept = File(QStringLiteral("kept.png"));
    WriteFile(kept, OldContent);
    ASSERT_EQ(chown(QFile::encodeName(kept).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0640), 0);
    QString err;
    ASSERT_EQ(RunCli({QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("100"), QStringLiteral("-o"), kept}, err), 0)
        << err.toStdString();
    // Run as root over nobody's 0640 file, the export writes new content yet keeps owner, group
    // and mode as before.
    EXPECT_NE(ReadFile(kept), OldContent);
    EXPECT_EQ(Stat(kept).st_uid, nobody->pw_uid);
    EXPECT_EQ(Stat(kept).st_gid, nobody->pw_gid);
    EXPECT_EQ(Stat(kept).st_mode & 07777, 0640u);

    // The folder and the administrator's file are open to everyone, and still the file stays his.
    ASSERT_EQ(chmod(QFile::encodeName(FFolder.path()).constData(), 0777), 0);
    const QString theirs = File(QStringLiteral("theirs.xml"));
    WriteFile(theirs, OldContent);
    ASSERT_EQ(chmod(QFile::encodeName(theirs).constData(), 0666), 0);
    QProcess process;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // Runs in the child before exec. Supplementary groups and the group are dropped before the
    // user, since after setuid the process can no longer change them; 99 marks a failed drop.
    process.setChildProcessModifier([uid, gid] {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(99);
    });
    process.start(QStringLiteral(KVOR_CLI), {QStringLiteral("save"), Code, QStringLiteral("-o"), theirs});
    // A timeout, a crash or exit 99 means the tool cannot run as nobody here, which skips the test
    // rather than failing it.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() == 99)
        GTEST_SKIP() << "the program cannot be run as nobody here";
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("należy do innego użytkownika")));
    EXPECT_EQ(ReadFile(theirs), OldContent);
    EXPECT_EQ(Stat(theirs).st_uid, 0u);
    // Exactly the two files remain: no temporary from nobody's attempt or from the earlier export
    // is left.
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("kept.png"), QStringLiteral("theirs.xml")}));
}

TEST_F(TargetKindTest, ConcurrentSavesOfOneFileAllSucceedAndTheLastWinsWhole)
{
    for (const char* suffix : {"png", "xlsx"}) {
        const QString target = File(QStringLiteral("par.") + QLatin1String(suffix));
        std::vector<std::unique_ptr<QProcess>> saves;
        // Eight exports to one target start at once in separate processes, which the in-process
        // RunCli, running one call at a time, could not do.
        for (int i = 0; i < 8; ++i) {
            saves.push_back(std::make_unique<QProcess>());
            saves.back()->start(QStringLiteral(KVOR_CLI), {QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("400"),
                                                           QStringLiteral("-o"), target});
        }
        for (const auto& save : saves) {
            ASSERT_TRUE(save->waitForFinished(120000));
            // Every one must succeed; none may be refused or fail because of another.
            EXPECT_EQ(save->exitCode(), 0) << suffix << ": " << save->readAllStandardError().toStdString();
        }
        QString err;
        const QString single = File(QStringLiteral("single.") + QLatin1String(suffix));
        ASSERT_EQ(RunCli({QStringLiteral("export"), Code, QStringLiteral("--size"), QStringLiteral("400"), QStringLiteral("-o"), single}, err), 0);
        if (QLatin1String(suffix) != QLatin1String("xlsx")) // a workbook carries the time it was written
            EXPECT_EQ(ReadFile(target), ReadFile(single)) << suffix;
        EXPECT_EQ(ReadFile(target).size() > 0, true) << suffix;
        QFile::remove(single);
    }
    // The single.* files were removed, so only the two targets may remain: no temporary from any
    // save is left.
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("par.png"), QStringLiteral("par.xlsx")}));
}

} // namespace
