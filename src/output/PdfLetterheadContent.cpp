#include "output/PdfLetterheadContent.h"

#include "model/Errors.h"

#include <QFile>

namespace {

QByteArray ReadResource(const QString& aName)
{
    QFile file(QStringLiteral(":/letterhead/") + aName);
    KvAssert(file.open(QIODevice::ReadOnly), "LetterheadContent: resource missing");
    return file.readAll();
}

QString ReadText(const QString& aName)
{
    QString text = QString::fromUtf8(ReadResource(aName));
    text.remove(QLatin1Char('\r'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

const TLetterheadContent& LetterheadContent()
{
    static const TLetterheadContent content = {
        ReadText(QStringLiteral("address.txt")),
        ReadText(QStringLiteral("contact.txt")),
        ReadText(QStringLiteral("registration.txt")),
        ReadResource(QStringLiteral("PRINTLOGOSVGTEXT.svg")),
    };
    return content;
}
