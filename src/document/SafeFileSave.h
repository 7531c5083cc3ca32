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

// Writes a file so that it is never seen half-written: aWrite fills a temporary file in the
// target's folder; every byte it writes is checked, the file is flushed and synced to disk,
// renamed over the target, and the folder is synced. With aWithBackup the previous file is first
// kept under its backup name (a hard link, or a copy where links are not possible), replacing
// the older backup; without it no backup is made or touched. At every moment the target name
// holds either the old or the new complete file; on any failure the target is untouched, the
// temporary file removed and EkVORFileError raised (other exceptions of aWrite pass through).
//
// The save replaces what the user sees under the name, as the user left it:
// - a symbolic link is followed and the file it leads to is replaced; the link stays;
// - anything but a regular file (device, pipe, socket, folder) is refused;
// - a file the user may not write, or one marked read-only (no write permission for anyone,
//   which holds for the administrator too), is refused;
// - the new file keeps the old one's permissions and, where the system allows, its owner and
//   group; a file of another user that cannot be given back to that user is refused;
// - a file with other hard links is refused, unless writing in place was allowed
//   (TInPlaceWriting): then the new content goes into the file itself, under all its names.
// Temporary names are short (".vemra-tmp-PID-XXXXXX"), so any name the system takes can be
// saved; a save removes only the temporary files of processes that are gone.
void SaveFileSafely(const QString& aFileName, bool aWithBackup, const std::function<void(QIODevice&)>& aWrite);

// The same for bytes ready in memory, without backup.
void SaveBytesSafely(const QString& aFileName, const QByteArray& aData);

// The same for libraries that write only to a file they open by name: aWrite writes to the
// temporary name it is given; the file is then checked, synced and put in place as above.
void SaveNamedFileSafely(const QString& aFileName, const std::function<void(const QString& aTemporaryName)>& aWrite);

// While an object of this class lives, a save of a file with other hard links writes the
// file in place (all its names see the new content) instead of refusing it.
class TInPlaceWriting {
public:
    TInPlaceWriting();
    ~TInPlaceWriting();
    TInPlaceWriting(const TInPlaceWriting&) = delete;
    TInPlaceWriting& operator=(const TInPlaceWriting&) = delete;
    // Whether writing in place is allowed now.
    static bool Active();

private:
    bool FPrevious;
};

// From now on, SIGINT, SIGTERM and SIGHUP remove the temporary files of the saves under way
// before the process ends as the signal asks; aAlso (when given) runs first in the handler and
// may use only what a signal handler may.
void RemoveTemporaryFilesOnSignals(void (*aAlso)(int aSignal) = nullptr);

// Removes the temporary files that processes now gone left in aFolder.
void RemoveLeftoverTemporaryFiles(const QString& aFolder);

// Whether the two names lead to one existing file: the same path, or the same file by its
// identity on disk (hard links, symbolic links, other spellings of the path).
bool IsSameFile(const QString& aFileName, const QString& aOtherFileName);
