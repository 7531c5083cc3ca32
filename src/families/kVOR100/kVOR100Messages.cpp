#include "families/kVOR100/kVOR100Messages.h"

#include <QCoreApplication>

namespace Msg100 {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(kVOR100)
};

} // namespace

QString Tr(const char* aText)
{
    return Texts::tr(aText);
}

QString WrongIOModule() { return Texts::tr("Nieprawidłowy kod modułu IO!%s(jest %s, wymagany [%s])"); }
QString WrongIAModule() { return Texts::tr("Nieprawidłowy kod modułu IA!%s(jest %s, wymagany [%s])"); }
QString WrongCombination() { return Texts::tr("Nieprawidłowa kombinacja modułu IO oraz IA!%s(jest %s, wymagany [%s])"); }
QString WrongUpn() { return Texts::tr("Nieprawidłowy kod napięcia pomocniczego!%s(jest %s, wymagany [%s])"); }
QString PromptUpn() { return Texts::tr("Pomocnicze napięcie zasilające"); }

} // namespace Msg100
