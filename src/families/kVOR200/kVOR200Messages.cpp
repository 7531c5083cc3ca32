/*
 * Supplies the family's translated texts: fixed messages, and templates whose %s slots callers
 * fill with FormatMsg. Tr translates texts that the tables mark, and all lookups use the kVOR200
 * translation context.
 */
#include "families/kVOR200/kVOR200Messages.h"

#include <QCoreApplication>

namespace Msg200 {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    // Gives Texts a tr() in the kVOR200 context, the same context the tables name in
    // QT_TRANSLATE_NOOP.
    Q_DECLARE_TR_FUNCTIONS(kVOR200)
};

} // namespace

QString Tr(const char* aText)
{
    // The text must be passed exactly as the table marked it; otherwise no translation is found
    // and the source text comes back as is.
    return Texts::tr(aText);
}

// Each field template takes a line break, the code found and the allowed list, in the order
// CombinationFaults fills WrongIOVersion.
QString WrongIAModule() { return Texts::tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCurrent() { return Texts::tr("Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])"); }
QString WrongVoltage() { return Texts::tr("Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])"); }
QString WrongIOVersion() { return Texts::tr("Nieprawidłowy kod wersji IO!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Texts::tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }

QString PromptCurrent() { return Texts::tr("Typ kanałów prądowych"); }
QString PromptVoltage() { return Texts::tr("Typ kanałów napięciowych"); }
QString PromptUpn() { return Texts::tr("Pomocnicze napięcie zasilające"); }
QString PromptVer() { return Texts::tr("Typ modułu wejść/wyjść binarnych"); }
QString HintModuleIA() { return Texts::tr("Konfiguracja modułów"); }
QString RogowskiCoil() { return Texts::tr("cewka Rogowskiego"); }
QString ReadinessRelay() { return Texts::tr("BZ|Przekaźnik sygnalizacji sprawności kVOR"); }

// These templates take one code each, except WrongCurrentCombination, which takes the module and
// current codes side by side.
QString WrongVoltageValue() { return Texts::tr("Niedozwolona wartość napięcia modułu IA: %s"); }
QString WrongCurrentCombination() { return Texts::tr("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s"); }
QString WrongIAType() { return Texts::tr("Niedozwolony typ modułu IA: %s"); }

} // namespace Msg200
