#include "output/PdfLetterheadContent.h"

#include "env/kvLocale.h"
#include "model/Errors.h"

#include <QFile>

namespace {

// aFolder: "" for the Polish letterhead, "en/" for the one of every other language.
QByteArray ReadResource(const QString& aFolder, const QString& aName)
{
    QFile file(QStringLiteral(":/letterhead/") + aFolder + aName);
    KvAssert(file.open(QIODevice::ReadOnly), "LetterheadContent: resource missing");
    return file.readAll();
}

QString ReadText(const QString& aFolder, const QString& aName)
{
    QString text = QString::fromUtf8(ReadResource(aFolder, aName));
    text.remove(QLatin1Char('\r'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

TLetterheadContent ReadContent(const QString& aFolder)
{
    return {
        ReadText(aFolder, QStringLiteral("address.txt")),
        ReadText(aFolder, QStringLiteral("contact.txt")),
        ReadText(aFolder, QStringLiteral("registration.txt")),
        ReadResource(aFolder, QStringLiteral("PRINTLOGOSVGTEXT.svg")),
    };
}

} // namespace

const TLetterheadContent& LetterheadContent()
{
    // The program is Polish; every other language takes the English letterhead, as it takes
    // the English language module.
    static const TLetterheadContent polish = ReadContent(QString());
    static const TLetterheadContent english = ReadContent(QStringLiteral("en/"));
    return kvLocale::CurrentLanguage() == kvLocale::LangPolish ? polish : english;
}
