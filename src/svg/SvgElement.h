#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace kvor::svg {

class SvgDocument;
class SvgElement;
using SvgElementPtr = std::shared_ptr<SvgElement>;

enum class SvgNodeType { Element, Text, Comment };

// The element kinds that callers find by type; every other tag is Other.
enum class SvgElementKind { Other, Svg, Group, Use, Text };

// Data that a consumer (the renderer) derives from one element and keeps until the
// element or anything below it changes; the element drops it on every change.
class SvgElementCache {
public:
    virtual ~SvgElementCache() = default;
};

struct SvgAttribute {
    QString name;
    QString value;
};

// One node of an SVG document: an element, or the character data or a comment
// inside one. Nodes are shared; a node belongs to at most one parent.
class SvgElement : public std::enable_shared_from_this<SvgElement> {
public:
    // An element of the subclass that matches the tag ("g" gives SvgGroupElement).
    static SvgElementPtr create(const QString& tagName);
    static SvgElementPtr createCharacterData(const QString& text);
    static SvgElementPtr createComment(const QString& text);

    SvgElement(const SvgElement&) = delete;
    SvgElement& operator=(const SvgElement&) = delete;
    virtual ~SvgElement();

    SvgNodeType nodeType() const { return nodeType_; }
    bool isElement() const { return nodeType_ == SvgNodeType::Element; }
    SvgElementKind kind() const { return kind_; }
    const QString& tagName() const { return tagName_; }

    QString id() const { return attribute(QStringLiteral("id")); }
    void setId(const QString& id) { setAttribute(QStringLiteral("id"), id); }

    QString attribute(const QString& name) const;
    bool hasAttribute(const QString& name) const;
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    // Replaces every attribute at once, in time linear in their number: a name given twice
    // keeps its last value at its first place, as setAttribute one by one would.
    void setAttributes(const std::vector<SvgAttribute>& attributes);
    const std::vector<SvgAttribute>& attributes() const { return attributes_; }

    // Character data of a text or comment node.
    const QString& data() const { return data_; }
    void setData(const QString& data);

    SvgElementPtr parent() const;
    SvgElement* parentNode() const { return parent_; }
    SvgDocument* document() const { return document_; }

    int childCount() const { return static_cast<int>(children_.size()); }
    SvgElementPtr child(int index) const;
    SvgElementPtr firstChild() const { return child(0); }
    const std::vector<SvgElementPtr>& children() const { return children_; }
    void clearChildren();
    // Moves the node from its present parent, if any, to the end of this element.
    void appendChild(const SvgElementPtr& node);
    void removeChild(const SvgElementPtr& node);

    // A copy of this node and everything below it with the same ids and flags,
    // not part of any document.
    SvgElementPtr cloneDeep() const;

    // All character data below this node, in document order.
    QString textContent() const;

    SvgElementCache* cache() const { return cache_.get(); }
    void setCache(std::unique_ptr<SvgElementCache> cache) const { cache_ = std::move(cache); }

protected:
    SvgElement(SvgNodeType nodeType, SvgElementKind kind, const QString& tagName);
    // Copies the state that a subclass adds, for cloneDeep.
    virtual void copyExtraStateTo(SvgElement& copy) const;
    // Called after any change of this node or of a node below it.
    void noteChanged();

private:
    friend class SvgDocument;
    bool isAncestorOrSelf(const SvgElement* node) const;
    void attachTo(SvgDocument* document);
    void detachFromDocument();
    void appendTextTo(QString& text) const;

    SvgNodeType nodeType_;
    SvgElementKind kind_;
    QString tagName_;
    QString data_;
    std::vector<SvgAttribute> attributes_;
    std::vector<SvgElementPtr> children_;
    SvgElement* parent_ = nullptr;
    SvgDocument* document_ = nullptr;
    mutable std::unique_ptr<SvgElementCache> cache_;
};

class SvgGroupElement : public SvgElement {
public:
    SvgGroupElement() : SvgElement(SvgNodeType::Element, SvgElementKind::Group, QStringLiteral("g")) {}
};

class SvgSvgElement : public SvgElement {
public:
    SvgSvgElement() : SvgElement(SvgNodeType::Element, SvgElementKind::Svg, QStringLiteral("svg")) {}
};

class SvgUseElement : public SvgElement {
public:
    SvgUseElement() : SvgElement(SvgNodeType::Element, SvgElementKind::Use, QStringLiteral("use")) {}

    // The id that the use refers to: the fragment of "xlink:href" (or of "href"), without "#".
    QString reference() const;
    // Points the use at another element: "xlink:href" becomes "#" + id.
    void setReference(const QString& id);
};

class SvgTextElement : public SvgElement {
public:
    SvgTextElement() : SvgElement(SvgNodeType::Element, SvgElementKind::Text, QStringLiteral("text")) {}

    QString text() const { return textContent(); }
    // Replaces the whole content (character data and tspans) with the one text.
    void setText(const QString& text);

    // Kept for the program that marks the texts its user edited; false after loading.
    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

protected:
    void copyExtraStateTo(SvgElement& copy) const override;

private:
    bool changed_ = false;
};

using SvgGroupPtr = std::shared_ptr<SvgGroupElement>;
using SvgSvgPtr = std::shared_ptr<SvgSvgElement>;
using SvgUsePtr = std::shared_ptr<SvgUseElement>;
using SvgTextPtr = std::shared_ptr<SvgTextElement>;

} // namespace kvor::svg
