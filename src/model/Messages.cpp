/*
 * Gives each shared message its translated text. Validation messages are kept in one TStrings
 * list, where each entry's object marks it as an error or a warning. The MsgKind helpers filter
 * that list or add warning marks to it, keeping the original order.
 */
#include "model/Messages.h"

#include "model/Format.h"
#include "model/Strings.h"

#include <QCoreApplication>

namespace Msg {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    // Q_DECLARE_TR_FUNCTIONS gives Texts a static tr that looks up every literal below under the
    // context kVOR.
    Q_DECLARE_TR_FUNCTIONS(kVOR)
};

} // namespace

QString VersionEmpty() { return Texts::tr("Łańcuch symbolu wersji jest pusty!"); }
QString VersionTooLong() { return Texts::tr("Łańcuch symbolu wersji jest zbyt długi!"); }
QString WrongFamilyCode() { return Texts::tr("Nieprawidłowy kod kVOR!%s(jest %s, wymagany %s)"); }
QString UnknownFamily() { return Texts::tr("Nieznany typ kVOR (%s)"); }
QString InvalidSlotID() { return Texts::tr("Nieprawidłowe ID slotu: %s"); }
QString InvalidValueID() { return Texts::tr("Nieprawidłowe ID wartości: %s"); }
QString InvalidVersionCharID() { return Texts::tr("Nieprawidłowe ID znaku wersji: %s"); }
QString UnknownStyleIO() { return Texts::tr("Nieznany styl numeracji IO (%s)"); }
QString AvailableValues() { return Texts::tr("Dostępne wartości"); }
QString InvalidInteger() { return Texts::tr("'%s' nie jest poprawną liczbą całkowitą"); }
QString WarningMark() { return Texts::tr("uwaga: %s"); }

} // namespace Msg

namespace MsgKind {

void AddWarning(TStrings* aMessages, const QString& aText)
{
    // A null list drops the warning, so a caller without a message list may pass nullptr.
    if (aMessages)
        aMessages->Add(aText, Warning);
}

bool IsWarning(const TStrings& aMessages, int aIndex)
{
    // Only an object equal to Warning counts. Any other object, Error included, makes the entry an
    // error, so Errors and Warnings split the list with no overlap and no gap.
    return aMessages.Object(aIndex) == Warning;
}

QStringList Errors(const TStrings& aMessages)
{
    QStringList result;
    for (int i = 0; i < aMessages.Count(); ++i)
        if (!IsWarning(aMessages, i))
            result.append(aMessages.Text(i));
    return result;
}

QStringList Warnings(const TStrings& aMessages)
{
    QStringList result;
    for (int i = 0; i < aMessages.Count(); ++i)
        if (IsWarning(aMessages, i))
            result.append(aMessages.Text(i));
    return result;
}

bool HasWarnings(const TStrings& aMessages)
{
    for (int i = 0; i < aMessages.Count(); ++i)
        if (IsWarning(aMessages, i))
            return true;
    return false;
}

QStringList Marked(const TStrings& aMessages)
{
    QStringList result;
    for (int i = 0; i < aMessages.Count(); ++i)
        result.append(IsWarning(aMessages, i) ? FormatMsg(Msg::WarningMark(), {aMessages.Text(i)}) : aMessages.Text(i));
    return result;
}

} // namespace MsgKind
