#include "LinguistSource.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace LinguistSource {

namespace {

// The text of the element the reader stands on; Linguist writes a carriage return as
// <byte value="xd"/>.
QString ElementText(QXmlStreamReader& aReader)
{
    QString text;
    while (!aReader.atEnd()) {
        aReader.readNext();
        const bool byte = aReader.name() == QLatin1StringView("byte");
        if (aReader.isCharacters())
            text += aReader.text();
        else if (aReader.isStartElement() && byte)
            text += QChar(aReader.attributes().value(QLatin1StringView("value")).mid(1).toUShort(nullptr, 16));
        else if (aReader.isEndElement() && !byte)
            break;
    }
    return text;
}

} // namespace

QList<TMessage> Read(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TMessage> messages;
    QString context;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == QLatin1StringView("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1StringView("message")) {
            messages.append({context, {}, {}, false});
        } else if (name == QLatin1StringView("source") && !messages.isEmpty()) {
            messages.last().source = ElementText(reader);
        } else if (name == QLatin1StringView("translation") && !messages.isEmpty()) {
            const bool unfinished = !reader.attributes().value(QLatin1StringView("type")).isEmpty();
            TMessage& message = messages.last();
            message.translation = ElementText(reader);
            message.finished = !unfinished && !message.translation.isEmpty();
        }
    }
    if (reader.hasError())
        qWarning("%s: %s", qPrintable(aFileName), qPrintable(reader.errorString()));
    return reader.hasError() ? QList<TMessage>() : messages;
}

QStringList WordsOf(const QString& aText)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList words;
    for (auto match = word.globalMatch(aText); match.hasNext();)
        words.append(match.next().captured().toLower());
    return words;
}

QSet<QString> PolishWords(const QList<TMessage>& aMessages)
{
    QSet<QString> polish;
    QSet<QString> english;
    for (const TMessage& message : aMessages) {
        for (const QString& word : WordsOf(message.source))
            polish.insert(word);
        for (const QString& word : WordsOf(message.translation))
            english.insert(word);
    }
    return polish - english;
}

bool HasPolishLetter(const QString& aText)
{
    static const QRegularExpression letter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return aText.contains(letter);
}

} // namespace LinguistSource
