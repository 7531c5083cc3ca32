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

// Writes a file so that it is never seen half-written: aWrite fills a temporary file named by
// a new GUID (32 upper-case hexadecimal digits) in the target folder, which is flushed to disk
// and renamed over the target. With aWithBackup the previous file is first kept under its
// backup name (a hard link, or a copy where links are not possible); without it any backup is
// deleted. At every moment the target name holds either the old or the new complete file.
// Temporary files are removed whatever happens; failures raise EkVORFileError.
void SaveFileSafely(const QString& aFileName, bool aWithBackup, const std::function<void(QIODevice&)>& aWrite);
