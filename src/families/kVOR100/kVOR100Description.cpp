// The prose description of a kVOR100 device that the PDF export prints beside the plate: the
// device, its two modules and its supply, all read from the code. The no-break spaces (U+00A0)
// stand in the literals as they are.
#include "families/kVOR100/kVOR100Messages.h"
#include "families/kVOR100/kVOR100Modules.h"

#include "model/Errors.h"
#include "model/Format.h"
#include "model/Identifiers.h"

#include <QtGlobal>

using namespace Layout100;

namespace {

constexpr const char* Heading =
    QT_TRANSLATE_NOOP("kVOR100", "Zespół zabezpieczeń typu kVOR100%s wyposażony w następujące moduły:");
constexpr const char* ModuleLine = QT_TRANSLATE_NOOP("kVOR100", "%s<tab>%s %s, %s");
constexpr const char* OfType = QT_TRANSLATE_NOOP("kVOR100", "typu");
constexpr const char* SupplyLine220 = QT_TRANSLATE_NOOP(
    "kVOR100", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=220 VDC / 230 VAC,<br>"
               "napięcie sterownicze U<sub>sn</sub>=220 VDC / 230 VAC.");
constexpr const char* SupplyLineDC = QT_TRANSLATE_NOOP(
    "kVOR100", "Zasilanie - znamionowe napięcie pomocnicze: U<sub>pn</sub>=%d VDC, napięcie sterownicze "
               "U<sub>sn</sub>=%d VDC.");

} // namespace

void TkVOR100Modules::GetFigDescription(SvgDocument& /*aSVGRoot*/, TStrings& aValues)
{
    // A pair of modules the device cannot have is refused with the message validation gives it.
    const QStringList faults = CombinationFaults(FVersion);
    if (!faults.isEmpty())
        throw EkVORError(faults.first());
    auto moduleLine = [this](const char* aGroup, int aSlot) {
        const QString type = GetModuleType(aSlot);
        return FormatMsg(Msg100::Tr(ModuleLine),
                         {QString::fromLatin1(aGroup), Msg100::Tr(OfType), type,
                          ModuleDescriptionOf(QStringLiteral("module.%1.%2").arg(QLatin1StringView(aGroup), type))})
               + QLatin1Char(',');
    };
    const QString supply = GetValueOf(QStringLiteral("value.Upn.13"));
    const int volts = Ids::ToIntDef(supply, 0);

    aValues.Clear();
    aValues.Add(FormatMsg(Msg100::Tr(Heading), {QString()}));
    aValues.Add(moduleLine("IA", IASlot));
    aValues.Add(moduleLine("IO", IOSlot));
    aValues.Add(supply == QLatin1StringView("220") ? Msg100::Tr(SupplyLine220)
                                                   : FormatMsg(Msg100::Tr(SupplyLineDC), {volts, volts}));
}
