#pragma once

#include "model/IToolsIntf.h"

#include <QStringList>

// The list of recently used drawing documents, newest first, kept in the settings file's
// "Profile" node as "RecentFiles" with one "File" child per entry.
namespace RecentFiles {

inline constexpr int MaxCount = 8;

// aList with aFile (made absolute) in front, each file once, at most MaxCount entries.
QStringList Added(const QStringList& aList, const QString& aFile);
// The entries of aList whose files are gone.
QStringList Missing(const QStringList& aList);

// Reads the stored list, cut to MaxCount entries; empty when nothing is stored.
QStringList Read(const IToolsDocument& aDoc, TToolsNode aProfile);
void Write(IToolsDocument& aDoc, TToolsNode aProfile, const QStringList& aList);

} // namespace RecentFiles
