// The kVOR600 plate as a host with live data sees it: every input and output is addressed by
// its global number, the last part of its placed id (index = number - 1).
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Format.h"

using kvor::svg::SvgTextElement;

namespace {

// The placed group that slot aSlot's state use shows, or nothing.
SvgElementPtr StateGroupOf(const SvgDocument& aSVGRoot, int aSlot)
{
    const auto use = aSVGRoot.findUse(FormatMsg(QStringLiteral("X%d.state"), {aSlot}));
    return use ? aSVGRoot.findById(use->reference()) : SvgElementPtr();
}

} // namespace

std::optional<TClassInputOutput> TkVOR600Modules::HostClassOf(const Ids::TextParts& aParts)
{
    if (aParts.group == QLatin1StringView("IA"))
        return TClassInputOutput::ciMeasure;
    if (aParts.signal == QLatin1StringView("IN"))
        return TClassInputOutput::ciInput;
    if (aParts.signal == QLatin1StringView("OU"))
        return TClassInputOutput::ciOutput;
    return std::nullopt;
}

void TkVOR600Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    if (!aGetNameIO)
        return;
    int slot = 0;
    while (GetNextSlot(slot)) {
        if (!ModuleID(slot).contains(QLatin1StringView(".IA.")))
            continue;
        const QString textPrefix = FormatMsg(QStringLiteral("X%d.text"), {slot});
        const QString nominalPrefix = FormatMsg(QStringLiteral("X%d.nom.text"), {slot});
        const auto container = aSVGRoot.findGroup(FormatMsg(QStringLiteral("def.X%d.text"), {slot}));
        SVGForTextInContainer(container, [&](const SvgElementPtr& aElement) {
            auto& text = static_cast<SvgTextElement&>(*aElement);
            const QString id = text.id();
            if (id.isEmpty() || id.endsWith(QLatin1StringView("const")))
                return;
            const int index = Ids::DecomposeTextID(id).index - 1;
            if (id.startsWith(textPrefix)) {
                const QString name = aGetNameIO(TClassInputOutput::ciMeasure, index, TActionInputOutput::acGetText)
                                         .section(QLatin1Char('|'), 0, 0);
                if (!name.isEmpty() && name != text.text().trimmed()) {
                    text.setText(name);
                    text.setChanged(true);
                }
            } else if (id.startsWith(nominalPrefix)) {
                const QString name = aGetNameIO(TClassInputOutput::ciNominal, index, TActionInputOutput::acGetText)
                                         .section(QLatin1Char('|'), 0, 0);
                if (!name.isEmpty())
                    text.setText(name);
            }
        });
    }
}

void TkVOR600Modules::CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    if (parts.index == 0 || !aCheckIO)
        return;
    QString text;
    SVGGetText(aSVGRoot, aID, text);
    if (parts.group == QLatin1StringView("IA")) {
        aCheckIO(TClassInputOutput::ciMeasure, parts.index - 1, aID, text);
        return;
    }
    // Binary I/O are known to a host by module name and terminal: AD1-3, YW1-1.
    QString name;
    SVGGetText(aSVGRoot,
               FormatMsg(QStringLiteral("X%d.text.%s.%s.MN.1"), {SlotOf(aID), parts.group, parts.code}), name);
    const QString label = (name + text).section(QLatin1Char('.'), 0, 0);
    if (parts.signal == QLatin1StringView("IN"))
        aCheckIO(TClassInputOutput::ciInput, parts.index - 1, aID, label);
    else if (parts.signal == QLatin1StringView("OU"))
        aCheckIO(TClassInputOutput::ciOutput, parts.index - 1, aID, label);
}

void TkVOR600Modules::Describe(const Ids::TextParts& aParts, QString& aTitle, QString& aComment,
                               const TGetNameIO& aGetNameIO, TActionInputOutput aAction) const
{
    const std::optional<TClassInputOutput> ioClass = HostClassOf(aParts);
    if (aParts.index == 0 || !ioClass)
        return;
    const QStringList answer = aGetNameIO(*ioClass, aParts.index - 1, aAction).split(QLatin1Char('|'));
    aTitle = answer.at(0);
    if (answer.size() > 1)
        aComment = answer.at(1);
}

void TkVOR600Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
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
    int slot = 0;
    while (GetNextSlot(slot)) {
        if (!ModuleID(slot).contains(QLatin1StringView(".IO.")))
            continue;
        SVGForUseInContainer(StateGroupOf(aSVGRoot, slot), [&](const SvgElementPtr& aElement) {
            const QString id = aElement->id();
            if (!id.contains(QLatin1StringView("state.")))
                return;
            const Ids::TextParts parts = Ids::DecomposeStateID(id);
            QString fragment;
            if (parts.signal == QLatin1StringView("IN"))
                fragment = aGetStateIO(TClassInputOutput::ciInput, parts.index - 1) ? QStringLiteral("LED_green")
                                                                                      : QStringLiteral("LED_gray");
            else if (parts.signal == QLatin1StringView("OU"))
                fragment = aGetStateIO(TClassInputOutput::ciOutput, parts.index - 1) ? QStringLiteral("LED_red")
                                                                                       : QStringLiteral("LED_gray");
            if (!fragment.isEmpty())
                SVGSetHRef(static_cast<SvgUseElement&>(*aElement), fragment);
        });
    }
}

void TkVOR600Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    if (!aGetMeterValue)
        return;
    int slot = 0;
    while (GetNextSlot(slot)) {
        if (!ModuleID(slot).contains(QLatin1StringView(".IA.")))
            continue;
        SVGForTextInContainer(StateGroupOf(aSVGRoot, slot), [&](const SvgElementPtr& aElement) {
            const QString id = aElement->id();
            if (!id.contains(QLatin1StringView("state.")))
                return;
            const QString value = aGetMeterValue(TClassInputOutput::ciMeasure, Ids::DecomposeStateID(id).index - 1,
                                                 TActionInputOutput::acGetText);
            if (!value.isEmpty())
                static_cast<SvgTextElement&>(*aElement).setText(value);
        });
    }
}
