#pragma once

#include <QList>
#include <QString>

namespace Cli {

// One entry of a batch list: a version code, or the path of a saved drawing document.
struct TBatchItem {
    int line = 0;      // 1-based line number in the list
    QString source;    // the line without surrounding blanks
    bool document = false;
    QString name;      // what the item's files are called: the code, or the document's name
    int sameNameAs = 0; // the line of an earlier item whose files have the same name; 0 for none
    QString error;     // why the line cannot be exported before it is tried; empty for none
};

// The items of a list's text: one per line, blank lines and lines starting with "#" skipped.
// A line ending in ".xml" names a drawing document. A line holding a control character (a NUL
// among them) is an item in error: no code or file name has one, and a cut line must not pass
// for a shorter one. Names are compared without regard to
// letter case, as file systems that ignore it would.
QList<TBatchItem> ParseBatchList(const QString& aText);

} // namespace Cli
