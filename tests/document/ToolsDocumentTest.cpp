/*
 * Exercises the node-level API of tools documents on small XML strings. It covers where a null
 * node stands for the root and where it stands for nothing, lookups and typed reads with their
 * defaults, text forms of typed writes, iteration, and insert, delete and exchange. It also covers
 * attribute-value scans, level-first searches, language variants, copies between documents,
 * sorting and output layout. Nodes are TToolsNode handles that compare by identity and start out
 * null; the GetNext and GetPrevious calls advance them in place. Each test builds its own
 * document, so nothing is shared between tests.
 */
#include "document/OXmlToolsDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// An empty root name accepts any root element, so tests can use short ad-hoc roots.
IToolsDocumentPtr FromXML(const char* aXML)
{
    return LoadToolsDocumentFromXML(QString::fromUtf8(aXML), QString());
}

// Names of the child elements of aParent, in order.
QStringList ChildNames(const IToolsDocument& aDocument, TToolsNode aParent)
{
    // The handle starts null, which asks for the first child, and the loop ends when GetNextChild
    // returns false.
    QStringList names;
    TToolsNode child;
    while (aDocument.GetNextChild(aParent, child))
        names.append(aDocument.GetNodeName(child));
    return names;
}

TEST(ToolsDocumentTest, NullMeansTheRootWhereThatIsTheRule)
{
    const IToolsDocumentPtr doc = FromXML("<r a=\"1\"><x/><y>t</y></r>");
    // For these calls null means the root element: its name, its children, adding a child and
    // setting an attribute.
    EXPECT_EQ(doc->GetNodeName(nullptr), QStringLiteral("r"));
    EXPECT_EQ(doc->GetChildCount(nullptr), 2);
    // FindNode with an empty name returns the node itself, here the root, and gives an equal
    // handle on each call.
    EXPECT_EQ(doc->FindNode(nullptr, QString()), doc->FindNode(nullptr, QString()));
    EXPECT_EQ(doc->GetNodeName(doc->FirstChild(nullptr)), QStringLiteral("x"));
    EXPECT_EQ(doc->GetNodeName(doc->LastChild(nullptr)), QStringLiteral("y"));
    EXPECT_EQ(doc->GetNodeName(doc->AddChild(nullptr, QStringLiteral("z"))), QStringLiteral("z"));
    doc->SetAttribute(nullptr, QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_EQ(doc->GetAttribute(doc->FindNode(nullptr, QString()), QStringLiteral("b")), QStringLiteral("2"));

    // ... and where a null node is nothing.
    EXPECT_TRUE(doc->ParentNode(nullptr).IsNull());
    EXPECT_TRUE(doc->NextSibling(nullptr).IsNull());
    EXPECT_TRUE(doc->PreviousSibling(nullptr).IsNull());
    EXPECT_FALSE(doc->HasAttribute(nullptr, QStringLiteral("a")));
    EXPECT_EQ(doc->GetAttribute(nullptr, QStringLiteral("a"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(doc->GetAttribute(nullptr, QStringLiteral("a"), 5), 5);
    EXPECT_EQ(doc->GetValue(nullptr, QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(doc->GetValue(nullptr, 7.5), 7.5);
    // A language is given here, so this returns empty without the assertion raised when no
    // language is known.
    EXPECT_EQ(doc->GetLangValue(nullptr, QStringLiteral("pl-PL")), QString());
    EXPECT_TRUE(doc->SetValue(nullptr, QStringLiteral("v")).IsNull());
    EXPECT_TRUE(doc->CopyFrom(nullptr, nullptr).IsNull());
    TToolsNode attribute;
    EXPECT_FALSE(doc->GetNextAttribute(nullptr, attribute));
    doc->Delete(nullptr);
    doc->DeleteChildren(nullptr);
    // ExchangeNodes with a null parent does nothing, unlike the root-meaning calls above, so the
    // children stay x, y, z.
    doc->ExchangeNodes(nullptr, doc->FirstChild(nullptr), doc->LastChild(nullptr));
    EXPECT_EQ(ChildNames(*doc, nullptr), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
}

TEST(ToolsDocumentTest, FindNodeAndChildValuesWithAnEmptyNameMeanTheNodeItself)
{
    // The first a has mixed content. Its value joins all descendant text, "one" plus "two".
    const IToolsDocumentPtr doc = FromXML("<r><a>one<b>two</b></a><a>second</a></r>");
    const TToolsNode a = doc->FindNode(nullptr, QStringLiteral("a"));
    EXPECT_EQ(doc->FindNode(a, QString()), a);
    EXPECT_EQ(doc->GetChildValue(a, QString()), QStringLiteral("onetwo"));
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("a")), QStringLiteral("onetwo"));
    // Element names are matched case-sensitively.
    EXPECT_TRUE(doc->FindNode(nullptr, QStringLiteral("A")).IsNull());
    // FindNodeOrAddChild returns the first existing a and adds nothing. Only the missing name c
    // adds a child.
    EXPECT_EQ(doc->FindNodeOrAddChild(nullptr, QStringLiteral("a")), a);
    EXPECT_EQ(doc->GetChildCount(nullptr), 2);
    doc->FindNodeOrAddChild(nullptr, QStringLiteral("c"));
    EXPECT_EQ(doc->GetChildCount(nullptr), 3);
}

TEST(ToolsDocumentTest, ChildValuesKeepEmptyApartFromMissing)
{
    // An empty but present child returns an empty string, not the default. Only a missing child
    // yields the default.
    const IToolsDocumentPtr doc = FromXML("<r><empty/><n>12</n><bad>abc</bad><b>TRUE</b><one>1</one><d>x</d></r>");
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("empty"), "default"), QString());
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("missing"), "default"), QStringLiteral("default"));
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("n"), 5), 12);
    // Integer reads fall back to the default when the text is not a number.
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("bad"), 5), 5);
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("missing"), 5), 5);
    // Boolean reads: "TRUE" gives true, while "1" gives false even with a true default.
    EXPECT_TRUE(doc->GetChildValue(nullptr, QStringLiteral("b"), false));
    EXPECT_FALSE(doc->GetChildValue(nullptr, QStringLiteral("one"), true));
    EXPECT_TRUE(doc->GetChildValue(nullptr, QStringLiteral("missing"), true));
    // Double reads differ from integer reads: unparsable or empty text gives 0.0, not the default.
    // Only a missing child returns 7.5.
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("d"), 7.5), 0.0);
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("empty"), 7.5), 0.0);
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("missing"), 7.5), 7.5);
}

TEST(ToolsDocumentTest, TypedAttributeReads)
{
    // Attributes cover empty, non-numeric, special floating values, decimal, prefixed hexadecimal
    // and boolean text.
    const IToolsDocumentPtr doc =
        FromXML("<r e=\"\" abc=\"abc\" x=\"x\" nan=\"nan\" minf=\"-inf\" ten=\"10\" hex=\"0x10\" dollar=\"$10\" big=\"0x1FFFFFFFF\" t=\"TRUE\" one=\"1\"/>");
    const TToolsNode r = doc->FindNode(nullptr, QString());
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("e"), "default"), QString());
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("missing"), "default"), QStringLiteral("default"));
    // For int reads an empty or non-numeric attribute yields the default, unlike the double reads
    // below, which give 0.0.
    for (const char* name : {"e", "abc", "missing"})
        EXPECT_EQ(doc->GetAttribute(r, QString::fromLatin1(name), 5), 5) << name;
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("ten"), 5u), 10u);
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("abc"), 5u), 5u);
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("e"), 7.5), 0.0);
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("x"), 7.5), 0.0);
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("missing"), 7.5), 7.5);
    // "nan" and "-inf" parse as the IEEE special values.
    EXPECT_TRUE(std::isnan(doc->GetAttribute(r, QStringLiteral("nan"), 7.5)));
    EXPECT_EQ(doc->GetAttribute(r, QStringLiteral("minf"), 7.5), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(doc->GetAttribute(r, QStringLiteral("t"), false));
    EXPECT_FALSE(doc->GetAttribute(r, QStringLiteral("one"), true));

    // Hex attribute reads treat unprefixed digits as decimal, so "10" gives 10. Only the 0x and $
    // prefixes mark hexadecimal, both giving 16 here.
    EXPECT_EQ(doc->GetAttributeAsHex(r, QStringLiteral("ten"), 1), 10u);
    EXPECT_EQ(doc->GetAttributeAsHex(r, QStringLiteral("hex"), 1), 16u);
    EXPECT_EQ(doc->GetAttributeAsHex(r, QStringLiteral("dollar"), 1), 16u);
    EXPECT_EQ(doc->GetAttributeAsHex(r, QStringLiteral("abc"), 1), 1u);
    EXPECT_EQ(doc->GetAttributeAsHex(r, QStringLiteral("missing"), 0xBEEF), 0xBEEFu);
}

TEST(ToolsDocumentTest, HexadecimalValueReads)
{
    const IToolsDocumentPtr doc = FromXML("<r><ten>10</ten><big>0x1FFFFFFFF</big><bad>zz</bad></r>");
    // Unlike the attribute form, value reads take unprefixed text as hexadecimal, so "10" gives
    // 16.
    EXPECT_EQ(doc->GetChildValueAsHex(nullptr, QStringLiteral("ten"), 1), 16u);
    // A value beyond 32 bits, 0x1FFFFFFFF, is expected to read as 4294967295, the largest unsigned
    // 32-bit value, and not as the default.
    EXPECT_EQ(doc->GetChildValueAsHex(nullptr, QStringLiteral("big"), 1), 4294967295u);
    EXPECT_EQ(doc->GetChildValueAsHex(nullptr, QStringLiteral("bad"), 1), 1u);
    EXPECT_EQ(doc->GetChildValueAsHex(nullptr, QStringLiteral("missing"), 0xABCD), 0xABCDu);
    // A null node yields the default 3.
    EXPECT_EQ(doc->GetValueAsHex(nullptr, 3), 3u);
}

TEST(ToolsDocumentTest, TypedWritesUseTheTextForms)
{
    const IToolsDocumentPtr doc = NewToolsDocument(QStringLiteral("r"), false);
    // Attributes are written in the order they are set. They come out after the declaration under
    // the default tab indent, CR LF breaks and a final break.
    doc->SetAttribute(nullptr, QStringLiteral("i"), -12);
    doc->SetAttribute(nullptr, QStringLiteral("c"), 4294967295u);
    doc->SetAttribute(nullptr, QStringLiteral("b"), true);
    doc->SetAttribute(nullptr, QStringLiteral("d"), 1.5e-7);
    doc->SetAttribute(nullptr, QStringLiteral("s"), "text");
    doc->SetChildValue(nullptr, QStringLiteral("n"), std::numeric_limits<double>::quiet_NaN());
    doc->SetChildValue(nullptr, QStringLiteral("f"), false);
    doc->SetChildValue(nullptr, QStringLiteral("k"), 42);
    QString xml;
    doc->SaveToXML(xml);
    // Integers are written in decimal, booleans as true or false, 1.5e-7 as "1.5E-7" with a
    // capital E, and a quiet NaN as "NaN".
    EXPECT_EQ(xml, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                  "<r i=\"-12\" c=\"4294967295\" b=\"true\" d=\"1.5E-7\" s=\"text\">\r\n"
                                  "\t<n>NaN</n>\r\n\t<f>false</f>\r\n\t<k>42</k>\r\n</r>\r\n"));
}

TEST(ToolsDocumentTest, SetValueReplacesAllChildrenAndRefusesNodesWithoutText)
{
    // SetValue on an element removes every child, elements included, leaves a single text node,
    // and returns the node it was given.
    const IToolsDocumentPtr doc = FromXML("<r a=\"1\"><p>old<i>x</i></p></r>");
    const TToolsNode p = doc->FindNode(nullptr, QStringLiteral("p"));
    EXPECT_EQ(doc->SetValue(p, QStringLiteral("new")), p);
    EXPECT_EQ(doc->GetChildCount(p), 1);
    EXPECT_EQ(doc->GetValue(p), QStringLiteral("new"));
    const TToolsNode text = doc->FirstChild(p);
    // Text nodes are named #text. Setting a text node's value changes the value its parent
    // reports.
    EXPECT_EQ(doc->GetNodeName(text), QStringLiteral("#text"));
    doc->SetValue(text, QStringLiteral("again"));
    EXPECT_EQ(doc->GetValue(p), QStringLiteral("again"));

    TToolsNode attribute;
    ASSERT_TRUE(doc->GetNextAttribute(doc->FindNode(nullptr, QString()), attribute));
    // An attribute node cannot hold a text child, so SetValue raises an assertion instead of
    // returning null.
    EXPECT_THROW(doc->SetValue(attribute, QStringLiteral("v")), EAssertionFailed);
}

TEST(ToolsDocumentTest, AttributeNodesCanBeWalkedAndDeleted)
{
    const IToolsDocumentPtr doc = FromXML("<r a=\"1\" b=\"\" c=\"3\"/>");
    const TToolsNode r = doc->FindNode(nullptr, QString());
    QStringList names;
    TToolsNode attribute;
    // Attributes are walked in document order. After the loop ends the handle still holds the last
    // one, c.
    while (doc->GetNextAttribute(r, attribute))
        names.append(doc->GetNodeName(attribute));
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // An attribute's parent is the element that carries it.
    EXPECT_EQ(doc->ParentNode(attribute), r);
    EXPECT_TRUE(doc->HasAttribute(r, QStringLiteral("b")));
    // Delete also works on attribute nodes and removes c here. Deleting a missing attribute by
    // name does nothing.
    doc->Delete(attribute);
    doc->DeleteAttribute(r, QStringLiteral("a"));
    doc->DeleteAttribute(r, QStringLiteral("none"));
    EXPECT_FALSE(doc->HasAttribute(r, QStringLiteral("a")));
    EXPECT_FALSE(doc->HasAttribute(r, QStringLiteral("c")));
    // b is still there with its empty value, so HasAttribute is true.
    EXPECT_TRUE(doc->HasAttribute(r, QStringLiteral("b")));
}

TEST(ToolsDocumentTest, IterationForwardsAndBackwards)
{
    const IToolsDocumentPtr doc = FromXML("<r><a/><b/><c/></r>");
    TToolsNode child;
    QStringList backwards;
    // Starting from null, GetPreviousChild begins at the last child.
    while (doc->GetPreviousChild(nullptr, child))
        backwards.append(doc->GetNodeName(child));
    EXPECT_EQ(backwards, (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(doc->GetNodeName(child), QStringLiteral("a")); // the last node found stays
    EXPECT_EQ(doc->GetNodeName(doc->ParentNode(child)), QStringLiteral("r"));
    // The root element's parent is the document node, named #document.
    EXPECT_EQ(doc->GetNodeName(doc->ParentNode(doc->ParentNode(child))), QStringLiteral("#document"));
}

TEST(ToolsDocumentTest, InsertDeleteAndExchange)
{
    const IToolsDocumentPtr doc = FromXML("<r><a/><b/><c/><d/></r>");
    const auto node = [&](const char* aName) { return doc->FindNode(nullptr, QString::fromLatin1(aName)); };
    // InsertChild puts the new node before the given sibling, so a b c d becomes a b x c d. A null
    // sibling appends y.
    doc->InsertChild(nullptr, QStringLiteral("x"), node("c"));
    doc->InsertChild(nullptr, QStringLiteral("y"), nullptr);
    EXPECT_EQ(ChildNames(*doc, nullptr).join(QString()), QStringLiteral("abxcdy"));
    // Non-adjacent d and a swap places, giving dbxcay.
    doc->ExchangeNodes(doc->FindNode(nullptr, QString()), node("d"), node("a"));
    EXPECT_EQ(ChildNames(*doc, nullptr).join(QString()), QStringLiteral("dbxcay"));
    // Adjacent nodes swap in either argument order: b with x gives dxbcay, then c with b gives
    // dxcbay.
    doc->ExchangeNodes(doc->FindNode(nullptr, QString()), node("b"), node("x"));
    EXPECT_EQ(ChildNames(*doc, nullptr).join(QString()), QStringLiteral("dxbcay"));
    doc->ExchangeNodes(doc->FindNode(nullptr, QString()), node("c"), node("b"));
    EXPECT_EQ(ChildNames(*doc, nullptr).join(QString()), QStringLiteral("dxcbay"));
    // DeleteChild removes the named child and ignores a missing name. Delete then removes y,
    // leaving dcba.
    doc->DeleteChild(nullptr, QStringLiteral("x"));
    doc->DeleteChild(nullptr, QStringLiteral("none"));
    doc->Delete(node("y"));
    EXPECT_EQ(ChildNames(*doc, nullptr).join(QString()), QStringLiteral("dcba"));
    // DeleteChildren on the childless d does nothing, and on the root it removes all four
    // children.
    doc->DeleteChildren(node("d"));
    doc->DeleteChildren(doc->FindNode(nullptr, QString()));
    EXPECT_EQ(doc->GetChildCount(nullptr), 0);
}

TEST(ToolsDocumentTest, AttributeScansCompareExactlyAndTreatAbsentAsEmpty)
{
    const IToolsDocumentPtr doc = FromXML(
        "<r><n id=\"1\" k=\"A\"/><m id=\"1\"/><n id=\"2\" k=\"a\" z=\"q\"/><n id=\"1\" k=\"a\" z=\"q\"/><n/></r>");
    // Index of aNode among the root's children, or -1 when it is not among them, which includes a
    // null node.
    const auto position = [&](TToolsNode aNode) {
        int index = 0;
        TToolsNode child;
        while (doc->GetNextChild(nullptr, child)) {
            if (child == aNode)
                return index;
            ++index;
        }
        return -1;
    };
    // Child indexes: 0 is n with id 1 and k "A", 1 is m with id 1, 2 is n with id 2 and k "a", 3
    // is n with id 1 and k "a", and 4 is a bare n.
    const QString id = QStringLiteral("id"), k = QStringLiteral("k"), z = QStringLiteral("z"), n = QStringLiteral("n");
    // Without an element name any element matches. The forward scan finds index 0 for id 1, and
    // the backward scan finds index 3.
    EXPECT_EQ(position(doc->FindNodeForAttrValue(nullptr, id, QStringLiteral("1"))), 0);
    EXPECT_EQ(position(doc->FindBackForAttrValue(nullptr, id, QStringLiteral("1"))), 3);
    // With the name m only index 1 qualifies.
    EXPECT_EQ(position(doc->FindBackForAttrValue(nullptr, QStringLiteral("m"), id, QStringLiteral("1"))), 1);
    // Values compare exactly, so k "A" at index 0 does not match "a" and index 2 is found.
    EXPECT_EQ(position(doc->FindNodeForAttrValue(nullptr, n, k, QStringLiteral("a"))), 2);
    // All given pairs must match. Index 2 has id 2, so the first n with id 1 and k "a" is at index
    // 3.
    EXPECT_EQ(position(doc->FindNodeForAttrValue(nullptr, n, id, QStringLiteral("1"), k, QStringLiteral("a"))), 3);
    EXPECT_EQ(position(doc->FindNodeForAttrValue(nullptr, n, id, QStringLiteral("1"), k, QStringLiteral("a"), z,
                                                 QStringLiteral("q"))), 3);
    // An absent attribute matches an empty value, so the bare n at index 4 matches k empty.
    EXPECT_EQ(position(doc->FindNodeForAttrValue(nullptr, n, k, QString())), 4);
    // Without a name, m at index 1 is the first element that has no k.
    EXPECT_EQ(position(doc->FindNodeForAttrValue(nullptr, k, QString())), 1);
    // When nothing matches, the result is a null node.
    EXPECT_TRUE(doc->FindNodeForAttrValue(nullptr, n, id, QStringLiteral("3")).IsNull());
}

TEST(ToolsDocumentTest, SearchesTestChildrenBeforeDescending)
{
    // Under the first child a deep match; under the second a shallow one; the root's own
    // children hold a match only for "top".
    const IToolsDocumentPtr doc = FromXML(
        "<r><a><b><t id=\"deep\" k=\"1\"/></b></a><c><t id=\"shallow\" k=\"1\"/></c><top id=\"root\"/></r>");
    // SearchNode checks all children of a node before descending, then descends into the subtrees
    // in order. So top is found among the root's children, while the deep t under a beats the
    // shallow t under c.
    const auto id = [&](TToolsNode aNode) { return doc->GetAttribute(aNode, QStringLiteral("id")); };
    EXPECT_EQ(id(doc->SearchNode(nullptr, QStringLiteral("t"))), QStringLiteral("deep"));
    EXPECT_EQ(id(doc->SearchNode(nullptr, QStringLiteral("top"))), QStringLiteral("root"));
    // The two-string form matches any element whose k attribute is "1". The deep t comes first in
    // search order.
    EXPECT_EQ(id(doc->SearchNode(nullptr, QStringLiteral("k"), QStringLiteral("1"))), QStringLiteral("deep"));
    // The three-string form adds an element name to the attribute test, so only the t with id
    // "shallow" matches.
    EXPECT_EQ(id(doc->SearchNode(nullptr, QStringLiteral("t"), QStringLiteral("id"), QStringLiteral("shallow"))),
              QStringLiteral("shallow"));
    // Starting at c limits the search to c's subtree.
    EXPECT_EQ(id(doc->SearchNode(doc->FindNode(nullptr, QStringLiteral("c")), QStringLiteral("t"))),
              QStringLiteral("shallow"));
    EXPECT_TRUE(doc->SearchNode(nullptr, QStringLiteral("none")).IsNull());

    // A shallower match wins within one subtree.
    const IToolsDocumentPtr nested = FromXML("<r><a><x><t id=\"2\"/></x><t id=\"1\"/></a></r>");
    // Inside a, the direct child t is tested before the search descends into x, so id 1 wins.
    EXPECT_EQ(nested->GetAttribute(nested->SearchNode(nullptr, QStringLiteral("t")), QStringLiteral("id")),
              QStringLiteral("1"));
}

TEST(ToolsDocumentTest, LanguageValues)
{
    // Language variants are seg children whose lang attribute names the language.
    const IToolsDocumentPtr doc = FromXML(
        "<r><only><seg lang=\"en-US\">A</seg></only><both><seg lang=\"en-US\">E</seg><seg lang=\"pl-PL\">P</seg></both></r>");
    // With one variant, de-DE falls back to it. With two variants and no match, the test expects
    // the pl-PL one, which is not the first.
    EXPECT_EQ(doc->GetChildLangValue(nullptr, QStringLiteral("only"), QStringLiteral("de-DE")), QStringLiteral("A"));
    EXPECT_EQ(doc->GetChildLangValue(nullptr, QStringLiteral("both"), QStringLiteral("de-DE")), QStringLiteral("P"));
    EXPECT_EQ(doc->GetChildLangValue(nullptr, QStringLiteral("both"), QStringLiteral("en-US")), QStringLiteral("E"));

    const TToolsNode both = doc->FindNode(nullptr, QStringLiteral("both"));
    // Setting a new language adds a seg, while setting an existing one replaces its text, so both
    // ends up with three children.
    doc->SetLangValue(both, QStringLiteral("D"), QStringLiteral("de-DE"));
    doc->SetLangValue(both, QStringLiteral("E2"), QStringLiteral("en-US"));
    EXPECT_EQ(doc->GetChildCount(both), 3);
    EXPECT_EQ(doc->GetLangValue(both, QStringLiteral("de-DE")), QStringLiteral("D"));
    EXPECT_EQ(doc->GetLangValue(both, QStringLiteral("en-US")), QStringLiteral("E2"));

    // SetChildLangValue adds the missing child, gives it a seg carrying the language, and returns
    // the child.
    const TToolsNode added = doc->SetChildLangValue(nullptr, QStringLiteral("new"), QStringLiteral("N"), QStringLiteral("cs-CZ"));
    EXPECT_EQ(doc->GetNodeName(added), QStringLiteral("new"));
    EXPECT_EQ(doc->GetAttribute(doc->FirstChild(added), QStringLiteral("lang")), QStringLiteral("cs-CZ"));

    // After SetLanguage, the forms without a language argument use the document language.
    doc->SetLanguage(QStringLiteral("en-US"));
    EXPECT_EQ(doc->GetChildLangValue(nullptr, QStringLiteral("both")), QStringLiteral("E2"));
    doc->SetChildLangValue(nullptr, QStringLiteral("only"), QStringLiteral("A2"));
    EXPECT_EQ(doc->GetLangValue(doc->FindNode(nullptr, QStringLiteral("only"))), QStringLiteral("A2"));
}

TEST(ToolsDocumentTest, LanguageFormsWithoutLanguageAssertBeforeDoingAnything)
{
    const IToolsDocumentPtr doc = FromXML("<r/>");
    // Catches only assertion failures and returns their text. An empty string means no assertion
    // was raised.
    const auto message = [](const std::function<void()>& aCall) {
        try {
            aCall();
        } catch (const EAssertionFailed& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    // Each message begins with the method named in the assertion. GetChildLangValue reports itself
    // as GetLangValue.
    const QString tail = QStringLiteral(": FLanguage.IsEmpty; set property IToolsDocument.Language");
    EXPECT_EQ(message([&] { doc->GetLangValue(nullptr); }), QStringLiteral("IToolsDocument.GetLangValue") + tail);
    EXPECT_EQ(message([&] { doc->GetChildLangValue(nullptr, QStringLiteral("x")); }),
              QStringLiteral("IToolsDocument.GetLangValue") + tail);
    EXPECT_EQ(message([&] { doc->SetLangValue(nullptr, QStringLiteral("v")); }),
              QStringLiteral("IToolsDocument.SetLangValue") + tail);
    EXPECT_EQ(message([&] { doc->SetChildLangValue(nullptr, QStringLiteral("x"), QStringLiteral("v")); }),
              QStringLiteral("IToolsDocument.SetChildLangValue") + tail);
    // The setting forms assert before adding anything, so the root still has no children.
    EXPECT_EQ(doc->GetChildCount(nullptr), 0);
}

TEST(ToolsDocumentTest, CopyFromAnotherDocumentDeepAndShallow)
{
    // The deep copy keeps the text and sub; the shallow copy keeps attributes but no children.
    // Deleting the source item afterwards shows the copies do not depend on the source node.
    const IToolsDocumentPtr source = FromXML("<s><item k=\"v\">text<sub>x</sub></item></s>");
    const IToolsDocumentPtr target = NewToolsDocument(QStringLiteral("t"), false);
    const TToolsNode item = source->FindNode(nullptr, QStringLiteral("item"));
    const TToolsNode deep = target->CopyFrom(nullptr, item);
    const TToolsNode shallow = target->CopyFrom(nullptr, item, false);
    source.get()->Delete(item);
    EXPECT_EQ(target->GetValue(deep), QStringLiteral("textx"));
    EXPECT_EQ(target->GetAttribute(shallow, QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(target->GetChildCount(shallow), 0);
    // A null target parent means the root element of the target document.
    EXPECT_EQ(target->ParentNode(deep), target->FindNode(nullptr, QString()));

    // A subtree copied into itself is copied once.
    const TToolsNode copy = target->CopyFrom(deep, deep);
    EXPECT_EQ(target->GetValue(copy), QStringLiteral("textx"));
    EXPECT_EQ(target->GetValue(deep), QStringLiteral("textxtextx"));
}

TEST(ToolsDocumentTest, SortChildNodesOrdersStablyAndSurvivesAnyComparison)
{
    // Items as n with k: a 3, b 1, c 2, d 1.
    const IToolsDocumentPtr doc = FromXML("<r><i k=\"3\" n=\"a\"/><i k=\"1\" n=\"b\"/><i k=\"2\" n=\"c\"/><i k=\"1\" n=\"d\"/></r>");
    const auto names = [&] {
        QString text;
        TToolsNode child;
        while (doc->GetNextChild(nullptr, child))
            text += doc->GetAttribute(child, QStringLiteral("n"));
        return text;
    };
    // A null comparison leaves the order unchanged.
    doc->SortChildNodes(nullptr, nullptr);
    EXPECT_EQ(names(), QStringLiteral("abcd"));
    // The comparison returns a k difference. Sorting ascending keeps b before d, both with k 1,
    // which gives bdca and shows the sort is stable.
    doc->SortChildNodes(nullptr, [&](TToolsNode a, TToolsNode b) {
        return doc->GetAttribute(a, QStringLiteral("k"), 0) - doc->GetAttribute(b, QStringLiteral("k"), 0);
    });
    EXPECT_EQ(names(), QStringLiteral("bdca"));

    int calls = 0;
    // A comparison that alternates -1 and 1 is inconsistent, but no node may be lost or
    // duplicated. Sorting the names afterwards checks that the same four remain.
    doc->SortChildNodes(nullptr, [&](TToolsNode, TToolsNode) { return ++calls % 2 ? -1 : 1; });
    QString shuffled = names();
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, QStringLiteral("abcd"));
}

TEST(ToolsDocumentTest, LayoutProperties)
{
    const IToolsDocumentPtr doc = NewToolsDocument(QStringLiteral("r"), false);
    // Defaults are an indented layout with a tab, CR LF breaks, a final break and code page 65001.
    EXPECT_EQ(doc->IndentType(), itIndented);
    EXPECT_EQ(doc->IndentString(), QStringLiteral("\t"));
    EXPECT_EQ(doc->LineBreak(), lbCRLF);
    EXPECT_TRUE(doc->AddLineBreakOnFileEnd());
    EXPECT_EQ(doc->CodePage(), 65001);
    // An out-of-range indent type leaves itIndented. An out-of-range line break gives lbCRLF,
    // replacing the lbLF set just before.
    doc->SetIndentType(static_cast<TToolsIndentType>(7));
    EXPECT_EQ(doc->IndentType(), itIndented);
    doc->SetLineBreak(lbLF);
    EXPECT_EQ(doc->LineBreak(), lbLF);
    doc->SetLineBreak(static_cast<TToolsLineBreak>(3));
    EXPECT_EQ(doc->LineBreak(), lbCRLF);

    doc->AddChild(doc->AddChild(nullptr, QStringLiteral("a")), QStringLiteral("b"));
    // itIndented repeats the indent string once per depth. itFlat puts each tag on its own line
    // with no indent. itNone writes no breaks at all, not even after the declaration.
    const struct {
        TToolsIndentType indent;
        TToolsLineBreak lineBreak;
        bool finalBreak;
        const char* text;
    } cases[] = {
        {itIndented, lbLF, true, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>\n  <a>\n    <b/>\n  </a>\n</r>\n"},
        {itFlat, lbCR, false, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<r>\r<a>\r<b/>\r</a>\r</r>"},
        {itNone, lbCRLF, false, "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><a><b/></a></r>"},
    };
    for (const auto& c : cases) {
        doc->SetIndentType(c.indent);
        doc->SetIndentString(QStringLiteral("  "));
        doc->SetLineBreak(c.lineBreak);
        doc->SetAddLineBreakOnFileEnd(c.finalBreak);
        QString xml;
        doc->SaveToXML(xml);
        EXPECT_EQ(xml, QString::fromLatin1(c.text)) << c.indent;
    }
}

} // namespace
