#pragma once

// Reading the program's Linguist source (.ts) in the tests of its language module.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace LinguistSource {

struct TMessage {
    QString context;
    QString source;
    QString translation;   // the first of the forms
    QStringList forms;     // every form of the translation: one, or the plural forms of a text with %n
    bool finished = false; // translated and not marked unfinished
};

// Every message of the file; empty when it cannot be read.
QList<TMessage> Read(const QString& aFileName);

// The words of the Polish sources that no translation uses, in lower case: the words that may
// not appear in the program's English output.
QSet<QString> PolishWords(const QList<TMessage>& aMessages);

// The words of the translations that no Polish source uses, in lower case: the words that may not
// appear in the program's Polish output.
QSet<QString> EnglishWords(const QList<TMessage>& aMessages);

// The words of a text, in lower case: runs of letters, at least three long.
QStringList WordsOf(const QString& aText);

// One row of the glossary that the translation follows: a Polish term and its English term.
struct TTerm {
    QString polish;
    QString english;
};

// The rows of a glossary file (UTF-8, tab-separated, a header row first); empty when it cannot be read.
QList<TTerm> ReadGlossary(const QString& aFileName);

// True when aText holds aTerm at the start of a word (letter case ignored).
bool HoldsTerm(const QString& aText, const QString& aTerm);

// True when aText holds a letter of the Polish alphabet that English does not have.
bool HasPolishLetter(const QString& aText);

} // namespace LinguistSource
