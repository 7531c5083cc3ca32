// The English language module's source: complete for every text under translation in src/, and
// each translation keeps the placeholders and mark-up that the program fills in.
#include "LinguistSource.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace LinguistSource;

namespace {

// The committed source, refreshed from today's sources the way `make translations` does it.
QList<TMessage> RefreshedMessages()
{
    static const QList<TMessage> messages = [] {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("vemra_en.ts"));
        if (!QFile::copy(QStringLiteral(KVOR_ENGLISH_SOURCE), copy))
            return QList<TMessage>();
        QProcess lupdate;
        lupdate.start(QStringLiteral(KVOR_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-no-obsolete"), QStringLiteral(KVOR_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
        if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
            return QList<TMessage>();
        return Read(copy);
    }();
    return messages;
}

QString Describe(const TMessage& aMessage)
{
    QString source = aMessage.source;
    source.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("  %1: \"%2\"").arg(aMessage.context, source);
}

// What the program fills in or interprets: format arguments and the mark-up of the PDF composer.
QStringList Fixed(const QString& aText)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:\\.\\d+)?[sd]|%\\d|</?(?:sub|sup|b|i|ins|del)>|<br>|<tab>|\\r\\n"));
    QStringList found;
    for (auto match = pattern.globalMatch(aText); match.hasNext();)
        found.append(match.next().captured());
    return found;
}

TEST(TranslationSourceTest, EveryTextUnderTranslationHasItsEnglish)
{
    const QList<TMessage> messages = RefreshedMessages();
    ASSERT_GT(messages.size(), 500) << "lupdate could not refresh " << KVOR_ENGLISH_SOURCE;
    QStringList untranslated;
    for (const TMessage& message : messages)
        if (!message.finished)
            untranslated.append(Describe(message));
    EXPECT_TRUE(untranslated.isEmpty())
        << "texts without English (run `make translations`, then translate them in resources/translations/vemra_en.ts):\n"
        << untranslated.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationSourceTest, TranslationsKeepArgumentsAndMarkUp)
{
    QStringList broken;
    for (const TMessage& message : RefreshedMessages())
        if (message.finished && Fixed(message.translation) != Fixed(message.source))
            broken.append(Describe(message) + QStringLiteral(" -> \"%1\"").arg(message.translation));
    EXPECT_TRUE(broken.isEmpty()) << "translations that lose or reorder an argument or a tag:\n"
                                  << broken.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationSourceTest, TranslationsAreEnglish)
{
    const QList<TMessage> messages = RefreshedMessages();
    const QSet<QString> polish = PolishWords(messages);
    // The words that only the Polish texts use include the common ones of every family.
    for (const char* word : {"brak", "moduł", "wejść", "wyjść", "typu", "zasilanie", "nieprawidłowy", "oraz"})
        EXPECT_TRUE(polish.contains(QString::fromUtf8(word))) << word;
    QStringList polishLeft;
    for (const TMessage& message : messages)
        if (HasPolishLetter(message.translation))
            polishLeft.append(Describe(message) + QStringLiteral(" -> \"%1\"").arg(message.translation));
    EXPECT_TRUE(polishLeft.isEmpty()) << polishLeft.join(QLatin1Char('\n')).toStdString();
}

// The reader takes Linguist's own encoding of line breaks and unfinished entries.
TEST(TranslationSourceTest, ReaderTakesLineBreaksAndUnfinishedEntries)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sample.ts"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en_US\">\n"
              "<context>\n    <name>Ctx</name>\n"
              "    <message>\n        <source>B\xc5\x82\xc4\x85""d:<byte value=\"xd\"/>\n%s</source>\n"
              "        <translation>Error:<byte value=\"xd\"/>\n%s</translation>\n    </message>\n"
              "    <message>\n        <source>Nowy</source>\n        <translation type=\"unfinished\">New</translation>\n    </message>\n"
              "    <message>\n        <source>Typ:</source>\n        <translation></translation>\n    </message>\n"
              "</context>\n</TS>\n");
    out.close();
    const QList<TMessage> messages = Read(file);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].context, QStringLiteral("Ctx"));
    EXPECT_EQ(messages[0].source, QStringLiteral("Błąd:\r\n%s"));
    EXPECT_EQ(messages[0].translation, QStringLiteral("Error:\r\n%s"));
    EXPECT_TRUE(messages[0].finished);
    EXPECT_FALSE(messages[1].finished);
    EXPECT_FALSE(messages[2].finished);
    EXPECT_EQ(Fixed(messages[0].source), (QStringList{QStringLiteral("\r\n"), QStringLiteral("%s")}));
    EXPECT_EQ(PolishWords(messages), (QSet<QString>{QStringLiteral("błąd"), QStringLiteral("nowy"), QStringLiteral("typ")}));
}

} // namespace
