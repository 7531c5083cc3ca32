/*
 * Keeps a newest-first list of file paths. Added puts a file in front, Missing finds entries whose
 * files are gone, and Read and Write move the list to and from the settings document under the
 * profile node. Read drops empty and repeated entries, so a hand-edited settings file still gives
 * each path once.
 */
#include "ui/editor/RecentFiles.h"

#include <QFileInfo>

namespace RecentFiles {

namespace {
const QString ListNode = QStringLiteral("RecentFiles");
const QString FileNode = QStringLiteral("File");
} // namespace

QStringList Added(const QStringList& aList, const QString& aFile)
{
    // The path is made absolute first, so a file opened by a relative path matches its stored
    // absolute entry.
    const QString file = QFileInfo(aFile).absoluteFilePath();
    // The new file takes one slot, so at most MaxCount - 1 old entries follow. With 8 old entries
    // that include the new file, its old copy is skipped and the other 7 follow.
    QStringList list{file};
    for (const QString& entry : aList)
        if (entry != file && list.size() < MaxCount)
            list.append(entry);
    return list;
}

QStringList Missing(const QStringList& aList)
{
    QStringList missing;
    // isFile is false for directories as well as for deleted paths, so both are reported.
    for (const QString& entry : aList)
        if (!QFileInfo(entry).isFile())
            missing.append(entry);
    return missing;
}

QStringList Read(const IToolsDocument& aDoc, TToolsNode aProfile)
{
    QStringList list;
    const TToolsNode node = aDoc.FindNode(aProfile, ListNode);
    if (!node)
        return list;
    for (TToolsNode child = aDoc.FirstChild(node); child && list.size() < MaxCount; child = aDoc.NextSibling(child)) {
        const QString file = aDoc.GetValue(child, QString());
        if (!file.isEmpty() && !list.contains(file))
            list.append(file);
    }
    return list;
}

void Write(IToolsDocument& aDoc, TToolsNode aProfile, const QStringList& aList)
{
    const TToolsNode node = aDoc.FindNodeOrAddChild(aProfile, ListNode);
    // Old children are deleted first so that entries dropped from aList do not remain. An empty
    // aList leaves an empty list node rather than none.
    aDoc.DeleteChildren(node);
    for (const QString& file : aList)
        aDoc.SetValue(aDoc.AddChild(node, FileNode), file);
}

} // namespace RecentFiles
