#include "families/kVOR300/kVOR300Messages.h"

#include <QCoreApplication>

namespace Msg300 {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("kVOR300", aText);
}

QString WrongIOModule() { return Tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCurrent() { return Tr("Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])"); }
QString WrongVoltage() { return Tr("Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }

QString PromptCurrent() { return Tr("Typ kanałów prądowych"); }
QString PromptVoltage() { return Tr("Typ kanałów napięciowych"); }
QString PromptUpn() { return Tr("Pomocnicze napięcie zasilające"); }
QString HintModules() { return Tr("Konfiguracja modułów"); }
QString RogowskiCoil() { return Tr("cewka Rogowskiego"); }

QString IllegalVoltage() { return Tr("Niedozwolona wartość napięcia modułu IA: %s"); }
QString IllegalCombination() { return Tr("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s"); }
QString IllegalIAModule() { return Tr("Niedozwolony typ modułu IA: %s"); }

} // namespace Msg300
