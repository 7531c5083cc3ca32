/*
 * Handles the composer's mark-up in three independent steps. SplitMarkup cuts a string into text
 * and tag tokens, TagOf classifies each token, and DecodeEntities turns a text token into printed
 * text. A caller splits first, then looks up every token and decodes those whose tag is None. Both
 * the drop list and the tag table ignore case.
 */
#include "output/PdfMarkup.h"

#include <QHash>

namespace PdfMarkup {

QStringList SplitMarkup(const QString& aText, const QStringList& aDropTags)
{
    QStringList tokens;
    // Only tag-like runs pass the drop filter; plain text is never dropped. This includes an
    // unterminated "<..." run and one cut short by a second "<".
    const auto addTagRun = [&](const QString& aRun) {
        if (!aDropTags.contains(aRun, Qt::CaseInsensitive))
            tokens.append(aRun);
    };
    qsizetype pos = 0;
    while (pos < aText.size()) {
        const qsizetype open = aText.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            break;
        if (open > pos)
            tokens.append(aText.mid(pos, open - pos));
        // Scans to the next "<" or ">". For example, "a<b<c>d" gives "a", "<b", "<c>" and "d", and
        // TagOf later treats "<b" as text.
        qsizetype next = open + 1;
        while (next < aText.size() && aText.at(next) != QLatin1Char('<') && aText.at(next) != QLatin1Char('>'))
            ++next;
        // With no ">" or "<" left, everything from "<" on becomes the last token.
        if (next >= aText.size()) {
            addTagRun(aText.mid(open));
            return tokens;
        }
        if (aText.at(next) == QLatin1Char('>')) {
            addTagRun(aText.mid(open, next - open + 1));
            pos = next + 1;
        } else {
            // The second "<" is not consumed, so the next round starts a new run from it.
            addTagRun(aText.mid(open, next - open));
            pos = next;
        }
    }
    // Text after the last tag, or the whole string when it has no "<".
    if (pos < aText.size())
        tokens.append(aText.mid(pos));
    return tokens;
}

TTag TagOf(const QString& aToken)
{
    static const QHash<QString, TTag> tags = {
        {QStringLiteral("<br>"), TTag::LineBreak},     {QStringLiteral("</br>"), TTag::LineBreak},
        {QStringLiteral("<b>"), TTag::BoldOn},         {QStringLiteral("</b>"), TTag::BoldOff},
        {QStringLiteral("<i>"), TTag::ItalicOn},       {QStringLiteral("</i>"), TTag::ItalicOff},
        {QStringLiteral("<u>"), TTag::UnderlineOn},    {QStringLiteral("</u>"), TTag::UnderlineOff},
        {QStringLiteral("<ins>"), TTag::UnderlineOn},  {QStringLiteral("</ins>"), TTag::UnderlineOff},
        {QStringLiteral("<s>"), TTag::StrikeOutOn},    {QStringLiteral("</s>"), TTag::StrikeOutOff},
        {QStringLiteral("<del>"), TTag::StrikeOutOn},  {QStringLiteral("</del>"), TTag::StrikeOutOff},
        {QStringLiteral("<h1>"), TTag::Red},           {QStringLiteral("</h1>"), TTag::ColorOff},
        {QStringLiteral("<h2>"), TTag::Green},         {QStringLiteral("</h2>"), TTag::ColorOff},
        {QStringLiteral("<h3>"), TTag::Orange},        {QStringLiteral("</h3>"), TTag::ColorOff},
        {QStringLiteral("<small>"), TTag::SmallOn},    {QStringLiteral("</small>"), TTag::SmallOff},
        {QStringLiteral("<large>"), TTag::LargeOn},    {QStringLiteral("</large>"), TTag::LargeOff},
        {QStringLiteral("<sub>"), TTag::SubOn},        {QStringLiteral("</sub>"), TTag::SubOff},
        {QStringLiteral("<sup>"), TTag::SupOn},        {QStringLiteral("</sup>"), TTag::SupOff},
        {QStringLiteral("<tab>"), TTag::Tab},          {QStringLiteral("<stab>"), TTag::BackTab},
    };
    // Both brackets are required before the lookup, so "<b" stays text. Lower-casing makes "<B>"
    // BoldOn, while an unknown tag such as "<p>" is None and is printed as it stands.
    if (!aToken.startsWith(QLatin1Char('<')) || !aToken.endsWith(QLatin1Char('>')))
        return TTag::None;
    return tags.value(aToken.toLower(), TTag::None);
}

QString DecodeEntities(const QString& aToken)
{
    QString text = aToken;
    // Neither replacement produces "&", so the order of the two does not change the result.
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text;
}

} // namespace PdfMarkup
