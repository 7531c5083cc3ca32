// The kVOR600 plate as a host with live data sees it: every input and output is addressed by
// its global number, the last part of its placed id (index = number - 1).
#include "families/common/PlateHost.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Format.h"

#include <functional>

namespace {

// Calls aVisit with every slot whose module belongs to aGroup (".IA.", ".IO.").
void ForSlotsOfGroup(TkVOR600Modules& aModel, QLatin1StringView aGroup, const std::function<void(int)>& aVisit)
{
    // GetNextSlot treats any slot of 100 or less as before the first one, so starting at 0 visits
    // 101 first. The walk covers all three subracks, including a third one the drawing hides.
    // Groups match by substring: ".IA." is found in "module.IA.QUV-40".
    int slot = 0;
    while (aModel.GetNextSlot(slot))
        if (aModel.ModuleID(slot).contains(aGroup))
            aVisit(slot);
}

} // namespace

std::optional<TClassInputOutput> TkVOR600Modules::HostClassOf(const Ids::TextParts& aParts)
{
    // Describe relies on an empty result here to leave marks without a host channel undescribed.
    return PlateHost::ClassOf(aParts);
}

void TkVOR600Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    // Without a name callback nothing changes. Only modules of the analog group get their channel
    // names from the host.
    if (!aGetNameIO)
        return;
    ForSlotsOfGroup(*this, QLatin1StringView(".IA."),
                    [&](int aSlot) { PlateHost::NameAnalogChannels(aSVGRoot, aSlot, aGetNameIO); });
}

void TkVOR600Modules::CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    // Index 0 means the id carries no global number, so a host has nothing to match it by.
    if (parts.index == 0 || !aCheckIO)
        return;
    QString text;
    // The text now in the drawing goes to the callback so that it can compare it with its own.
    SVGGetText(aSVGRoot, aID, text);
    if (parts.group == QLatin1StringView("IA")) {
        // An analog channel is reported by its global number alone: global number 1 is host index
        // 0.
        aCheckIO(TClassInputOutput::ciMeasure, parts.index - 1, aID, text);
        return;
    }
    // Binary I/O are known to a host by module name and terminal: AD1-3, YW1-1.
    QString name;
    // Reads the module-name text of the same slot, group and code. For example, slot 202, group IO
    // and code QTO-40 give "X202.text.IO.QTO-40.MN.1".
    SVGGetText(aSVGRoot,
               FormatMsg(QStringLiteral("X%d.text.%s.%s.MN.1"), {SlotOf(aID), parts.group, parts.code}), name);
    // The name followed by the terminal text, cut at the first dot. For example, "YW1" and "-1"
    // give "YW1-1". If both texts are empty, the label is empty.
    const QString label = (name + text).section(QLatin1Char('.'), 0, 0);
    // A mark whose signal is neither IN nor OU is not reported.
    if (parts.signal == QLatin1StringView("IN"))
        aCheckIO(TClassInputOutput::ciInput, parts.index - 1, aID, label);
    else if (parts.signal == QLatin1StringView("OU"))
        aCheckIO(TClassInputOutput::ciOutput, parts.index - 1, aID, label);
}

void TkVOR600Modules::Describe(const Ids::TextParts& aParts, QString& aTitle, QString& aComment,
                               const TGetNameIO& aGetNameIO, TActionInputOutput aAction) const
{
    const std::optional<TClassInputOutput> ioClass = HostClassOf(aParts);
    // In these cases the title and comment keep whatever the caller or the base class put there.
    if (aParts.index == 0 || !ioClass)
        return;
    // The callback is asked by 0-based index (global number minus one), and its answer is split
    // into title and comment.
    PlateHost::SplitAnswer(aGetNameIO(*ioClass, aParts.index - 1, aAction), aTitle, aComment);
}

void TkVOR600Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    // The base description comes first; Describe then overwrites it when the mark has a host
    // channel. Reversing the order would lose the host's text.
    TkVORModules::GetTextDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    Describe(Ids::DecomposeTextID(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR600Modules::GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                          const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetStateDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    Describe(Ids::DecomposeStateID(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR600Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    if (!aGetStateIO)
        return;
    // Only modules of the binary I/O group carry LED state marks.
    ForSlotsOfGroup(*this, QLatin1StringView(".IO."), [&](int aSlot) {
        SVGForUseInContainer(PlateHost::StateGroupOf(aSVGRoot, aSlot), [&](const SvgElementPtr& aElement) {
            const QString id = aElement->id();
            // Other elements in the slot's state group are left as they are.
            if (!id.contains(QLatin1StringView("state.")))
                return;
            const Ids::TextParts parts = Ids::DecomposeStateID(id);
            QString fragment;
            // An active input shows green and an active output shows red; either one shows gray
            // when off.
            if (parts.signal == QLatin1StringView("IN"))
                fragment = aGetStateIO(TClassInputOutput::ciInput, parts.index - 1) ? QStringLiteral("LED_green")
                                                                                      : QStringLiteral("LED_gray");
            else if (parts.signal == QLatin1StringView("OU"))
                fragment = aGetStateIO(TClassInputOutput::ciOutput, parts.index - 1) ? QStringLiteral("LED_red")
                                                                                       : QStringLiteral("LED_gray");
            // An element whose signal is neither IN nor OU keeps its present reference.
            if (!fragment.isEmpty())
                SVGSetHRef(static_cast<SvgUseElement&>(*aElement), fragment);
        });
    });
}

void TkVOR600Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    // Meter values are shown only for analog-group modules, slot by slot.
    if (!aGetMeterValue)
        return;
    ForSlotsOfGroup(*this, QLatin1StringView(".IA."),
                    [&](int aSlot) { PlateHost::ShowMeterValues(aSVGRoot, aSlot, aGetMeterValue); });
}
