#include "families/kVOR200/kVOR200Messages.h"

#include <QCoreApplication>

namespace Msg200 {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("kVOR200", aText);
}

QString WrongIAModule() { return Tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCurrent() { return Tr("Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])"); }
QString WrongVoltage() { return Tr("Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])"); }
QString WrongIOVersion() { return Tr("Nieprawidłowy kod wersji IO!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }

QString PromptCurrent() { return Tr("Typ kanałów prądowych"); }
QString PromptVoltage() { return Tr("Typ kanałów napięciowych"); }
QString PromptUpn() { return Tr("Pomocnicze napięcie zasilające"); }
QString PromptVer() { return Tr("Typ modułu wejść/wyjść binarnych"); }
QString HintModuleIA() { return Tr("Konfiguracja modułów"); }
QString RogowskiCoil() { return Tr("cewka Rogowskiego"); }
QString ReadinessRelay() { return Tr("BZ|Przekaźnik sygnalizacji sprawności kVOR"); }

QString WrongVoltageValue() { return Tr("Niedozwolona wartość napięcia modułu IA: %s"); }
QString WrongCurrentCombination() { return Tr("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s"); }
QString WrongIAType() { return Tr("Niedozwolony typ modułu IA: %s"); }

} // namespace Msg200
