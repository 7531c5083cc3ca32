/*
 * Provides the family's messages under one translation context. Each function translates its text
 * at the moment of the call. Tr translates the texts that the tables mark with QT_TRANSLATE_NOOP
 * under that same context.
 */
#include "families/kVOR300/kVOR300Messages.h"

#include <QCoreApplication>

namespace Msg300 {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    // The macro gives Texts a static tr() whose context is "kVOR300", the same context the tables'
    // QT_TRANSLATE_NOOP marks name, so Tr finds their translations.
    Q_DECLARE_TR_FUNCTIONS(kVOR300)
};

} // namespace

// aText must be exactly the marked source text; when no translation exists, Qt's tr returns that
// source text.
QString Tr(const char* aText)
{
    return Texts::tr(aText);
}

// Each of these four carries three %s slots, which the caller fills.
QString WrongIOModule() { return Texts::tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCurrent() { return Texts::tr("Nieprawidłowy kod kanałów prądowych!%s(jest %s, wymagany [%s])"); }
QString WrongVoltage() { return Texts::tr("Nieprawidłowy kod kanałów napięciowych!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Texts::tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }

QString PromptCurrent() { return Texts::tr("Typ kanałów prądowych"); }
QString PromptVoltage() { return Texts::tr("Typ kanałów napięciowych"); }
QString PromptUpn() { return Texts::tr("Pomocnicze napięcie zasilające"); }
QString HintModules() { return Texts::tr("Konfiguracja modułów"); }
QString RogowskiCoil() { return Texts::tr("cewka Rogowskiego"); }

QString IllegalVoltage() { return Texts::tr("Niedozwolona wartość napięcia modułu IA: %s"); }
// The two %s slots run together: analog module "D" with current code "4" ends the message with
// "D4".
QString IllegalCombination() { return Texts::tr("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych %s%s"); }
QString IllegalIAModule() { return Texts::tr("Niedozwolony typ modułu IA: %s"); }

} // namespace Msg300
