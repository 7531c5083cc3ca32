/*
 * Exercises the SVG document model on one fixture plate: finds by id, both plain and by kind, tree
 * edits, deep copies, use references, text content, change notification, writing back and failing
 * loads. Every tree edit is expected to keep the id index current, so appends, moves, clears and
 * id writes show up in the next find. A failed load is expected to leave the document empty rather
 * than keep the old tree.
 */
#include "SvgDocument.h"
#include "SvgError.h"

#include <gtest/gtest.h>

using namespace kvor::svg;

namespace {

// The plate has ids on several kinds of element, for the typed finds to match or reject, and uses
// with both href spellings. It also has a tspan inside text, and content no model type covers: an
// unknown element, a comment and extra attributes.
const char* const kPlate = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 100 50" data-extra="kept">
  <!-- plate -->
  <defs>
    <g id="module.IO.A.figure"><rect id="outline" width="10" height="20"/></g>
    <g id="module.IO.A.text"><text id="text.IO.A.IN.1.1">We1</text><text id="text.IO.A.PWR.const">Zasilanie</text></g>
    <g id="def.X1.text"/>
    <unknownThing id="odd" foo="bar"><child/></unknownThing>
  </defs>
  <g id="kVOR400.view" display="inline">
    <use id="X1.figure" xlink:href="#module.IO.A.figure" onclick="X1"/>
    <use id="X1.text" href="#def.X1.text"/>
    <text id="version.kVOR" x="1" y="2">kVOR400-<tspan id="span">A1</tspan> x</text>
  </g>
</svg>)";

class SvgDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { document.loadFromData(QByteArray(kPlate), QStringLiteral("plate.svg")); }
    SvgDocument document;
};

TEST_F(SvgDocumentTest, FindsByIdPlainAndTyped) {
    EXPECT_EQ(document.findById(QStringLiteral("outline"))->tagName(), QStringLiteral("rect"));
    EXPECT_NE(document.findGroup(QStringLiteral("module.IO.A.figure")), nullptr);
    EXPECT_NE(document.findUse(QStringLiteral("X1.figure")), nullptr);
    EXPECT_NE(document.findText(QStringLiteral("version.kVOR")), nullptr);
    EXPECT_NE(document.findByIdAs<SvgElement>(QStringLiteral("odd")), nullptr);
    // Absent, or present with another kind: nothing.
    EXPECT_EQ(document.findById(QStringLiteral("nope")), nullptr);
    // X1.figure is a use, outline a rect and span a tspan, so each typed find here misses.
    EXPECT_EQ(document.findGroup(QStringLiteral("X1.figure")), nullptr);
    EXPECT_EQ(document.findUse(QStringLiteral("outline")), nullptr);
    EXPECT_EQ(document.findText(QStringLiteral("span")), nullptr);
    EXPECT_EQ(document.findById(QString()), nullptr);
}

TEST_F(SvgDocumentTest, OuterElementAndChildListsSkipLayoutBlanks) {
    const SvgSvgPtr root = document.rootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->kind(), SvgElementKind::Svg);
    // Whitespace between the tags makes no child nodes, but the comment does.
    ASSERT_EQ(root->childCount(), 3);  // comment, defs, the view group
    EXPECT_EQ(root->firstChild()->nodeType(), SvgNodeType::Comment);
    EXPECT_EQ(root->child(1)->tagName(), QStringLiteral("defs"));
    EXPECT_EQ(root->child(2)->id(), QStringLiteral("kVOR400.view"));
    // Indexes past the end or below zero give null.
    EXPECT_EQ(root->child(3), nullptr);
    EXPECT_EQ(root->child(-1), nullptr);
    EXPECT_EQ(root->child(2)->parent(), root);
}

TEST_F(SvgDocumentTest, AppendClearAndMoveKeepTheIdIndexCurrent) {
    const SvgGroupPtr container = document.findGroup(QStringLiteral("def.X1.text"));
    // The copy keeps the original ids, so it and its first child are renamed to be told apart from
    // the originals.
    const SvgElementPtr copy = document.findById(QStringLiteral("module.IO.A.text"))->cloneDeep();
    copy->setId(QStringLiteral("X1.module.IO.A.text"));
    copy->child(0)->setId(QStringLiteral("X1.text.IO.A.IN.1.1"));
    EXPECT_EQ(document.findById(QStringLiteral("X1.text.IO.A.IN.1.1")), nullptr);  // not in the tree yet

    // Appending into the document's tree indexes the whole copied subtree and sets its document.
    container->appendChild(copy);
    EXPECT_EQ(container->childCount(), 1);
    EXPECT_EQ(container->firstChild(), copy);
    EXPECT_EQ(document.findText(QStringLiteral("X1.text.IO.A.IN.1.1")), copy->child(0));
    EXPECT_EQ(copy->document(), &document);

    // Moving a node takes it from its old parent.
    const SvgGroupPtr view = document.findGroup(QStringLiteral("kVOR400.view"));
    // A node that already has a parent is taken from it first, so container is left with no
    // children.
    view->appendChild(copy);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_EQ(view->child(view->childCount() - 1), copy);

    // Clearing the view empties it and drops its children's ids from the index, both the moved
    // copy's and the original X1.figure's, and resets the copy's parent and document.
    view->clearChildren();
    EXPECT_EQ(view->childCount(), 0);
    EXPECT_EQ(document.findById(QStringLiteral("X1.text.IO.A.IN.1.1")), nullptr);
    EXPECT_EQ(document.findById(QStringLiteral("X1.figure")), nullptr);
    EXPECT_EQ(copy->document(), nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
}

TEST_F(SvgDocumentTest, AppendRefusesToMakeACycle) {
    const SvgGroupPtr figure = document.findGroup(QStringLiteral("module.IO.A.figure"));
    // Adding an ancestor under its own descendant, or a node under itself, would form a loop;
    // these cases and a null child all throw std::invalid_argument.
    EXPECT_THROW(figure->firstChild()->appendChild(figure), std::invalid_argument);
    EXPECT_THROW(figure->appendChild(figure), std::invalid_argument);
    EXPECT_THROW(figure->appendChild(nullptr), std::invalid_argument);
}

TEST_F(SvgDocumentTest, DeepCopyIsIndependentAndKeepsIdsAndFlags) {
    const SvgTextPtr original = document.findText(QStringLiteral("text.IO.A.IN.1.1"));
    original->setChanged(true);
    const SvgElementPtr copy = document.findById(QStringLiteral("module.IO.A.text"))->cloneDeep();
    // The copy belongs to no document and has no parent until it is appended, yet it keeps the ids
    // and the changed flag.
    EXPECT_EQ(copy->document(), nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->id(), QStringLiteral("module.IO.A.text"));
    const auto copiedText = std::dynamic_pointer_cast<SvgTextElement>(copy->child(0));
    ASSERT_NE(copiedText, nullptr);
    EXPECT_TRUE(copiedText->changed());
    // Edits to the detached copy reach neither the original's text nor the document's index.
    copiedText->setText(QStringLiteral("Changed"));
    copiedText->setId(QStringLiteral("other"));
    EXPECT_EQ(original->text(), QStringLiteral("We1"));
    EXPECT_EQ(document.findText(QStringLiteral("text.IO.A.IN.1.1")), original);
    EXPECT_EQ(document.findById(QStringLiteral("other")), nullptr);
}

TEST_F(SvgDocumentTest, IdWritesAreSeenByFind) {
    const SvgElementPtr outline = document.findById(QStringLiteral("outline"));
    outline->setId(QStringLiteral("renamed"));
    EXPECT_EQ(document.findById(QStringLiteral("outline")), nullptr);
    EXPECT_EQ(document.findById(QStringLiteral("renamed")), outline);
    outline->removeAttribute(QStringLiteral("id"));
    EXPECT_EQ(document.findById(QStringLiteral("renamed")), nullptr);
}

TEST_F(SvgDocumentTest, DuplicateIdsFindTheFirstInDocumentOrder) {
    const SvgElementPtr later = document.findById(QStringLiteral("version.kVOR"));
    const SvgElementPtr earlier = document.findById(QStringLiteral("outline"));
    // outline sits in defs, before version.kVOR in document order; once it is renamed, the later
    // one becomes the match.
    earlier->setId(QStringLiteral("twice"));
    later->setId(QStringLiteral("twice"));
    EXPECT_EQ(document.findById(QStringLiteral("twice")), earlier);
    earlier->setId(QStringLiteral("once"));
    EXPECT_EQ(document.findById(QStringLiteral("twice")), later);
}

TEST_F(SvgDocumentTest, UseReferenceFollowsHrefAttributes) {
    const SvgUsePtr figure = document.findUse(QStringLiteral("X1.figure"));
    // reference() gives the target without its '#', read from xlink:href or, as for X1.text, from
    // plain href; setReference writes xlink:href.
    EXPECT_EQ(figure->reference(), QStringLiteral("module.IO.A.figure"));
    EXPECT_EQ(document.findUse(QStringLiteral("X1.text"))->reference(), QStringLiteral("def.X1.text"));
    figure->setReference(QStringLiteral("module.IO.X.figure"));
    EXPECT_EQ(figure->attribute(QStringLiteral("xlink:href")), QStringLiteral("#module.IO.X.figure"));
    EXPECT_EQ(figure->reference(), QStringLiteral("module.IO.X.figure"));
    figure->setAttribute(QStringLiteral("xlink:href"), QStringLiteral("other.svg#a"));
    EXPECT_EQ(figure->reference(), QString());  // only references into this document count
}

TEST_F(SvgDocumentTest, TextReadReplaceAndChangedFlag) {
    const SvgTextPtr version = document.findText(QStringLiteral("version.kVOR"));
    // text() joins the character data of the element and its tspan, in order.
    EXPECT_EQ(version->text(), QStringLiteral("kVOR400-A1 x"));
    EXPECT_FALSE(version->changed());
    version->setChanged(true);
    version->setText(QStringLiteral("kVOR400-B2"));
    EXPECT_EQ(version->text(), QStringLiteral("kVOR400-B2"));
    EXPECT_EQ(version->childCount(), 1);
    EXPECT_EQ(document.findById(QStringLiteral("span")), nullptr);  // the tspan went with the old content
    EXPECT_TRUE(version->changed());  // only the program sets the flag
}

TEST_F(SvgDocumentTest, ChangeCounterTellsListenersAndRevisionFollowsEdits) {
    int told = 0;
    const int handle = document.addChangeListener([&] { ++told; });
    const int counter = document.changeCounter();
    const quint64 revision = document.revision();
    // An attribute write raises the revision but not the change counter; only markChanged moves
    // the counter and calls the listeners.
    document.findById(QStringLiteral("kVOR400.view"))->setAttribute(QStringLiteral("display"), QStringLiteral("none"));
    EXPECT_GT(document.revision(), revision);
    EXPECT_EQ(document.changeCounter(), counter);
    document.markChanged();
    EXPECT_EQ(document.changeCounter(), counter + 1);
    EXPECT_EQ(told, 1);
    // The handle returned by addChangeListener removes it, so the next markChanged reaches no one.
    document.removeChangeListener(handle);
    document.markChanged();
    EXPECT_EQ(told, 1);
}

TEST_F(SvgDocumentTest, WritesBackWhatItRead) {
    // The output must keep what the model does not interpret: unknown attributes and elements,
    // comments, namespace declarations, mixed content and event attributes.
    const QByteArray written = document.toSvgText();
    for (const char* kept : {"data-extra=\"kept\"", "<unknownThing id=\"odd\" foo=\"bar\">", "<!-- plate -->",
                             "xmlns:xlink=", "kVOR400-<tspan id=\"span\">A1</tspan> x</text>", "onclick=\"X1\""})
        EXPECT_TRUE(written.contains(kept)) << kept;
    SvgDocument again;
    again.loadFromData(written);
    // Reading the output and writing it again gives the same bytes.
    EXPECT_EQ(again.toSvgText(), written);
}

TEST_F(SvgDocumentTest, ElementsOutliveTheirDocument) {
    // Elements are shared pointers: the one kept here outlives its document and afterwards reports
    // a null document().
    SvgElementPtr kept;
    {
        SvgDocument shortLived;
        shortLived.loadFromData(QByteArray(kPlate));
        kept = shortLived.findById(QStringLiteral("kVOR400.view"));
    }
    EXPECT_EQ(kept->document(), nullptr);
    kept->setId(QStringLiteral("still.usable"));
    EXPECT_EQ(kept->id(), QStringLiteral("still.usable"));
}

struct BadInput {
    const char* name;
    const char* data;
    const char* messagePart;
};

class SvgDocumentBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(SvgDocumentBadInput, RaisesAClearErrorAndLeavesTheDocumentEmpty) {
    SvgDocument document;
    // A good plate is loaded first, so the test can see that a failed load empties the document
    // rather than keeping the old tree.
    document.loadFromData(QByteArray(kPlate));
    try {
        document.loadFromData(QByteArray(GetParam().data), QStringLiteral("input.svg"));
        FAIL() << "no error raised";
    } catch (const SvgError& error) {
        // The message starts with the source name given to loadFromData, then a colon and a space.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("input.svg: "))) << error.what();
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(GetParam().messagePart))) << error.what();
    }
    EXPECT_EQ(document.rootElement(), nullptr);
    EXPECT_EQ(document.findById(QStringLiteral("outline")), nullptr);
}

// Empty, plain-text and unclosed input all fail as XML; well-formed XML whose root is not svg
// gives an error naming that root tag.
INSTANTIATE_TEST_SUITE_P(Inputs, SvgDocumentBadInput,
                         ::testing::Values(BadInput{"Empty", "", "XML"},
                                           BadInput{"PlainText", "hello, world", "XML"},
                                           BadInput{"Unclosed", "<svg><g></svg>", "XML"},
                                           BadInput{"NotSvg", "<html><body/></html>", "<html>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgDocumentRobustness, NestingPastTheLimitIsAnErrorNotABlankPicture) {
    // Wraps rect#bottom in depth nested groups and puts rect#top beside them under the svg root.
    const auto nested = [](int depth) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\">" + QByteArray("<g>").repeated(depth) + "<rect id=\"bottom\"/>"
             + QByteArray("</g>").repeated(depth) + "<rect id=\"top\"/></svg>";
    };
    SvgDocument document;
    // Depths 198 and 199 load, and the innermost rect is found.
    for (int depth : {198, 199}) {
        ASSERT_NO_THROW(document.loadFromData(nested(depth))) << depth;
        EXPECT_NE(document.findById(QStringLiteral("bottom")), nullptr) << depth;
    }
    // Depths 200 and 5000 raise the error, and each failure also drops the tree loaded before it.
    for (int depth : {200, 5000}) {
        try {
            document.loadFromData(nested(depth), QStringLiteral("deep.svg"));
            ADD_FAILURE() << depth << ": no error raised";
        } catch (const SvgError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("deep.svg: elementy zagnieżdżone głębiej niż 200 poziomów"));
        }
        EXPECT_EQ(document.rootElement(), nullptr) << depth;
    }
}

TEST(SvgTemplateResources, AreFoundWithoutRegardToCase) {
    // Lookup ignores case and the .svg ending and gives the resource path as stored; an unknown
    // name gives an empty string.
    EXPECT_EQ(findTemplateResource(QStringLiteral("sample_TEMPLATE")), QStringLiteral(":/templates/Sample_Template.svg"));
    EXPECT_EQ(findTemplateResource(QStringLiteral("SAMPLE_template.SVG")), QStringLiteral(":/templates/Sample_Template.svg"));
    EXPECT_EQ(findTemplateResource(QStringLiteral("missing")), QString());

    SvgDocument document;
    document.loadFromResource(QStringLiteral("SAMPLE_TEMPLATE"));
    EXPECT_NE(document.findUse(QStringLiteral("X1.figure")), nullptr);
    // A missing resource throws and leaves the document empty, dropping the template loaded just
    // before.
    EXPECT_THROW(document.loadFromResource(QStringLiteral("missing")), SvgError);
    EXPECT_EQ(document.rootElement(), nullptr);
}

TEST(SvgDocumentFiles, MissingFileRaisesWithItsName) {
    SvgDocument document;
    try {
        document.loadFromFile(QStringLiteral("/nonexistent/plate.svg"));
        FAIL() << "no error raised";
    } catch (const SvgError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("/nonexistent/plate.svg")));
    }
}

} // namespace
