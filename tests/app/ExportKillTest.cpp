// An image export killed at any moment leaves its target either as it was or complete.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Written to the target before each export. Finding it afterwards means the kill came before the
// export replaced the file.
const QByteArray OldContent = "the previous file";

TEST(ExportKilled, LeavesTheTargetAsItWasOrComplete)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("rack.png"));
    const QStringList exportRack{QStringLiteral("export"), QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22"),
                                 QStringLiteral("--style"), QStringLiteral("1"), QStringLiteral("-o")};
    // The image an export that is not interrupted writes.
    const QString complete = dir.filePath(QStringLiteral("complete.png"));
    // One uninterrupted export into another file gives the expected image size; its width must be
    // 4800.
    QProcess whole;
    whole.start(QStringLiteral(VEMRA_CLI), exportRack + QStringList{complete});
    ASSERT_TRUE(whole.waitForFinished(120000));
    const QSize completeSize = QImage(complete).size();
    ASSERT_EQ(completeSize.width(), 4800);
    int keptOld = 0;
    // Kills the export at growing delays, each round starting again from the old content.
    for (const int delayMs : {100, 300, 600, 900, 1500}) {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(OldContent);
        old.close();
        QProcess process;
        process.start(QStringLiteral(VEMRA_CLI), exportRack + QStringList{target});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(delayMs);
        process.kill();
        process.waitForFinished();

        QFile result(target);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly)) << delayMs;
        const QByteArray content = result.readAll();
        // Any content other than the old one must be a complete PNG of the full image's size. A
        // cut-off file fails here.
        if (content == OldContent) {
            ++keptOld;
            continue;
        }
        EXPECT_TRUE(content.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8))) << "killed after " << delayMs << " ms";
        EXPECT_EQ(QImage::fromData(content, "PNG").size(), completeSize) << delayMs;
    }
    // At least one kill must land before the file is replaced; otherwise the test could not tell
    // the two outcomes apart.
    EXPECT_GT(keptOld, 0) << "at least the earliest kill comes before the export ends";
}

} // namespace
