/*
 * Declares the pugixml-backed implementation of the tools document interface, together with the
 * application identity strings and the factory functions that hand documents out. The constructor
 * is private, so documents come only from the static Create functions: CreateNew builds an empty
 * tree, while CreateFromFile, CreateFromStream and CreateFromXML parse input. All nodes live in
 * the one pugi::xml_document member, and callers reach them through TToolsNode handles given to
 * the finder, navigation, attribute, value, delete and sort methods. Indent, line break and final
 * line break are held together in one TToolsLayout, while code page and language have their own
 * fields. The Save methods write the tree to a file, a stream or a string.
 */
#pragma once

#include "model/IToolsIntf.h"
#include "document/ToolsXmlWriter.h"

#include <QString>

#include <pugixml.hpp>

#include <initializer_list>
#include <memory>
#include <utility>

// Only a forward declaration is needed here, since the header uses QIODevice solely through
// references.
class QIODevice;

// Who writes documents: recorded in the header of every saved document and named in load
// errors. Set once at start-up; empty until then. An empty name leaves the "Application"
// element out of the header, an empty value leaves its attribute out.
extern QString ToolsAppName;
extern QString ToolsAppVersion;
extern QString ToolsAppRevision;
extern QString ToolsAppBuild;
extern QString ToolsAppLanguage;

// The tools document on pugixml. Every document, new or loaded, is written in the same
// layout: UTF-8 without byte-order mark, CR LF, one tab a level, a final line break.
class TOXmlToolsDocument final : public IToolsDocument {
public:
    // An empty document whose root is aRootNodeName; with aWithHeader the header is added
    // (attributes only; its content is written on save).
    static std::shared_ptr<TOXmlToolsDocument> CreateNew(const QString& aRootNodeName, bool aWithHeader);
    // Loads a file, falling back to its backup when the file is missing or unreadable. An
    // empty aRootNodeName accepts any root. Raises EkVORToolsDocumentError.
    static std::shared_ptr<TOXmlToolsDocument> CreateFromFile(const QString& aFileName, const QString& aRootNodeName);
    // Loads the whole stream from its start; errors name it "(TStream)".
    static std::shared_ptr<TOXmlToolsDocument> CreateFromStream(QIODevice& aStream, const QString& aRootNodeName);
    // Loads a text; errors name it "(XML)".
    static std::shared_ptr<TOXmlToolsDocument> CreateFromXML(const QString& aXML, const QString& aRootNodeName);

    // Header maintenance: add the "Header" element (first child of the root), refresh its save
    // time and application, or blank them.
    void AddHeader();
    void UpdateHeader();
    void WriteEmptyHeader();

    // The indent string and final line break getters and setters read and write FLayout directly,
    // so a value just set is the value the next getter returns.
    int CodePage() const override { return FCodePage; }
    QString Language() const override { return FLanguage; }
    TToolsIndentType IndentType() const override { return FLayout.indentType; }
    QString IndentString() const override { return FLayout.indentString; }
    TToolsLineBreak LineBreak() const override { return FLayout.lineBreak; }
    bool AddLineBreakOnFileEnd() const override { return FLayout.lineBreakOnFileEnd; }
    // Stored as given, with no range check; it does not touch FLayout.
    void SetCodePage(int aValue) override { FCodePage = aValue; }
    void SetIndentType(TToolsIndentType aValue) override;
    // Changes only the string; FLayout.indentType is left as it was.
    void SetIndentString(const QString& aValue) override { FLayout.indentString = aValue; }
    void SetLanguage(const QString& aValue) override { FLanguage = aValue; }
    void SetLineBreak(TToolsLineBreak aValue) override;
    void SetAddLineBreakOnFileEnd(bool aValue) override { FLayout.lineBreakOnFileEnd = aValue; }

    QString GetNodeName(TToolsNode aNode) const override;
    int GetChildCount(TToolsNode aNode) const override;
    bool HeaderExists() const override;

    TToolsNode AddChild(TToolsNode aParent, const QString& aName) override;
    TToolsNode InsertChild(TToolsNode aParent, const QString& aName, TToolsNode aBefore) override;
    TToolsNode CopyFrom(TToolsNode aParent, TToolsNode aSource) override;
    TToolsNode CopyFrom(TToolsNode aParent, TToolsNode aSource, bool aDeep) override;

    TToolsNode ParentNode(TToolsNode aNode) const override;
    TToolsNode FindNode(TToolsNode aParent, const QString& aName) const override;
    TToolsNode FindNodeOrAddChild(TToolsNode aParent, const QString& aName) override;

    // These overloads take one to three attribute name/value pairs; the ones with aNodeName also
    // take the element name.
    TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aAttributeName,
                                    const QString& aValue) const override;
    TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName,
                                    const QString& aValue) const override;
    TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName1,
                                    const QString& aValue1, const QString& aAttributeName2,
                                    const QString& aValue2) const override;
    TToolsNode FindNodeForAttrValue(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName1,
                                    const QString& aValue1, const QString& aAttributeName2, const QString& aValue2,
                                    const QString& aAttributeName3, const QString& aValue3) const override;
    TToolsNode FindBackForAttrValue(TToolsNode aParent, const QString& aAttributeName,
                                    const QString& aValue) const override;
    TToolsNode FindBackForAttrValue(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName,
                                    const QString& aValue) const override;

    TToolsNode SearchNode(TToolsNode aParent, const QString& aNodeName) const override;
    TToolsNode SearchNode(TToolsNode aParent, const QString& aAttributeName, const QString& aValue) const override;
    TToolsNode SearchNode(TToolsNode aParent, const QString& aNodeName, const QString& aAttributeName,
                          const QString& aValue) const override;

    TToolsNode FirstChild(TToolsNode aParent) const override;
    TToolsNode LastChild(TToolsNode aParent) const override;
    TToolsNode NextSibling(TToolsNode aNode) const override;
    TToolsNode PreviousSibling(TToolsNode aNode) const override;
    // aChild is taken by non-const reference, so the call can replace it; the bool result can then
    // drive a loop that walks the children or attributes one by one.
    bool GetNextChild(TToolsNode aParent, TToolsNode& aChild) const override;
    bool GetPreviousChild(TToolsNode aParent, TToolsNode& aChild) const override;
    bool GetNextAttribute(TToolsNode aParent, TToolsNode& aAttribute) const override;

    void Delete(TToolsNode aNode) override;
    void DeleteAttribute(TToolsNode aNode, const QString& aName) override;
    void DeleteChild(TToolsNode aParent, const QString& aName) override;
    void DeleteChildren(TToolsNode aNode) override;
    void DeleteHeader() override;
    void ExchangeNodes(TToolsNode aParent, TToolsNode aNode1, TToolsNode aNode2) override;

    using IToolsDocument::GetAttribute;
    using IToolsDocument::SetAttribute;
    using IToolsDocument::GetValue;
    using IToolsDocument::SetValue;
    using IToolsDocument::GetChildValue;
    using IToolsDocument::SetChildValue;

    // The typed getters return only a value, so HasAttribute is how a caller asks whether the
    // attribute is present at all.
    bool HasAttribute(TToolsNode aParent, const QString& aName) const override;
    QString GetAttribute(TToolsNode aParent, const QString& aName) const override;
    // The overload is chosen by the type of the default or value argument: 0 picks int, 0u picks
    // std::uint32_t, 0.0 picks double and false picks bool. A plain string literal converts to
    // bool before it converts to QString, so GetAttribute(node, "a", "x") picks the bool version;
    // pass a QString to get the text one. The same holds for the SetAttribute, GetValue, SetValue,
    // GetChildValue and SetChildValue overloads, which pair bool with QString in the same way.
    QString GetAttribute(TToolsNode aParent, const QString& aName, const QString& aDefaultValue) const override;
    int GetAttribute(TToolsNode aParent, const QString& aName, int aDefaultValue) const override;
    std::uint32_t GetAttribute(TToolsNode aParent, const QString& aName, std::uint32_t aDefaultValue) const override;
    bool GetAttribute(TToolsNode aParent, const QString& aName, bool aDefaultValue) const override;
    double GetAttribute(TToolsNode aParent, const QString& aName, double aDefaultValue) const override;
    // A separate name is needed because its parameter types are the same as those of the
    // std::uint32_t GetAttribute overload, so the two could not differ by overloading alone.
    std::uint32_t GetAttributeAsHex(TToolsNode aParent, const QString& aName, std::uint32_t aDefaultValue) const override;
    void SetAttribute(TToolsNode aParent, const QString& aName, const QString& aValue) override;
    void SetAttribute(TToolsNode aParent, const QString& aName, int aValue) override;
    void SetAttribute(TToolsNode aParent, const QString& aName, std::uint32_t aValue) override;
    void SetAttribute(TToolsNode aParent, const QString& aName, bool aValue) override;
    void SetAttribute(TToolsNode aParent, const QString& aName, double aValue) override;

    QString GetValue(TToolsNode aNode) const override;
    QString GetValue(TToolsNode aNode, const QString& aDefaultValue) const override;
    int GetValue(TToolsNode aNode, int aDefaultValue) const override;
    bool GetValue(TToolsNode aNode, bool aDefaultValue) const override;
    double GetValue(TToolsNode aNode, double aDefaultValue) const override;
    std::uint32_t GetValueAsHex(TToolsNode aNode, std::uint32_t aDefaultValue) const override;
    QString GetLangValue(TToolsNode aNode) const override;
    QString GetLangValue(TToolsNode aNode, const QString& aLanguage) const override;

    QString GetChildValue(TToolsNode aParent, const QString& aName) const override;
    QString GetChildValue(TToolsNode aParent, const QString& aName, const QString& aDefaultValue) const override;
    int GetChildValue(TToolsNode aParent, const QString& aName, int aDefaultValue) const override;
    bool GetChildValue(TToolsNode aParent, const QString& aName, bool aDefaultValue) const override;
    double GetChildValue(TToolsNode aParent, const QString& aName, double aDefaultValue) const override;
    std::uint32_t GetChildValueAsHex(TToolsNode aParent, const QString& aName, std::uint32_t aDefaultValue) const override;
    QString GetChildLangValue(TToolsNode aParent, const QString& aName) const override;
    QString GetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aLanguage) const override;

    // Each setter returns a TToolsNode, so its result can feed the next call directly.
    TToolsNode SetValue(TToolsNode aNode, const QString& aValue) override;
    TToolsNode SetValue(TToolsNode aNode, int aValue) override;
    TToolsNode SetValue(TToolsNode aNode, bool aValue) override;
    TToolsNode SetValue(TToolsNode aNode, double aValue) override;
    TToolsNode SetLangValue(TToolsNode aNode, const QString& aValue) override;
    TToolsNode SetLangValue(TToolsNode aNode, const QString& aValue, const QString& aLanguage) override;

    TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, const QString& aValue) override;
    TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, int aValue) override;
    TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, bool aValue) override;
    TToolsNode SetChildValue(TToolsNode aParent, const QString& aName, double aValue) override;
    TToolsNode SetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aValue) override;
    TToolsNode SetChildLangValue(TToolsNode aParent, const QString& aName, const QString& aValue,
                                 const QString& aLanguage) override;

    void SortChildNodes(TToolsNode aParent, const TToolsDocumentNodeCompare& aCompare) override;

    void SaveToFile(const QString& aFileName) override;
    void SaveToFile(const QString& aFileName, bool aWithBackup) override;
    void SaveToStream(QIODevice& aStream) override;
    void SaveToStream(QIODevice& aStream, bool aWithEmptyHeader) override;
    void SaveToXML(QString& outXML) override;

private:
    // Only members can construct an instance, so every document comes through one of the static
    // Create functions and is held by shared_ptr.
    TOXmlToolsDocument();

    void InitWriterSettings();
    // Reports failure through its bool result. aReason defaults to null, so callers that need no
    // explanation can leave it out; text can only be written back when a pointer is passed.
    bool LoadBuffer(const QByteArray& aData, pugi::xml_encoding aEncoding, QString* aReason = nullptr);
    // False when the file is missing or not a document; aRefusal then says why an existing
    // file was not read (too large, not a regular file).
    bool LoadFile(const QString& aFileName, QString& aRefusal);
    // Takes the source name along with the expected root. It returns nothing, so a mismatch cannot
    // come back as a result value.
    void CheckRoot(const QString& aSourceName, const QString& aRootNodeName);
    void ReadHeader();
    QByteArray Written();

    // A pugi::xml_node is a light handle into the tree, not a copy of it. Returning one by value
    // from a const method is therefore cheap, and the handle refers to the live nodes of XML.
    pugi::xml_node Root() const;
    // The node a handle names; the root for a null handle.
    pugi::xml_node RootIfNull(TToolsNode aNode) const;
    // The attribute pairs arrive as one initializer list, so a single routine can serve any number
    // of pairs, with aBackwards choosing the direction of the walk.
    TToolsNode FindByAttributes(TToolsNode aParent, const QString& aNodeName,
                                std::initializer_list<std::pair<QString, QString>> aAttributes, bool aBackwards) const;

    // Owns every node of the document; pugi::xml_node handles taken from it are no longer valid
    // once it is destroyed. pugi::xml_document cannot be copied, so neither can this class.
    pugi::xml_document XML;
    bool FWithHeader = false;
    // Empty until SetLanguage is called.
    QString FLanguage;
    // Zero until SetCodePage is called.
    int FCodePage = 0;
    // Shared by the layout getters and setters.
    TToolsLayout FLayout;
};

// The factories hand out the interface only.
IToolsDocumentPtr NewToolsDocument(const QString& aRootNodeName, bool aWithHeader);
IToolsDocumentPtr LoadToolsDocument(const QString& aFileName, const QString& aRootNodeName);
IToolsDocumentPtr LoadToolsDocumentFromStream(QIODevice& aStream, const QString& aRootNodeName);
IToolsDocumentPtr LoadToolsDocumentFromXML(const QString& aXML, const QString& aRootNodeName);
// The program's own document: root "Kolvex" with a header.
IToolsDocumentPtr NewProfileDocument();
IToolsDocumentPtr LoadProfileDocument(const QString& aFileName);
