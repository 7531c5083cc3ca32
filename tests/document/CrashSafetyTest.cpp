#include "document/OXmlToolsDoc.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace {

// Whether aFile on its own (no backup beside it) is a complete document of the saving child:
// its last element is read and the filler text has its full length. Gives the round number,
// or -1 when the file is missing or incomplete.
int CompleteRound(const QString& aFile, const QString& aScratch)
{
    QFile::remove(aScratch);
    if (!QFile::copy(aFile, aScratch))
        return -1;
    try {
        const IToolsDocumentPtr doc = LoadProfileDocument(aScratch);
        const TToolsNode profile = doc->FindNode(nullptr, QStringLiteral("Profile"));
        const bool whole = doc->GetChildValue(profile, QStringLiteral("Title")).size() == (1 << 20)
                        && doc->GetChildValue(profile, QStringLiteral("End"), false);
        return whole ? doc->GetChildValue(profile, QStringLiteral("Round"), 0) : -1;
    } catch (const EkVORToolsDocumentError&) {
        return -1;
    }
}

TEST(CrashSafetyTest, KillingASaveNeverLeavesTheFileMissingOrBroken)
{
    QTemporaryDir folder;
    QTemporaryDir scratchFolder;
    const QString target = folder.filePath(QStringLiteral("draw.xml"));
    const QString scratch = scratchFolder.filePath(QStringLiteral("copy.xml"));
    {
        const IToolsDocumentPtr first = NewProfileDocument();
        const TToolsNode profile = first->FindNodeOrAddChild(nullptr, QStringLiteral("Profile"));
        first->SetChildValue(profile, QStringLiteral("Round"), 0);
        first->SetChildValue(profile, QStringLiteral("Title"), QString(1 << 20, QLatin1Char('x')));
        first->SetChildValue(profile, QStringLiteral("End"), true);
        first->SaveToFile(target, true);
    }
    ASSERT_EQ(CompleteRound(target, scratch), 0);

    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 40); // a few saves of about 10 ms each
    int newestRound = 0;
    int kills = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        QProcess child;
        child.start(QStringLiteral(KVOR_SAVE_CHILD), {target});
        ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
        // The kill lands at a random moment after the first save of this child.
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the child never saved: " << child.errorString().toStdString() << " " << child.readAllStandardError().toStdString();
        QThread::msleep(static_cast<unsigned long>(delay(random)));
        child.kill();
        child.waitForFinished();
        kills += child.exitStatus() == QProcess::CrashExit;

        const int round = CompleteRound(target, scratch);
        ASSERT_GE(round, 0) << "draw.xml broken after kill " << attempt << " (seed " << seed << ")";
        if (QFile::exists(folder.filePath(QStringLiteral("draw.~xml")))) {
            ASSERT_GE(CompleteRound(folder.filePath(QStringLiteral("draw.~xml")), scratch), 0)
                << "backup broken after kill " << attempt << " (seed " << seed << ")";
        }
        newestRound = std::max(newestRound, round);
        // A killed save may leave its temporary files behind (the new file and the backup's
        // link), but the next save removes them: they never pile up.
        const QStringList leftovers = QDir(folder.path()).entryList({QStringLiteral(".vemra-tmp-*")}, QDir::Files | QDir::Hidden);
        ASSERT_LE(leftovers.size(), 2) << "temporary files pile up (seed " << seed << ")";
    }
    EXPECT_EQ(kills, 60);
    EXPECT_GT(newestRound, 0) << "no save finished between kills; the test proved nothing";
}

} // namespace
