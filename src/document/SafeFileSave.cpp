#include "document/SafeFileSave.h"

#include "model/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& aFileName)
{
    return fs::path(aFileName.toStdU16String());
}

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SafeFileSave)
};

[[noreturn]] void Fail(const char* aPattern, const QString& aFileName, const QString& aReason)
{
    throw EkVORFileError(FormatMsg(Texts::tr(aPattern), {aFileName, aReason}));
}

QString NewTemporaryName(const QString& aFileName)
{
    const QString name = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    return QFileInfo(aFileName).dir().filePath(name);
}

// Removes the file it names when it goes out of scope, unless it was renamed away.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const QString& aFileName) : FFileName(aFileName) {}
    ~TTemporaryFile()
    {
        std::error_code ignored;
        fs::remove(PathOf(FFileName), ignored);
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    const QString& FileName() const { return FFileName; }

private:
    QString FFileName;
};

// Data reach the disk before the file is renamed into place.
bool SyncToDisk(QFile& aFile)
{
    if (!aFile.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(aFile.handle()) == 0;
#else
    return fsync(aFile.handle()) == 0;
#endif
}

// Messages name the file the user asked for, not the temporary one.
void WriteTemporary(const QString& aTemporary, const QString& aFileName, const std::function<void(QIODevice&)>& aWrite)
{
    QFile file(aTemporary);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można utworzyć pliku %s.\r\n%s"), aFileName, file.errorString());
    aWrite(file);
    if (file.error() != QFileDevice::NoError || !SyncToDisk(file))
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Błąd zapisu pliku %s.\r\n%s"), aFileName, file.errorString());
    file.close();
}

// Keeps the present file under the backup name, replacing an older backup in one step.
void KeepBackup(const QString& aFileName)
{
    const TTemporaryFile link(NewTemporaryName(aFileName));
    std::error_code error;
    fs::create_hard_link(PathOf(aFileName), PathOf(link.FileName()), error);
    if (error) {
        error.clear();
        fs::copy_file(PathOf(aFileName), PathOf(link.FileName()), fs::copy_options::overwrite_existing, error);
    }
    if (!error)
        fs::rename(PathOf(link.FileName()), PathOf(BackupFileName(aFileName)), error);
    if (error)
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można utworzyć kopii zapasowej pliku %s.\r\n%s"), aFileName, QString::fromStdString(error.message()));
}

} // namespace

QString BackupFileName(const QString& aFileName)
{
    const QFileInfo info(aFileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString backup = dot < 0 ? name + QLatin1String(".~") : name.left(dot) + QLatin1String(".~") + name.mid(dot + 1);
    return aFileName.left(aFileName.size() - name.size()) + backup;
}

void SaveFileSafely(const QString& aFileName, bool aWithBackup, const std::function<void(QIODevice&)>& aWrite)
{
    const TTemporaryFile temporary(NewTemporaryName(aFileName));
    WriteTemporary(temporary.FileName(), aFileName, aWrite);
    std::error_code error;
    if (aWithBackup && fs::exists(PathOf(aFileName), error))
        KeepBackup(aFileName);
    fs::rename(PathOf(temporary.FileName()), PathOf(aFileName), error);
    if (error)
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s.\r\n%s"), aFileName, QString::fromStdString(error.message()));
    if (!aWithBackup)
        fs::remove(PathOf(BackupFileName(aFileName)), error);
}
