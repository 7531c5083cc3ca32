#include "document/SafeFileSave.h"

#include "model/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Every temporary file of a save starts so: no other program's files are taken for ours.
const QString TemporaryMark = QStringLiteral(".vemra-tmp-");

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
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    return TemporaryFilePrefix(aFileName) + suffix;
}

// What killed saves of aFileName left behind: their names are ours alone.
void RemoveLeftovers(const QString& aFileName)
{
    const QString prefix = QFileInfo(TemporaryFilePrefix(aFileName)).fileName();
    const QDir folder = QFileInfo(aFileName).dir();
    // The target's own name may hold wildcard characters: the pattern is only a first sieve.
    const QStringList candidates = folder.entryList({TemporaryMark + QLatin1Char('*')},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& candidate : candidates)
        if (candidate.startsWith(prefix))
            QFile::remove(folder.filePath(candidate));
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

// Passes every write straight to the file and remembers the first one that did not take all
// its bytes, so that a short write on a full disk can never pass for success.
class TCheckedWriter : public QIODevice {
public:
    explicit TCheckedWriter(QFile& aFile) : FFile(aFile) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool Failed() const { return FFailed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* aData, qint64 aSize) override
    {
        qint64 done = 0;
        while (!FFailed && done < aSize) {
            const qint64 written = FFile.write(aData + done, aSize - done);
            if (written <= 0)
                FFailed = true;
            else
                done += written;
        }
        if (FFailed) {
            setErrorString(FFile.errorString());
            return -1;
        }
        return done;
    }

private:
    QFile& FFile;
    bool FFailed = false;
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można utworzyć pliku %s.\r\n%s"), aFileName, file.errorString());
    TCheckedWriter writer(file);
    aWrite(writer);
    if (writer.Failed() || file.error() != QFileDevice::NoError || !SyncToDisk(file))
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Błąd zapisu pliku %s.\r\n%s"), aFileName, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Błąd zapisu pliku %s.\r\n%s"), aFileName, file.errorString());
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

QString TemporaryFilePrefix(const QString& aFileName)
{
    const QString name = QFileInfo(aFileName).fileName();
    return aFileName.left(aFileName.size() - name.size()) + TemporaryMark + name + QLatin1Char('-');
}

void SaveFileSafely(const QString& aFileName, bool aWithBackup, const std::function<void(QIODevice&)>& aWrite)
{
    RemoveLeftovers(aFileName);
    const TTemporaryFile temporary(NewTemporaryName(aFileName));
    WriteTemporary(temporary.FileName(), aFileName, aWrite);
    std::error_code error;
    if (aWithBackup && fs::exists(PathOf(aFileName), error))
        KeepBackup(aFileName);
    fs::rename(PathOf(temporary.FileName()), PathOf(aFileName), error);
    if (error)
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s.\r\n%s"), aFileName, QString::fromStdString(error.message()));
}

void SaveBytesSafely(const QString& aFileName, const QByteArray& aData)
{
    SaveFileSafely(aFileName, false, [&aData](QIODevice& aFile) { aFile.write(aData); });
}

bool IsSameFile(const QString& aFileName, const QString& aOtherFileName)
{
    std::error_code error;
    const bool same = fs::equivalent(PathOf(aFileName), PathOf(aOtherFileName), error);
    return !error && same;
}
