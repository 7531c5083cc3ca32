/*
 * Checks the formatting-tag helpers with GoogleTest. InsertFormatTag rewrites the text and
 * selection held in a TEditState, and each case gives the input text, selection and tag with the
 * text and selection expected after it. The table of formatting keys must agree both with
 * TagOfKeys and with the hint text built from it.
 */
#include "ui/editor/FormatTags.h"

#include <QKeySequence>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using FormatTags::TEditState;

// The selection bounds are character offsets into the text, both before and after the call.
struct TagCase {
    const char* text;
    int selStart;
    int selEnd;
    const char* tag;
    const char* expected;
    int expectedStart;
    int expectedEnd;
};

TEST(FormatTags, InsertFormatTag)
{
    // For the case "U1n" with selection 1 to 2 and tag sub, the "1" is wrapped and the selection
    // covers the whole wrapped part: 1 + 5 + 1 + 6 = 13.
    const TagCase cases[] = {
        // Nothing selected: open, close or nothing, by the nearest tag of that name before the caret.
        {"abc", 3, 3, "b", "abc<b>", 6, 6},
        {"<b>abc", 6, 6, "b", "<b>abc</b>", 10, 10},
        {"<b>a</b> c", 10, 10, "b", "<b>a</b> c<b>", 13, 13},
        {"x</sub>", 7, 7, "b", "x</sub>", 7, 7},
        {"b>x", 3, 3, "b", "b>x", 3, 3},
        {"<sub>2", 6, 6, "sub", "<sub>2</sub>", 12, 12},
        // A selection is wrapped; trailing blanks stay outside.
        {"I1 fazy  ", 0, 9, "b", "<b>I1 fazy</b>  ", 0, 14},
        {"U1n", 1, 2, "sub", "U<sub>1</sub>n", 1, 13},
        // Both tags inside: unwrapped. Only one: cleaned and wrapped again.
        {"<i>x</i>", 0, 8, "i", "x", 0, 1},
        {"a<u>b", 0, 5, "u", "<u>ab</u>", 0, 9},
        {"a</u>b", 0, 6, "u", "<u>ab</u>", 0, 9},
        {"<h1>T</h1>", 0, 10, "h2", "<h2><h1>T</h1></h2>", 0, 19},
    };
    // Each case starts from a fresh state, and a failure prints the input text and the tag.
    for (const TagCase& c : cases) {
        TEditState state{QString::fromLatin1(c.text), c.selStart, c.selEnd};
        FormatTags::InsertFormatTag(state, QString::fromLatin1(c.tag));
        EXPECT_EQ(state.text, QLatin1StringView(c.expected)) << c.text << " + " << c.tag;
        EXPECT_EQ(state.selStart, c.expectedStart) << c.text << " + " << c.tag;
        EXPECT_EQ(state.selEnd, c.expectedEnd) << c.text << " + " << c.tag;
    }
}

} // namespace

namespace {

// Every formatting key inserts its tag, and the hint names that key with that tag.
TEST(FormatKeysTest, HintNamesEveryKeyWithTheTagItInserts)
{
    // The hint is split on CRLF. It has one line per key plus a final Ctrl+Tab line, hence the
    // count of keys + 1.
    const QStringList lines = FormatTags::FormatKeysHint().split(QStringLiteral("\r\n"));
    ASSERT_EQ(qsizetype(FormatTags::FormatKeys().size()) + 1, lines.size());
    qsizetype line = 0;
    for (const FormatTags::TFormatKey& key : FormatTags::FormatKeys()) {
        const QString tag = QLatin1String(key.tag);
        EXPECT_EQ(FormatTags::TagOfKeys(key.keys), tag);
        // An alternative of Key_unknown means the key has no alternative.
        if (key.alternative.key() != Qt::Key_unknown)
            EXPECT_EQ(FormatTags::TagOfKeys(key.alternative), tag);
        const QString keys = QKeySequence(key.keys).toString(QKeySequence::NativeText);
        // Each line must start with the key's native text and a colon, and name the tag's opening
        // and closing pair.
        EXPECT_TRUE(lines[line].startsWith(keys + QLatin1Char(':'))) << lines[line].toStdString();
        EXPECT_TRUE(lines[line].contains(QStringLiteral("<%1>…</%1>").arg(tag))) << lines[line].toStdString();
        ++line;
    }
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Ctrl+Tab:")));
}

// The keys of the window's commands are no formatting keys.
TEST(FormatKeysTest, TheUsualShortcutsInsertNothing)
{
    // Ctrl with the common window command letters maps to no tag.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_N, Qt::Key_O, Qt::Key_P, Qt::Key_Q, Qt::Key_Z, Qt::Key_Y, Qt::Key_A,
                              Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_F})
        EXPECT_TRUE(FormatTags::TagOfKeys(QKeyCombination(Qt::ControlModifier, key)).isEmpty()) << int(key);
    EXPECT_TRUE(FormatTags::TagOfKeys(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S)).isEmpty());
    EXPECT_TRUE(FormatTags::TagOfKeys(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)).isEmpty());
    // Ctrl with keypad 1 still gives h1, so the keypad modifier does not keep the key from being
    // recognised.
    EXPECT_EQ(FormatTags::TagOfKeys(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_1)), QStringLiteral("h1"));
    EXPECT_TRUE(FormatTags::TagOfKeys(QKeyCombination(Qt::Key_unknown)).isEmpty());
}

} // namespace
