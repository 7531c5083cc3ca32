#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QString>

// Widths of texts already measured, by font (at the resolution of the device measured for) and
// text. A document is composed twice, once to count its pages, and a text is measured before it
// is printed: with one of these shared, each piece of text is shaped once.
class TTextWidths {
public:
    // The width of aText in aMetrics' font; aFontKey tells that font (with its hinting) and the
    // resolution apart from every other.
    int Width(const QFontMetrics& aMetrics, const QString& aFontKey, QStringView aText);

private:
    QHash<QString, int> FKnown; // keyed by the font key followed by the text
    qsizetype FKnownCharacters = 0;
};

// The widths of the beginnings of a text from a position on, each as the text measures when
// drawn on its own (kerning inside it, none past its end). Shaping a text is what costs, so a
// line's end is first estimated from the characters' own advances and then confirmed by
// measuring the beginnings beside it: a line costs about two measurements of its length,
// however long the text behind it.
class TPrefixWidths {
public:
    TPrefixWidths(const QString& aText, const QFont& aFont, QPaintDevice* aDevice, TTextWidths& aKnown);

    qsizetype Position() const { return FPosition; }
    void MoveTo(qsizetype aPosition) { FPosition = aPosition; }
    // The width of the aLength characters from the position.
    int Width(qsizetype aLength);
    // The fewest characters from the position that are wider than aRoom; one more than the
    // rest of the text when all of it fits. Widths are taken to grow with the length.
    qsizetype FirstOverflow(int aRoom);

private:
    // The number of characters from the position whose advances, added up, first pass aRoom;
    // one more than the rest when they do not.
    qsizetype EstimatedOverflow(int aRoom) const;

    const QString& FText;
    QFontMetrics FMetrics;
    QFontMetricsF FAdvances;
    QString FFontKey;
    TTextWidths& FKnown;
    qsizetype FPosition = 0;
};
