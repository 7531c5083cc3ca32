// The kVOR300 plate as a host with live data sees it: measuring channels of the analog module
// in slot 1, binary inputs, outputs and the readiness relay of the I/O module in slot 2.
#include "families/common/PlateHost.h"
#include "families/kVOR300/kVOR300Modules.h"

#include <QCoreApplication>

namespace {

// The fixed description of the readiness relay: a name and its comment after "|".
QString ReadinessRelayText()
{
    return QCoreApplication::translate("kVOR300", "BZ|Przekaźnik sygnalizacji sprawności kVOR");
}

} // namespace

void TkVOR300Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetTextDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    PlateHost::DescribeTwoSlot(Ids::DecomposeTextID(aID), aTitle, aComment, aGetNameIO, aAction, ReadinessRelayText());
}

void TkVOR300Modules::GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                          const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetStateDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    PlateHost::DescribeTwoSlot(Ids::DecomposeStateID(aID), aTitle, aComment, aGetNameIO, aAction, ReadinessRelayText());
}

void TkVOR300Modules::CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    PlateHost::CheckChannelText(aSVGRoot, aID, aCheckIO);
}

void TkVOR300Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    PlateHost::NameAnalogChannels(aSVGRoot, Layout300::AnalogSlot, aGetNameIO);
}

void TkVOR300Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    PlateHost::ShowTwoSlotLamps(aSVGRoot, Layout300::IOSlot, aGetStateIO);
}

void TkVOR300Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    PlateHost::ShowMeterValues(aSVGRoot, Layout300::AnalogSlot, aGetMeterValue);
}
