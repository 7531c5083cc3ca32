#pragma once

#include <QString>
#include <QStringList>

// The inline mark-up of the PDF composer's texts: tags from "<" to the next ">", the two
// entities "&lt;" and "&gt;", everything else text.
namespace PdfMarkup {

enum class TTag {
    None, // not a tag of the mark-up: the token is text
    LineBreak,
    BoldOn, BoldOff,
    ItalicOn, ItalicOff,
    UnderlineOn, UnderlineOff,
    StrikeOutOn, StrikeOutOff,
    Red, Green, Orange, ColorOff,
    SmallOn, SmallOff,
    LargeOn, LargeOff,
    SubOn, SubOff,
    SupOn, SupOff,
    Tab, BackTab,
};

// Cuts aText into text and tag tokens; a tag token equal (ignoring case) to one of aDropTags
// is left out. A "<" followed by another "<" before any ">" starts a text token that ends
// before the second "<"; a "<" without a following ">" starts the final text token.
QStringList SplitMarkup(const QString& aText, const QStringList& aDropTags = {});

// The tag that aToken is (compared after lower-casing), or None when it is text.
TTag TagOf(const QString& aToken);

// aToken as printed text: "&lt;" and "&gt;" replaced, no other entities.
QString DecodeEntities(const QString& aToken);

} // namespace PdfMarkup
