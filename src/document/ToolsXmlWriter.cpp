#include "document/ToolsXmlWriter.h"

#include <cstring>

namespace {

bool IsText(const pugi::xml_node& aNode)
{
    return aNode.type() == pugi::node_pcdata || aNode.type() == pugi::node_cdata;
}

// Elements and non-empty texts are written; nothing else reaches a tools document's output.
bool IsWritten(const pugi::xml_node& aNode)
{
    return aNode.type() == pugi::node_element || (IsText(aNode) && *aNode.value() != 0);
}

bool HasWrittenChild(const pugi::xml_node& aNode)
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        if (IsWritten(child))
            return true;
    }
    return false;
}

bool HasTextChild(const pugi::xml_node& aNode)
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        if (IsText(child) && IsWritten(child))
            return true;
    }
    return false;
}

class TXmlWriter {
public:
    explicit TXmlWriter(const TToolsLayout& aLayout)
        : FLayout(aLayout), FIndent(aLayout.indentString.toUtf8()), FBreak(LineBreakText(aLayout.lineBreak))
    {
    }

    QByteArray Write(const pugi::xml_document& aDocument);

private:
    static QByteArray LineBreakText(TToolsLineBreak aLineBreak)
    {
        switch (aLineBreak) {
        case lbLF:
            return "\n";
        case lbCR:
            return "\r";
        case lbCRLF:
            break;
        }
        return "\r\n";
    }

    // Line breaks are written lazily, so that the last line can go without one.
    void EndLine() { FPendingBreak = FLayout.indentType != itNone; }
    void Flush()
    {
        if (FPendingBreak)
            FOut += FBreak;
        FPendingBreak = false;
    }
    void StartLine(int aDepth)
    {
        Flush();
        if (FLayout.indentType == itIndented) {
            for (int i = 0; i < aDepth; ++i)
                FOut += FIndent;
        }
    }

    void Escaped(const char* aText, bool aAttribute);
    void OpenTag(const pugi::xml_node& aNode);
    void CloseTag(const pugi::xml_node& aNode);
    void Text(const pugi::xml_node& aNode);

    const TToolsLayout& FLayout;
    const QByteArray FIndent;
    const QByteArray FBreak;
    QByteArray FOut;
    bool FPendingBreak = false;
};

// The replacement of a character that cannot be written as it is; null for one that can.
// Readers normalise CR, and in attributes also tabs and line feeds, so those become references.
const char* Replacement(unsigned char aChar, bool aAttribute)
{
    switch (aChar) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return aAttribute ? "&quot;" : nullptr;
    case '\t':
    case '\n':
        return aAttribute ? (aChar == '\t' ? "&#9;" : "&#10;") : nullptr;
    default:
        return nullptr;
    }
}

// The length in bytes of a character XML 1.0 forbids at aText (control characters other than
// tab, line feed and carriage return, U+FFFE and U+FFFF), or 0. Pasted texts bring them in;
// written out they would make the file unreadable for every other program.
int ForbiddenLength(const char* aText)
{
    const auto byte = [aText](int aAt) { return static_cast<unsigned char>(aText[aAt]); };
    if (byte(0) < 0x20 && byte(0) != '\t' && byte(0) != '\n' && byte(0) != '\r')
        return 1;
    if (byte(0) == 0xEF && byte(1) == 0xBF && (byte(2) == 0xBE || byte(2) == 0xBF))
        return 3;
    return 0;
}

void TXmlWriter::Escaped(const char* aText, bool aAttribute)
{
    const char* run = aText; // start of the characters not yet written
    for (const char* p = aText; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const int forbidden = ForbiddenLength(p);
        const char* replacement = forbidden ? nullptr : Replacement(c, aAttribute);
        if (!replacement && !forbidden && c != '\r') {
            ++p;
            continue;
        }
        FOut.append(run, p - run);
        if (replacement)
            FOut += replacement;
        else if (!forbidden)
            FOut += "&#13;";
        p += forbidden ? forbidden : 1;
        run = p;
    }
    FOut += run;
}

void TXmlWriter::OpenTag(const pugi::xml_node& aNode)
{
    FOut += '<';
    FOut += aNode.name();
    for (pugi::xml_attribute attribute = aNode.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        FOut += ' ';
        FOut += attribute.name();
        FOut += "=\"";
        Escaped(attribute.value(), true);
        FOut += '"';
    }
}

void TXmlWriter::CloseTag(const pugi::xml_node& aNode)
{
    FOut += "</";
    FOut += aNode.name();
    FOut += '>';
}

bool IsWhiteSpace(const char* aText)
{
    for (const char* p = aText; *p; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            return false;
    }
    return true;
}

void TXmlWriter::Text(const pugi::xml_node& aNode)
{
    // Readers drop text that is only white space, taking it for indentation; as references
    // it is a value.
    if (aNode.type() == pugi::node_pcdata && IsWhiteSpace(aNode.value())) {
        for (const char* p = aNode.value(); *p; ++p)
            FOut += "&#" + QByteArray::number(int(*p)) + ';';
        return;
    }
    if (aNode.type() == pugi::node_pcdata) {
        Escaped(aNode.value(), false);
        return;
    }
    // A CDATA section cannot hold its own end marker: split it there.
    FOut += "<![CDATA[";
    for (const char* p = aNode.value(); *p; ++p) {
        if (const int forbidden = ForbiddenLength(p)) {
            p += forbidden - 1;
        } else if (std::strncmp(p, "]]>", 3) == 0) {
            FOut += "]]]]><![CDATA[>";
            p += 2;
        } else {
            FOut += *p;
        }
    }
    FOut += "]]>";
}

QByteArray TXmlWriter::Write(const pugi::xml_document& aDocument)
{
    FOut = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    EndLine();
    // The tree is walked without recursion, so that no nesting depth can exhaust the stack.
    int depth = 0;
    int inlineFrom = -1; // depth of the element whose content goes on its own line, -1 outside
    pugi::xml_node node = aDocument.first_child();
    while (node) {
        const bool inlined = inlineFrom >= 0;
        if (IsWritten(node)) {
            if (!inlined)
                StartLine(depth);
            if (node.type() != pugi::node_element) {
                Text(node);
            } else if (HasWrittenChild(node)) {
                OpenTag(node);
                FOut += '>';
                if (!inlined && HasTextChild(node))
                    inlineFrom = depth;
                else if (!inlined)
                    EndLine();
                node = node.first_child();
                ++depth;
                continue;
            } else {
                OpenTag(node);
                FOut += "/>";
            }
            if (!inlined)
                EndLine();
        }
        // Climb to the next node to write, closing every element left behind.
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node.type() != pugi::node_element) {
                node = pugi::xml_node();
                break;
            }
            --depth;
            if (inlineFrom >= 0 && depth > inlineFrom) {
                CloseTag(node);
                continue;
            }
            if (inlineFrom < 0)
                StartLine(depth);
            CloseTag(node);
            EndLine();
            inlineFrom = -1;
        }
        if (node)
            node = node.next_sibling();
    }
    if (FLayout.lineBreakOnFileEnd)
        FOut += FBreak;
    return FOut;
}

} // namespace

QByteArray WriteToolsXml(const pugi::xml_document& aDocument, const TToolsLayout& aLayout)
{
    return TXmlWriter(aLayout).Write(aDocument);
}
