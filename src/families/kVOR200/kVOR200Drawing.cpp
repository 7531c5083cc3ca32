// The kVOR200 plate: slot 2 following the analog module, and the plate as a host with live
// data sees it (host names, input and output states, measured values).
#include "families/common/PlateHost.h"
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

using namespace Layout200;

// Brings the current, voltage and, in sv2 only, I/O-version fields into line with a newly chosen
// analog module. Each code the module's rule does not admit is replaced by the rule's first code;
// an ID whose code is not a single known letter changes nothing. For module B over A5X, the 5
// becomes X and the X voltage stays.
void TkVOR200Modules::AdjustToAnalogModule(const QString& aModuleType)
{
    const QString code = Ids::DecomposeModuleID(aModuleType).code;
    const ModuleRule* rule = code.size() == 1 ? RuleOf(code.at(0)) : nullptr;
    if (!rule)
        return;
    const auto adjust = [this](int aPos, const char* aAdmitted) {
        if (!Admits(aAdmitted, FVersion.At(aPos)))
            FVersion.Set(aPos, Fallback(aAdmitted));
    };
    adjust(CurrentPos, rule->currents);
    adjust(VoltagePos, rule->voltages);
    if (FStyleVersion == sv2)
        adjust(VersionPos, rule->versions);
}

// Only a change in slot 1 matters. Slot 2 is redrawn afterwards because its I/O module depends on
// the analog module and on the fields just adjusted.
void TkVOR200Modules::SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    if (aSlot != 1)
        return;
    AdjustToAnalogModule(aModuleType);
    SVGInsertCurrentModule(aSVGRoot, 2);
}

// Works like the SvgDocument overload, but inserts slot 2 into a tools document.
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
    // The base class handles the ID first; the two-slot host description then works on the same
    // title and comment, adding the readiness relay text.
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

// The version argument is not used; only the analog channels of slot 1 are named.
void TkVOR200Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    PlateHost::NameAnalogChannels(aSVGRoot, 1, aGetNameIO);
}

// Lamps cover both slots, while measured values come only from the analog module in slot 1.
void TkVOR200Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    PlateHost::ShowTwoSlotLamps(aSVGRoot, 2, aGetStateIO);
}

void TkVOR200Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    PlateHost::ShowMeterValues(aSVGRoot, 1, aGetMeterValue);
}
