#pragma once

#include "model/Errors.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;

// A node of a tools document, passed around opaquely: no node (null), a node of the tree
// (element, text, the document itself) or an attribute of an element. A handle stays valid
// until its node is deleted or its document released.
class TToolsNode {
public:
    TToolsNode() = default;
    TToolsNode(std::nullptr_t) {}

    bool IsNull() const { return FNode == nullptr; }
    explicit operator bool() const { return FNode != nullptr; }
    bool IsAttribute() const { return FAttribute != nullptr; }
    friend bool operator==(const TToolsNode&, const TToolsNode&) = default;

private:
    friend struct TToolsNodeAccess;
    TToolsNode(void* aNode, void* aAttribute) : FNode(aNode), FAttribute(aAttribute) {}

    void* FNode = nullptr;      // the node, or the element that holds the attribute
    void* FAttribute = nullptr; // the attribute, when the handle names one
};

// Indentation of written documents.
enum TToolsIndentType : int { itNone = 0, itFlat = 1, itIndented = 2 };
// Line breaks of written documents.
enum TToolsLineBreak : int { lbLF = 0, lbCR = 1, lbCRLF = 2 };

// Orders two nodes: negative when the first sorts before the second, zero when equal,
// positive when after.
using TToolsDocumentNodeCompare = std::function<int(TToolsNode aNode1, TToolsNode aNode2)>;

// A document that cannot be read.
class EkVORToolsDocumentError : public EkVORError {
public:
    using EkVORError::EkVORError;
};

// Every XML file the program reads or writes itself goes through this interface: nodes are
// opaque handles, values are typed and stored in fixed text forms, values may depend on the
// language, and saving to a file never leaves a half-written file behind.
//
// "Root if null": a null node stands for the document element. "Nothing if null": a null node
// gives the empty result (null, false, 0, empty text or the default).
class IToolsDocument {
public:
    virtual ~IToolsDocument() = default;

    virtual int CodePage() const = 0;
    virtual QString Language() const = 0;
    virtual TToolsIndentType IndentType() const = 0;
    virtual QString IndentString() const = 0;
    virtual TToolsLineBreak LineBreak() const = 0;
    virtual bool AddLineBreakOnFileEnd() const = 0;
    virtual void SetCodePage(int aValue) = 0;
    // A value outside the three kinds is ignored.
    virtual void SetIndentType(TToolsIndentType aValue) = 0;
    virtual void SetIndentString(const QString& aValue) = 0;
    virtual void SetLanguage(const QString& aValue) = 0;
    // LF and CR as asked; any other value means CR LF.
    virtual void SetLineBreak(TToolsLineBreak aValue) = 0;
    virtual void SetAddLineBreakOnFileEnd(bool aValue) = 0;

    // Root if null.
    virtual QString GetNodeName(TToolsNode aNode) const = 0;
    virtual int GetChildCount(TToolsNode aNode) const = 0;
    virtual bool HeaderExists() const = 0;

    // Root if null for the parent. The copy is made in this document, whatever the source's.
    virtual TToolsNode AddChild(TToolsNode aParent, const QString& aName) = 0;
    virtual TToolsNode InsertChild(TToolsNode aParent, const QString& aName, TToolsNode aBefore) = 0;
    virtual TToolsNode CopyFrom(TToolsNode aParent, TToolsNode aSource) = 0;
    virtual TToolsNode CopyFrom(TToolsNode aParent, TToolsNode aSource, bool aDeep) = 0;

    // Nothing if null.
    virtual TToolsNode ParentNode(TToolsNode aNode) const = 0;
    // Root if null. The first child element named aName; aParent itself when aName is empty.
    virtual TToolsNode FindNode(TToolsNode aParent, const QString& aName) const = 0;
    virtual TToolsNode FindNodeOrAddChild(TToolsNode aParent, const QString& aName) = 0;

    // Root if null. The first child element whose attributes equal the values (an absent
    // attribute reads as empty text); the Back forms scan from the last child.
    virtual TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aAttributeName,
                                            const QString& aValue) const = 0;
    virtual TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                            const QString& aAttributeName, const QString& aValue) const = 0;
    virtual TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                            const QString& aAttributeName1, const QString& aValue1,
                                            const QString& aAttributeName2, const QString& aValue2) const = 0;
    virtual TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                            const QString& aAttributeName1, const QString& aValue1,
                                            const QString& aAttributeName2, const QString& aValue2,
                                            const QString& aAttributeName3, const QString& aValue3) const = 0;
    virtual TToolsNode FindBackForAttrValue(TToolsNode aParent, const QString& aAttributeName,
                                            const QString& aValue) const = 0;
    virtual TToolsNode FindBackForAttrValue(TToolsNode aParent, const QString& aNodeName,
                                            const QString& aAttributeName, const QString& aValue) const = 0;

    // Root if null. Depth first: the direct children are tested first; only when none matches
    // is each child's subtree searched, in document order.
    virtual TToolsNode SearchNode(TToolsNode aParent, const QString& aNodeName) const = 0;
    virtual TToolsNode SearchNode(TToolsNode aParent, const QString& aAttributeName, const QString& aValue) const = 0;
    virtual TToolsNode SearchNode(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName,
                                  const QString& aValue) const = 0;

    // Root if null for a parent, nothing if null for a node. The iterations start at the first
    // (last) child when aChild is null; aChild changes only when a node was found.
    virtual TToolsNode FirstChild(TToolsNode aParent) const = 0;
    virtual TToolsNode LastChild(TToolsNode aParent) const = 0;
    virtual TToolsNode NextSibling(TToolsNode aNode) const = 0;
    virtual TToolsNode PreviousSibling(TToolsNode aNode) const = 0;
    virtual bool GetNextChild(TToolsNode aParent, TToolsNode& aChild) const = 0;
    virtual bool GetPreviousChild(TToolsNode aParent, TToolsNode& aChild) const = 0;
    virtual bool GetNextAttribute(TToolsNode aParent, TToolsNode& aAttribute) const = 0;

    virtual void Delete(TToolsNode aNode) = 0;
    virtual void DeleteAttribute(TToolsNode aNode, const QString& aName) = 0;
    // Deletes what FindNode(aParent, aName) finds.
    virtual void DeleteChild(TToolsNode aParent, const QString& aName) = 0;
    virtual void DeleteChildren(TToolsNode aNode) = 0;
    virtual void DeleteHeader() = 0;
    virtual void ExchangeNodes(TToolsNode aParent, TToolsNode aNode1, TToolsNode aNode2) = 0;

    // Default if null. A present attribute is returned even when empty; typed reads of a
    // present but malformed value give the default (Integer, Cardinal, hexadecimal), false
    // (Boolean) or 0.0 (Double).
    virtual bool HasAttribute(TToolsNode aParent, const QString& aName) const = 0;
    virtual QString GetAttribute(TToolsNode aParent, const QString& aName) const = 0;
    virtual QString GetAttribute(TToolsNode aParent, const QString& aName, const QString& aDefaultValue) const = 0;
    virtual int GetAttribute(TToolsNode aParent, const QString& aName, int aDefaultValue) const = 0;
    virtual std::uint32_t GetAttribute(TToolsNode aParent, const QString& aName, std::uint32_t aDefaultValue) const = 0;
    virtual bool GetAttribute(TToolsNode aParent, const QString& aName, bool aDefaultValue) const = 0;
    virtual double GetAttribute(TToolsNode aParent, const QString& aName, double aDefaultValue) const = 0;
    // Text starting with "0x" or "$" is hexadecimal, any other a decimal Cardinal.
    virtual std::uint32_t GetAttributeAsHex(TToolsNode aParent, const QString& aName,
                                            std::uint32_t aDefaultValue) const = 0;
    // Root if null.
    virtual void SetAttribute(TToolsNode aParent, const QString& aName, const QString& aValue) = 0;
    virtual void SetAttribute(TToolsNode aParent, const QString& aName, int aValue) = 0;
    virtual void SetAttribute(TToolsNode aParent, const QString& aName, std::uint32_t aValue) = 0;
    virtual void SetAttribute(TToolsNode aParent, const QString& aName, bool aValue) = 0;
    virtual void SetAttribute(TToolsNode aParent, const QString& aName, double aValue) = 0;

    // Default if null. An element's value is the text of all its descendant text nodes.
    virtual QString GetValue(TToolsNode aNode) const = 0;
    virtual QString GetValue(TToolsNode aNode, const QString& aDefaultValue) const = 0;
    virtual int GetValue(TToolsNode aNode, int aDefaultValue) const = 0;
    virtual bool GetValue(TToolsNode aNode, bool aDefaultValue) const = 0;
    virtual double GetValue(TToolsNode aNode, double aDefaultValue) const = 0;
    // Always hexadecimal: "10" is sixteen.
    virtual std::uint32_t GetValueAsHex(TToolsNode aNode, std::uint32_t aDefaultValue) const = 0;
    // The "seg" child for the language, else the one for "pl-PL", else the node's whole text.
    // The form without a language uses Language, which must be set.
    virtual QString GetLangValue(TToolsNode aNode) const = 0;
    virtual QString GetLangValue(TToolsNode aNode, const QString& aLanguage) const = 0;

    // As FindNode: the value of the child aName, the default when it is missing.
    virtual QString GetChildValue(TToolsNode aParent, const QString& aName) const = 0;
    virtual QString GetChildValue(TToolsNode aParent, const QString& aName, const QString& aDefaultValue) const = 0;
    virtual int GetChildValue(TToolsNode aParent, const QString& aName, int aDefaultValue) const = 0;
    virtual bool GetChildValue(TToolsNode aParent, const QString& aName, bool aDefaultValue) const = 0;
    virtual double GetChildValue(TToolsNode aParent, const QString& aName, double aDefaultValue) const = 0;
    virtual std::uint32_t GetChildValueAsHex(TToolsNode aParent, const QString& aName,
                                             std::uint32_t aDefaultValue) const = 0;
    virtual QString GetChildLangValue(TToolsNode aParent, const QString& aName) const = 0;
    virtual QString GetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aLanguage) const = 0;

    // Nothing if null. An element loses its children and gets one text child; a node that
    // cannot carry text raises EAssertionFailed. Returns aNode.
    virtual TToolsNode SetValue(TToolsNode aNode, const QString& aValue) = 0;
    virtual TToolsNode SetValue(TToolsNode aNode, int aValue) = 0;
    virtual TToolsNode SetValue(TToolsNode aNode, bool aValue) = 0;
    virtual TToolsNode SetValue(TToolsNode aNode, double aValue) = 0;
    virtual TToolsNode SetLangValue(TToolsNode aNode, const QString& aValue) = 0;
    virtual TToolsNode SetLangValue(TToolsNode aNode, const QString& aValue, const QString& aLanguage) = 0;

    // Root if null. Sets the value of the child aName (added when missing); returns the child.
    virtual TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, const QString& aValue) = 0;
    virtual TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, int aValue) = 0;
    virtual TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, bool aValue) = 0;
    virtual TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, double aValue) = 0;
    virtual TToolsNode SetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aValue) = 0;
    virtual TToolsNode SetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aValue,
                                         const QString& aLanguage) = 0;

    // Root if null. Reorders the direct children by aCompare.
    virtual void SortChildNodes(TToolsNode aParent, const TToolsDocumentNodeCompare& aCompare) = 0;

    // Writes through a temporary file in the target folder and an atomic replace; with backup
    // the previous file is kept beside it (draw.xml -> draw.~xml), without it any backup is
    // removed. A header, when present, gets the current save time first.
    virtual void SaveToFile(const QString& aFileName) = 0;
    virtual void SaveToFile(const QString& aFileName, bool aWithBackup) = 0;
    virtual void SaveToStream(QIODevice& aStream) = 0;
    virtual void SaveToStream(QIODevice& aStream, bool aWithEmptyHeader) = 0;
    virtual void SaveToXML(QString& outXML) = 0;

    // A text literal is a text, not a Boolean.
    QString GetAttribute(TToolsNode aParent, const QString& aName, const char* aDefaultValue) const
    {
        return GetAttribute(aParent, aName, QString::fromUtf8(aDefaultValue));
    }
    void SetAttribute(TToolsNode aParent, const QString& aName, const char* aValue)
    {
        SetAttribute(aParent, aName, QString::fromUtf8(aValue));
    }
    QString GetValue(TToolsNode aNode, const char* aDefaultValue) const
    {
        return GetValue(aNode, QString::fromUtf8(aDefaultValue));
    }
    TToolsNode SetValue(TToolsNode aNode, const char* aValue) { return SetValue(aNode, QString::fromUtf8(aValue)); }
    QString GetChildValue(TToolsNode aParent, const QString& aName, const char* aDefaultValue) const
    {
        return GetChildValue(aParent, aName, QString::fromUtf8(aDefaultValue));
    }
    TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, const char* aValue)
    {
        return SetChildValue(aParent, aName, QString::fromUtf8(aValue));
    }
};

using IToolsDocumentPtr = std::shared_ptr<IToolsDocument>;
