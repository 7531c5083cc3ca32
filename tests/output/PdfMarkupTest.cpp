/*
 * Checks the three mark-up helpers used for PDF text. SplitMarkup cuts a string into alternating
 * text and tag tokens, TagOf maps a tag token to its formatting action, and DecodeEntities turns
 * the escaped angle brackets back into characters. Together they show that a token split off as a
 * tag can still be printed as text when TagOf returns None.
 */
#include "output/PdfMarkup.h"

#include <gtest/gtest.h>

using namespace PdfMarkup;

namespace {

// dropTags lists the tags to leave out of the result; tokens is the exact split expected.
struct SplitCase {
    const char* text;
    QStringList dropTags;
    QStringList tokens;
};

TEST(SplitMarkup, CutsTextAndTagRuns)
{
    // Escaped brackets stay inside a text token, so they are never taken for tags; DecodeEntities
    // restores them afterwards.
    const SplitCase cases[] = {
        {"", {}, {}},
        {"plain", {}, {"plain"}},
        {"a<b>b</b>c", {}, {"a", "<b>", "b", "</b>", "c"}},
        {"<b>x", {}, {"<b>", "x"}},
        // A "<" that another "<" follows first is text up to the second one.
        {"x << y>z", {}, {"x ", "<", "< y>", "z"}},
        {"a<x<y>z", {}, {"a", "<x", "<y>", "z"}},
        // Without a closing ">" the rest is one final token.
        {"1 < 2", {}, {"1 ", "< 2"}},
        {"end<", {}, {"end", "<"}},
        {"a &lt;b&gt; c", {}, {"a &lt;b&gt; c"}},
        {"<b >bold?", {}, {"<b >", "bold?"}},
        // Listed tags are dropped whatever their case; others stay.
        {"A<tab>B<TAB>C<stab>D<b>E", {"<tab>", "<stab>"}, {"A", "B", "C", "D", "<b>", "E"}},
        {"x<tab", {"<tab"}, {"x"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitMarkup(QString::fromUtf8(c.text), c.dropTags), c.tokens) << c.text;
}

TEST(SplitMarkup, KeepsPolishTextAndNoBreakSpaces)
{
    const QString text = QStringLiteral("In=1\u00A0A<sub>n</sub> zażółć");
    // The no-break space and the Polish letters stay inside the text tokens; neither of them
    // splits the string.
    EXPECT_EQ(SplitMarkup(text), (QStringList{QStringLiteral("In=1\u00A0A"), "<sub>", "n", "</sub>",
                                              QStringLiteral(" zażółć")}));
}

TEST(MarkupTags, RecognisesEveryTagIgnoringCase)
{
    // Several spellings share an action, such as <u> and <ins>; a space inside the brackets, a
    // closing form of <tab> or an unknown name gives None.
    const std::pair<const char*, TTag> cases[] = {
        {"<br>", TTag::LineBreak},     {"</br>", TTag::LineBreak},    {"<B>", TTag::BoldOn},
        {"</b>", TTag::BoldOff},       {"<i>", TTag::ItalicOn},       {"</I>", TTag::ItalicOff},
        {"<u>", TTag::UnderlineOn},    {"<ins>", TTag::UnderlineOn},  {"</ins>", TTag::UnderlineOff},
        {"<s>", TTag::StrikeOutOn},    {"<DEL>", TTag::StrikeOutOn},  {"</del>", TTag::StrikeOutOff},
        {"<h1>", TTag::Red},           {"<h2>", TTag::Green},         {"<h3>", TTag::Orange},
        {"</h2>", TTag::ColorOff},     {"<small>", TTag::SmallOn},    {"</large>", TTag::LargeOff},
        {"<sub>", TTag::SubOn},        {"</sup>", TTag::SupOff},      {"<tab>", TTag::Tab},
        {"<stab>", TTag::BackTab},
        // Not tags of the mark-up: printed as text.
        {"<b >", TTag::None},          {"<foo>", TTag::None},         {"<", TTag::None},
        {"b>", TTag::None},            {"</tab>", TTag::None},        {"<h4>", TTag::None},
    };
    for (const auto& [token, tag] : cases)
        EXPECT_EQ(TagOf(QString::fromUtf8(token)), tag) << token;
}

TEST(MarkupTags, DecodesOnlyTheTwoEntities)
{
    // Only lowercase &lt; and &gt; are decoded; &amp;, &quot; and the uppercase form stay as
    // written.
    EXPECT_EQ(DecodeEntities(QStringLiteral("&lt;b&gt;")), QStringLiteral("<b>"));
    EXPECT_EQ(DecodeEntities(QStringLiteral("a &amp; b &quot;")), QStringLiteral("a &amp; b &quot;"));
    EXPECT_EQ(DecodeEntities(QStringLiteral("&LT;")), QStringLiteral("&LT;"));
}

} // namespace
