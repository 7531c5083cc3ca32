/*
 * Checks each field of a version code against its allowed set, reports fields outside it as
 * FormatMsg messages added to an optional TStrings, and brings codes into the spelling they are
 * stored in. CheckField and CheckFamily take a shared result flag that they only ever set to
 * false, so a validator can run every check, collect every message and read the flag once at the
 * end. CheckLength instead returns its verdict, so a validator can stop early on a code of the
 * wrong size. PartsToRepair and SplitKeepEmpty give reconstructions the upper-cased parts of a
 * stored code.
 */
#include "model/CodeRules.h"

#include "model/FamilyTable.h"
#include "model/Format.h"
#include "model/Messages.h"
#include "model/Strings.h"

namespace CodeRules {

bool InSet(const QString& aCode, const QStringList& aAllowed)
{
    // A linear scan that ignores case; an empty aAllowed accepts no code at all.
    for (const QString& allowed : aAllowed)
        if (aCode.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Joined(const QStringList& aAllowed)
{
    return aAllowed.join(QLatin1Char('|'));
}

QString Shown(const QString& aFound)
{
    QString result = aFound;
    // Removes every NUL, wherever it sits; for example "A" followed by a NUL is shown as "A".
    result.remove(QChar(0));
    return result;
}

void AddFieldError(TStrings* aErrors, const QString& aPattern, const QString& aFound,
                   const QStringList& aAllowed)
{
    if (aErrors)
        aErrors->Add(FormatMsg(aPattern, {Msg::LineBreak, Shown(aFound), Joined(aAllowed)}));
}

void AddFieldError(TStrings* aErrors, const QString& aPattern, int aNumber, const QString& aFound,
                   const QStringList& aAllowed)
{
    if (aErrors)
        aErrors->Add(FormatMsg(aPattern, {aNumber, Msg::LineBreak, Shown(aFound), Joined(aAllowed)}));
}

void CheckField(const QString& aFound, const QStringList& aAllowed, const QString& aPattern, TStrings* aErrors,
                bool& aResult)
{
    if (!InSet(aFound, aAllowed)) {
        AddFieldError(aErrors, aPattern, aFound, aAllowed);
        aResult = false;
    }
}

bool CheckLength(const QString& aValue, int aCapacity, TStrings* aErrors)
{
    // An empty code fails here as well and gets the same too-long message.
    if (!aValue.isEmpty() && aValue.size() <= aCapacity)
        return true;
    if (aErrors)
        aErrors->Add(Msg::VersionTooLong());
    return false;
}

void CheckFamily(const QString& aValue, const QString& aFamily, TStrings* aErrors, bool& aResult)
{
    if (aValue.startsWith(aFamily))
        return;
    if (aErrors)
        aErrors->Add(FormatMsg(Msg::WrongFamilyCode(),
                               {Msg::LineBreak, Shown(aValue.left(FamilyTable::NameLength)), aFamily}));
    aResult = false;
}

QString UpperFields(const QString& aValue)
{
    // For a code no longer than the family name, mid yields an empty string, so the code comes
    // back unchanged.
    return aValue.left(FamilyTable::NameLength) + aValue.mid(FamilyTable::NameLength).toUpper();
}

QString Canonical(const QString& aCode, const QStringList& aAllowed)
{
    for (const QString& allowed : aAllowed)
        if (aCode.compare(allowed, Qt::CaseInsensitive) == 0)
            return allowed;
    // A code outside the set is upper-cased, which matches what UpperFields does to it.
    return aCode.toUpper();
}

QStringList SplitKeepEmpty(const QString& aText, const QString& aSeparators)
{
    QStringList parts;
    QString current;
    for (const QChar c : aText) {
        if (aSeparators.contains(c)) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    // The last part is appended after the loop, so n separators always give n+1 parts; for example
    // "A--B" split at "-" gives A, an empty part, and B.
    parts.append(current);
    return parts;
}

QStringList PartsToRepair(const QString& aValue, const QString& aFamily, const QString& aSeparators, int aMinParts)
{
    // The family is compared with case before anything is upper-cased, so a family name spelled in
    // a different case gives nothing to repair.
    if (!aValue.startsWith(aFamily))
        return {};
    const QStringList parts = SplitKeepEmpty(aValue.toUpper(), aSeparators);
    return parts.size() < aMinParts ? QStringList() : parts;
}

} // namespace CodeRules
