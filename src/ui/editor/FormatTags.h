#pragma once

#include <QString>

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

} // namespace FormatTags
