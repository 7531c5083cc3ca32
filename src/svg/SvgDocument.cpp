/*
 * Loads an SVG document from bytes, a file or a bundled template into the program's own element
 * tree, and writes it back as UTF-8 text. It also keeps the state the tree shares with its
 * document: an index of elements by id and a set of change listeners. Every load clears the
 * document first, parses with pugixml, checks that the root is an svg element, and copies
 * attributes and children under a depth limit before attaching the new root. registerId and
 * unregisterId keep the index, and findById picks the first of several elements with one id in
 * document order.
 */
#include "SvgDocument.h"

#include "InputFile.h"
#include "SvgError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace kvor::svg {

namespace {

// Deeper nesting than this is refused: no drawing needs it, and it keeps every
// recursive walk of the tree within a small stack.
constexpr int kMaxDepth = 200;

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(kvor::svg::SvgDocument)
};

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

bool isTextContentElement(const QString& tagName) {
    return tagName == QLatin1String("text") || tagName == QLatin1String("tspan");
}

// The element's attributes as the file lists them, in one step: an element with very many
// attributes loads in time linear in their number.
void copyAttributes(const pugi::xml_node& source, SvgElement& target) {
    std::vector<SvgAttribute> attributes;
    for (pugi::xml_attribute attribute = source.first_attribute(); attribute; attribute = attribute.next_attribute())
        attributes.push_back({fromUtf8(attribute.name()), fromUtf8(attribute.value())});
    target.setAttributes(attributes);
}

bool isBlank(const char* text) {
    for (; *text; ++text) {
        // Only space, tab, line feed and carriage return count as blank.
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    }
    return true;
}

// Copies the pugixml element into our nodes. Blank character data counts only inside
// text content, where it separates words; elsewhere it is layout of the file.
void copyChildren(const pugi::xml_node& source, SvgElement& target, bool insideText, int depth, const QString& name) {
    // The limit applies only to elements with children, so leaves one level below it are still
    // copied and the recursion goes no deeper than that.
    if (depth > kMaxDepth && source.first_child())
        throw SvgError(Texts::tr("%1: elementy zagnieżdżone głębiej niż %2 poziomów").arg(name).arg(kMaxDepth));
    for (pugi::xml_node node = source.first_child(); node; node = node.next_sibling()) {
        switch (node.type()) {
        case pugi::node_element: {
            SvgElementPtr element = SvgElement::create(fromUtf8(node.name()));
            copyAttributes(node, *element);
            // Once inside text or tspan, every descendant keeps the flag, so blanks in nested text
            // content survive.
            copyChildren(node, *element, insideText || isTextContentElement(element->tagName()), depth + 1, name);
            target.appendChild(element);
            break;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata:
            // CDATA becomes character data like ordinary text and is written back as escaped text.
            if (insideText || !isBlank(node.value()))
                target.appendChild(SvgElement::createCharacterData(fromUtf8(node.value())));
            break;
        case pugi::node_comment:
            target.appendChild(SvgElement::createComment(fromUtf8(node.value())));
            break;
        // Any other node kind, such as a doctype, is dropped.
        default:
            break;
        }
    }
}

// Writes depth-first, with attributes and children in their stored order.
void writeNode(const SvgElement& source, pugi::xml_node& parent) {
    switch (source.nodeType()) {
    case SvgNodeType::Text:
        parent.append_child(pugi::node_pcdata).set_value(source.data().toUtf8().constData());
        return;
    case SvgNodeType::Comment:
        parent.append_child(pugi::node_comment).set_value(source.data().toUtf8().constData());
        return;
    case SvgNodeType::Element:
        break;
    }
    pugi::xml_node element = parent.append_child(source.tagName().toUtf8().constData());
    for (const auto& attribute : source.attributes())
        element.append_attribute(attribute.name.toUtf8().constData()).set_value(attribute.value.toUtf8().constData());
    for (const auto& node : source.children())
        writeNode(*node, element);
}

std::vector<const SvgElement*> pathFromRoot(const SvgElement* element) {
    std::vector<const SvgElement*> path;
    for (; element; element = element->parentNode())
        path.push_back(element);
    std::reverse(path.begin(), path.end());
    return path;
}

// Compares the paths from the root. Below the last common ancestor, the branch that comes first
// among that ancestor's children comes first. An ancestor precedes its descendants, an element
// precedes itself, and elements with no common root give false.
bool precedesInDocument(const SvgElement* a, const SvgElement* b) {
    const auto pathA = pathFromRoot(a);
    const auto pathB = pathFromRoot(b);
    size_t level = 0;
    while (level < pathA.size() && level < pathB.size() && pathA[level] == pathB[level])
        ++level;
    if (level == pathA.size())
        return true;  // a is an ancestor of b
    if (level == pathB.size() || level == 0)
        return false;
    const auto& siblings = pathA[level - 1]->children();
    for (const auto& node : siblings) {
        if (node.get() == pathA[level])
            return true;
        if (node.get() == pathB[level])
            return false;
    }
    return false;
}

} // namespace

SvgDocument::SvgDocument() = default;

// Detaches the tree so that it no longer belongs to this document, since the shared root may
// outlive it.
SvgDocument::~SvgDocument() {
    if (root_)
        root_->detachFromDocument();
}

void SvgDocument::clear() {
    if (root_)
        root_->detachFromDocument();
    root_.reset();
    idIndex_.clear();
    noteMutation();
}

void SvgDocument::setRootElement(const SvgSvgPtr& root) {
    // The old tree goes first, so a null root leaves the document empty.
    clear();
    if (!root)
        return;
    // A root taken from another tree or document is removed from both before it is attached here.
    if (SvgElement* parent = root->parentNode())
        parent->removeChild(root);
    root->detachFromDocument();
    root_ = root;
    root_->attachTo(this);
}

void SvgDocument::loadFromData(const QByteArray& xml, const QString& sourceName) {
    // Clearing first means a failed load leaves an empty document, not the old drawing.
    clear();
    const QString name = sourceName.isEmpty() ? Texts::tr("dokument SVG") : sourceName;
    pugi::xml_document source;
    const pugi::xml_parse_result result =
        source.load_buffer(xml.constData(), static_cast<size_t>(xml.size()),
                           pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments, pugi::encoding_auto);
    if (!result) {
        throw SvgError(Texts::tr("%1: to nie jest dokument XML (%2, pozycja %3)")
                           .arg(name, fromUtf8(result.description()))
                           .arg(result.offset));
    }
    const pugi::xml_node rootNode = source.document_element();
    if (QLatin1String(rootNode.name()) != QLatin1String("svg"))
        throw SvgError(Texts::tr("%1: to nie jest rysunek SVG (element główny <%2>)").arg(name, fromUtf8(rootNode.name())));

    auto root = std::make_shared<SvgSvgElement>();
    copyAttributes(rootNode, *root);
    // The root is level 1, so its children are at level 2 for the depth limit.
    copyChildren(rootNode, *root, false, 1, name);
    setRootElement(root);
}

void SvgDocument::loadFromFile(const QString& path) {
    // readInputFile refuses irregular or oversized files before parsing, and its message becomes
    // the SvgError.
    const InputFile file = readInputFile(path);
    if (!file.error.isEmpty())
        throw SvgError(file.error);
    loadFromData(file.data, path);
}

void SvgDocument::loadFromResource(const QString& resourceName) {
    QByteArray data;
    try {
        data = readTemplateResource(resourceName);
    } catch (const SvgError&) {
        // A missing template also clears the document, so every failing load leaves it empty.
        clear();
        throw;
    }
    loadFromData(data, resourceName);
}

QByteArray readTemplateResource(const QString& resourceName) {
    const QString path = findTemplateResource(resourceName);
    QFile file(path);
    // A name with no template and a file that will not open give the same error.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw SvgError(Texts::tr("Nie znaleziono zasobu %1").arg(resourceName));
    return file.readAll();
}

QByteArray SvgDocument::toSvgText() const {
    pugi::xml_document target;
    pugi::xml_node declaration = target.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    if (root_)
        writeNode(*root_, target);
    struct Writer : pugi::xml_writer {
        QByteArray bytes;
        void write(const void* data, size_t size) override {
            bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
        }
    } writer;
    // Raw output: indentation would add blanks to the content of text elements.
    target.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

SvgElementPtr SvgDocument::findById(const QString& id) const {
    const auto found = idIndex_.constFind(id);
    // An id with no elements gives null. Among duplicates, the one first in document order wins,
    // whatever order they were registered in.
    if (found == idIndex_.constEnd() || found->isEmpty())
        return nullptr;
    const SvgElement* first = found->front();
    for (const SvgElement* element : *found) {
        if (precedesInDocument(element, first))
            first = element;
    }
    return const_cast<SvgElement*>(first)->shared_from_this();
}

void SvgDocument::markChanged() {
    // The counter rises before the listeners run, so each listener sees the new count.
    ++changeCounter_;
    // A listener may remove itself while being told.
    const auto listeners = listeners_;
    for (const auto& [handle, listener] : listeners)
        listener();
}

int SvgDocument::addChangeListener(std::function<void()> listener) {
    // Handles only count up, so a stale handle cannot remove a later listener.
    const int handle = nextListenerHandle_++;
    listeners_.emplace(handle, std::move(listener));
    return handle;
}

void SvgDocument::removeChangeListener(int handle) {
    listeners_.erase(handle);
}

void SvgDocument::registerId(const QString& id, SvgElement* element) {
    // Empty ids are never indexed, and one id may list several elements.
    if (!id.isEmpty())
        idIndex_[id].append(element);
}

void SvgDocument::unregisterId(const QString& id, SvgElement* element) {
    auto found = idIndex_.find(id);
    if (found == idIndex_.end())
        return;
    found->removeOne(element);
    // An id whose last element is gone is erased, so the index holds no empty lists.
    if (found->isEmpty())
        idIndex_.erase(found);
}

QString findTemplateResource(const QString& resourceName) {
    // The .svg suffix is added unless it is already present, in any case, and matching is
    // case-insensitive; for example "Plate" finds "plate.svg", and no match gives an empty path.
    QString fileName = resourceName;
    if (!fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        fileName += QLatin1String(".svg");
    const QDir templates(QStringLiteral(":/templates"));
    const QStringList entries = templates.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return templates.filePath(entry);
    }
    return QString();
}

} // namespace kvor::svg
