/*
 * Routes a writer that can open files only by name through a temporary folder, then hands the
 * bytes it left there to the safe save of aFileName.
 */
#include "output/NamedFileSave.h"

#include "document/SafeFileSave.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QFile>
#include <QTemporaryDir>

void SaveFromNamedFile(const QString& aFileName, const QString& aCannotWrite,
                       const std::function<void(const QString& aTemporaryName)>& aWrite)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw EkVORError(FormatMsg(aCannotWrite, {aFileName}));
    const QString name = folder.filePath(QStringLiteral("output"));
    aWrite(name);
    QFile file(name);
    // This also fails when aWrite left no file at that name.
    if (!file.open(QIODevice::ReadOnly))
        throw EkVORError(FormatMsg(aCannotWrite, {aFileName}));
    const QByteArray bytes = file.readAll();
    SaveFileSafely(aFileName, false, [&bytes](QIODevice& aDevice) { aDevice.write(bytes); });
}
