#include "model/Messages.h"

#include <QCoreApplication>

namespace Msg {

static QString Tr(const char* aText)
{
    return QCoreApplication::translate("kVOR", aText);
}

QString VersionEmpty() { return Tr("Łańcuch symbolu wersji jest pusty!"); }
QString VersionTooLong() { return Tr("Łańcuch symbolu wersji jest zbyt długi!"); }
QString WrongFamilyCode() { return Tr("Nieprawidłowy kod kVOR!%s(jest %s, wymagany %s)"); }
QString UnknownFamily() { return Tr("Nieznany typ kVOR (%s)"); }
QString InvalidSlotID() { return Tr("Nieprawidłowe ID slotu: %s"); }
QString InvalidValueID() { return Tr("Nieprawidłowe ID wartości: %s"); }
QString InvalidVersionCharID() { return Tr("Nieprawidłowe ID znaku wersji: %s"); }
QString UnknownStyleIO() { return Tr("Nieznany styl numeracji IO (%s)"); }
QString AvailableValues() { return Tr("Dostępne wartości"); }
QString InvalidInteger() { return Tr("'%s' is not a valid integer value"); }

} // namespace Msg
