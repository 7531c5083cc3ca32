#include "ui/editor/FormatTags.h"

namespace FormatTags {

namespace {

void Replace(TEditState& aState, const QString& aWith)
{
    aState.text.replace(aState.selStart, aState.selEnd - aState.selStart, aWith);
    aState.selEnd = aState.selStart + int(aWith.size());
}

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

} // namespace FormatTags
