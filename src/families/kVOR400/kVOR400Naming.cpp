// Numbering of the kVOR400 inputs and outputs: styles, start numbers, default names and the
// host channel behind each terminal.
#include "families/kVOR400/kVOR400Messages.h"
#include "families/kVOR400/kVOR400Modules.h"

#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"
#include "model/PlateLabels.h"

#include <QtGlobal>
#include <array>

namespace {

// The index equals the TStyleInputOutput value. Both entries are only marked for lupdate under
// "kVOR400" and are translated through Msg400::Tr each time they are used.
constexpr std::array<const char*, 2> StyleIODescriptions{QT_TRANSLATE_NOOP("kVOR400", "[I/O][slot][numer]"),
                                                         QT_TRANSLATE_NOOP("kVOR400", "[We/Wy][numer]")};

// Binary terminals of each I/O slot occupy a block of this many host indexes.
constexpr int BinaryChannelsPerSlot = 16;

// The match is exact and case-sensitive.
bool IsOneOf(const QString& aText, std::initializer_list<const char*> aNames)
{
    for (const char* name : aNames)
        if (aText == QLatin1StringView(name))
            return true;
    return false;
}

// For example, {1,1,17} gives "1,1,17", and an empty list gives an empty string.
QString CommaText(const QList<int>& aNumbers)
{
    QStringList items;
    for (const int number : aNumbers)
        items.append(QString::number(number));
    return items.join(QLatin1Char(','));
}

// Sets the entries that the comma text has items for; the first item that is no integer stops
// the parsing with a conversion error, the entries before it keep their new values.
void ParseCommaText(const QString& aText, QList<int>& aNumbers)
{
    // Blank text leaves every entry unchanged.
    if (aText.trimmed().isEmpty())
        return;
    const QStringList items = aText.split(QLatin1Char(','));
    // Items past the list's size are ignored, and entries past the last item keep their values; "
    // 5, 9" on seven entries sets only the first two.
    for (qsizetype i = 0; i < items.size() && i < aNumbers.size(); ++i) {
        bool ok = false;
        const int value = items.at(i).trimmed().toInt(&ok, 10);
        if (!ok)
            throw EConvertError(FormatMsg(Msg::InvalidInteger(), {items.at(i)}));
        aNumbers[i] = value;
    }
}

} // namespace

int TkVOR400Modules::StyleIO() const
{
    return int(FStyleIO);
}

void TkVOR400Modules::SetStyleIO(int aValue)
{
    // Setting the current style again does nothing, so the start numbers survive it.
    if (aValue < 0 || aValue >= int(StyleIODescriptions.size()) || aValue == int(FStyleIO))
        return;
    FStyleIO = TStyleInputOutput(aValue);
    // An actual change of style sets every start number back to 1.
    ResetStartIndexes();
}

void TkVOR400Modules::ResetStartIndexes()
{
    FStartIndexI = QList<int>(Layout400::SlotCount, 1);
    FStartIndexO = QList<int>(Layout400::SlotCount, 1);
}

void TkVOR400Modules::StyleInputOutputs(TStrings* aStrings) const
{
    // A null list is allowed and does nothing.
    if (!aStrings)
        return;
    aStrings->Clear();
    // The descriptions are translated on every call, so this list matches what GetStyleIOAsString
    // compares against.
    for (const char* description : StyleIODescriptions)
        aStrings->Add(Msg400::Tr(description));
}

QString TkVOR400Modules::GetStyleIODesc(int aStyle) const
{
    if (aStyle < 0 || aStyle >= int(StyleIODescriptions.size()))
        return {};
    return Msg400::Tr(StyleIODescriptions[aStyle]);
}

int TkVOR400Modules::GetStyleIOAsString(const QString& aStyleDesc) const
{
    // The comparison is against the translated text, so a description saved in another language
    // raises.
    for (std::size_t i = 0; i < StyleIODescriptions.size(); ++i)
        if (aStyleDesc == Msg400::Tr(StyleIODescriptions[i]))
            return int(i);
    throw EkVORError(FormatMsg(Msg::UnknownStyleIO(), {aStyleDesc}));
}

int TkVOR400Modules::GetStartIndexI(int aSlot) const
{
    // A slot outside 1 to 7 yields 0, which shifts DefaultTextOf numbers down by one.
    return aSlot >= 1 && aSlot <= FStartIndexI.size() ? FStartIndexI.at(aSlot - 1) : 0;
}

int TkVOR400Modules::GetStartIndexO(int aSlot) const
{
    return aSlot >= 1 && aSlot <= FStartIndexO.size() ? FStartIndexO.at(aSlot - 1) : 0;
}

void TkVOR400Modules::SetStartIndexI(int aSlot, int aValue)
{
    // A slot out of range is ignored without any error.
    if (aSlot >= 1 && aSlot <= FStartIndexI.size())
        FStartIndexI[aSlot - 1] = aValue;
}

void TkVOR400Modules::SetStartIndexO(int aSlot, int aValue)
{
    if (aSlot >= 1 && aSlot <= FStartIndexO.size())
        FStartIndexO[aSlot - 1] = aValue;
}

QString TkVOR400Modules::StartIndexIAsCommaText() const
{
    return CommaText(FStartIndexI);
}

QString TkVOR400Modules::StartIndexOAsCommaText() const
{
    return CommaText(FStartIndexO);
}

void TkVOR400Modules::SetStartIndexIAsCommaText(const QString& aValue)
{
    ParseCommaText(aValue, FStartIndexI);
}

void TkVOR400Modules::SetStartIndexOAsCommaText(const QString& aValue)
{
    ParseCommaText(aValue, FStartIndexO);
}

void TkVOR400Modules::ChangeStyleIO(int aStyleIO, const QList<int>& aStartIndexI, const QList<int>& aStartIndexO)
{
    // This must run first, because a style change resets the start numbers that the loops below
    // then overwrite. Lists longer than seven are cut, and shorter lists leave the remaining
    // entries as they are.
    SetStyleIO(aStyleIO);
    for (qsizetype i = 0; i < aStartIndexI.size() && i < Layout400::SlotCount; ++i)
        FStartIndexI[i] = aStartIndexI.at(i);
    for (qsizetype i = 0; i < aStartIndexO.size() && i < Layout400::SlotCount; ++i)
        FStartIndexO[i] = aStartIndexO.at(i);
}

QString TkVOR400Modules::DefaultTextOf(const QString& aID, int aSlot, const QString& /*aText*/)
{
    const Ids::TextParts text = Ids::DecomposeTextID(aID);
    const QString& signal = text.signal;
    // For example, start 17 and terminal number 3 give input 19.
    const int inputNo = GetStartIndexI(aSlot) + text.number - 1;
    const int outputNo = GetStartIndexO(aSlot) + text.number - 1;
    // Slot 3 is module 1 and slot 6 is module 4, as in "IO4|IO3" for slots 6 and 5.
    const int module = aSlot - 2;
    const bool weWy = FStyleIO == TStyleInputOutput::stWeWy;
    // Built on every call, even when the style does not use it.
    const QString cos = PlateLabels::InLanguage(QStringLiteral("COS"));
    // The "[We/Wy][numer]" names carry designations of their own in every language.
    const auto weWyName = [](const QString& aFormat, int aNumber) {
        return PlateLabels::InLanguage(FormatMsg(aFormat, {aNumber}));
    };

    if (signal == QLatin1StringView("MN")) {
        if (text.group == QLatin1StringView("IO"))
            return FormatMsg(QStringLiteral("%s%d"), {QStringLiteral("IO"), module});
        if (text.group == QLatin1StringView("IA"))
            return QStringLiteral("IA1");
        return {};
    }
    if (signal == QLatin1StringView("XN"))
        return FormatMsg(QStringLiteral("%s%d%d"), {QStringLiteral("X"), aSlot, text.number});
    if (signal == QLatin1StringView("IN"))
        return weWy ? weWyName(QStringLiteral("We%.2d"), inputNo)
                    : FormatMsg(QStringLiteral("I%d%.2d"), {module, inputNo});
    if (signal == QLatin1StringView("OU"))
        return weWy ? weWyName(QStringLiteral("Wy%.2d"), outputNo)
                    : FormatMsg(QStringLiteral("O%d%.2d"), {module, outputNo});
    if (signal == QLatin1StringView("OU1"))
        return weWy ? weWyName(QStringLiteral("Wy%.2d.1"), outputNo)
                    : FormatMsg(QStringLiteral("O%d%.2d.1"), {module, outputNo});
    if (signal == QLatin1StringView("OU2"))
        return weWy ? weWyName(QStringLiteral("Wy%.2d.2"), outputNo)
                    : FormatMsg(QStringLiteral("O%d%.2d.2"), {module, outputNo});
    // In the We/Wy style, every bidirectional terminal gets the same COS label rather than a
    // numbered name.
    if (signal == QLatin1StringView("IO"))
        return weWy ? cos : FormatMsg(QStringLiteral("IO%d%.2d"), {module, outputNo});
    if (signal == QLatin1StringView("IO1"))
        return weWy ? cos : FormatMsg(QStringLiteral("IO%d%.2d.1"), {module, outputNo});
    if (signal == QLatin1StringView("IO2"))
        return weWy ? cos : FormatMsg(QStringLiteral("IO%d%.2d.2"), {module, outputNo});
    // Analog names carry no module number; only the start number and the terminal number count.
    if (signal == QLatin1StringView("IAN"))
        return weWy ? weWyName(QStringLiteral("We_an%d"), inputNo) : FormatMsg(QStringLiteral("Ia%d"), {inputNo});
    if (signal == QLatin1StringView("PT"))
        return weWy ? weWyName(QStringLiteral("We_T%d"), inputNo) : FormatMsg(QStringLiteral("IT%d"), {inputNo});
    if (signal == QLatin1StringView("OAN"))
        return weWy ? weWyName(QStringLiteral("Wy_an%d"), outputNo) : FormatMsg(QStringLiteral("Oa%d"), {outputNo});
    // A signal not listed here gets an empty default text.
    return {};
}

std::optional<TkVOR400Modules::HostChannel> TkVOR400Modules::ChannelOf(const Ids::TextParts& aParts,
                                                                       const QString& aID,
                                                                       bool aIsNominal) const
{
    const int m = aParts.index;
    // An index of 0 or below means the mark has no host channel.
    if (m <= 0)
        return std::nullopt;
    if (aParts.group == QLatin1StringView("IA"))
        return HostChannel{aIsNominal ? TClassInputOutput::ciNominal : TClassInputOutput::ciMeasure, m - 1};
    const QString& signal = aParts.signal;
    if (IsOneOf(signal, {"IN", "IO", "IO1", "IO2"}))
        return HostChannel{TClassInputOutput::ciInput, (GetSlotOf(aID) - 3) * BinaryChannelsPerSlot + m - 1};
    if (IsOneOf(signal, {"OU", "OU1", "OU2"}))
        return HostChannel{TClassInputOutput::ciOutput, (GetSlotOf(aID) - 3) * BinaryChannelsPerSlot + m - 1};
    // Analog channels are not offset by slot, so equal terminal numbers in different slots share
    // one index.
    if (IsOneOf(signal, {"IAN", "PT"}))
        return HostChannel{TClassInputOutput::ciAnalogInput, m - 1};
    if (signal == QLatin1StringView("OAN"))
        return HostChannel{TClassInputOutput::ciAnalogOutput, m - 1};
    return std::nullopt;
}

std::optional<TkVOR400Modules::HostChannel> TkVOR400Modules::TextChannelOf(const QString& aID) const
{
    // An ID containing "nom.text." selects the nominal class for IA texts.
    return ChannelOf(Ids::DecomposeTextID(aID), aID, aID.contains(QLatin1StringView("nom.text.")));
}

std::optional<TkVOR400Modules::HostChannel> TkVOR400Modules::StateChannelOf(const QString& aID) const
{
    const Ids::TextParts parts = Ids::DecomposeStateID(aID);
    // Supply state marks map straight to status channels; everything else goes through the shared
    // mapping, which is never nominal for states.
    if (parts.signal == QLatin1StringView("PWR") && parts.index > 0)
        return HostChannel{TClassInputOutput::ciStatus, parts.index - 1};
    return ChannelOf(parts, aID, false);
}

void TkVOR400Modules::Describe(std::optional<HostChannel> aChannel, QString& aTitle, QString& aComment,
                               const TGetNameIO& aGetNameIO, TActionInputOutput aAction) const
{
    aTitle.clear();
    aComment.clear();
    // The title and comment are emptied even when there is no channel, and the callback is not
    // called then.
    if (!aChannel)
        return;
    // The callback answers "title|comment". Text without '|' leaves the comment empty, and any
    // parts after the second one are dropped.
    const QStringList parts = aGetNameIO(aChannel->ioClass, aChannel->index, aAction).split(QLatin1Char('|'));
    aTitle = parts.at(0);
    if (parts.size() > 1)
        aComment = parts.at(1);
}

void TkVOR400Modules::GetTextDescription(const QString& aID, QString& aTitle, QString& aComment,
                                         const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    // The callback is checked before the lookup, even though Describe calls it only when a channel
    // is found.
    KvAssert(bool(aGetNameIO), "GetTextDescription: name callback not assigned");
    Describe(TextChannelOf(aID), aTitle, aComment, aGetNameIO, aAction);
}

void TkVOR400Modules::GetStateDescription(const QString& aID, QString& aTitle, QString& aComment,
                                          const TGetNameIO& aGetNameIO, TActionInputOutput aAction)
{
    KvAssert(bool(aGetNameIO), "GetStateDescription: name callback not assigned");
    Describe(StateChannelOf(aID), aTitle, aComment, aGetNameIO, aAction);
}
