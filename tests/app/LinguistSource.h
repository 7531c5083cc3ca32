#pragma once

// Reading the program's Linguist source (.ts) in the tests of its language module.
#include <QList>
#include <QSet>
#include <QString>

namespace LinguistSource {

struct TMessage {
    QString context;
    QString source;
    QString translation;
    bool finished = false; // translated and not marked unfinished
};

// Every message of the file; empty when it cannot be read.
QList<TMessage> Read(const QString& aFileName);

// The words of the Polish sources that no translation uses, in lower case: the words that may
// not appear in the program's English output.
QSet<QString> PolishWords(const QList<TMessage>& aMessages);

// The words of a text, in lower case: runs of letters, at least three long.
QStringList WordsOf(const QString& aText);

// True when aText holds a letter of the Polish alphabet that English does not have.
bool HasPolishLetter(const QString& aText);

} // namespace LinguistSource
