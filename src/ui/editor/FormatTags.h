#pragma once

#include <QKeyCombination>
#include <QString>

#include <span>

// The formatting tags of the title and comment boxes ("<b>…</b>", "<sub>…</sub>", …), inserted
// around the selection or at the caret.
namespace FormatTags {

struct TEditState {
    QString text;
    int selStart = 0; // caret when the selection is empty
    int selEnd = 0;
};

// Applies the tag aName to the text and selection as the formatting keys do.
void InsertFormatTag(TEditState& aState, const QString& aName);

// One formatting key of the boxes. The keys leave the program's usual shortcuts alone (Ctrl+S
// saves, Ctrl+N, Ctrl+O, Ctrl+P, Ctrl+Q, Ctrl+Z, Ctrl+Y keep their meaning).
struct TFormatKey {
    QKeyCombination keys;
    // The same key as a keyboard layout may deliver it (Ctrl+Shift+= arrives as Ctrl+Shift++);
    // Qt::Key_unknown for none.
    QKeyCombination alternative;
    const char* tag;
    const char* description; // under translation in the context "FormatTags"
};

// Every formatting key, in the order the hint lists them.
std::span<const TFormatKey> FormatKeys();

// The tag a key press inserts, or empty when it is no formatting key.
QString TagOfKeys(QKeyCombination aKeys);

// The hint of the boxes: one line per key, naming the keys and the tag they insert.
QString FormatKeysHint();

} // namespace FormatTags
