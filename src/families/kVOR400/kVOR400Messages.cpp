#include "families/kVOR400/kVOR400Messages.h"

#include <QCoreApplication>

namespace Msg400 {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("kVOR400", aText);
}

QString WrongPanel() { return Tr("Nieprawidłowy kod panelu operatora!%s(jest %s, wymagany [%s])"); }
QString WrongIOModule() { return Tr("Nieprawidłowy kod modułu We/Wy (IO)!%s(jest %s, wymagany [%s])"); }
QString KModuleTwoPositions() { return Tr("Moduł We/Wy typu K zajmuje dwie pozycje!%s(wymagana sekwencja ...XK...)"); }
QString AnalogModuleSlot() { return Tr("Dopuszczalny slot dla modułu We/Wy typu [%s] to slot nr 6|5 (IO4|IO3)!"); }
QString WrongCPUModule() { return Tr("Nieprawidłowy kod modułu CPU!%s(jest %s, wymagany [%s])"); }
QString WrongIAModule() { return Tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCurrent() { return Tr("Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])"); }
QString WrongCurrentNumbered() { return Tr("Nieprawidłowy kod kanałów prądowych (%d)!%s(jest %s, wymagany [%s])"); }
QString WrongVoltage() { return Tr("Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }
QString WrongUsn() { return Tr("Nieprawidłowy kod napięcia sterującego!%s(jest %s, wymagany [%s])"); }
QString WrongUpn1() { return Tr("Nieprawidłowy kod napięcia pomocniczego Upn1!%s(jest %s, wymagany [%s])"); }
QString WrongUpn2() { return Tr("Nieprawidłowy kod napięcia pomocniczego Upn2!%s(jest %s, wymagany [%s])"); }
QString WrongUsnNumbered() { return Tr("Nieprawidłowy kod napięcia sterującego IO%d!%s(jest %s, wymagany [%s])"); }
QString WrongUsnPosition() { return Tr("Nieprawidłowy numer wartości Usn: [%d]"); }

QString PromptCurrent() { return Tr("Typ kanałów prądowych"); }
QString PromptVoltage() { return Tr("Typ kanałów napięciowych"); }
QString PromptUpn() { return Tr("Pomocnicze napięcie zasilające"); }
QString PromptUpnNumbered() { return Tr("Pomocnicze napięcie zasilające Upn%d"); }
QString PromptUsn() { return Tr("Napięcie sterujące (wejść dwustanowych)"); }
QString PromptUsnNumbered() { return Tr("Napięcie sterujące (wejść dwustanowych) modułu IO%d"); }
QString HintPanel() { return Tr("Konfiguracja panelu operatora"); }
QString HintModuleIA() { return Tr("Konfiguracja modułu IA"); }
QString HintModuleIO() { return Tr("Konfiguracja modułu IO"); }
QString HintModuleCPU() { return Tr("Konfiguracja modułu CPU"); }
QString RogowskiCoil() { return Tr("cewka Rogowskiego"); }

} // namespace Msg400
