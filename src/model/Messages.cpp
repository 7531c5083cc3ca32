#include "model/Messages.h"

#include <QCoreApplication>

namespace Msg {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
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

} // namespace Msg
