#include "families/kVOR100/kVOR100Messages.h"

#include <QCoreApplication>

namespace Msg100 {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("kVOR100", aText);
}

QString WrongIOModule() { return Tr("Nieprawidłowy kod modułu IO!%s(jest %s, wymagany [%s])"); }
QString WrongIAModule() { return Tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCombination() { return Tr("Nieprawidłowa kombinacja modułu IO oraz IA!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }
QString PromptUpn() { return Tr("Pomocnicze napięcie zasilające"); }

} // namespace Msg100
