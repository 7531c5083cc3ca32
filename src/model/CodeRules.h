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

// Checks one field of a code: a found value outside aAllowed adds aPattern's message and clears aResult.
void CheckField(const QString& aFound, const QStringList& aAllowed, const QString& aPattern, TStrings* aErrors,
                bool& aResult);

// A code is neither empty nor longer than aCapacity; otherwise adds the too-long message. Nothing
// else of a code that fails here is worth checking.
bool CheckLength(const QString& aValue, int aCapacity, TStrings* aErrors);

// A code starts with its family's name; otherwise adds the wrong-family message and clears aResult.
void CheckFamily(const QString& aValue, const QString& aFamily, TStrings* aErrors, bool& aResult);

// A code as it is shown, stored and printed: the family name as it stands, every field after it
// upper-cased (codes are compared without regard to case, so this changes no meaning).
QString UpperFields(const QString& aValue);

// The member of aAllowed that aCode equals without regard to case, spelled as aAllowed spells
// it; aCode upper-cased when there is none.
QString Canonical(const QString& aCode, const QStringList& aAllowed);

// Splits a code at every character of aSeparators, keeping empty parts.
QStringList SplitKeepEmpty(const QString& aText, const QString& aSeparators);

// The upper-cased parts of a stored code of aFamily that a reconstruction works from, split at
// aSeparators; empty when the code is of another family or has fewer than aMinParts parts, so
// that there is nothing to repair.
QStringList PartsToRepair(const QString& aValue, const QString& aFamily, const QString& aSeparators, int aMinParts);

} // namespace CodeRules
