/*
 * Connects a placed plate drawing to a host's live data. A slot's state group is found through the
 * use element named "X<slot>.state". The group and signal parts of a text or state ID are mapped
 * to a host I/O class. The host's callbacks are then called with the 0-based channel, which is the
 * ID index minus one. Host answers have the form "title|comment", and NameOf and SplitAnswer cut
 * them at the "|". NameAnalogChannels, ShowMeterValues, CheckChannelText and ShowTwoSlotLamps do
 * nothing when their callback is empty, and otherwise read the SVG and ask the host afresh on each
 * call.
 */
#include "families/common/PlateHost.h"

#include "model/Format.h"

using kvor::svg::SvgTextElement;

namespace PlateHost {

namespace {

// What an LED of an I/O module shows: the host channel it reports and its colour when active.
struct Lamp {
    TClassInputOutput ioClass;
    int index;
    // Symbol ID the lamp's use points to while lit; an unlit lamp shows "LED_gray" instead.
    const char* activeLed;
};

// IN and OU turn ID index n into host channel n-1, so IN3 asks input 2. BZ ignores the index and
// always asks status channel 1. Any other signal yields nothing, so ShowTwoSlotLamps leaves that
// use as it is.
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

} // namespace

QString NameOf(const QString& aAnswer)
{
    // For "Feeder|main" this gives "Feeder"; an answer without "|" comes back whole, and an empty
    // answer stays empty.
    return aAnswer.section(QLatin1Char('|'), 0, 0);
}

SvgElementPtr StateGroupOf(const SvgDocument& aSVGRoot, int aSlot)
{
    // For slot 3 the use "X3.state" is looked up and the element it references is returned; an
    // empty pointer comes back when the use is missing.
    const auto use = aSVGRoot.findUse(FormatMsg(QStringLiteral("X%d.state"), {aSlot}));
    return use ? aSVGRoot.findById(use->reference()) : SvgElementPtr();
}

std::optional<TClassInputOutput> ClassOf(const Ids::TextParts& aParts)
{
    // The IA group is tested first, so any IA text counts as a measuring channel whatever its
    // signal part; only texts outside IA are classed by IN or OU.
    if (aParts.group == QLatin1StringView("IA"))
        return TClassInputOutput::ciMeasure;
    if (aParts.signal == QLatin1StringView("IN"))
        return TClassInputOutput::ciInput;
    if (aParts.signal == QLatin1StringView("OU"))
        return TClassInputOutput::ciOutput;
    return std::nullopt;
}

void SplitAnswer(const QString& aAnswer, QString& aTitle, QString& aComment)
{
    aTitle = NameOf(aAnswer);
    // The comment is the text between the first and second "|": "Relay|trip|x" gives title "Relay"
    // and comment "trip", and an answer without "|" gives an empty comment.
    aComment = aAnswer.section(QLatin1Char('|'), 1, 1);
}

void NameAnalogChannels(SvgDocument& aSVGRoot, int aSlot, const TGetNameIO& aGetNameIO)
{
    if (!aGetNameIO)
        return;
    // Texts come from the definition group "def.X<slot>.text" and are sorted by ID prefix:
    // "X<slot>.text" for channel names and "X<slot>.nom.text" for nominal values.
    const QString textPrefix = FormatMsg(QStringLiteral("X%d.text"), {aSlot});
    const QString nominalPrefix = FormatMsg(QStringLiteral("X%d.nom.text"), {aSlot});
    const auto container = aSVGRoot.findGroup(FormatMsg(QStringLiteral("def.X%d.text"), {aSlot}));
    TkVORModules::SVGForTextInContainer(container, [&](const SvgElementPtr& aElement) {
        auto& text = static_cast<SvgTextElement&>(*aElement);
        const QString id = text.id();
        // Texts without an ID, and fixed texts whose ID ends in "const", are never renamed.
        if (id.isEmpty() || id.endsWith(QLatin1StringView("const")))
            return;
        // ID index 1 is host channel 0.
        const int channel = Ids::DecomposeTextID(id).index - 1;
        if (id.startsWith(textPrefix)) {
            const QString name =
                NameOf(aGetNameIO(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText));
            // A host name counts as the user's own text, so it is kept as a text change.
            if (!name.isEmpty() && name != text.text().trimmed()) {
                text.setText(name);
                text.setChanged(true);
            }
        } else if (id.startsWith(nominalPrefix)) {
            // Nominal texts take any non-empty host name directly, without the equality check and
            // without setting the changed flag that channel names get.
            const QString name =
                NameOf(aGetNameIO(TClassInputOutput::ciNominal, channel, TActionInputOutput::acGetText));
            if (!name.isEmpty())
                text.setText(name);
        }
    });
}

void ShowMeterValues(SvgDocument& aSVGRoot, int aSlot, const TGetMeterValue& aGetMeterValue)
{
    if (!aGetMeterValue)
        return;
    TkVORModules::SVGForTextInContainer(StateGroupOf(aSVGRoot, aSlot), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        // Only texts whose ID contains "state." hold a value, and their index minus one is the
        // measuring channel; an empty host answer leaves the drawn value in place.
        if (!id.contains(QLatin1StringView("state.")))
            return;
        const int channel = Ids::DecomposeStateID(id).index - 1;
        const QString value = aGetMeterValue(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText);
        if (!value.isEmpty())
            static_cast<SvgTextElement&>(*aElement).setText(value);
    });
}

void DescribeTwoSlot(const Ids::TextParts& aParts, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
                     TActionInputOutput aAction, const QString& aReadinessRelay)
{
    // Both outputs are cleared first, so every early return leaves title and comment empty; an ID
    // with index 0 gets no description.
    aTitle.clear();
    aComment.clear();
    if (aParts.index == 0)
        return;
    // The readiness relay, a BZ mark outside the IA group, is described from aReadinessRelay,
    // split like a host answer, without asking the host. A BZ inside IA falls through to ClassOf
    // and is named as a measuring channel, and texts of no class keep the cleared outputs.
    if (aParts.signal == QLatin1StringView("BZ") && aParts.group != QLatin1StringView("IA")) {
        SplitAnswer(aReadinessRelay, aTitle, aComment);
        return;
    }
    if (const auto ioClass = ClassOf(aParts))
        SplitAnswer(aGetNameIO(*ioClass, aParts.index - 1, aAction), aTitle, aComment);
}

void CheckChannelText(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    const auto ioClass = ClassOf(parts);
    // Nothing is sent for index 0, for a text of no host class, or with an empty callback;
    // otherwise the placed text is read by its ID and passed with the 0-based channel.
    if (parts.index == 0 || !ioClass || !aCheckIO)
        return;
    QString text;
    TkVORModules::SVGGetText(aSVGRoot, aID, text);
    aCheckIO(*ioClass, parts.index - 1, aID, text);
}

void ShowTwoSlotLamps(SvgDocument& aSVGRoot, int aSlot, const TGetStateIO& aGetStateIO)
{
    if (!aGetStateIO)
        return;
    TkVORModules::SVGForUseInContainer(StateGroupOf(aSVGRoot, aSlot), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        // Uses outside the "state." marks, and marks LampOf does not know, keep their href; a lit
        // lamp points to its class's LED symbol, any other to "LED_gray".
        if (!id.contains(QLatin1StringView("state.")))
            return;
        const auto lamp = LampOf(Ids::DecomposeStateID(id));
        if (!lamp)
            return;
        const bool active = aGetStateIO(lamp->ioClass, lamp->index);
        TkVORModules::SVGSetHRef(static_cast<kvor::svg::SvgUseElement&>(*aElement),
                                 active ? QString::fromLatin1(lamp->activeLed) : QStringLiteral("LED_gray"));
    });
}

} // namespace PlateHost
