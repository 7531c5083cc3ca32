/*
 * Applies tag pairs such as "<b>…</b>" to a plain text and its selection, and maps the formatting
 * shortcuts to tag names. One table, kFormatKeys, drives both the key lookup in TagOfKeys and the
 * lines FormatKeysHint builds, so an entry added there is recognized and listed at once.
 * InsertFormatTag works only on a TEditState value, and the caller writes the text and selection
 * back to its widget.
 */
#include "ui/editor/FormatTags.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace FormatTags {

namespace {

// Both helpers are constexpr so that kFormatKeys below can be built at compile time.
constexpr QKeyCombination Ctrl(Qt::Key aKey)
{
    return QKeyCombination(Qt::ControlModifier, aKey);
}

constexpr QKeyCombination CtrlShift(Qt::Key aKey)
{
    return QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, aKey);
}

// Each entry holds the main key combination, an alternative ({} is Qt::Key_unknown with no
// modifiers, meaning none), the tag name and a description. QT_TRANSLATE_NOOP only marks the
// description for the "FormatTags" context; FormatKeysHint translates it at run time.
constexpr TFormatKey kFormatKeys[] = {
    {Ctrl(Qt::Key_B), {}, "b", QT_TRANSLATE_NOOP("FormatTags", "pogrubienie")},
    {Ctrl(Qt::Key_I), {}, "i", QT_TRANSLATE_NOOP("FormatTags", "kursywa")},
    {Ctrl(Qt::Key_U), {}, "u", QT_TRANSLATE_NOOP("FormatTags", "podkreślenie")},
    {CtrlShift(Qt::Key_X), {}, "s", QT_TRANSLATE_NOOP("FormatTags", "przekreślenie")},
    {Ctrl(Qt::Key_Equal), {}, "sub", QT_TRANSLATE_NOOP("FormatTags", "indeks dolny")},
    {CtrlShift(Qt::Key_Equal), CtrlShift(Qt::Key_Plus), "sup", QT_TRANSLATE_NOOP("FormatTags", "indeks górny")},
    {CtrlShift(Qt::Key_Comma), CtrlShift(Qt::Key_Less), "small", QT_TRANSLATE_NOOP("FormatTags", "mniejsze litery")},
    {CtrlShift(Qt::Key_Period), CtrlShift(Qt::Key_Greater), "large", QT_TRANSLATE_NOOP("FormatTags", "większe litery")},
    {Ctrl(Qt::Key_1), {}, "h1", QT_TRANSLATE_NOOP("FormatTags", "kolor czerwony")},
    {Ctrl(Qt::Key_2), {}, "h2", QT_TRANSLATE_NOOP("FormatTags", "kolor zielony")},
    {Ctrl(Qt::Key_3), {}, "h3", QT_TRANSLATE_NOOP("FormatTags", "kolor pomarańczowy")},
};

// Overwrites the selected range with aWith and stretches selEnd over the new text, while selStart
// stays put, so the inserted text ends up selected. Example: "ab cd" with selection 3..5 and aWith
// "<b>cd</b>" gives selEnd 3 + 9 = 12.
void Replace(TEditState& aState, const QString& aWith)
{
    aState.text.replace(aState.selStart, aState.selEnd - aState.selStart, aWith);
    aState.selEnd = aState.selStart + int(aWith.size());
}

// Inserts at the caret and moves the caret past the tag, leaving the selection empty.
void InsertAtCaret(TEditState& aState, const QString& aTag)
{
    aState.text.insert(aState.selStart, aTag);
    aState.selStart += int(aTag.size());
    aState.selEnd = aState.selStart;
}

} // namespace

void InsertFormatTag(TEditState& aState, const QString& aName)
{
    const QString open = QStringLiteral("<%1>").arg(aName);
    const QString close = QStringLiteral("</%1>").arg(aName);

    // Trailing white space stays outside the tags.
    while (aState.selEnd > aState.selStart && aState.text.at(aState.selEnd - 1).isSpace())
        --aState.selEnd;

    // Empty selection: the nearest "name>" at or before the caret decides the tag. Example: in
    // "<b>abc" with the caret at 6, the match at 1 follows '<', so "</b>" goes in. In "<b>x</b>y"
    // with the caret at 9, the match at 6 follows '/', so "<b>" goes in. With no match, the
    // opening tag goes in.
    if (aState.selEnd == aState.selStart) {
        const QString key = aName + QLatin1Char('>');
        const qsizetype found = aState.selStart >= 0 ? aState.text.lastIndexOf(key, aState.selStart) : -1;
        if (found < 0) {
            InsertAtCaret(aState, open);
        } else if (found > 0 && aState.text.at(found - 1) == QLatin1Char('/')) {
            InsertAtCaret(aState, open);
        } else if (found > 0 && aState.text.at(found - 1) == QLatin1Char('<')) {
            InsertAtCaret(aState, close);
        }
        return;
    }

    // A selection with neither tag is wrapped, and one with both is unwrapped. One with only one
    // tag loses it and is then wrapped whole. Example: "<b>ab" becomes "<b>ab</b>".
    QString selected = aState.text.mid(aState.selStart, aState.selEnd - aState.selStart);
    const bool hasOpen = selected.contains(open);
    const bool hasClose = selected.contains(close);
    if (!hasOpen && !hasClose) {
        selected = open + selected + close;
    } else {
        selected.remove(open);
        selected.remove(close);
        if (hasOpen != hasClose)
            selected = open + selected + close;
    }
    Replace(aState, selected);
}

std::span<const TFormatKey> FormatKeys()
{
    return kFormatKeys;
}

// Entries compare the whole combination, modifiers included, so Ctrl+B and Ctrl+Shift+B differ.
QString TagOfKeys(QKeyCombination aKeys)
{
    // Keypad keys count as the main ones.
    const QKeyCombination keys(aKeys.keyboardModifiers() & ~Qt::KeypadModifier, aKeys.key());
    // An empty alternative also holds Qt::Key_unknown, so a press that Qt cannot name must stop
    // here rather than match it.
    if (keys.key() == Qt::Key_unknown)
        return {};
    for (const TFormatKey& key : kFormatKeys) {
        if (keys == key.keys || keys == key.alternative)
            return QLatin1String(key.tag);
    }
    return {};
}

// Lists only each entry's main keys, in NativeText form for the platform. The last line adds
// Ctrl+Tab, which TFormatMemo handles itself. Lines are joined with "\r\n".
QString FormatKeysHint()
{
    QStringList lines;
    for (const TFormatKey& key : kFormatKeys) {
        const QString tag = QLatin1String(key.tag);
        lines << QStringLiteral("%1: <%2>…</%2> – %3")
                     .arg(QKeySequence(key.keys).toString(QKeySequence::NativeText), tag,
                          QCoreApplication::translate("FormatTags", key.description));
    }
    lines << QCoreApplication::translate("FormatTags", "%1: znak tabulacji").arg(QKeySequence(Ctrl(Qt::Key_Tab)).toString(QKeySequence::NativeText));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace FormatTags
