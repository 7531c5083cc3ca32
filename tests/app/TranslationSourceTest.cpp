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
    static const QRegularExpression pattern(QStringLiteral("%(?:\\.\\d+)?[sd]|%\\d|%n|</?(?:sub|sup|b|i|ins|del)>|<br>|<tab>|\\r\\n"));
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
        for (const QString& form : message.forms)
            if (message.finished && Fixed(form) != Fixed(message.source))
                broken.append(Describe(message) + QStringLiteral(" -> \"%1\"").arg(form));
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

// One term for one thing: every text that holds a Polish term of the glossary holds its English
// term in every form of its translation.
TEST(TranslationSourceTest, GlossaryTermsHaveOneTranslation)
{
    const QList<TTerm> glossary = ReadGlossary(QStringLiteral(KVOR_GLOSSARY));
    ASSERT_GT(glossary.size(), 20) << KVOR_GLOSSARY;
    QStringList strays;
    int uses = 0;
    for (const TMessage& message : RefreshedMessages()) {
        for (const TTerm& term : glossary) {
            if (!HoldsTerm(message.source, term.polish))
                continue;
            ++uses;
            for (const QString& form : message.forms)
                if (!HoldsTerm(form, term.english))
                    strays.append(Describe(message) + QStringLiteral(" -> \"%1\" (%2: %3)").arg(form, term.polish, term.english));
        }
    }
    EXPECT_GT(uses, 200);
    EXPECT_TRUE(strays.isEmpty()) << "texts that translate a glossary term another way:\n"
                                  << strays.join(QLatin1Char('\n')).toStdString();
}

// A number filled in before a noun in the plural ("%s other names"): a count that is wrong for
// one. The words after a number that end in "s" without being a plural noun are listed.
bool CountsWithoutPluralForm(const QString& aText)
{
    static const QRegularExpression counted(QStringLiteral("(?:%(?:\\.\\d+)?[sd]|%\\d)\\s+(?:other\\s+|more\\s+)?([a-z]+s)\\b"));
    static const QSet<QString> noNouns{QStringLiteral("is"),    QStringLiteral("has"),   QStringLiteral("does"),
                                       QStringLiteral("was"),   QStringLiteral("this"),  QStringLiteral("its"),
                                       QStringLiteral("as"),    QStringLiteral("takes"), QStringLiteral("needs"),
                                       QStringLiteral("holds"), QStringLiteral("lies"),  QStringLiteral("reads")};
    for (auto match = counted.globalMatch(aText); match.hasNext();) {
        if (!noNouns.contains(match.next().captured(1)))
            return true;
    }
    return false;
}

// Every count is a plural-aware %n: no English translation guesses the plural with "(s)" or puts
// a plain argument before a plural noun. The svg engine's limits are counts that are always many.
TEST(TranslationSourceTest, CountsHavePluralForms)
{
    const QStringList alwaysMany{QStringLiteral("%1: elementy zagnieżdżone głębiej niż %2 poziomów"),
                                 QStringLiteral("odwołania use (\"%1\") zagnieżdżone głębiej niż %2 poziomy"),
                                 QStringLiteral("ścieżka ma %1 punktów, więcej niż %2, które można narysować")};
    QStringList guessed;
    for (const TMessage& message : RefreshedMessages())
        for (const QString& form : message.forms)
            if (form.contains(QLatin1StringView("(s)"))
                || (message.forms.size() == 1 && CountsWithoutPluralForm(form) && !alwaysMany.contains(message.source)))
                guessed.append(Describe(message) + QStringLiteral(" -> \"%1\"").arg(form));
    EXPECT_TRUE(guessed.isEmpty()) << guessed.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationSourceTest, CountsBeforePluralNounsAreFound)
{
    EXPECT_TRUE(CountsWithoutPluralForm(QStringLiteral("it has %s other names (hard links)")));
    EXPECT_TRUE(CountsWithoutPluralForm(QStringLiteral("%d subracks")));
    EXPECT_TRUE(CountsWithoutPluralForm(QStringLiteral("%1 of %2 items exported")));
    EXPECT_FALSE(CountsWithoutPluralForm(QStringLiteral("Slot X%d is empty.")));
    EXPECT_FALSE(CountsWithoutPluralForm(QStringLiteral("The module in slot X%d has no address.")));
    EXPECT_FALSE(CountsWithoutPluralForm(QStringLiteral("%n subracks")));
    EXPECT_FALSE(CountsWithoutPluralForm(QStringLiteral("%1 of %n items exported (files: %2)")));
}

// The glossary check sees a term only at the start of a word, in any letter case.
TEST(TranslationSourceTest, GlossaryTermsAreFoundAtTheStartOfAWord)
{
    EXPECT_TRUE(HoldsTerm(QStringLiteral("3 wejścia dwustanowe"), QStringLiteral("dwustanow")));
    EXPECT_TRUE(HoldsTerm(QStringLiteral("Moduł I1.3f"), QStringLiteral("3f")));
    EXPECT_TRUE(HoldsTerm(QStringLiteral("3 Binary inputs"), QStringLiteral("binary")));
    EXPECT_FALSE(HoldsTerm(QStringLiteral("półdwustanowe"), QStringLiteral("dwustanow")));
    EXPECT_FALSE(HoldsTerm(QStringLiteral("relay"), QStringLiteral("watchdog relay")));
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
              "    <message numerus=\"yes\">\n        <source>%n modu\xc5\x82(y/\xc3\xb3w)</source>\n        <translation>\n"
              "            <numerusform>%n module</numerusform>\n            <numerusform>%n modules</numerusform>\n"
              "        </translation>\n    </message>\n"
              "    <message numerus=\"yes\">\n        <source>%n kana\xc5\x82(y/\xc3\xb3w)</source>\n        <translation>\n"
              "            <numerusform>%n channel</numerusform>\n            <numerusform></numerusform>\n"
              "        </translation>\n    </message>\n"
              "</context>\n</TS>\n");
    out.close();
    const QList<TMessage> messages = Read(file);
    ASSERT_EQ(messages.size(), 5);
    EXPECT_EQ(messages[3].forms, (QStringList{QStringLiteral("%n module"), QStringLiteral("%n modules")}));
    EXPECT_TRUE(messages[3].finished);
    EXPECT_FALSE(messages[4].finished); // a plural form missing
    EXPECT_EQ(messages[0].context, QStringLiteral("Ctx"));
    EXPECT_EQ(messages[0].source, QStringLiteral("Błąd:\r\n%s"));
    EXPECT_EQ(messages[0].translation, QStringLiteral("Error:\r\n%s"));
    EXPECT_TRUE(messages[0].finished);
    EXPECT_FALSE(messages[1].finished);
    EXPECT_FALSE(messages[2].finished);
    EXPECT_EQ(Fixed(messages[0].source), (QStringList{QStringLiteral("\r\n"), QStringLiteral("%s")}));
    EXPECT_EQ(PolishWords(messages),
              (QSet<QString>{QStringLiteral("błąd"), QStringLiteral("nowy"), QStringLiteral("typ"), QStringLiteral("moduł"),
                             QStringLiteral("kanał")}));
}

} // namespace
