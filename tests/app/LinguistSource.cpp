/*
 * Reads a Linguist translation source into a flat list of messages and a tab-separated glossary
 * into term pairs, and derives word sets from those messages. Read walks the XML once: each
 * message element appends an entry, and the source and translation elements that follow fill in
 * the last one. ElementText and TranslationForms consume tokens through their element's end, so
 * the outer loop resumes after it. The word and term functions are plain string checks over the
 * results.
 */
#include "LinguistSource.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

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
        // A byte element's value is "x" plus hex digits: "xd" parses "d" in base 16 to 13, a
        // carriage return. Its end tag must not stop the loop, which ends at the first other end
        // tag.
        if (aReader.isCharacters())
            text += aReader.text();
        else if (aReader.isStartElement() && byte)
            text += QChar(aReader.attributes().value(QLatin1StringView("value")).mid(1).toUShort(nullptr, 16));
        else if (aReader.isEndElement() && !byte)
            break;
    }
    return text;
}

// The forms of the translation element the reader stands on: its text, or the text of each of
// its "numerusform" children.
QStringList TranslationForms(QXmlStreamReader& aReader)
{
    QString text;
    QStringList plurals;
    while (!aReader.atEnd()) {
        aReader.readNext();
        if (aReader.isStartElement() && aReader.name() == QLatin1StringView("numerusform"))
            plurals.append(ElementText(aReader));
        else if (aReader.isStartElement() && aReader.name() == QLatin1StringView("byte"))
            text += QChar(aReader.attributes().value(QLatin1StringView("value")).mid(1).toUShort(nullptr, 16));
        else if (aReader.isCharacters())
            text += aReader.text();
        else if (aReader.isEndElement() && aReader.name() == QLatin1StringView("translation"))
            break;
    }
    // Whitespace between numerusform children collects in text but is dropped once a plural form
    // exists. An empty element yields one empty form.
    return plurals.isEmpty() ? QStringList{text} : plurals;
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
            // The context name comes before its messages, so each new message takes the latest
            // one.
            context = reader.readElementText();
        } else if (name == QLatin1StringView("message")) {
            messages.append(TMessage{context, {}, {}, {}, false});
        } else if (name == QLatin1StringView("source") && !messages.isEmpty()) {
            messages.last().source = ElementText(reader);
        } else if (name == QLatin1StringView("translation") && !messages.isEmpty()) {
            // Any non-empty type attribute counts as unfinished.
            const bool unfinished = !reader.attributes().value(QLatin1StringView("type")).isEmpty();
            TMessage& message = messages.last();
            message.forms = TranslationForms(reader);
            message.translation = message.forms.value(0);
            // Finished also needs every form to be non-empty: one empty plural form out of two
            // leaves the message unfinished.
            message.finished = !unfinished && !message.forms.isEmpty()
                               && std::none_of(message.forms.begin(), message.forms.end(),
                                               [](const QString& aForm) { return aForm.isEmpty(); });
        }
    }
    if (reader.hasError())
        qWarning("%s: %s", qPrintable(aFileName), qPrintable(reader.errorString()));
    // A parse error discards the partial list, just as an unreadable file does.
    return reader.hasError() ? QList<TMessage>() : messages;
}

QStringList WordsOf(const QString& aText)
{
    // In "Typ: X1" only "typ" qualifies: shorter runs and digits are left out.
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList words;
    for (auto match = word.globalMatch(aText); match.hasNext();)
        words.append(match.next().captured().toLower());
    return words;
}

namespace {

// The words of the Polish sources and of every form of the translations.
std::pair<QSet<QString>, QSet<QString>> WordsOfBothLanguages(const QList<TMessage>& aMessages)
{
    QSet<QString> polish;
    QSet<QString> english;
    for (const TMessage& message : aMessages) {
        for (const QString& word : WordsOf(message.source))
            polish.insert(word);
        for (const QString& form : message.forms)
            for (const QString& word : WordsOf(form))
                english.insert(word);
    }
    return {polish, english};
}

} // namespace

QSet<QString> PolishWords(const QList<TMessage>& aMessages)
{
    const auto [polish, english] = WordsOfBothLanguages(aMessages);
    // A word used in both languages lands in neither set.
    return polish - english;
}

QSet<QString> EnglishWords(const QList<TMessage>& aMessages)
{
    const auto [polish, english] = WordsOfBothLanguages(aMessages);
    return english - polish;
}

QList<TTerm> ReadGlossary(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TTerm> terms;
    // Row 0 is the header. trimmed drops a CRLF file's carriage return, and rows with fewer than
    // two tab-separated fields are skipped.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).trimmed().split(QLatin1Char('\t'));
        if (fields.size() >= 2)
            terms.append({fields.at(0), fields.at(1)});
    }
    return terms;
}

bool HoldsTerm(const QString& aText, const QString& aTerm)
{
    // Only the start is anchored: "dwustanow" is found in "dwustanowe" but not in "półdwustanowe".
    const QRegularExpression term(QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(aTerm),
                                  QRegularExpression::CaseInsensitiveOption);
    return aText.contains(term);
}

bool HasPolishLetter(const QString& aText)
{
    static const QRegularExpression letter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return aText.contains(letter);
}

} // namespace LinguistSource
