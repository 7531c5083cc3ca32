#pragma once

#include <QByteArray>
#include <QString>

// The publisher's letterhead: texts and logo kept as resources under ":/letterhead/", so that a
// deployment changes them without touching the code.
struct TLetterheadContent {
    QString Address;      // four lines, right-aligned in the full header
    QString Contact;      // one line, in the small header
    QString Registration; // three lines, centred in the footer
    QByteArray Logo;      // the logo SVG (resource PRINTLOGOSVGTEXT)
};

// The letterhead of the language in use, read once from the resources; lines are separated by
// "\n", without a trailing line break.
const TLetterheadContent& LetterheadContent();
