#pragma once

#include "model/IToolsIntf.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

// How a tools document is laid out when written.
struct TToolsLayout {
    TToolsIndentType indentType = itIndented;
    QString indentString = QStringLiteral("\t");
    TToolsLineBreak lineBreak = lbCRLF;
    bool lineBreakOnFileEnd = true;
};

// Writes a document as UTF-8 without byte-order mark: the XML declaration, then one element
// a line (unless the layout has no line breaks), nested elements indented. An element that
// holds text is written on one line with all its content, so its text stays as it is.
// Characters that a reader would normalise away (CR, tabs and line breaks in attributes,
// control characters) are written as character references, so every value reads back exactly.
QByteArray WriteToolsXml(const pugi::xml_document& aDocument, const TToolsLayout& aLayout);
