/*
 * Provides the family's translatable texts under a single Qt translation context. Each function
 * calls tr() anew, so the translator installed at call time decides the language. The messages
 * keep printf-style %s and %d placeholders for callers to fill in order. Tr translates strings
 * that tables elsewhere marked with QT_TRANSLATE_NOOP under the same context.
 */
#include "families/kVOR400/kVOR400Messages.h"

#include <QCoreApplication>

namespace Msg400 {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    // Adds a static tr() whose context is "kVOR400", the same context that the QT_TRANSLATE_NOOP
    // marks in the naming code use.
    Q_DECLARE_TR_FUNCTIONS(kVOR400)
};

} // namespace

QString Tr(const char* aText)
{
    // aText must match the registered source string exactly; when no translation is found, Qt's tr
    // returns the text unchanged.
    return Texts::tr(aText);
}

// The three %s are filled in order; the first one sits just before the bracketed "found/allowed"
// detail.
QString WrongPanel() { return Texts::tr("Nieprawidłowy kod panelu operatora!%s(jest %s, wymagany [%s])"); }
QString WrongIOModule() { return Texts::tr("Nieprawidłowy kod modułu We/Wy (IO)!%s(jest %s, wymagany [%s])"); }
// Has only one %s, before the required-sequence hint.
QString KModuleTwoPositions() { return Texts::tr("Moduł We/Wy typu K zajmuje dwie pozycje!%s(wymagana sekwencja ...XK...)"); }
// Its %s takes the analog module code.
QString AnalogModuleSlot() { return Texts::tr("Dopuszczalny slot dla modułu We/Wy typu [%s] to slot nr 6|5 (IO4|IO3)!"); }
QString WrongCPUModule() { return Texts::tr("Nieprawidłowy kod modułu CPU!%s(jest %s, wymagany [%s])"); }
QString WrongIAModule() { return Texts::tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCurrent() { return Texts::tr("Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])"); }
// A %d channel number comes before the usual three %s.
QString WrongCurrentNumbered() { return Texts::tr("Nieprawidłowy kod kanałów prądowych (%d)!%s(jest %s, wymagany [%s])"); }
QString WrongVoltage() { return Texts::tr("Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Texts::tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }
QString WrongUsn() { return Texts::tr("Nieprawidłowy kod napięcia sterującego!%s(jest %s, wymagany [%s])"); }
QString WrongUpn1() { return Texts::tr("Nieprawidłowy kod napięcia pomocniczego Upn1!%s(jest %s, wymagany [%s])"); }
QString WrongUpn2() { return Texts::tr("Nieprawidłowy kod napięcia pomocniczego Upn2!%s(jest %s, wymagany [%s])"); }
// The %d is the I/O module number, as in the IO%d names that DefaultTextOf builds.
QString WrongUsnNumbered() { return Texts::tr("Nieprawidłowy kod napięcia sterującego IO%d!%s(jest %s, wymagany [%s])"); }
QString MissingUsn() { return Texts::tr("Nie wybrano napięcia sterującego modułu IO%d (typu %s)!%s(jest %s, wymagany [%s])"); }
// Has no %s at all, only the rejected position number.
QString WrongUsnPosition() { return Texts::tr("Nieprawidłowy numer wartości Usn: [%d]"); }

QString PromptCurrent() { return Texts::tr("Typ kanałów prądowych"); }
QString PromptVoltage() { return Texts::tr("Typ kanałów napięciowych"); }
QString PromptUpn() { return Texts::tr("Pomocnicze napięcie zasilające"); }
// Prompts and hints have no placeholders, apart from the %d in the two numbered prompts.
QString PromptUpnNumbered() { return Texts::tr("Pomocnicze napięcie zasilające Upn%d"); }
QString PromptUsn() { return Texts::tr("Napięcie sterujące (wejść dwustanowych)"); }
QString PromptUsnNumbered() { return Texts::tr("Napięcie sterujące (wejść dwustanowych) modułu IO%d"); }
QString HintPanel() { return Texts::tr("Konfiguracja panelu operatora"); }
QString HintModuleIA() { return Texts::tr("Konfiguracja modułu IA"); }
QString HintModuleIO() { return Texts::tr("Konfiguracja modułu IO"); }
QString HintModuleCPU() { return Texts::tr("Konfiguracja modułu CPU"); }
QString RogowskiCoil() { return Texts::tr("cewka Rogowskiego"); }

} // namespace Msg400
