// The kVOR200 plate: slot 2 following the analog module, and the plate as a host with live
// data sees it (host names, input and output states, measured values).
#include "families/kVOR200/kVOR200Messages.h"
#include "families/kVOR200/kVOR200Modules.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <optional>

using namespace Layout200;
using kvor::svg::SvgTextElement;

namespace {

// The placed group that slot aSlot's state use shows, or nothing.
SvgElementPtr StateGroupOf(const SvgDocument& aSVGRoot, int aSlot)
{
    const auto use = aSVGRoot.findUse(FormatMsg(QStringLiteral("X%d.state"), {aSlot}));
    return use ? aSVGRoot.findById(use->reference()) : SvgElementPtr();
}

// The part of a host's answer before its first "|".
QString NameOf(const QString& aAnswer)
{
    return aAnswer.section(QLatin1Char('|'), 0, 0);
}

// The host class of a measuring channel or a binary input or output; nothing for other texts.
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

void Describe(const Ids::TextParts& aParts, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
              TActionInputOutput aAction)
{
    aTitle.clear();
    aComment.clear();
    if (aParts.index == 0)
        return;
    QString answer;
    if (aParts.signal == QLatin1StringView("BZ") && aParts.group != QLatin1StringView("IA")) {
        answer = Msg200::ReadinessRelay();
    } else if (const auto ioClass = ClassOf(aParts)) {
        answer = aGetNameIO(*ioClass, aParts.index - 1, aAction);
    } else {
        return;
    }
    aTitle = answer.section(QLatin1Char('|'), 0, 0);
    if (answer.contains(QLatin1Char('|')))
        aComment = answer.section(QLatin1Char('|'), 1, 1);
}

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
    const Ids::TextParts parts = Ids::DecomposeTextID(aID);
    const auto ioClass = ClassOf(parts);
    if (parts.index == 0 || !ioClass || !aCheckIO)
        return;
    QString text;
    SVGGetText(aSVGRoot, aID, text);
    aCheckIO(*ioClass, parts.index - 1, aID, text);
}

void TkVOR200Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    KvAssert(bool(aGetNameIO), "GetTextDescription: name callback not assigned");
    Describe(Ids::DecomposeTextID(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR200Modules::GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                          const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    KvAssert(bool(aGetNameIO), "GetStateDescription: name callback not assigned");
    Describe(Ids::DecomposeStateID(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR200Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    if (!aGetNameIO)
        return;
    SVGForTextInContainer(aSVGRoot.findGroup(QStringLiteral("def.X1.text")), [&](const SvgElementPtr& aElement) {
        auto& text = static_cast<SvgTextElement&>(*aElement);
        const QString id = text.id();
        if (id.isEmpty() || id.endsWith(QLatin1StringView("const")))
            return;
        const int channel = Ids::DecomposeTextID(id).index - 1;
        if (id.startsWith(QLatin1StringView("X1.text"))) {
            const QString name = NameOf(aGetNameIO(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText));
            if (!name.isEmpty() && name != text.text().trimmed()) {
                text.setText(name);
                text.setChanged(true);
            }
        } else if (id.startsWith(QLatin1StringView("X1.nom.text"))) {
            const QString name = NameOf(aGetNameIO(TClassInputOutput::ciNominal, channel, TActionInputOutput::acGetText));
            if (!name.isEmpty())
                text.setText(name);
        }
    });
}

void TkVOR200Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    if (!aGetStateIO)
        return;
    SVGForUseInContainer(StateGroupOf(aSVGRoot, 2), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.contains(QLatin1StringView("state.")))
            return;
        const Ids::TextParts parts = Ids::DecomposeStateID(id);
        QString led;
        if (parts.signal == QLatin1StringView("IN"))
            led = aGetStateIO(TClassInputOutput::ciInput, parts.index - 1) ? QStringLiteral("LED_green") : QString();
        else if (parts.signal == QLatin1StringView("OU"))
            led = aGetStateIO(TClassInputOutput::ciOutput, parts.index - 1) ? QStringLiteral("LED_red") : QString();
        else if (parts.signal == QLatin1StringView("BZ"))
            led = aGetStateIO(TClassInputOutput::ciStatus, 1) ? QStringLiteral("LED_green") : QString();
        else
            return;
        SVGSetHRef(static_cast<SvgUseElement&>(*aElement), led.isEmpty() ? QStringLiteral("LED_gray") : led);
    });
}

void TkVOR200Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    if (!aGetMeterValue)
        return;
    SVGForTextInContainer(StateGroupOf(aSVGRoot, 1), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.contains(QLatin1StringView("state.")))
            return;
        const int channel = Ids::DecomposeStateID(id).index - 1;
        const QString value = aGetMeterValue(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText);
        if (!value.isEmpty())
            static_cast<SvgTextElement&>(*aElement).setText(value);
    });
}
