#include "families/kVOR600/kVOR600Messages.h"

#include <QCoreApplication>

namespace Msg600 {

QString Tr(const char* aText)
{
    return QCoreApplication::translate("kVOR600", aText);
}

QString VersionTooShort() { return Tr("Łańcuch symbolu wersji jest zbyt krótki!"); }
QString StyleVersionCaption() { return Tr("%d kasety"); }

QString PromptPanel() { return Tr("Konfiguracja panelu operatora"); }
QString PromptUsn() { return Tr("Napięcie sterujące (wejść dwustanowych)"); }
QString PromptCurrentType()
{
    return Tr("Typ kanałów prądowych AJ%d: zakres (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In");
}
QString PromptIEC() { return Tr("Konfiguracja IEC61850"); }
QString PromptUpn() { return Tr("Pomocnicze napięcie zasilające"); }

QString HintQCO() { return Tr("Liczba modułów wyjść przekaźnikowych QCO-YZ (15 przekaźników)"); }
QString HintQSO() { return Tr("Liczba modułów wyjść przekaźnikowych QSO-YS (8 przekaźników)"); }
QString HintQTO() { return Tr("Liczba modułów wyjść wyłączających QTO-YW (2 komplety styków)"); }
QString HintQBICount() { return Tr("Liczba modułów wejść dwustanowych QBI-AD"); }
QString HintQUV() { return Tr("Liczba modułów kanałów napięciowych QUV-AU"); }
QString HintQIC() { return Tr("Typ kanałów prądowych QIC-AJ%d"); }
QString HintSupplies() { return Tr("Konfiguracja zasilaczy QP"); }

QString AddressPromptQTO() { return Tr("Adres modułu w grupie wyjść YW"); }
QString AddressPromptAnalog() { return Tr("%d kolejny w grupie kanałów"); }
QString AddressPromptBinary() { return Tr("%d kolejny w grupie wejść dwustanowych"); }
QString AddressPromptRelay() { return Tr("%d kolejny w grupie wyjść przekaźnikowych"); }

} // namespace Msg600
