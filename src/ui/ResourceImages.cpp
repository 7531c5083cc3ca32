/*
 * Loads PNG images from the Qt resources by case-insensitive name, through an index of all PNG
 * files built once on first use. A name with no file, or a file that fails to decode, raises
 * EkVORError.
 */
#include "ui/ResourceImages.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QHash>

namespace {

// Every PNG under the resource root, keyed by its upper-cased base name.
const QHash<QString, QString>& PngIndex()
{
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> result;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The key drops the path and the last suffix, so BOXIMAGE1x144.png becomes
            // BOXIMAGE1X144. A second file of the same name replaces the first.
            result.insert(it.fileInfo().completeBaseName().toUpper(), path);
        }
        return result;
    }();
    return index;
}

} // namespace

QString ResourceLoadErrorText(const QString& aResName)
{
    return FormatMsg(QCoreApplication::translate(
                         "kvDataModule",
                         "Błąd ładowania zasobu o nazwie %s!\r\nWymagana interwencja producenta!"),
                     {aResName});
}

QImage LoadPngResource(const QString& aResName)
{
    const QString path = PngIndex().value(aResName.toUpper());
    QImage image;
    if (path.isEmpty() || !image.load(path, "PNG"))
        throw EkVORError(ResourceLoadErrorText(aResName));
    return image;
}
