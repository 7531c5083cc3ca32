/*
 * Supplies the kVOR600 family's user-visible texts, all translated under the single context
 * kVOR600. Most functions return a format string whose %s and %d placeholders callers fill in
 * afterwards. Tr and TrN translate source texts that tables pass in as plain C strings. TrN and
 * StyleVersionCaption pass a count, so Qt picks the plural form and substitutes %n.
 */
#include "families/kVOR600/kVOR600Messages.h"

#include <QCoreApplication>

namespace Msg600 {

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    // Gives the struct a static tr that looks texts up under the kVOR600 context, the one lupdate
    // records for them.
    Q_DECLARE_TR_FUNCTIONS(kVOR600)
};

} // namespace

QString Tr(const char* aText)
{
    // If no translation for aText is loaded, Qt returns the source text unchanged.
    return Texts::tr(aText);
}

QString TrN(const char* aText, int aCount)
{
    // With no disambiguation, aCount both replaces %n and chooses the plural form.
    return Texts::tr(aText, nullptr, aCount);
}

QString VersionTooShort() { return Texts::tr("Łańcuch symbolu wersji jest zbyt krótki!"); }
// The first %s is the line break, then the value found and the codes allowed.
QString MissingControlVoltage() { return Texts::tr("Nie wybrano napięcia sterującego modułów wejść dwustanowych QBI-40!%s(jest %s, wymagany [%s])"); }
QString MissingSupplyVoltage() { return Texts::tr("Nie wybrano pomocniczego napięcia zasilającego!%s(jest %s, wymagany [%s])"); }
QString MissingCurrentType() { return Texts::tr("Nie wybrano typu kanałów prądowych modułu %s (X%d)!%s(jest %s, wymagany [%s])"); }
// The rack has two or three subracks, so only those counts are passed here.
QString StyleVersionCaption(int aSubracks) { return Texts::tr("%n kasety", nullptr, aSubracks); }

QString AddressOwner() { return Texts::tr("%s w pozycji %d"); }
QString PositionCovered() { return Texts::tr("Pozycję %d zakrywa moduł z pozycji %d."); }
QString ModuleDoesNotFit() { return Texts::tr("Moduł %s nie mieści się w pozycji %d."); }
QString ModuleWouldCover() { return Texts::tr("Moduł %s w pozycji %d zakryłby moduł z pozycji %d."); }
QString CoveredModuleDropped() { return Texts::tr("Moduł %s z pozycji %d, którą zakrywa moduł z pozycji %d, pominięto."); }
QString HiddenModuleDropped() { return Texts::tr("Moduł %s z pozycji %d trzeciej kasety, której rysunek nie pokazuje, pominięto."); }

QString PromptPanel() { return Texts::tr("Konfiguracja panelu operatora"); }
QString PromptUsn() { return Texts::tr("Napięcie sterujące (wejść dwustanowych)"); }
QString PromptCurrentType()
{
    // %d is the current module's number, as in AJ1.
    return Texts::tr("Typ kanałów prądowych AJ%d: zakres (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In");
}
QString PromptIEC() { return Texts::tr("Konfiguracja IEC61850"); }
QString PromptUpn() { return Texts::tr("Pomocnicze napięcie zasilające"); }

QString HintQCO() { return Texts::tr("Liczba modułów wyjść przekaźnikowych QCO-YZ (15 przekaźników)"); }
QString HintQSO() { return Texts::tr("Liczba modułów wyjść przekaźnikowych QSO-YS (8 przekaźników)"); }
QString HintQTO() { return Texts::tr("Liczba modułów wyjść wyłączających QTO-YW (2 komplety styków)"); }
QString HintQBICount() { return Texts::tr("Liczba modułów wejść dwustanowych QBI-AD"); }
QString HintQUV() { return Texts::tr("Liczba modułów kanałów napięciowych QUV-AU"); }
QString HintQIC() { return Texts::tr("Typ kanałów prądowych QIC-AJ%d"); }
QString HintSupplies() { return Texts::tr("Konfiguracja zasilaczy QP"); }

QString AddressPromptQTO() { return Texts::tr("Adres modułu w grupie wyjść YW"); }
QString AddressPromptAnalog() { return Texts::tr("%d kolejny w grupie kanałów"); }
QString AddressPromptBinary() { return Texts::tr("%d kolejny w grupie wejść dwustanowych"); }
QString AddressPromptRelay() { return Texts::tr("%d kolejny w grupie wyjść przekaźnikowych"); }

} // namespace Msg600
