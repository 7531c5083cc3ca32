// The kVOR200 plate: slot 2 following the analog module, and the plate as a host with live
// data sees it (host names, input and output states, measured values).
#include "families/common/PlateHost.h"
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

using namespace Layout200;

namespace {

// What a new analog module leaves of the current, voltage and I/O-version codes.
struct Adjustment {
    const char* modules;
    const char* currentKept; // nullptr: always the fixed code
    char currentElse;
    const char* voltageKept;
    char voltageElse;
    const char* versionKept;
    char versionElse;
};

constexpr Adjustment Adjustments[] = {
    {"T", nullptr, '7', nullptr, '7', nullptr, 'T'},
    {"S", nullptr, 'P', nullptr, 'Z', nullptr, 'S'},
    {"A", "15LMNOX", 'X', nullptr, 'X', "AB", 'A'},
    {"BH", nullptr, 'X', "14X", 'X', "AB", 'A'},
    {"E", "15X", 'X', "14X", 'X', "AB", 'A'},
    {"CDFG", "15LMNOX", 'X', "14X", 'X', "AB", 'A'},
};

// aCode when aKept allows it, otherwise aElse.
QChar Adjusted(QChar aCode, const char* aKept, char aElse)
{
    if (aKept && !aCode.isNull() && QByteArray(aKept).contains(char(aCode.toUpper().toLatin1())))
        return aCode;
    return QLatin1Char(aElse);
}

} // namespace

void TkVOR200Modules::AdjustToAnalogModule(const QString& aModuleType)
{
    const QString code = Ids::DecomposeModuleID(aModuleType).code.toUpper();
    if (code.size() != 1)
        return;
    for (const Adjustment& rule : Adjustments) {
        if (!QByteArray(rule.modules).contains(char(code.at(0).toLatin1())))
            continue;
        FVersion.Set(CurrentPos, Adjusted(FVersion.At(CurrentPos), rule.currentKept, rule.currentElse));
        FVersion.Set(VoltagePos, Adjusted(FVersion.At(VoltagePos), rule.voltageKept, rule.voltageElse));
        if (FStyleVersion == sv2)
            FVersion.Set(VersionPos, Adjusted(FVersion.At(VersionPos), rule.versionKept, rule.versionElse));
        return;
    }
}

void TkVOR200Modules::SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    if (aSlot != 1)
        return;
    AdjustToAnalogModule(aModuleType);
    SVGInsertCurrentModule(aSVGRoot, 2);
}

void TkVOR200Modules::SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType)
{
    if (aSlot != 1)
        return;
    AdjustToAnalogModule(aModuleType);
    XMLInsertCurrentModule(aDoc, 2);
}

void TkVOR200Modules::CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    PlateHost::CheckChannelText(aSVGRoot, aID, aCheckIO);
}

void TkVOR200Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetTextDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    PlateHost::DescribeTwoSlot(Ids::DecomposeTextID(aID), aTitle, aComment, aGetNameIO, aAction,
                               Msg200::ReadinessRelay());
}

void TkVOR200Modules::GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                          const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetStateDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    PlateHost::DescribeTwoSlot(Ids::DecomposeStateID(aID), aTitle, aComment, aGetNameIO, aAction,
                               Msg200::ReadinessRelay());
}

void TkVOR200Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    PlateHost::NameAnalogChannels(aSVGRoot, 1, aGetNameIO);
}

void TkVOR200Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    PlateHost::ShowTwoSlotLamps(aSVGRoot, 2, aGetStateIO);
}

void TkVOR200Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    PlateHost::ShowMeterValues(aSVGRoot, 1, aGetMeterValue);
}
