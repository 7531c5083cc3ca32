#pragma once

#include "model/Errors.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// A file could not be written: the message names the file and the system's reason.
class EkVORFileError : public EkVORError {
public:
    using EkVORError::EkVORError;
};

// The backup name of a file: its extension prefixed with "~" (draw.xml -> draw.~xml; a name
// without extension gets the extension "~").
QString BackupFileName(const QString& aFileName);

// The start of the names of the temporary files written for aFileName, in its folder
// (".vemra-tmp-draw.xml-"): a later save of the same file recognises and removes what a killed
// save left behind.
QString TemporaryFilePrefix(const QString& aFileName);

// Writes a file so that it is never seen half-written: aWrite fills a temporary file in the
// target folder; every byte it writes is checked, the file is flushed and synced to disk and
// then renamed over the target. With aWithBackup the previous file is first kept under its
// backup name (a hard link, or a copy where links are not possible), replacing the older
// backup; without it no backup is made or touched. At every moment the target name holds
// either the old or the new complete file; on any failure the target is untouched, the
// temporary file removed and EkVORFileError raised (other exceptions of aWrite pass through).
void SaveFileSafely(const QString& aFileName, bool aWithBackup, const std::function<void(QIODevice&)>& aWrite);

// The same for bytes ready in memory, without backup.
void SaveBytesSafely(const QString& aFileName, const QByteArray& aData);

// Whether the two names lead to one existing file: the same path, or the same file by its
// identity on disk (hard links, symbolic links, other spellings of the path).
bool IsSameFile(const QString& aFileName, const QString& aOtherFileName);
