// The kVOR300 plate as a host with live data sees it: measuring channels of the analog module
// in slot 1, binary inputs, outputs and the readiness relay of the I/O module in slot 2.
#include "families/kVOR300/kVOR300Modules.h"

#include "model/Format.h"

#include <QCoreApplication>
#include <optional>

using kvor::svg::SvgTextElement;

namespace {

// The fixed description of the readiness relay: a name and its comment after "|".
QString ReadinessRelayText()
{
    return QCoreApplication::translate("kVOR300", "BZ|Przekaźnik sygnalizacji sprawności kVOR");
}

// The host class of a text or state mark: measuring channels of the analog group, inputs and
// outputs by their signal; nothing for anything else.
std::optional<TClassInputOutput> ClassOf(const Ids::TextParts& aParts)
{
    if (aParts.group == QLatin1StringView("IA"))
        return TClassInputOutput::ciMeasure;
    if (aParts.signal == QLatin1StringView("IN"))
        return TClassInputOutput::ciInput;
    if (aParts.signal == QLatin1StringView("OU"))
        return TClassInputOutput::ciOutput;
    return std::nullopt;
}

// Title and comment from an answer of the form "title|comment".
void SplitAnswer(const QString& aAnswer, QString& aTitle, QString& aComment)
{
    aTitle = aAnswer.section(QLatin1Char('|'), 0, 0);
    aComment = aAnswer.section(QLatin1Char('|'), 1, 1);
}

void Describe(const Ids::TextParts& aParts, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
              TActionInputOutput aAction)
{
    aTitle.clear();
    aComment.clear();
    if (aParts.index == 0)
        return;
    if (aParts.signal == QLatin1StringView("BZ") && aParts.group != QLatin1StringView("IA")) {
        SplitAnswer(ReadinessRelayText(), aTitle, aComment);
        return;
    }
    if (const auto ioClass = ClassOf(aParts))
        SplitAnswer(aGetNameIO(*ioClass, aParts.index - 1, aAction), aTitle, aComment);
}

// The placed group that the state use of slot aSlot shows, or nothing.
SvgElementPtr StateGroupOf(const SvgDocument& aSVGRoot, int aSlot)
{
    const auto use = aSVGRoot.findUse(FormatMsg(QStringLiteral("X%d.state"), {aSlot}));
    return use ? aSVGRoot.findById(use->reference()) : SvgElementPtr();
}

// What an LED of the I/O module shows: the host channel it reports and its colour when active.
struct Lamp {
    TClassInputOutput ioClass;
    int index;
    const char* activeLed;
};

std::optional<Lamp> LampOf(const Ids::TextParts& aParts)
{
    if (aParts.signal == QLatin1StringView("IN"))
        return Lamp{TClassInputOutput::ciInput, aParts.index - 1, "LED_green"};
    if (aParts.signal == QLatin1StringView("OU"))
        return Lamp{TClassInputOutput::ciOutput, aParts.index - 1, "LED_red"};
    if (aParts.signal == QLatin1StringView("BZ"))
        return Lamp{TClassInputOutput::ciStatus, 1, "LED_green"};
    return std::nullopt;
}

SvgTextElement& AsText(const SvgElementPtr& aElement)
{
    return static_cast<SvgTextElement&>(*aElement);
}

} // namespace

void TkVOR300Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetTextDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    Describe(Ids::DecomposeTextID(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR300Modules::GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                          const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    TkVORModules::GetStateDescription(aID, aTitle, aComment, aGetNameIO, aAction);
    Describe(Ids::DecomposeStateID(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR300Modules::CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    const auto ioClass = ClassOf(parts);
    if (parts.index == 0 || !ioClass || !aCheckIO)
        return;
    QString text;
    SVGGetText(aSVGRoot, aID, text);
    aCheckIO(*ioClass, parts.index - 1, aID, text);
}

void TkVOR300Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    if (!aGetNameIO)
        return;
    SVGForTextInContainer(aSVGRoot.findGroup(QStringLiteral("def.X1.text")), [&](const SvgElementPtr& aElement) {
        SvgTextElement& text = AsText(aElement);
        const QString id = text.id();
        if (id.isEmpty() || id.endsWith(QLatin1StringView("const")))
            return;
        const int channel = Ids::DecomposeTextID(id).index - 1;
        if (id.startsWith(QLatin1StringView("X1.text"))) {
            const QString name =
                aGetNameIO(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText).section(QLatin1Char('|'), 0, 0);
            // A host name counts as the user's own text, so it is kept as a text change.
            if (!name.isEmpty() && name != text.text().trimmed()) {
                text.setText(name);
                text.setChanged(true);
            }
        } else if (id.startsWith(QLatin1StringView("X1.nom.text"))) {
            const QString name =
                aGetNameIO(TClassInputOutput::ciNominal, channel, TActionInputOutput::acGetText).section(QLatin1Char('|'), 0, 0);
            if (!name.isEmpty())
                text.setText(name);
        }
    });
}

void TkVOR300Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    if (!aGetStateIO)
        return;
    SVGForUseInContainer(StateGroupOf(aSVGRoot, Layout300::IOSlot), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.contains(QLatin1StringView("state.")))
            return;
        const auto lamp = LampOf(Ids::DecomposeStateID(id));
        if (!lamp)
            return;
        const bool active = aGetStateIO(lamp->ioClass, lamp->index);
        SVGSetHRef(static_cast<SvgUseElement&>(*aElement),
                   active ? QString::fromLatin1(lamp->activeLed) : QStringLiteral("LED_gray"));
    });
}

void TkVOR300Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    if (!aGetMeterValue)
        return;
    SVGForTextInContainer(StateGroupOf(aSVGRoot, Layout300::AnalogSlot), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.contains(QLatin1StringView("state.")))
            return;
        const int channel = Ids::DecomposeStateID(id).index - 1;
        const QString value = aGetMeterValue(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText);
        if (!value.isEmpty())
            AsText(aElement).setText(value);
    });
}
