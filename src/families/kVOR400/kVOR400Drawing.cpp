// The kVOR400 plate as a host with live data sees it: host names imported into the texts,
// input and output states on the LEDs, measured values on the IA module.
#include "families/common/PlateHost.h"
#include "families/kVOR400/kVOR400Modules.h"

#include "model/Format.h"

#include <QRegularExpression>

using kvor::svg::SvgTextElement;
using PlateHost::NameOf;
using PlateHost::StateGroupOf;

namespace {

// "We12", "Wy_an3", "We_T4": a name in the We/Wy numbering style.
bool IsWeWyName(const QString& aText)
{
    // Anchored at both ends and compiled once. A piece matches only if it is one of the prefixes,
    // an optional sign and digits, with nothing else; "Wy-3" matches and "Wy3a" does not.
    static const QRegularExpression pattern(QStringLiteral("^(?:We_an|Wy_an|We_T|We|Wy)[+-]?\\d+$"));
    return pattern.match(aText).hasMatch();
}

// The terminal numbers of one side of an I/O module, in import order, with the signal segment
// their text ids use.
struct TerminalList {
    QList<int> terminals;
    const char* signal;
};

QList<int> Range(int aFrom, int aTo)
{
    QList<int> list;
    // Inclusive at both ends and counting down when aFrom > aTo: Range(6, 1) gives 6, 5, 4, 3, 2,
    // 1, and Range(4, 4) gives just 4.
    for (int m = aFrom; aFrom <= aTo ? m <= aTo : m >= aTo; m += aFrom <= aTo ? 1 : -1)
        list.append(m);
    return list;
}

// The input and output terminals of an I/O module whose host names are imported, in order.
std::pair<TerminalList, TerminalList> TerminalsOf(QChar aCode)
{
    // The nine input terminals that modules C and G use.
    const QList<int> sparse{1, 2, 3, 4, 7, 9, 10, 11, 12};
    // A character outside Latin-1 converts to 0 and falls to the default case.
    switch (aCode.toLatin1()) {
    case 'A': case 'B': return {{Range(1, 12), "IN"}, {Range(1, 9), "OU"}};
    case 'C': return {{sparse, "IN"}, {Range(1, 9), "OU"}};
    case 'G': return {{sparse, "IN"}, {Range(4, 9), "OU"}};
    case 'D': case 'E': case 'F': return {{Range(1, 15), "IN"}, {Range(4, 9), "OU"}};
    // K's outputs are listed under OU1, but ImportIONames switches terminals above 3 to OU.
    case 'K': return {{Range(1, 6), "IN"}, {Range(1, 6), "OU1"}};
    // Analog inputs run from 6 down to 1, so the first position in the list is terminal 6.
    case 'P': return {{Range(6, 1), "IAN"}, {{}, "OAN"}};
    case 'T': return {{Range(6, 1), "IAN"}, {Range(1, 4), "OAN"}};
    case 'R': case 'W': return {{Range(6, 1), "PT"}, {{}, "OAN"}};
    case 'U': return {{Range(6, 1), "PT"}, {Range(1, 4), "OAN"}};
    case 'S': return {{{}, "IAN"}, {Range(1, 4), "OAN"}};
    // Unknown codes and the empty slot get empty lists, so no names are imported for them.
    default: return {{{}, "IN"}, {{}, "OU"}};
    }
}

} // namespace

void TkVOR400Modules::CheckTextCompatibility(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO)
{
    // Nothing is checked when the id names no text channel or no callback is given.
    const auto channel = TextChannelOf(aID);
    if (!channel || !aCheckIO)
        return;
    QString text;
    SVGGetText(aSVGRoot, aID, text);
    aCheckIO(channel->ioClass, channel->index, aID, text);
}

void TkVOR400Modules::SVGRenderState(SvgDocument& aSVGRoot, const TGetStateIO& aGetStateIO)
{
    if (!aGetStateIO)
        return;
    // Covers slots 3 to 7, one more than the description's I/O slots.
    for (int slot = 3; slot <= 7; ++slot) {
        SVGForUseInContainer(StateGroupOf(aSVGRoot, slot), [&](const SvgElementPtr& aElement) {
            const QString id = aElement->id();
            // A cheap filter applied before StateChannelOf parses the id.
            if (!id.contains(QLatin1StringView("state.")))
                return;
            const auto channel = StateChannelOf(id);
            if (!channel)
                return;
            QString on;
            // Inputs and statuses light green and outputs light red. Any other class leaves the
            // LED as it is.
            switch (channel->ioClass) {
            case TClassInputOutput::ciInput: on = QStringLiteral("LED_green"); break;
            case TClassInputOutput::ciOutput: on = QStringLiteral("LED_red"); break;
            case TClassInputOutput::ciStatus: on = QStringLiteral("LED_green"); break;
            default: return;
            }
            const bool active = aGetStateIO(channel->ioClass, channel->index);
            // An inactive channel shows the gray LED.
            SVGSetHRef(static_cast<SvgUseElement&>(*aElement), active ? on : QStringLiteral("LED_gray"));
        });
    }
}

void TkVOR400Modules::SVGRenderMeterValue(SvgDocument& aSVGRoot, const TGetMeterValue& aGetMeterValue)
{
    PlateHost::ShowMeterValues(aSVGRoot, 1, aGetMeterValue);
}

void TkVOR400Modules::ChangeStyleIO(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    // Without a name callback neither import runs.
    if (!aGetNameIO)
        return;
    ImportAnalogNames(aSVGRoot, aGetNameIO);
    ImportIONames(aVersion, aSVGRoot, aGetNameIO);
}

void TkVOR400Modules::ImportAnalogNames(SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    // A name is cut at its first '(', ')' or '-': "U1 (bus)" becomes "U1 ".
    static const QRegularExpression nameEnd(QStringLiteral("[()\\-]"));
    SVGForTextInContainer(aSVGRoot.findGroup(QStringLiteral("def.X1.text")), [&](const SvgElementPtr& aElement) {
        auto& text = static_cast<SvgTextElement&>(*aElement);
        const QString id = text.id();
        // Elements without an id, and those whose id ends in "const", keep their text.
        if (id.isEmpty() || id.endsWith(QLatin1StringView("const")))
            return;
        // Text ids number channels from 1, while the callback takes a 0-based channel.
        const int channel = Ids::DecomposeTextID(id).index - 1;
        if (id.startsWith(QLatin1StringView("X1.text"))) {
            const QString name = NameOf(aGetNameIO(TClassInputOutput::ciMeasure, channel, TActionInputOutput::acGetText));
            // The text is changed only for a non-empty name that differs from the trimmed current
            // text. It is then also made visible.
            if (!name.isEmpty() && name != text.text().trimmed()) {
                text.setText(name.section(nameEnd, 0, 0));
                text.setAttribute(QStringLiteral("display"), QStringLiteral("inline"));
            }
        } else if (id.startsWith(QLatin1StringView("X1.nom.text"))) {
            const QString name = NameOf(aGetNameIO(TClassInputOutput::ciNominal, channel, TActionInputOutput::acGetText));
            // Nominal names are written whole, without cutting.
            if (!name.isEmpty())
                text.setText(name);
        }
    });
}

void TkVOR400Modules::ImportIONames(const QString& aVersion, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    static const QRegularExpression pieceSeparator(QStringLiteral("[()\\-]"));
    for (int slot = 3; slot <= 6; ++slot) {
        // Slots whose module code is empty are skipped. Only the first character of the code
        // selects the terminal lists.
        const QString module = ModuleTypeSV1(aVersion, slot);
        if (module.isEmpty())
            continue;
        const QChar code = module.at(0);
        const auto [inputs, outputs] = TerminalsOf(code);
        auto import = [&](const TerminalList& aList, bool aIsInput) {
            for (qsizetype j = 0; j < aList.terminals.size(); ++j) {
                const int m = aList.terminals.at(j);
                // K's first three outputs are the first contacts of double outputs.
                const QString signal = QString::fromLatin1(code == QLatin1Char('K') && !aIsInput && m > 3 ? "OU" : aList.signal);
                // j + 1 is the position in the list and m the terminal number. Slot 3 with module
                // P, j = 0 and m = 6 gives "X3.text.IO.P.IAN.1.6".
                const QString id = FormatMsg(QStringLiteral("X%d.text.IO.%s.%s.%d.%d"),
                                             {slot, QString(code), signal, int(j + 1), m});
                const auto channel = TextChannelOf(id);
                if (!channel)
                    continue;
                const QString name = NameOf(aGetNameIO(channel->ioClass, channel->index, TActionInputOutput::acGetText));
                if (name.isEmpty())
                    continue;
                // Each piece is tested separately, so a later matching piece overwrites an earlier
                // one in the same text.
                for (QString piece : name.split(pieceSeparator)) {
                    // Only output pieces are trimmed, so an input piece with surrounding spaces
                    // does not match the We/Wy pattern.
                    if (!aIsInput)
                        piece = piece.trimmed();
                    if (IsWeWyName(piece)) {
                        SVGSetText(aSVGRoot, id, piece);
                        // One We/Wy name anywhere switches the whole plate to the We/Wy style.
                        SetStyleIO(int(TStyleInputOutput::stWeWy));
                    } else if (aIsInput && piece.contains(QLatin1StringView("oLUM"))) {
                        SVGSetText(aSVGRoot, id, piece);
                    }
                }
            }
        };
        import(inputs, true);
        import(outputs, false);
    }
}
