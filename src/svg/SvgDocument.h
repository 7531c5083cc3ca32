#pragma once

#include "SvgElement.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <functional>
#include <map>
#include <memory>

namespace kvor::svg {

// An SVG document: the outer svg element, an index of ids kept current through every
// change, and a change counter that views watch to know when to render again.
// Unknown elements, attributes and comments are kept so that the document is written
// back as it was read.
class SvgDocument {
public:
    SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;
    ~SvgDocument();

    // Removes every element; the document is then empty (no outer element).
    void clear();
    // Each load clears first and raises SvgError when the text is not an XML document
    // whose root is an svg element. sourceName only names the input in that message.
    void loadFromData(const QByteArray& xml, const QString& sourceName = QString());
    void loadFromFile(const QString& path);
    // Loads ":/templates/<name>.svg", the name compared without regard to case.
    void loadFromResource(const QString& resourceName);

    // The document as SVG text (UTF-8), for saving, tests and diagnostics.
    QByteArray toSvgText() const;

    SvgSvgPtr rootElement() const { return root_; }
    // Makes the element the outer element of the document (used by the parser and by
    // programs that build a document in code).
    void setRootElement(const SvgSvgPtr& root);

    // The first element in document order with that id, or nothing.
    SvgElementPtr findById(const QString& id) const;
    // The element with that id when it is of kind T, otherwise nothing.
    template <class T>
    std::shared_ptr<T> findByIdAs(const QString& id) const {
        return std::dynamic_pointer_cast<T>(findById(id));
    }
    SvgGroupPtr findGroup(const QString& id) const { return findByIdAs<SvgGroupElement>(id); }
    SvgUsePtr findUse(const QString& id) const { return findByIdAs<SvgUseElement>(id); }
    SvgTextPtr findText(const QString& id) const { return findByIdAs<SvgTextElement>(id); }

    // Counts explicit markChanged calls; listeners are told of every one.
    int changeCounter() const { return changeCounter_; }
    void markChanged();
    int addChangeListener(std::function<void()> listener);
    void removeChangeListener(int handle);

    // Goes up with every change of any element in the document; caches compare it.
    quint64 revision() const { return revision_; }

private:
    friend class SvgElement;
    void registerId(const QString& id, SvgElement* element);
    void unregisterId(const QString& id, SvgElement* element);
    void noteMutation() { ++revision_; }

    SvgSvgPtr root_;
    QHash<QString, QVarLengthArray<SvgElement*, 1>> idIndex_;
    int changeCounter_ = 0;
    quint64 revision_ = 0;
    int nextListenerHandle_ = 1;
    std::map<int, std::function<void()>> listeners_;
};

// The bytes of the template with that name, found as findTemplateResource finds it; raises
// SvgError when there is no such template.
QByteArray readTemplateResource(const QString& resourceName);

// The resource path of the template with that name (":/templates/<name>.svg" in any
// letter case), or an empty string when there is none.
QString findTemplateResource(const QString& resourceName);

} // namespace kvor::svg
