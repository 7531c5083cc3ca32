/*
 * Checks the recent-files list kept by RecentFiles. Added puts a name at the front as an absolute
 * path, drops any earlier copy of it and keeps at most eight. Missing picks the names that are not
 * existing files, and a folder counts as missing too. Write and Read keep the list under a
 * "RecentFiles" node of a profile document, and Read cuts it to eight. The names under /d need not
 * exist, except in the Missing test, which makes a real file in a scratch folder.
 */
#include "document/OXmlToolsDoc.h"
#include "ui/editor/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Gives "/d/aFrom.xml" up to "/d/aTo.xml" in rising order, both ends included; Names(2, 4) is
// /d/2.xml, /d/3.xml, /d/4.xml.
QStringList Names(int aFrom, int aTo)
{
    QStringList names;
    for (int i = aFrom; i <= aTo; ++i)
        names.append(QStringLiteral("/d/%1.xml").arg(i));
    return names;
}

TEST(RecentFilesTest, NewestFirstOnceAndAtMostEight)
{
    QStringList list;
    // Nine names go in one by one, so the first, /d/1.xml, falls off the end and 9 down to 2
    // remain.
    for (int i = 1; i <= 9; ++i)
        list = RecentFiles::Added(list, QStringLiteral("/d/%1.xml").arg(i));
    QStringList newestFirst = Names(2, 9);
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(list, newestFirst);
    // Used again: moved to the front, not repeated.
    list = RecentFiles::Added(list, QStringLiteral("/d/5.xml"));
    EXPECT_EQ(list.size(), 8);
    EXPECT_EQ(list.first(), QStringLiteral("/d/5.xml"));
    EXPECT_EQ(list.count(QStringLiteral("/d/5.xml")), 1);
}

TEST(RecentFilesTest, RelativeNamesBecomeAbsolute)
{
    const QStringList list = RecentFiles::Added({}, QStringLiteral("drawing.xml"));
    EXPECT_EQ(list, QStringList{QDir::current().absoluteFilePath(QStringLiteral("drawing.xml"))});
}

TEST(RecentFilesTest, MissingAreTheFilesThatAreGone)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.xml"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString gone = dir.filePath(QStringLiteral("gone.xml"));
    // The folder comes back as missing as well, and the names keep the order they were given in.
    EXPECT_EQ(RecentFiles::Missing({kept, gone, dir.path()}), (QStringList{gone, dir.path()}));
}

TEST(RecentFilesTest, StoredInTheProfileAndReadBackCut)
{
    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    EXPECT_TRUE(RecentFiles::Read(*document, profile).isEmpty());
    RecentFiles::Write(*document, profile, Names(1, 3));
    EXPECT_EQ(RecentFiles::Read(*document, profile), Names(1, 3));
    // A longer list written by hand is cut to eight; written again, the old entries go.
    const TToolsNode list = document->FindNode(profile, QStringLiteral("RecentFiles"));
    for (const QString& name : Names(4, 12))
        document->SetValue(document->AddChild(list, QStringLiteral("File")), name);
    // The three written by Write come first, then the hand-added 4 to 8; 9 to 12 are cut.
    EXPECT_EQ(RecentFiles::Read(*document, profile), Names(1, 8));
    RecentFiles::Write(*document, profile, {QStringLiteral("/d/x.xml")});
    EXPECT_EQ(RecentFiles::Read(*document, profile), QStringList{QStringLiteral("/d/x.xml")});
}

} // namespace
