#include "model/CodeRules.h"

#include "model/Format.h"
#include "model/Messages.h"
#include "model/Strings.h"

namespace CodeRules {

bool InSet(const QString& aCode, const QStringList& aAllowed)
{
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
    parts.append(current);
    return parts;
}

} // namespace CodeRules
