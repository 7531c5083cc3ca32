#pragma once

#include <QString>
#include <QStringList>

class TStrings;

// Building blocks of the version-code validators and reconstructors: a field's set of allowed
// codes and the messages that report a field outside it.
namespace CodeRules {

// aCode equals one of aAllowed, letters compared without regard to case.
bool InSet(const QString& aCode, const QStringList& aAllowed);

// aAllowed joined by "|", in the order the messages list them.
QString Joined(const QStringList& aAllowed);

// The characters found in a field as a message shows them: positions past the end of a short
// code read as NUL and are left out, so that the message stays one readable text.
QString Shown(const QString& aFound);

// Adds aPattern, filled with the line break, the found characters and the allowed codes, to
// aErrors when it is given. For patterns whose leading "%d" comes first, use the overload.
void AddFieldError(TStrings* aErrors, const QString& aPattern, const QString& aFound,
                   const QStringList& aAllowed);
void AddFieldError(TStrings* aErrors, const QString& aPattern, int aNumber, const QString& aFound,
                   const QStringList& aAllowed);

// Splits a code at every character of aSeparators, keeping empty parts.
QStringList SplitKeepEmpty(const QString& aText, const QString& aSeparators);

} // namespace CodeRules
