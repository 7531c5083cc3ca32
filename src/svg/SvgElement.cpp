/*
 * Implements the node tree of an SVG document. The factories pick the subclass from the tag. Every
 * mutator ends in noteChanged, which drops cached data on the node and each ancestor and raises
 * the owning document's revision. Membership in a document is the document_ pointer: attachTo sets
 * it over a whole subtree and detachFromDocument clears it, registering or unregistering each id
 * attribute with the document's index on the way. Children are held by shared pointers while
 * parent links are raw, so the child list owns the subtree and the destructor clears the back
 * links of children that live on.
 */
#include "SvgElement.h"

#include "SvgDocument.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace kvor::svg {

namespace {

// Node for every tag without its own subclass, and for character data and comments; its kind is
// always Other.
class SvgGenericNode final : public SvgElement {
public:
    SvgGenericNode(SvgNodeType nodeType, const QString& tagName)
        : SvgElement(nodeType, SvgElementKind::Other, tagName) {}
};

// Attribute names are compared against this to decide when the document's id index must follow a
// change.
const QString kIdAttribute = QStringLiteral("id");

} // namespace

SvgElement::SvgElement(SvgNodeType nodeType, SvgElementKind kind, const QString& tagName)
    : nodeType_(nodeType), kind_(kind), tagName_(tagName) {}

// Children may still be held elsewhere through their shared pointers, so their raw parent_ is
// cleared to keep it from pointing at a destroyed node.
SvgElement::~SvgElement() {
    for (const auto& node : children_)
        node->parent_ = nullptr;
}

// Only g, use, text and svg get their own class, compared with case; any other tag, "G" included,
// becomes a generic element that keeps the tag as given.
SvgElementPtr SvgElement::create(const QString& tagName) {
    if (tagName == QLatin1String("g"))
        return std::make_shared<SvgGroupElement>();
    if (tagName == QLatin1String("use"))
        return std::make_shared<SvgUseElement>();
    if (tagName == QLatin1String("text"))
        return std::make_shared<SvgTextElement>();
    if (tagName == QLatin1String("svg"))
        return std::make_shared<SvgSvgElement>();
    return std::make_shared<SvgGenericNode>(SvgNodeType::Element, tagName);
}

SvgElementPtr SvgElement::createCharacterData(const QString& text) {
    // Character data has no tag; the text is written straight into data_ without noteChanged,
    // since the new node is in no document yet.
    auto node = std::make_shared<SvgGenericNode>(SvgNodeType::Text, QString());
    node->data_ = text;
    return node;
}

SvgElementPtr SvgElement::createComment(const QString& text) {
    auto node = std::make_shared<SvgGenericNode>(SvgNodeType::Comment, QString());
    node->data_ = text;
    return node;
}

// Linear search in stored order; an absent attribute gives an empty QString, so hasAttribute is
// needed to tell it from one set to an empty value.
QString SvgElement::attribute(const QString& name) const {
    for (const auto& attribute : attributes_) {
        if (attribute.name == name)
            return attribute.value;
    }
    return QString();
}

bool SvgElement::hasAttribute(const QString& name) const {
    return std::any_of(attributes_.begin(), attributes_.end(),
                       [&](const SvgAttribute& attribute) { return attribute.name == name; });
}

// Setting the same value returns early, so the revision is not raised and no cache is dropped; a
// changed id leaves the index under its old value before it is registered under the new one.
void SvgElement::setAttribute(const QString& name, const QString& value) {
    auto found = std::find_if(attributes_.begin(), attributes_.end(),
                              [&](const SvgAttribute& attribute) { return attribute.name == name; });
    const bool isId = name == kIdAttribute;
    if (found != attributes_.end()) {
        if (found->value == value)
            return;
        if (isId && document_)
            document_->unregisterId(found->value, this);
        found->value = value;
    } else {
        attributes_.push_back({name, value});
    }
    // Outside a document ids are not registered here; attachTo registers them when the element
    // joins one.
    if (isId && document_)
        document_->registerId(value, this);
    noteChanged();
}

// The old id is unregistered before the list is cleared, because afterwards its old value can no
// longer be read.
void SvgElement::setAttributes(const std::vector<SvgAttribute>& attributes) {
    if (document_ && hasAttribute(kIdAttribute))
        document_->unregisterId(attribute(kIdAttribute), this);
    attributes_.clear();
    attributes_.reserve(attributes.size());
    // Maps each name to its index in attributes_, so a repeated name overwrites in place instead
    // of appending. Example: [a=1, b=2, a=3] gives [a=3, b=2].
    QHash<QString, size_t> positions;
    positions.reserve(static_cast<qsizetype>(attributes.size()));
    for (const SvgAttribute& attribute : attributes) {
        const auto found = positions.constFind(attribute.name);
        if (found != positions.constEnd()) {
            attributes_[*found].value = attribute.value;
        } else {
            positions.insert(attribute.name, attributes_.size());
            attributes_.push_back(attribute);
        }
    }
    if (document_ && hasAttribute(kIdAttribute))
        document_->registerId(attribute(kIdAttribute), this);
    // Always reports a change, even when the new list equals the old one.
    noteChanged();
}

void SvgElement::removeAttribute(const QString& name) {
    auto found = std::find_if(attributes_.begin(), attributes_.end(),
                              [&](const SvgAttribute& attribute) { return attribute.name == name; });
    if (found == attributes_.end())
        return;
    // Only the id attribute touches the index; removing an absent attribute returns before
    // anything changes.
    if (name == kIdAttribute && document_)
        document_->unregisterId(found->value, this);
    attributes_.erase(found);
    noteChanged();
}

void SvgElement::setData(const QString& data) {
    if (data_ == data)
        return;
    data_ = data;
    noteChanged();
}

SvgElementPtr SvgElement::parent() const {
    // Turns the raw parent pointer back into a shared pointer, which needs the parent to be owned
    // by a shared_ptr, as the factories here create it.
    return parent_ ? parent_->shared_from_this() : nullptr;
}

SvgElementPtr SvgElement::child(int index) const {
    // An index out of range, including any index on a node without children, gives null instead of
    // throwing, so firstChild is null for a leaf.
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

void SvgElement::clearChildren() {
    if (children_.empty())
        return;
    // Each child leaves the document first, taking its subtree's ids out of the index, before its
    // parent link is cut.
    for (const auto& node : children_) {
        node->detachFromDocument();
        node->parent_ = nullptr;
    }
    children_.clear();
    noteChanged();
}

void SvgElement::appendChild(const SvgElementPtr& node) {
    if (!node || node.get() == this)
        throw std::invalid_argument("SvgElement::appendChild: no node, or the node itself");
    // Appending one of this element's own ancestors would make the tree a loop, so it is refused.
    if (node->isAncestorOrSelf(this))
        throw std::invalid_argument("SvgElement::appendChild: an ancestor cannot become a child");
    // A node that is already a child of this element is removed first, so it moves to the end
    // instead of appearing twice; a parentless node is detached directly so its ids leave any
    // index.
    if (node->parent_)
        node->parent_->removeChild(node);
    else
        node->detachFromDocument();
    node->parent_ = this;
    children_.push_back(node);
    // Attaching after the push registers the subtree's ids under this document; appending into a
    // detached element leaves the node detached too.
    if (document_)
        node->attachTo(document_);
    noteChanged();
}

void SvgElement::removeChild(const SvgElementPtr& node) {
    // Compares pointers, so only this exact node is removed; a node that is not a child is ignored
    // and no change is noted.
    auto found = std::find(children_.begin(), children_.end(), node);
    if (found == children_.end())
        return;
    node->detachFromDocument();
    node->parent_ = nullptr;
    children_.erase(found);
    noteChanged();
}

// Rebuilding through create with the same tag restores the subclass, and copyExtraStateTo carries
// the fields a subclass adds; the copy's document_ stays null, so no id is registered.
SvgElementPtr SvgElement::cloneDeep() const {
    SvgElementPtr copy;
    if (nodeType_ == SvgNodeType::Element)
        copy = create(tagName_);
    else
        copy = std::make_shared<SvgGenericNode>(nodeType_, QString());
    // Fields are written directly instead of through the setters, so the new copy notes no change
    // and touches no index; the cache is not copied.
    copy->data_ = data_;
    copy->attributes_ = attributes_;
    copyExtraStateTo(*copy);
    copy->children_.reserve(children_.size());
    for (const auto& node : children_) {
        SvgElementPtr childCopy = node->cloneDeep();
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

QString SvgElement::textContent() const {
    QString text;
    appendTextTo(text);
    return text;
}

// Appends into one shared buffer while recursing instead of joining each child's result; only Text
// nodes add their data_, so a comment's text is skipped.
void SvgElement::appendTextTo(QString& text) const {
    if (nodeType_ == SvgNodeType::Text) {
        text += data_;
        return;
    }
    for (const auto& node : children_)
        node->appendTextTo(text);
}

void SvgElement::copyExtraStateTo(SvgElement&) const {}

// Walks up the parent chain because each ancestor's cache is derived from this subtree; cache_ is
// mutable, so it can be reset through const pointers.
void SvgElement::noteChanged() {
    for (const SvgElement* node = this; node; node = node->parent_)
        node->cache_.reset();
    if (document_)
        document_->noteMutation();
}

// True when this node is the given node or one of its ancestors; appendChild asks the node being
// appended whether it lies on this element's chain.
bool SvgElement::isAncestorOrSelf(const SvgElement* node) const {
    for (; node; node = node->parent_) {
        if (node == this)
            return true;
    }
    return false;
}

// Sets the document on the whole subtree and registers each element's id attributes; appendChild
// detaches the node before it calls this.
void SvgElement::attachTo(SvgDocument* document) {
    document_ = document;
    if (nodeType_ == SvgNodeType::Element) {
        for (const auto& attribute : attributes_) {
            if (attribute.name == kIdAttribute)
                document->registerId(attribute.value, this);
        }
    }
    for (const auto& node : children_)
        node->attachTo(document);
}

// Stops early on a null document_, relying on attachTo and appendChild giving a subtree one
// document throughout.
void SvgElement::detachFromDocument() {
    if (!document_)
        return;
    for (const auto& attribute : attributes_) {
        if (attribute.name == kIdAttribute)
            document_->unregisterId(attribute.value, this);
    }
    document_ = nullptr;
    for (const auto& node : children_)
        node->detachFromDocument();
}

QString SvgUseElement::reference() const {
    // xlink:href comes first; plain href is read only when that is absent or empty. Example:
    // xlink:href=" #logo " gives "logo", while "file.svg#logo" gives an empty string.
    QString href = attribute(QStringLiteral("xlink:href"));
    if (href.isEmpty())
        href = attribute(QStringLiteral("href"));
    href = href.trimmed();
    // Only references inside this document are followed.
    return href.startsWith(QLatin1Char('#')) ? href.mid(1) : QString();
}

void SvgUseElement::setReference(const QString& id) {
    // Always writes xlink:href and leaves any plain href as it was; since reference prefers
    // xlink:href, the new id wins.
    setAttribute(QStringLiteral("xlink:href"), QLatin1Char('#') + id);
}

void SvgTextElement::setText(const QString& text) {
    // Reusing a sole character-data child avoids rebuilding the content, and setData notes no
    // change when the text is the same.
    if (childCount() == 1 && child(0)->nodeType() == SvgNodeType::Text) {
        child(0)->setData(text);
        return;
    }
    // Otherwise every child, tspans and comments included, is removed, which notes one change, and
    // appending the new node notes another.
    clearChildren();
    appendChild(createCharacterData(text));
}

void SvgTextElement::copyExtraStateTo(SvgElement& copy) const {
    // cloneDeep builds the copy through create with the same tag, so the copy of a text element is
    // an SvgTextElement and the cast holds.
    static_cast<SvgTextElement&>(copy).changed_ = changed_;
}

} // namespace kvor::svg
