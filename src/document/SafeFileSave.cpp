#include "document/SafeFileSave.h"

#include "model/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every temporary file of a save starts so, followed by the saving process's id: no other
// program's files are taken for ours, and a save can tell whether the process that left a
// file is still at work.
const QString TemporaryMark = QStringLiteral(".vemra-tmp-");

// How deep symbolic links are followed, as the system itself follows them.
constexpr int MaxLinkLevels = 40;

std::atomic<bool> InPlaceAllowed{false};

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SafeFileSave)
};

const char* const CannotCreate = QT_TRANSLATE_NOOP("SafeFileSave", "Nie można utworzyć pliku %s.\r\n%s");
const char* const WriteError = QT_TRANSLATE_NOOP("SafeFileSave", "Błąd zapisu pliku %s.\r\n%s");
const char* const CannotSave = QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s.\r\n%s");

[[noreturn]] void Fail(const char* aPattern, const QString& aFileName, const QString& aReason)
{
    throw EkVORFileError(FormatMsg(Texts::tr(aPattern), {aFileName, aReason}));
}

QString SystemReason(int aError)
{
    return QString::fromLocal8Bit(std::strerror(aError));
}

QByteArray Encoded(const QString& aFileName)
{
    return QFile::encodeName(aFileName);
}

// The temporary files of the saves under way, where a signal handler can reach them: fixed
// slots of plain characters, claimed and released with atomic flags.
constexpr int RegisteredSlots = 16;
constexpr size_t RegisteredPathSize = 4096;

struct TRegisteredPath {
    std::atomic<bool> claimed{false};
    std::atomic<bool> ready{false};
    char path[RegisteredPathSize];
};

TRegisteredPath Registered[RegisteredSlots];

void (*AlsoOnSignal)(int) = nullptr;

void RemoveTemporaryFilesAndEnd(int aSignal)
{
    if (AlsoOnSignal)
        AlsoOnSignal(aSignal);
    for (TRegisteredPath& slot : Registered)
        if (slot.ready.load(std::memory_order_acquire))
            unlink(slot.path);
    std::signal(aSignal, SIG_DFL);
    std::raise(aSignal);
}

// Keeps a path in a slot while it lives; without a free slot the path is simply not kept
// (a file left by a signal is then removed by a later save).
class TRegistration {
public:
    explicit TRegistration(const QByteArray& aPath)
    {
        if (aPath.size() >= qsizetype(RegisteredPathSize))
            return;
        for (int i = 0; i < RegisteredSlots; ++i) {
            bool expected = false;
            if (Registered[i].claimed.compare_exchange_strong(expected, true)) {
                std::memcpy(Registered[i].path, aPath.constData(), size_t(aPath.size()) + 1);
                Registered[i].ready.store(true, std::memory_order_release);
                FSlot = i;
                return;
            }
        }
    }
    ~TRegistration() { Release(); }
    void Release()
    {
        if (FSlot < 0)
            return;
        Registered[FSlot].ready.store(false, std::memory_order_release);
        Registered[FSlot].claimed.store(false, std::memory_order_release);
        FSlot = -1;
    }
    TRegistration(const TRegistration&) = delete;
    TRegistration& operator=(const TRegistration&) = delete;

private:
    int FSlot = -1;
};

QString NewTemporaryName(const QString& aFolder)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(digits[QRandomGenerator::global()->bounded(36)]);
    return aFolder + QLatin1Char('/') + TemporaryMark + QString::number(getpid()) + QLatin1Char('-') + suffix;
}

// What sits under a name: refused unless it is a regular file (or nothing yet).
QString KindOf(mode_t aMode)
{
    if (S_ISDIR(aMode))
        return Texts::tr("to jest folder");
    if (S_ISFIFO(aMode))
        return Texts::tr("to jest potok (FIFO)");
    if (S_ISSOCK(aMode))
        return Texts::tr("to jest gniazdo");
    if (S_ISCHR(aMode) || S_ISBLK(aMode))
        return Texts::tr("to jest urządzenie");
    return Texts::tr("to nie jest zwykły plik");
}

[[noreturn]] void FailNotRegular(const QString& aFileName, mode_t aMode)
{
    Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s: %s; zapisywane są tylko zwykłe pliki."), aFileName,
         KindOf(aMode));
}

// The file a save replaces: the name given, its symbolic links followed.
struct TTarget {
    QString path;
    bool exists = false;
    struct stat info {};
};

TTarget ResolveTarget(const QString& aFileName)
{
    struct stat followed {};
    if (stat(Encoded(aFileName).constData(), &followed) == 0 && !S_ISREG(followed.st_mode))
        FailNotRegular(aFileName, followed.st_mode);
    TTarget target;
    target.path = aFileName;
    for (int level = 0;; ++level) {
        struct stat info {};
        if (lstat(Encoded(target.path).constData(), &info) != 0) {
            if (errno == ENOENT)
                return target;
            Fail(CannotSave, aFileName, SystemReason(errno));
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode))
                FailNotRegular(aFileName, info.st_mode);
            target.exists = true;
            target.info = info;
            return target;
        }
        if (level == MaxLinkLevels)
            Fail(CannotSave, aFileName, SystemReason(ELOOP));
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = readlink(Encoded(target.path).constData(), link.data(), size_t(link.size()));
        if (length < 0)
            Fail(CannotSave, aFileName, SystemReason(errno));
        link.truncate(length);
        const QString linked = QFile::decodeName(link);
        // A relative link is read from the folder that holds the link.
        target.path = QDir::isAbsolutePath(linked) ? linked : QFileInfo(target.path).path() + QLatin1Char('/') + linked;
    }
}

// A file the user marked read-only stays as it is, for the administrator too, whom the
// system would let write anything.
void RequireWritable(const TTarget& aTarget, const QString& aFileName)
{
    if ((aTarget.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s: plik jest tylko do odczytu."), aFileName, QString());
    if (faccessat(AT_FDCWD, Encoded(aTarget.path).constData(), W_OK, AT_EACCESS) != 0)
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s: brak prawa zapisu.\r\n%s"), aFileName,
             SystemReason(errno));
}

// Names of the file other than its own, the backup's (which a save made) and the temporary names
// of saves in its folder: a backup being made beside it by a concurrent save, or one that a
// killed save left behind, is no name the user gave the file.
nlink_t OtherLinks(const TTarget& aTarget, bool aWithBackup)
{
    const auto isTheFile = [&aTarget](const QString& aPath) {
        struct stat info {};
        return lstat(Encoded(aPath).constData(), &info) == 0 && info.st_dev == aTarget.info.st_dev
               && info.st_ino == aTarget.info.st_ino;
    };
    nlink_t others = aTarget.info.st_nlink - 1;
    if (aWithBackup && others > 0 && isTheFile(BackupFileName(aTarget.path)))
        --others;
    if (others > 0) {
        const QDir folder(QFileInfo(aTarget.path).path());
        const QStringList temporaries = folder.entryList({TemporaryMark + QLatin1Char('*')},
                                                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : temporaries)
            if (others > 0 && isTheFile(folder.filePath(name)))
                --others;
    }
    return others;
}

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

// A new file beside the target under a temporary name; removed when it goes out of scope
// unless it was renamed into place. Messages name the file the user asked for.
class TTemporaryFile {
public:
    TTemporaryFile(const QString& aFolder, mode_t aMode, const QString& aFileName) : FFileName(aFileName)
    {
        for (int attempt = 0; FHandle < 0; ++attempt) {
            FName = NewTemporaryName(aFolder);
            FRegistration = std::make_unique<TRegistration>(Encoded(FName));
            FHandle = open(Encoded(FName).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, aMode);
            if (FHandle < 0 && (errno != EEXIST || attempt == 10))
                Fail(CannotCreate, aFileName, SystemReason(errno));
        }
    }
    ~TTemporaryFile()
    {
        if (FHandle >= 0)
            close(FHandle);
        if (!FRenamed)
            unlink(Encoded(FName).constData());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const QString& Name() const { return FName; }
    int Handle() const { return FHandle; }

    // The owner, group and permissions of the file it replaces. A file of another user that
    // cannot be given back to that user is not taken over.
    void TakeOwnerAndMode(const struct stat& aOld) const
    {
        struct stat now {};
        if (fstat(FHandle, &now) != 0)
            Fail(CannotCreate, FFileName, SystemReason(errno));
        mode_t mode = aOld.st_mode & 07777;
        if ((now.st_uid != aOld.st_uid || now.st_gid != aOld.st_gid) && fchown(FHandle, aOld.st_uid, aOld.st_gid) != 0) {
            const int error = errno;
            if (now.st_uid != aOld.st_uid)
                Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można zapisać pliku %s: plik należy do innego użytkownika.\r\n%s"),
                     FFileName, SystemReason(error));
            // The user's own file in a group the user cannot give it: its group rights would
            // go to another group, so none are given.
            mode &= ~mode_t(S_IRWXG | S_ISGID);
        }
        if (fchmod(FHandle, mode) != 0)
            Fail(CannotCreate, FFileName, SystemReason(errno));
    }

    // Fills the file through aWrite, every byte checked, and syncs it to disk.
    void Fill(const std::function<void(QIODevice&)>& aWrite) const
    {
        QFile file;
        if (!file.open(FHandle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            Fail(CannotCreate, FFileName, file.errorString());
        TCheckedWriter writer(file);
        aWrite(writer);
        if (writer.Failed() || file.error() != QFileDevice::NoError || !file.flush())
            Fail(WriteError, FFileName, writer.Failed() ? writer.errorString() : file.errorString());
        Sync();
    }

    void Sync() const
    {
        if (fsync(FHandle) != 0)
            Fail(WriteError, FFileName, SystemReason(errno));
    }

    void RenameTo(const QString& aPath)
    {
        if (rename(Encoded(FName).constData(), Encoded(aPath).constData()) != 0)
            Fail(CannotSave, FFileName, SystemReason(errno));
        FRenamed = true;
        FRegistration->Release();
    }

    // The content goes into the file at aPath itself, which keeps its identity (and with it
    // every other name it has).
    void CopyInto(const QString& aPath) const
    {
        const int target = open(Encoded(aPath).constData(), O_WRONLY | O_CLOEXEC);
        if (target < 0)
            Fail(CannotSave, FFileName, SystemReason(errno));
        char piece[64 * 1024];
        off_t offset = 0;
        int error = 0;
        while (error == 0) {
            const ssize_t got = pread(FHandle, piece, sizeof piece, offset);
            if (got < 0) {
                error = errno;
                break;
            }
            if (got == 0)
                break;
            for (ssize_t done = 0; done < got && error == 0;) {
                const ssize_t written = pwrite(target, piece + done, size_t(got - done), offset + done);
                if (written < 0)
                    error = errno;
                else
                    done += written;
            }
            offset += got;
        }
        if (error == 0 && ftruncate(target, offset) != 0)
            error = errno;
        if (error == 0 && fsync(target) != 0)
            error = errno;
        close(target);
        if (error != 0)
            Fail(WriteError, FFileName, SystemReason(error));
    }

private:
    QString FFileName;
    QString FName;
    std::unique_ptr<TRegistration> FRegistration;
    int FHandle = -1;
    bool FRenamed = false;
};

// Keeps the present file under the backup name, replacing an older backup in one step.
void KeepBackup(const QString& aPath, const QString& aFileName)
{
    const QString link = NewTemporaryName(QFileInfo(aPath).path());
    const TRegistration registration(Encoded(link));
    std::error_code error;
    fs::create_hard_link(fs::path(Encoded(aPath).toStdString()), fs::path(Encoded(link).toStdString()), error);
    if (error) {
        error.clear();
        fs::copy_file(fs::path(Encoded(aPath).toStdString()), fs::path(Encoded(link).toStdString()), fs::copy_options::overwrite_existing, error);
    }
    if (!error)
        fs::rename(fs::path(Encoded(link).toStdString()), fs::path(Encoded(BackupFileName(aPath)).toStdString()), error);
    if (error) {
        unlink(Encoded(link).constData());
        Fail(QT_TRANSLATE_NOOP("SafeFileSave", "Nie można utworzyć kopii zapasowej pliku %s.\r\n%s"), aFileName,
             SystemReason(error.value()));
    }
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const QString& aFolder, const QString& aFileName)
{
    const int folder = open(Encoded(aFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        Fail(WriteError, aFileName, SystemReason(errno));
    // Some file systems cannot sync a folder at all; they keep renames in order themselves.
    const int error = fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
    close(folder);
    if (error != 0)
        Fail(WriteError, aFileName, SystemReason(error));
}

void Save(const QString& aFileName, bool aWithBackup, const std::function<void(TTemporaryFile&)>& aFill)
{
    const TTarget target = ResolveTarget(aFileName);
    bool inPlace = false;
    if (target.exists) {
        RequireWritable(target, aFileName);
        const nlink_t others = OtherLinks(target, aWithBackup);
        inPlace = others > 0;
        if (inPlace && !InPlaceAllowed.load())
            throw EkVORFileError(FormatMsg(Texts::tr("Nie można zapisać pliku %s: plik ma jeszcze inne nazwy (dowiązania "
                                                     "twarde: %n), a zapis rozdzieliłby je. Zapis w miejscu zmienia plik "
                                                     "pod wszystkimi nazwami.",
                                                     nullptr, int(others)),
                                           {aFileName}));
    }
    const QString folder = QFileInfo(target.path).path();
    RemoveLeftoverTemporaryFiles(folder);
    TTemporaryFile temporary(folder, target.exists ? S_IRUSR | S_IWUSR : 0666, aFileName);
    if (target.exists)
        temporary.TakeOwnerAndMode(target.info);
    aFill(temporary);
    if (inPlace) {
        temporary.CopyInto(target.path);
        return;
    }
    if (aWithBackup && target.exists)
        KeepBackup(target.path, aFileName);
    temporary.RenameTo(target.path);
    SyncFolder(folder, aFileName);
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
    Save(aFileName, aWithBackup, [&aWrite](TTemporaryFile& aFile) { aFile.Fill(aWrite); });
}

void SaveBytesSafely(const QString& aFileName, const QByteArray& aData)
{
    SaveFileSafely(aFileName, false, [&aData](QIODevice& aFile) { aFile.write(aData); });
}

void SaveNamedFileSafely(const QString& aFileName, const std::function<void(const QString& aTemporaryName)>& aWrite)
{
    Save(aFileName, false, [&aWrite](TTemporaryFile& aFile) {
        aWrite(aFile.Name());
        aFile.Sync();
    });
}

TInPlaceWriting::TInPlaceWriting() : FPrevious(InPlaceAllowed.exchange(true)) {}

bool TInPlaceWriting::Active()
{
    return InPlaceAllowed.load();
}

TInPlaceWriting::~TInPlaceWriting()
{
    InPlaceAllowed.store(FPrevious);
}

void RemoveTemporaryFilesOnSignals(void (*aAlso)(int aSignal))
{
    AlsoOnSignal = aAlso;
    struct sigaction action {};
    action.sa_handler = &RemoveTemporaryFilesAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void RemoveLeftoverTemporaryFiles(const QString& aFolder)
{
    const QDir folder(aFolder);
    const QStringList candidates = folder.entryList({TemporaryMark + QLatin1Char('*')},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& candidate : candidates) {
        bool ok = false;
        const pid_t process = candidate.mid(TemporaryMark.size()).section(QLatin1Char('-'), 0, 0).toInt(&ok);
        // Only a process known to be gone left a file behind; a running one is still at work.
        if (!ok || process <= 0 || process == getpid() || kill(process, 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = Encoded(folder.filePath(candidate));
        struct stat info {};
        if (lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            unlink(path.constData());
    }
}

bool IsSameFile(const QString& aFileName, const QString& aOtherFileName)
{
    std::error_code error;
    const bool same = fs::equivalent(fs::path(aFileName.toStdU16String()), fs::path(aOtherFileName.toStdU16String()), error);
    return !error && same;
}
