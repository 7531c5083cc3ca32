#include "InputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kvor::svg {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(kvor::svg::InputFile)
};

} // namespace

InputFile readInputFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {{}, Texts::tr("%1: to nie jest zwykły plik").arg(path)};
    if (info.size() > kMaxInputFileSize)
        return {{}, Texts::tr("%1: plik jest za duży (ponad %2 MB)").arg(path).arg(kMaxInputFileSize / (1024 * 1024))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Texts::tr("%1: nie można odczytać pliku (%2)").arg(path, file.errorString())};
    // Read piece by piece rather than into a buffer of the limit's size, which would take that
    // much address space for every small file; a file that grows while it is read is still
    // cut off at the limit.
    QByteArray data;
    data.reserve(std::min<qint64>(info.size(), kMaxInputFileSize) + 1);
    char piece[64 * 1024];
    qint64 got = 0;
    while ((got = file.read(piece, sizeof piece)) > 0) {
        if (data.size() + got > kMaxInputFileSize)
            return {{}, Texts::tr("%1: plik jest za duży (ponad %2 MB)").arg(path).arg(kMaxInputFileSize / (1024 * 1024))};
        data.append(piece, got);
    }
    if (got < 0 || file.error() != QFileDevice::NoError)
        return {{}, Texts::tr("%1: nie można odczytać pliku (%2)").arg(path, file.errorString())};
    return {std::move(data), {}};
}

} // namespace kvor::svg
