/*
 * Wraps a pugixml tree behind the program's XML document interface: it loads from a file (falling
 * back to its backup), a stream or a string, checks the root element and the optional Header, lets
 * callers walk and edit nodes through handles, and writes the tree back out with the chosen
 * layout. A handle (TToolsNode) holds a node pointer plus an optional attribute pointer, and
 * TToolsNodeAccess converts between handles and pugixml objects, so an attribute handle always
 * remembers its owner element. Wherever a parent is expected, a null handle stands for the
 * document element (RootIfNull). Loading first drops character references to U+0000, then parses,
 * then refuses a tree with no element or with nesting beyond a limit. Saving refreshes the header
 * first whenever the document has one. Values that depend on language live in "seg" children
 * carrying a "lang" attribute.
 */
#include "document/OXmlToolsDoc.h"

#include "document/SafeFileSave.h"
#include "document/ToolsTextForms.h"
#include "env/gxTimeConvert.h"
#include "model/Format.h"

#include "InputFile.h"


#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <vector>

// The program's identity, written into the header's Application element by UpdateHeader. An empty
// ToolsAppName removes that element, and each other empty value removes its attribute.
QString ToolsAppName;
QString ToolsAppVersion;
QString ToolsAppRevision;
QString ToolsAppBuild;
QString ToolsAppLanguage;

// Turns handles into pugixml nodes and back.
struct TToolsNodeAccess {
    // An attribute handle yields a null node here, so node operations given an attribute handle
    // find or change nothing.
    static pugi::xml_node Node(TToolsNode aHandle)
    {
        return aHandle.FAttribute ? pugi::xml_node() : pugi::xml_node(static_cast<pugi::xml_node_struct*>(aHandle.FNode));
    }
    // The FNode part as a node whatever the handle is; for an attribute handle this is the element
    // that owns the attribute.
    static pugi::xml_node Owner(TToolsNode aHandle)
    {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(aHandle.FNode));
    }
    static pugi::xml_attribute Attribute(TToolsNode aHandle)
    {
        return pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(aHandle.FAttribute));
    }
    // A null pugixml node gives a null handle, so failed lookups come back as handles whose IsNull
    // is true.
    static TToolsNode Of(const pugi::xml_node& aNode)
    {
        return aNode ? TToolsNode(aNode.internal_object(), nullptr) : TToolsNode();
    }
    // The owner is kept next to the attribute so that NextSibling, PreviousSibling, ParentNode and
    // Delete can reach the owning element.
    static TToolsNode Of(const pugi::xml_node& aOwner, const pugi::xml_attribute& aAttribute)
    {
        return aAttribute ? TToolsNode(aOwner.internal_object(), aAttribute.internal_object()) : TToolsNode();
    }
};

namespace {

using Access = TToolsNodeAccess;

// Element and attribute names of the header and of the language segments, in the form pugixml
// takes them.
const char* const kHeader = "Header";
const char* const kSaveTime = "SaveTime";
const char* const kApplication = "Application";
const char* const kSeg = "seg";
const char* const kLang = "lang";
// The language GetLangValue tries when the document has no segment in the language asked for.
const QString kFallbackLanguage = QStringLiteral("pl-PL");
// The code page number of UTF-8, set as the writer's code page by InitWriterSettings.
constexpr int kCodePageUtf8 = 65001;
// Documents of this program nest a few levels deep. Far deeper nesting only comes from broken
// or hostile files, whose indented output would grow with the square of the depth.
constexpr int kMaxNestingDepth = 1000;

// Text that is only white space is dropped: it is the indentation between elements. (Values
// that are only white space are written as character references, so they are kept.)
constexpr unsigned kParseOptions = pugi::parse_default;

// pugixml takes char pointers, so names and values are handed over as UTF-8. The returned array
// must outlive any constData pointer taken from it, which is why callers use it within one
// expression or keep it in a local.
QByteArray Utf8(const QString& aText)
{
    return aText.toUtf8();
}

QString Text(const char* aText)
{
    return QString::fromUtf8(aText);
}

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OXmlToolsDoc)
};

// Plain text and CDATA are treated alike, both when values are read and when they are written.
bool IsText(const pugi::xml_node& aNode)
{
    return aNode.type() == pugi::node_pcdata || aNode.type() == pugi::node_cdata;
}

// The texts of all text nodes below aNode in document order, gathered without recursion.
QString DescendantText(const pugi::xml_node& aNode)
{
    // The UTF-8 bytes of all text nodes are joined first and decoded once. The walk goes down to a
    // first child whenever there is one, otherwise climbs until it finds a next sibling. Example:
    // <a>x<b>y</b>z</a> reads "xyz".
    QByteArray text;
    pugi::xml_node node = aNode.first_child();
    while (node && node != aNode) {
        if (IsText(node))
            text += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // The climb stops at aNode, so the walk never leaves the subtree; once back at aNode the
        // outer loop ends.
        while (node != aNode && !node.next_sibling())
            node = node.parent();
        if (node != aNode)
            node = node.next_sibling();
    }
    return QString::fromUtf8(text);
}

// An element reads as all text below it, so <n>a<seg>b</seg></n> reads "ab". A text node reads as
// its own value. Anything else reads as empty, and that includes an attribute handle, which
// Access::Node turns into a null node.
QString ValueOf(const pugi::xml_node& aNode)
{
    if (aNode.type() == pugi::node_element)
        return DescendantText(aNode);
    if (IsText(aNode))
        return Text(aNode.value());
    return QString();
}

// Iterative depth check. depth rises on each step down to a first child and falls on each climb,
// and the walk fails as soon as a step down would go past aLimit. Example with limit 1: root to
// child gives depth 1, which passes; a grandchild would give depth 2, which fails.
bool NestingWithin(const pugi::xml_node& aDocument, int aLimit)
{
    int depth = 0;
    pugi::xml_node node = aDocument.first_child();
    while (node) {
        if (node.first_child()) {
            if (++depth > aLimit)
                return false;
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return true;
}

// A stable merge sort that stays within bounds whatever the comparison answers.
void MergeSort(std::vector<TToolsNode>& aItems, const TToolsDocumentNodeCompare& aCompare)
{
    // Bottom-up merge with run widths 1, 2, 4 and so on; five items take three passes. Each pass
    // writes every index of buffer and then swaps, so the next pass reads the merged order. The
    // right item is taken only when it compares strictly lower, so equal items keep their order.
    // Every index is bounded by min, so even an inconsistent comparison cannot leave the range.
    std::vector<TToolsNode> buffer(aItems.size());
    for (std::size_t width = 1; width < aItems.size(); width *= 2) {
        for (std::size_t left = 0; left < aItems.size(); left += 2 * width) {
            const std::size_t middle = std::min(left + width, aItems.size());
            const std::size_t right = std::min(left + 2 * width, aItems.size());
            std::size_t i = left;
            std::size_t j = middle;
            std::size_t k = left;
            while (i < middle && j < right)
                buffer[k++] = aCompare(aItems[j], aItems[i]) < 0 ? aItems[j++] : aItems[i++];
            while (i < middle)
                buffer[k++] = aItems[i++];
            while (j < right)
                buffer[k++] = aItems[j++];
        }
        aItems.swap(buffer);
    }
}

// Thrown for attribute handles and for node types other than elements and text.
[[noreturn]] void RefuseText()
{
    throw EAssertionFailed("IToolsDocument.SetValue: the node cannot carry text");
}

// Where and why the parser stopped, in the program's words: line and column of the place
// (counted in the bytes read; the data is UTF-8 or close to it where documents are concerned).
QString ParseFault(const QByteArray& aData, const pugi::xml_parse_result& aResult)
{
    // The parser's offset is clamped into the data so that the slicing below stays within it.
    const qsizetype offset = std::clamp<qsizetype>(qsizetype(aResult.offset), 0, aData.size());
    const qsizetype lineStart = aData.lastIndexOf('\n', offset - 1) + 1;
    const qsizetype line = aData.left(offset).count('\n') + 1;
    // The column counts characters: the line's bytes are decoded first, so a multi-byte letter
    // counts once.
    const qsizetype column = QString::fromUtf8(aData.constData() + lineStart, offset - lineStart).size() + 1;
    QString what;
    switch (aResult.status) {
    case pugi::status_out_of_memory:
        what = Texts::tr("zabrakło pamięci");
        break;
    case pugi::status_unrecognized_tag:
    case pugi::status_bad_start_element:
        what = Texts::tr("nieprawidłowy znacznik");
        break;
    case pugi::status_bad_attribute:
        what = Texts::tr("nieprawidłowy atrybut");
        break;
    case pugi::status_end_element_mismatch:
        what = Texts::tr("znacznik zamykający nie pasuje do otwierającego");
        break;
    case pugi::status_no_document_element:
        what = Texts::tr("brak elementu głównego");
        break;
    case pugi::status_bad_end_element:
        what = Texts::tr("nieprawidłowy znacznik zamykający");
        break;
    default:
        what = Texts::tr("błąd składni XML");
        break;
    }
    // An element still open at the last character: the file was cut short.
    if (offset + 1 >= aData.trimmed().size() && aResult.status == pugi::status_end_element_mismatch)
        what = Texts::tr("plik urywa się przed końcem elementu");
    // FormatMsg fills the %s places in order: line, column, reason.
    return FormatMsg(Texts::tr("Wiersz %s, kolumna %s: %s."), {QString::number(line), QString::number(column), what});
}

// A character reference to U+0000 ("&#0;", "&#x00;") is decoded into a NUL, which ends the
// text it stands in and cuts off the rest. NUL is no character of XML: it is dropped. (Our own
// writer never writes CDATA, so a literal "&#0;" there is not worth telling apart.)
QByteArray WithoutNulReferences(const QByteArray& aData)
{
    // Without "&#" there is no character reference at all, so the data is returned unchanged.
    if (!aData.contains("&#"))
        return aData;
    QByteArray result;
    result.reserve(aData.size());
    qsizetype pos = 0;
    while (pos < aData.size()) {
        // Each pass copies from pos up to a reference, then skips an optional x and counts leading
        // zeros. Example: "a&#x00;b" finds start 1, skips x, reads zeros up to the ';' at 6 and
        // emits "a", then resumes at 7, giving "ab". "&#10;" and "&#0010;" are not NUL and are
        // kept as they are.
        const qsizetype start = aData.indexOf("&#", pos);
        if (start < 0)
            break;
        qsizetype end = start + 2;
        const bool hex = end < aData.size() && (aData.at(end) == 'x' || aData.at(end) == 'X');
        if (hex)
            ++end;
        const qsizetype digits = end;
        while (end < aData.size() && aData.at(end) == '0')
            ++end;
        const bool nul = end > digits && end < aData.size() && aData.at(end) == ';';
        // When the reference is no NUL, the scanned part is copied verbatim and scanning resumes
        // right after it.
        result.append(aData.constData() + pos, (nul ? start : end) - pos);
        pos = nul ? end + 1 : end;
    }
    result.append(aData.constData() + pos, aData.size() - pos);
    return result;
}

} // namespace

// Every document starts with the writer defaults: UTF-8 and the default layout.
TOXmlToolsDocument::TOXmlToolsDocument()
{
    InitWriterSettings();
}

void TOXmlToolsDocument::InitWriterSettings()
{
    FCodePage = kCodePageUtf8;
    FLayout = TToolsLayout();
}

// The root element gets aRootNodeName. With aWithHeader, a Header becomes its first child and
// FWithHeader is set.
std::shared_ptr<TOXmlToolsDocument> TOXmlToolsDocument::CreateNew(const QString& aRootNodeName, bool aWithHeader)
{
    std::shared_ptr<TOXmlToolsDocument> document(new TOXmlToolsDocument());
    document->XML.append_child(Utf8(aRootNodeName).constData());
    if (aWithHeader)
        document->AddHeader();
    return document;
}

// The backup is tried only when the main file fails. The exception text carries the main file's
// reason when there is one. A missing main file leaves that reason empty, so the message then
// names only the file. The root check and its messages use aFileName even when the backup was
// loaded.
std::shared_ptr<TOXmlToolsDocument> TOXmlToolsDocument::CreateFromFile(const QString& aFileName, const QString& aRootNodeName)
{
    std::shared_ptr<TOXmlToolsDocument> document(new TOXmlToolsDocument());
    QString refusal;
    QString backupRefusal;
    if (!document->LoadFile(aFileName, refusal) && !document->LoadFile(BackupFileName(aFileName), backupRefusal)) {
        const QString message = FormatMsg(Texts::tr("Błąd podczas wczytywania pliku XML:\r\n%s"), {aFileName});
        throw EkVORToolsDocumentError(refusal.isEmpty() ? message : message + QStringLiteral("\r\n") + refusal);
    }
    document->CheckRoot(aFileName, aRootNodeName);
    document->ReadHeader();
    return document;
}

std::shared_ptr<TOXmlToolsDocument> TOXmlToolsDocument::CreateFromStream(QIODevice& aStream, const QString& aRootNodeName)
{
    const QString name = QStringLiteral("(TStream)");
    std::shared_ptr<TOXmlToolsDocument> document(new TOXmlToolsDocument());
    // The stream is read from its start and pugixml detects the encoding. A failed seek counts as
    // a failed load.
    if (!aStream.seek(0) || !document->LoadBuffer(aStream.readAll(), pugi::encoding_auto))
        throw EkVORToolsDocumentError(FormatMsg(Texts::tr("Błąd podczas wczytywania pliku XML:\r\n%s"), {name}));
    document->CheckRoot(name, aRootNodeName);
    document->ReadHeader();
    return document;
}

std::shared_ptr<TOXmlToolsDocument> TOXmlToolsDocument::CreateFromXML(const QString& aXML, const QString& aRootNodeName)
{
    const QString name = QStringLiteral("(XML)");
    std::shared_ptr<TOXmlToolsDocument> document(new TOXmlToolsDocument());
    // The string is passed as UTF-8 with that encoding stated, so an encoding declaration inside
    // the text does not change how it is decoded.
    if (!document->LoadBuffer(Utf8(aXML), pugi::encoding_utf8))
        throw EkVORToolsDocumentError(FormatMsg(Texts::tr("Błąd podczas wczytywania pliku XML:\r\n%s"), {name}));
    document->CheckRoot(name, aRootNodeName);
    document->ReadHeader();
    return document;
}

// A load succeeds only when the parse succeeds, there is a document element and the nesting stays
// within kMaxNestingDepth. On failure the reason is chosen in that same order and the tree is
// reset, so no part of a rejected document stays behind.
bool TOXmlToolsDocument::LoadBuffer(const QByteArray& aData, pugi::xml_encoding aEncoding, QString* aReason)
{
    const QByteArray data = WithoutNulReferences(aData);
    const pugi::xml_parse_result result = XML.load_buffer(data.constData(), std::size_t(data.size()), kParseOptions, aEncoding);
    if (result && XML.document_element() && NestingWithin(XML, kMaxNestingDepth))
        return true;
    if (aReason)
        *aReason = !result ? ParseFault(data, result) : !XML.document_element() ? Texts::tr("Plik nie zawiera żadnego elementu.")
                                                                                  : Texts::tr("Elementy są zagnieżdżone zbyt głęboko.");
    XML.reset();
    return false;
}

// A missing file returns false with aRefusal untouched, which lets CreateFromFile go on to the
// backup. A read error becomes the refusal, and a parse failure replaces it with its own reason.
bool TOXmlToolsDocument::LoadFile(const QString& aFileName, QString& aRefusal)
{
    if (!QFileInfo::exists(aFileName))
        return false;
    const kvor::svg::InputFile file = kvor::svg::readInputFile(aFileName);
    aRefusal = file.error;
    return file.error.isEmpty() && LoadBuffer(file.data, pugi::encoding_auto, &aRefusal);
}

// An empty expected name accepts any root. The message is filled with the source name,
// ToolsAppName and the expected root name.
void TOXmlToolsDocument::CheckRoot(const QString& aSourceName, const QString& aRootNodeName)
{
    if (aRootNodeName.isEmpty() || Text(Root().name()) == aRootNodeName)
        return;
    const QString message = Texts::tr("Plik %s nie jest dokumentem aplikacji %s.") + QStringLiteral("\r\n")
                          + Texts::tr("Błąd struktury pliku xml (brak węzła %s).");
    throw EkVORToolsDocumentError(FormatMsg(message, {aSourceName, ToolsAppName, aRootNodeName}));
}

// FWithHeader follows whether Header exists under the root. Reading the language goes through
// FindNodeOrAddChild, which adds an empty Application element when the header has none.
void TOXmlToolsDocument::ReadHeader()
{
    const TToolsNode header = FindNode(nullptr, QLatin1String(kHeader));
    FWithHeader = !header.IsNull();
    if (FWithHeader)
        FLanguage = GetAttribute(FindNodeOrAddChild(header, QLatin1String(kApplication)), QLatin1String(kLang));
}

// An existing Header is reused and is not duplicated; otherwise one is put before the root's first
// child. version "1" and revision "0" are set on every call.
void TOXmlToolsDocument::AddHeader()
{
    pugi::xml_node root = Root();
    pugi::xml_node header = root.child(kHeader);
    if (!header)
        header = root.first_child() ? root.insert_child_before(kHeader, root.first_child()) : root.append_child(kHeader);
    const TToolsNode handle = Access::Of(header);
    SetAttribute(handle, QStringLiteral("version"), QStringLiteral("1"));
    SetAttribute(handle, QStringLiteral("revision"), QStringLiteral("0"));
    FWithHeader = true;
}

// Header and SaveTime are created when missing. SaveTime gets the current time in ISO 8601 form.
// When the program has no name, the Application element is removed and its identity attributes are
// not written.
void TOXmlToolsDocument::UpdateHeader()
{
    const TToolsNode header = FindNodeOrAddChild(nullptr, QLatin1String(kHeader));
    SetChildValue(header, QLatin1String(kSaveTime), gxTimeConvert::FormatIso8601(true, 3, QDateTime::currentDateTime()));
    const TToolsNode application = FindNodeOrAddChild(header, QLatin1String(kApplication));
    if (ToolsAppName.isEmpty()) {
        Delete(application);
        return;
    }
    SetValue(application, ToolsAppName);
    // Each identity attribute is set from its global or deleted when that global is empty, so no
    // value stays behind from the loaded file.
    const std::pair<const char*, const QString*> identity[] = {
        {"version", &ToolsAppVersion}, {"revision", &ToolsAppRevision}, {"build", &ToolsAppBuild}, {kLang, &ToolsAppLanguage}};
    for (const auto& [name, value] : identity) {
        if (value->isEmpty())
            DeleteAttribute(application, QLatin1String(name));
        else
            SetAttribute(application, QLatin1String(name), *value);
    }
}

// Writes the same header elements with empty values and without lang, so the written bytes carry
// neither a save time nor a program identity.
void TOXmlToolsDocument::WriteEmptyHeader()
{
    const TToolsNode header = FindNodeOrAddChild(nullptr, QLatin1String(kHeader));
    SetChildValue(header, QLatin1String(kSaveTime), QString());
    const TToolsNode application = SetChildValue(header, QLatin1String(kApplication), QString());
    for (const char* name : {"version", "revision", "build"})
        SetAttribute(application, QLatin1String(name), QString());
    DeleteAttribute(application, QLatin1String(kLang));
}

// The document element; it is a null node when nothing was loaded.
pugi::xml_node TOXmlToolsDocument::Root() const
{
    return XML.document_element();
}

// This is where a null handle comes to mean the root; an attribute handle gives a null node, as in
// Access::Node.
pugi::xml_node TOXmlToolsDocument::RootIfNull(TToolsNode aNode) const
{
    return aNode.IsNull() ? Root() : Access::Node(aNode);
}

// A value outside the three known kinds is ignored and the previous indent type stays.
void TOXmlToolsDocument::SetIndentType(TToolsIndentType aValue)
{
    if (aValue == itNone || aValue == itFlat || aValue == itIndented)
        FLayout.indentType = aValue;
}

// Any value other than LF or CR becomes CRLF.
void TOXmlToolsDocument::SetLineBreak(TToolsLineBreak aValue)
{
    FLayout.lineBreak = aValue == lbLF || aValue == lbCR ? aValue : lbCRLF;
}

// Text, CDATA and document nodes get names in the DOM manner instead of their empty pugixml names.
QString TOXmlToolsDocument::GetNodeName(TToolsNode aNode) const
{
    if (aNode.IsAttribute())
        return Text(Access::Attribute(aNode).name());
    const pugi::xml_node node = RootIfNull(aNode);
    switch (node.type()) {
    case pugi::node_pcdata:
        return QStringLiteral("#text");
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    case pugi::node_document:
        return QStringLiteral("#document");
    default:
        return Text(node.name());
    }
}

// Every child node is counted, text nodes included, not only elements.
int TOXmlToolsDocument::GetChildCount(TToolsNode aNode) const
{
    int count = 0;
    for (pugi::xml_node child = RootIfNull(aNode).first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

// Looks at the tree itself, whereas FWithHeader records what was seen on load or set by AddHeader
// and DeleteHeader.
bool TOXmlToolsDocument::HeaderExists() const
{
    return bool(Root().child(kHeader));
}

// The new element goes last under the parent; a null parent means the root.
TToolsNode TOXmlToolsDocument::AddChild(TToolsNode aParent, const QString& aName)
{
    return Access::Of(RootIfNull(aParent).append_child(Utf8(aName).constData()));
}

// A null aBefore appends, just as AddChild does.
TToolsNode TOXmlToolsDocument::InsertChild(TToolsNode aParent, const QString& aName, TToolsNode aBefore)
{
    if (aBefore.IsNull())
        return AddChild(aParent, aName);
    return Access::Of(RootIfNull(aParent).insert_child_before(Utf8(aName).constData(), Access::Node(aBefore)));
}

TToolsNode TOXmlToolsDocument::CopyFrom(TToolsNode aParent, TToolsNode aSource)
{
    return CopyFrom(aParent, aSource, true);
}

// An attribute source is appended to the parent's attributes. A shallow copy of an element takes
// its name and attributes but no children. Non-element nodes are always copied whole, since they
// have nothing shallow to keep.
TToolsNode TOXmlToolsDocument::CopyFrom(TToolsNode aParent, TToolsNode aSource, bool aDeep)
{
    if (aSource.IsNull())
        return nullptr;
    pugi::xml_node parent = RootIfNull(aParent);
    if (aSource.IsAttribute())
        return Access::Of(parent, parent.append_copy(Access::Attribute(aSource)));
    const pugi::xml_node source = Access::Node(aSource);
    if (aDeep || source.type() != pugi::node_element)
        return Access::Of(parent.append_copy(source));
    pugi::xml_node copy = parent.append_child(source.name());
    for (pugi::xml_attribute attribute = source.first_attribute(); attribute; attribute = attribute.next_attribute())
        copy.append_copy(attribute);
    return Access::Of(copy);
}

// An attribute's parent is its owner element; for a node it is the node's parent, and null at the
// top.
TToolsNode TOXmlToolsDocument::ParentNode(TToolsNode aNode) const
{
    if (aNode.IsAttribute())
        return Access::Of(Access::Owner(aNode));
    return Access::Of(Access::Node(aNode).parent());
}

// Finds the first direct child element with that name. An empty name returns the parent itself, so
// a null parent with an empty name gives the root.
TToolsNode TOXmlToolsDocument::FindNode(TToolsNode aParent, const QString& aName) const
{
    const pugi::xml_node parent = RootIfNull(aParent);
    if (aName.isEmpty())
        return Access::Of(parent);
    return Access::Of(parent.child(Utf8(aName).constData()));
}

// Finds the first child with that name, or appends one; the result is a null handle only when the
// append fails.
TToolsNode TOXmlToolsDocument::FindNodeOrAddChild(TToolsNode aParent, const QString& aName)
{
    const TToolsNode found = FindNode(aParent, aName);
    return found.IsNull() ? AddChild(aParent, aName) : found;
}

// The UTF-8 forms are built once, before the scan. Only direct element children are tested, from
// first to last or from last to first. An empty node name matches any element, and every wanted
// attribute must be equal byte for byte. A missing attribute reads as "", so a wanted value of ""
// also matches an element without that attribute. An empty list matches the first element.
TToolsNode TOXmlToolsDocument::FindByAttributes(TToolsNode aParent, const QString& aNodeName,
                                                std::initializer_list<std::pair<QString, QString>> aAttributes,
                                                bool aBackwards) const
{
    const QByteArray nodeName = Utf8(aNodeName);
    std::vector<std::pair<QByteArray, QByteArray>> wanted;
    for (const auto& [name, value] : aAttributes)
        wanted.emplace_back(Utf8(name), Utf8(value));
    const pugi::xml_node parent = RootIfNull(aParent);
    for (pugi::xml_node child = aBackwards ? parent.last_child() : parent.first_child(); child;
         child = aBackwards ? child.previous_sibling() : child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (!nodeName.isEmpty() && std::strcmp(child.name(), nodeName.constData()) != 0)
            continue;
        bool matches = true;
        for (const auto& [name, value] : wanted)
            matches = matches && std::strcmp(child.attribute(name.constData()).value(), value.constData()) == 0;
        if (matches)
            return Access::Of(child);
    }
    return nullptr;
}

TToolsNode TOXmlToolsDocument::FindNodeForAttrValue(TToolsNode aParent, const QString& aAttributeName,
                                                    const QString& aValue) const
{
    return FindByAttributes(aParent, QString(), {{aAttributeName, aValue}}, false);
}

TToolsNode TOXmlToolsDocument::FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                                    const QString& aAttributeName, const QString& aValue) const
{
    return FindByAttributes(aParent, aNodeName, {{aAttributeName, aValue}}, false);
}

TToolsNode TOXmlToolsDocument::FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                                    const QString& aAttributeName1, const QString& aValue1,
                                                    const QString& aAttributeName2, const QString& aValue2) const
{
    return FindByAttributes(aParent, aNodeName, {{aAttributeName1, aValue1}, {aAttributeName2, aValue2}}, false);
}

TToolsNode TOXmlToolsDocument::FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                                    const QString& aAttributeName1, const QString& aValue1,
                                                    const QString& aAttributeName2, const QString& aValue2,
                                                    const QString& aAttributeName3, const QString& aValue3) const
{
    return FindByAttributes(aParent, aNodeName,
                            {{aAttributeName1, aValue1}, {aAttributeName2, aValue2}, {aAttributeName3, aValue3}}, false);
}

// Same test as FindNodeForAttrValue, but the scan starts from the last child, so the last match is
// returned.
TToolsNode TOXmlToolsDocument::FindBackForAttrValue(TToolsNode aParent, const QString& aAttributeName,
                                                    const QString& aValue) const
{
    return FindByAttributes(aParent, QString(), {{aAttributeName, aValue}}, true);
}

TToolsNode TOXmlToolsDocument::FindBackForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                                    const QString& aAttributeName, const QString& aValue) const
{
    return FindByAttributes(aParent, aNodeName, {{aAttributeName, aValue}}, true);
}

namespace {

// Depth first over the elements below aStart: at each element its direct children are tested
// (aFindAmongChildren) before any grandchild. An explicit stack keeps deep documents safe.
template <typename FindAmongChildren>
TToolsNode SearchDepthFirst(const pugi::xml_node& aStart, FindAmongChildren aFindAmongChildren)
{
    // The stack starts with aStart, whose own children are tested first. Children are pushed from
    // last to first so that the first child comes off next. Example: root with A(B) and C tests A
    // and C, then B, then C's children.
    std::vector<pugi::xml_node> pending{aStart};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (const TToolsNode found = aFindAmongChildren(node))
            return found;
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element)
                pending.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

// Returns the first element named aNodeName in the order SearchDepthFirst tests them. An empty
// name returns the start node itself, because FindNode returns its parent for an empty name.
TToolsNode TOXmlToolsDocument::SearchNode(TToolsNode aParent, const QString& aNodeName) const
{
    return SearchDepthFirst(RootIfNull(aParent), [&](const pugi::xml_node& aNode) {
        return FindNode(Access::Of(aNode), aNodeName);
    });
}

TToolsNode TOXmlToolsDocument::SearchNode(TToolsNode aParent, const QString& aAttributeName, const QString& aValue) const
{
    return SearchDepthFirst(RootIfNull(aParent), [&](const pugi::xml_node& aNode) {
        return FindNodeForAttrValue(Access::Of(aNode), aAttributeName, aValue);
    });
}

TToolsNode TOXmlToolsDocument::SearchNode(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName,
                                          const QString& aValue) const
{
    return SearchDepthFirst(RootIfNull(aParent), [&](const pugi::xml_node& aNode) {
        return FindNodeForAttrValue(Access::Of(aNode), aNodeName, aAttributeName, aValue);
    });
}

// The first child may be a text node, not only an element.
TToolsNode TOXmlToolsDocument::FirstChild(TToolsNode aParent) const
{
    return Access::Of(RootIfNull(aParent).first_child());
}

TToolsNode TOXmlToolsDocument::LastChild(TToolsNode aParent) const
{
    return Access::Of(RootIfNull(aParent).last_child());
}

// For an attribute handle the sibling is the next attribute of the same owner.
TToolsNode TOXmlToolsDocument::NextSibling(TToolsNode aNode) const
{
    if (aNode.IsAttribute())
        return Access::Of(Access::Owner(aNode), Access::Attribute(aNode).next_attribute());
    return Access::Of(Access::Node(aNode).next_sibling());
}

TToolsNode TOXmlToolsDocument::PreviousSibling(TToolsNode aNode) const
{
    if (aNode.IsAttribute())
        return Access::Of(Access::Owner(aNode), Access::Attribute(aNode).previous_attribute());
    return Access::Of(Access::Node(aNode).previous_sibling());
}

// Cursor-style iteration: a null cursor starts at the first child, and at the end the call returns
// false and leaves the cursor on the last child. Typical use: TToolsNode c; while (GetNextChild(p,
// c)) ...
bool TOXmlToolsDocument::GetNextChild(TToolsNode aParent, TToolsNode& aChild) const
{
    const TToolsNode next = aChild.IsNull() ? FirstChild(aParent) : NextSibling(aChild);
    if (next.IsNull())
        return false;
    aChild = next;
    return true;
}

bool TOXmlToolsDocument::GetPreviousChild(TToolsNode aParent, TToolsNode& aChild) const
{
    const TToolsNode previous = aChild.IsNull() ? LastChild(aParent) : PreviousSibling(aChild);
    if (previous.IsNull())
        return false;
    aChild = previous;
    return true;
}

// Unlike the child walks, a null aParent is not taken as the root here: it gives no attributes.
bool TOXmlToolsDocument::GetNextAttribute(TToolsNode aParent, TToolsNode& aAttribute) const
{
    const pugi::xml_node parent = Access::Node(aParent);
    const TToolsNode next = aAttribute.IsNull() ? Access::Of(parent, parent.first_attribute()) : NextSibling(aAttribute);
    if (next.IsNull())
        return false;
    aAttribute = next;
    return true;
}

// An attribute is removed from its owner, and a node from its parent. pugixml frees what it
// removes, so handles to it must not be used afterwards.
void TOXmlToolsDocument::Delete(TToolsNode aNode)
{
    if (aNode.IsAttribute()) {
        Access::Owner(aNode).remove_attribute(Access::Attribute(aNode));
        return;
    }
    const pugi::xml_node node = Access::Node(aNode);
    node.parent().remove_child(node);
}

void TOXmlToolsDocument::DeleteAttribute(TToolsNode aNode, const QString& aName)
{
    Access::Node(aNode).remove_attribute(Utf8(aName).constData());
}

void TOXmlToolsDocument::DeleteChild(TToolsNode aParent, const QString& aName)
{
    Delete(FindNode(aParent, aName));
}

// Removes every child, text included, and leaves the node's attributes in place.
void TOXmlToolsDocument::DeleteChildren(TToolsNode aNode)
{
    Access::Node(aNode).remove_children();
}

// FWithHeader is cleared only when a Header was actually found and removed.
void TOXmlToolsDocument::DeleteHeader()
{
    pugi::xml_node root = Root();
    if (const pugi::xml_node header = root.child(kHeader)) {
        root.remove_child(header);
        FWithHeader = false;
    }
}

// Does nothing unless both nodes are distinct children of aParent. The scan stops at whichever of
// the two comes first in the parent.
void TOXmlToolsDocument::ExchangeNodes(TToolsNode aParent, TToolsNode aNode1, TToolsNode aNode2)
{
    pugi::xml_node parent = Access::Node(aParent);
    const pugi::xml_node node1 = Access::Node(aNode1);
    const pugi::xml_node node2 = Access::Node(aNode2);
    if (!parent || !node1 || !node2 || node1 == node2 || node1.parent() != parent || node2.parent() != parent)
        return;
    pugi::xml_node first;
    pugi::xml_node second;
    for (pugi::xml_node child = parent.first_child(); child && !first; child = child.next_sibling()) {
        if (child == node1 || child == node2) {
            first = child;
            second = child == node1 ? node2 : node1;
        }
    }
    const pugi::xml_node afterFirst = first.next_sibling();
    // Adjacent nodes need a single move. Otherwise first moves before second, then second moves to
    // where first was. Example: swapping B and D in A,B,C,D gives A,C,B,D and then A,D,C,B.
    if (afterFirst == second) {
        parent.insert_move_before(second, first);
        return;
    }
    parent.insert_move_before(first, second);
    parent.insert_move_before(second, afterFirst);
}

bool TOXmlToolsDocument::HasAttribute(TToolsNode aParent, const QString& aName) const
{
    return bool(Access::Node(aParent).attribute(Utf8(aName).constData()));
}

QString TOXmlToolsDocument::GetAttribute(TToolsNode aParent, const QString& aName) const
{
    return GetAttribute(aParent, aName, QString());
}

// The default is returned only when the attribute is missing; a present but empty attribute gives
// "".
QString TOXmlToolsDocument::GetAttribute(TToolsNode aParent, const QString& aName, const QString& aDefaultValue) const
{
    const pugi::xml_attribute attribute = Access::Node(aParent).attribute(Utf8(aName).constData());
    return attribute ? Text(attribute.value()) : aDefaultValue;
}

// A missing attribute reads as the default in text form. When ToInteger yields no value the
// default is returned, so a present but unparsable value also gives the default.
int TOXmlToolsDocument::GetAttribute(TToolsNode aParent, const QString& aName, int aDefaultValue) const
{
    return ToolsText::ToInteger(GetAttribute(aParent, aName, ToolsText::FromInteger(aDefaultValue))).value_or(aDefaultValue);
}

std::uint32_t TOXmlToolsDocument::GetAttribute(TToolsNode aParent, const QString& aName, std::uint32_t aDefaultValue) const
{
    return ToolsText::ToCardinal(GetAttribute(aParent, aName, ToolsText::FromCardinal(aDefaultValue))).value_or(aDefaultValue);
}

// There is no fallback after parsing here: the result is whatever ToBoolean makes of the text. The
// double overload below works the same way.
bool TOXmlToolsDocument::GetAttribute(TToolsNode aParent, const QString& aName, bool aDefaultValue) const
{
    return ToolsText::ToBoolean(GetAttribute(aParent, aName, ToolsText::FromBoolean(aDefaultValue)));
}

double TOXmlToolsDocument::GetAttribute(TToolsNode aParent, const QString& aName, double aDefaultValue) const
{
    return ToolsText::ToDouble(GetAttribute(aParent, aName, ToolsText::FromDouble(aDefaultValue)));
}

// A "0x" or "$" prefix is read as hex and anything else as a decimal cardinal. A missing attribute
// reads as the FromHex text of the default and takes the same path.
std::uint32_t TOXmlToolsDocument::GetAttributeAsHex(TToolsNode aParent, const QString& aName,
                                                    std::uint32_t aDefaultValue) const
{
    const QString text = GetAttribute(aParent, aName, ToolsText::FromHex(aDefaultValue));
    if (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1Char('$')))
        return ToolsText::ToHex(text).value_or(aDefaultValue);
    return ToolsText::ToCardinal(text).value_or(aDefaultValue);
}

// An existing attribute is updated where it stands, keeping its position; otherwise a new one is
// appended. A null parent means the root.
void TOXmlToolsDocument::SetAttribute(TToolsNode aParent, const QString& aName, const QString& aValue)
{
    pugi::xml_node node = RootIfNull(aParent);
    const QByteArray name = Utf8(aName);
    pugi::xml_attribute attribute = node.attribute(name.constData());
    if (!attribute)
        attribute = node.append_attribute(name.constData());
    attribute.set_value(Utf8(aValue).constData());
}

void TOXmlToolsDocument::SetAttribute(TToolsNode aParent, const QString& aName, int aValue)
{
    SetAttribute(aParent, aName, ToolsText::FromInteger(aValue));
}

void TOXmlToolsDocument::SetAttribute(TToolsNode aParent, const QString& aName, std::uint32_t aValue)
{
    SetAttribute(aParent, aName, ToolsText::FromCardinal(aValue));
}

void TOXmlToolsDocument::SetAttribute(TToolsNode aParent, const QString& aName, bool aValue)
{
    SetAttribute(aParent, aName, ToolsText::FromBoolean(aValue));
}

void TOXmlToolsDocument::SetAttribute(TToolsNode aParent, const QString& aName, double aValue)
{
    SetAttribute(aParent, aName, ToolsText::FromDouble(aValue));
}

QString TOXmlToolsDocument::GetValue(TToolsNode aNode) const
{
    return GetValue(aNode, QString());
}

// Only a null handle gives the default. A present node without text gives "", and an attribute
// handle gives "" too.
QString TOXmlToolsDocument::GetValue(TToolsNode aNode, const QString& aDefaultValue) const
{
    if (aNode.IsNull())
        return aDefaultValue;
    return ValueOf(Access::Node(aNode));
}

int TOXmlToolsDocument::GetValue(TToolsNode aNode, int aDefaultValue) const
{
    return ToolsText::ToInteger(GetValue(aNode, ToolsText::FromInteger(aDefaultValue))).value_or(aDefaultValue);
}

bool TOXmlToolsDocument::GetValue(TToolsNode aNode, bool aDefaultValue) const
{
    return ToolsText::ToBoolean(GetValue(aNode, ToolsText::FromBoolean(aDefaultValue)));
}

double TOXmlToolsDocument::GetValue(TToolsNode aNode, double aDefaultValue) const
{
    return ToolsText::ToDouble(GetValue(aNode, ToolsText::FromDouble(aDefaultValue)));
}

// Always parsed as hex, without the prefix test GetAttributeAsHex makes.
std::uint32_t TOXmlToolsDocument::GetValueAsHex(TToolsNode aNode, std::uint32_t aDefaultValue) const
{
    return ToolsText::ToHex(GetValue(aNode, ToolsText::FromHex(aDefaultValue))).value_or(aDefaultValue);
}

// Requires Language to have been set, either by the caller or by ReadHeader; the assertion
// enforces this.
QString TOXmlToolsDocument::GetLangValue(TToolsNode aNode) const
{
    KvAssert(!FLanguage.isEmpty(),
             "IToolsDocument.GetLangValue: FLanguage.IsEmpty; set property IToolsDocument.Language");
    return GetLangValue(aNode, FLanguage);
}

// Lookup order: a seg in the asked language, then a seg in kFallbackLanguage, then the node's
// whole text. That whole text joins all segs, so <n><seg lang="a">X</seg><seg lang="b">Y</seg></n>
// read in a third language gives "XY".
QString TOXmlToolsDocument::GetLangValue(TToolsNode aNode, const QString& aLanguage) const
{
    if (aNode.IsNull())
        return QString();
    TToolsNode segment = FindNodeForAttrValue(aNode, QLatin1String(kSeg), QLatin1String(kLang), aLanguage);
    if (segment.IsNull())
        segment = FindNodeForAttrValue(aNode, QLatin1String(kSeg), QLatin1String(kLang), kFallbackLanguage);
    return GetValue(segment.IsNull() ? aNode : segment);
}

QString TOXmlToolsDocument::GetChildValue(TToolsNode aParent, const QString& aName) const
{
    return GetChildValue(aParent, aName, QString());
}

// A missing child gives the default, exactly as a null handle does in GetValue. The typed
// overloads below behave the same way.
QString TOXmlToolsDocument::GetChildValue(TToolsNode aParent, const QString& aName, const QString& aDefaultValue) const
{
    return GetValue(FindNode(aParent, aName), aDefaultValue);
}

int TOXmlToolsDocument::GetChildValue(TToolsNode aParent, const QString& aName, int aDefaultValue) const
{
    return GetValue(FindNode(aParent, aName), aDefaultValue);
}

bool TOXmlToolsDocument::GetChildValue(TToolsNode aParent, const QString& aName, bool aDefaultValue) const
{
    return GetValue(FindNode(aParent, aName), aDefaultValue);
}

double TOXmlToolsDocument::GetChildValue(TToolsNode aParent, const QString& aName, double aDefaultValue) const
{
    return GetValue(FindNode(aParent, aName), aDefaultValue);
}

std::uint32_t TOXmlToolsDocument::GetChildValueAsHex(TToolsNode aParent, const QString& aName,
                                                     std::uint32_t aDefaultValue) const
{
    return GetValueAsHex(FindNode(aParent, aName), aDefaultValue);
}

QString TOXmlToolsDocument::GetChildLangValue(TToolsNode aParent, const QString& aName) const
{
    return GetLangValue(FindNode(aParent, aName));
}

QString TOXmlToolsDocument::GetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aLanguage) const
{
    return GetLangValue(FindNode(aParent, aName), aLanguage);
}

// Returns a null handle for a null handle. Attributes and node types other than elements and text
// throw through RefuseText.
TToolsNode TOXmlToolsDocument::SetValue(TToolsNode aNode, const QString& aValue)
{
    if (aNode.IsNull())
        return nullptr;
    if (aNode.IsAttribute())
        RefuseText();
    pugi::xml_node node = Access::Node(aNode);
    const QByteArray value = Utf8(aValue);
    if (node.type() == pugi::node_element) {
        // All children of an element are replaced by one text node, so existing seg children and
        // sub-elements are lost; SetLangValue avoids this by writing into a seg.
        node.remove_children();
        node.append_child(pugi::node_pcdata).set_value(value.constData());
    } else if (IsText(node)) {
        node.set_value(value.constData());
    } else {
        RefuseText();
    }
    return aNode;
}

TToolsNode TOXmlToolsDocument::SetValue(TToolsNode aNode, int aValue)
{
    return SetValue(aNode, ToolsText::FromInteger(aValue));
}

TToolsNode TOXmlToolsDocument::SetValue(TToolsNode aNode, bool aValue)
{
    return SetValue(aNode, ToolsText::FromBoolean(aValue));
}

TToolsNode TOXmlToolsDocument::SetValue(TToolsNode aNode, double aValue)
{
    return SetValue(aNode, ToolsText::FromDouble(aValue));
}

TToolsNode TOXmlToolsDocument::SetLangValue(TToolsNode aNode, const QString& aValue)
{
    KvAssert(!FLanguage.isEmpty(),
             "IToolsDocument.SetLangValue: FLanguage.IsEmpty; set property IToolsDocument.Language");
    return SetLangValue(aNode, aValue, FLanguage);
}

// Finds or creates the seg for the language; segs in other languages are kept. Returns aNode, not
// the segment.
TToolsNode TOXmlToolsDocument::SetLangValue(TToolsNode aNode, const QString& aValue, const QString& aLanguage)
{
    if (aNode.IsNull())
        return nullptr;
    TToolsNode segment = FindNodeForAttrValue(aNode, QLatin1String(kSeg), QLatin1String(kLang), aLanguage);
    if (segment.IsNull()) {
        segment = AddChild(aNode, QLatin1String(kSeg));
        SetAttribute(segment, QLatin1String(kLang), aLanguage);
    }
    SetValue(segment, aValue);
    return aNode;
}

// Creates the child when it is missing, and returns the child, not the parent.
TToolsNode TOXmlToolsDocument::SetChildValue(TToolsNode aParent, const QString& aName, const QString& aValue)
{
    return SetValue(FindNodeOrAddChild(aParent, aName), aValue);
}

TToolsNode TOXmlToolsDocument::SetChildValue(TToolsNode aParent, const QString& aName, int aValue)
{
    return SetValue(FindNodeOrAddChild(aParent, aName), aValue);
}

TToolsNode TOXmlToolsDocument::SetChildValue(TToolsNode aParent, const QString& aName, bool aValue)
{
    return SetValue(FindNodeOrAddChild(aParent, aName), aValue);
}

TToolsNode TOXmlToolsDocument::SetChildValue(TToolsNode aParent, const QString& aName, double aValue)
{
    return SetValue(FindNodeOrAddChild(aParent, aName), aValue);
}

TToolsNode TOXmlToolsDocument::SetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aValue)
{
    KvAssert(!FLanguage.isEmpty(),
             "IToolsDocument.SetChildLangValue: FLanguage.IsEmpty; set property IToolsDocument.Language");
    return SetChildLangValue(aParent, aName, aValue, FLanguage);
}

// Writes into the child's language segment and returns the child, not the segment.
TToolsNode TOXmlToolsDocument::SetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aValue,
                                                 const QString& aLanguage)
{
    const TToolsNode child = FindNodeOrAddChild(aParent, aName);
    SetLangValue(child, aValue, aLanguage);
    return child;
}

// Nothing happens without a comparison or with fewer than two children. All children are sorted,
// text nodes included. Moving each one to the end, in sorted order, rebuilds the list in that
// order. A negative comparison result puts the first argument first.
void TOXmlToolsDocument::SortChildNodes(TToolsNode aParent, const TToolsDocumentNodeCompare& aCompare)
{
    pugi::xml_node parent = RootIfNull(aParent);
    if (!aCompare || !parent.first_child() || parent.first_child() == parent.last_child())
        return;
    std::vector<TToolsNode> children;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        children.push_back(Access::Of(child));
    MergeSort(children, aCompare);
    for (const TToolsNode& child : children)
        parent.append_move(Access::Node(child));
}

QByteArray TOXmlToolsDocument::Written()
{
    // Serializes the whole tree with the current layout; the header is not touched here.
    return WriteToolsXml(XML, FLayout);
}

void TOXmlToolsDocument::SaveToFile(const QString& aFileName)
{
    SaveToFile(aFileName, false);
}

void TOXmlToolsDocument::SaveToFile(const QString& aFileName, bool aWithBackup)
{
    // The header is refreshed inside the write callback, so it changes only when SaveFileSafely
    // actually runs the callback; backups and the safe replace happen there.
    SaveFileSafely(aFileName, aWithBackup, [this](QIODevice& aFile) {
        if (FWithHeader)
            UpdateHeader();
        aFile.write(Written());
    });
}

void TOXmlToolsDocument::SaveToStream(QIODevice& aStream)
{
    SaveToStream(aStream, false);
}

// aWithEmptyHeader writes the header without time or identity instead of refreshing it. Either way
// a document without a header is written without one.
void TOXmlToolsDocument::SaveToStream(QIODevice& aStream, bool aWithEmptyHeader)
{
    if (FWithHeader) {
        if (aWithEmptyHeader)
            WriteEmptyHeader();
        else
            UpdateHeader();
    }
    const QByteArray data = Written();
    // A short write counts as a failure and is reported with the device's error text.
    if (aStream.write(data) != data.size())
        throw EkVORFileError(FormatMsg(Texts::tr("Błąd zapisu strumienia.\r\n%s"), {aStream.errorString()}));
}

// The header is refreshed as on a file save, and the UTF-8 output is then decoded into outXML.
void TOXmlToolsDocument::SaveToXML(QString& outXML)
{
    if (FWithHeader)
        UpdateHeader();
    outXML = QString::fromUtf8(Written());
}

// The interface's factory functions; each one passes straight to the matching Create method.
IToolsDocumentPtr NewToolsDocument(const QString& aRootNodeName, bool aWithHeader)
{
    return TOXmlToolsDocument::CreateNew(aRootNodeName, aWithHeader);
}

IToolsDocumentPtr LoadToolsDocument(const QString& aFileName, const QString& aRootNodeName)
{
    return TOXmlToolsDocument::CreateFromFile(aFileName, aRootNodeName);
}

IToolsDocumentPtr LoadToolsDocumentFromStream(QIODevice& aStream, const QString& aRootNodeName)
{
    return TOXmlToolsDocument::CreateFromStream(aStream, aRootNodeName);
}

IToolsDocumentPtr LoadToolsDocumentFromXML(const QString& aXML, const QString& aRootNodeName)
{
    return TOXmlToolsDocument::CreateFromXML(aXML, aRootNodeName);
}

// Profile documents have a fixed root element name and always start with a header.
IToolsDocumentPtr NewProfileDocument()
{
    return NewToolsDocument(QStringLiteral("Kolvex"), true);
}

// The load refuses any file whose root element does not have the profile root name.
IToolsDocumentPtr LoadProfileDocument(const QString& aFileName)
{
    return LoadToolsDocument(aFileName, QStringLiteral("Kolvex"));
}
