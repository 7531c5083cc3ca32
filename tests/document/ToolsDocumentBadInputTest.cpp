/*
 * Feeds the tools document unknown elements, malformed values, entity declarations, a 16 MiB text,
 * deep nesting and input that is not a document. Each case must load with defaults, stay bounded
 * in size and time, or fail with EkVORToolsDocumentError. Deep trees are checked both from files,
 * where 1000 levels is the limit, and built in memory 200000 levels deep.
 */
#include "document/OXmlToolsDoc.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* aName)
{
    return QStringLiteral(KVOR_DOCUMENT_FIXTURES "/") + QLatin1String(aName);
}

TEST(ToolsDocumentBadInputTest, UnknownElementsAndMalformedValuesFallBackToDefaults)
{
    const IToolsDocumentPtr doc = LoadProfileDocument(Fixture("unknown_elements.xml"));
    EXPECT_EQ(doc->Language(), QStringLiteral("cs-CZ"));
    const TToolsNode profile = doc->FindNode(nullptr, QStringLiteral("Profile"));
    const TToolsNode version = doc->FindNode(profile, QStringLiteral("Version"));
    EXPECT_EQ(doc->GetValue(version), QStringLiteral("kVOR400-A1B2"));
    // A value that can't be read as the asked type gives back the default argument, here 0.
    EXPECT_EQ(doc->GetAttribute(version, QStringLiteral("styleVer"), 0), 0);
    EXPECT_EQ(doc->GetAttribute(version, QStringLiteral("styleIO"), 0), 0);
    // Read as a string, the attribute comes back raw, bad item included.
    EXPECT_EQ(doc->GetAttribute(version, QStringLiteral("startI")), QStringLiteral("1,2,x"));
    EXPECT_FALSE(doc->GetAttribute(profile, QStringLiteral("PDFA1"), true));
    EXPECT_EQ(doc->GetChildValue(profile, QStringLiteral("Title")), QString::fromUtf8("Tytuł"));
}

TEST(ToolsDocumentBadInputTest, EntityDeclarationsAreNeverExpanded)
{
    for (const char* name : {"billion_laughs.xml", "external_entity.xml"}) {
        QElapsedTimer timer;
        timer.start();
        const IToolsDocumentPtr doc = LoadProfileDocument(Fixture(name));
        const QString title = doc->GetChildValue(doc->FindNode(nullptr, QStringLiteral("Profile")), QStringLiteral("Title"));
        // A short title, no outside content and a quick load together show that neither file's
        // entities were expanded.
        EXPECT_LT(title.size(), 20) << name;
        EXPECT_FALSE(title.contains(QStringLiteral("root:"))) << name;
        EXPECT_LT(timer.elapsed(), 2000) << name;
    }
}

TEST(ToolsDocumentBadInputTest, HugeTextLoadsAndSavesWhole)
{
    const QByteArray text(16 * 1024 * 1024, 'x');
    const IToolsDocumentPtr doc =
        LoadToolsDocumentFromXML(QString::fromLatin1("<Kolvex><Title>" + text + "</Title></Kolvex>"), QStringLiteral("Kolvex"));
    EXPECT_EQ(doc->GetChildValue(nullptr, QStringLiteral("Title")).size(), text.size());
    QString xml;
    doc->SaveToXML(xml);
    // The saved XML holds the whole text plus the markup around it.
    EXPECT_GT(xml.size(), text.size());
}

// Nests the text aDepth elements deep, counting the root: Nested(3) gives
// <Kolvex><d><d>bottom</d></d></Kolvex>.
QByteArray Nested(int aDepth)
{
    QByteArray xml = "<Kolvex>";
    for (int i = 1; i < aDepth; ++i)
        xml += "<d>";
    xml += "bottom";
    for (int i = 1; i < aDepth; ++i)
        xml += "</d>";
    return xml + "</Kolvex>";
}

TEST(ToolsDocumentBadInputTest, DeepNestingLoadsUpToALimitAndFailsBeyond)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("deep.xml"));
    const auto write = [&](const QByteArray& aData) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(aData);
    };
    // 1000 levels is the deepest input that loads; saving it and loading it again must also work.
    write(Nested(1000));
    const IToolsDocumentPtr doc = LoadProfileDocument(file);
    EXPECT_EQ(doc->GetChildValue(nullptr, QString()), QStringLiteral("bottom"));
    EXPECT_TRUE(doc->SearchNode(nullptr, QStringLiteral("none")).IsNull());
    doc->SaveToFile(file);
    EXPECT_EQ(LoadProfileDocument(file)->GetChildValue(nullptr, QString()), QStringLiteral("bottom"));

    // One level past the limit and a million levels must both fail, and fail within 5 s.
    for (const int depth : {1001, 1000000}) {
        write(Nested(depth));
        QElapsedTimer timer;
        timer.start();
        EXPECT_THROW(LoadProfileDocument(file), EkVORToolsDocumentError) << depth;
        EXPECT_LT(timer.elapsed(), 5000) << depth;
    }
}

TEST(ToolsDocumentBadInputTest, DeepDocumentsBuiltInMemoryAreWalkedWithoutRecursion)
{
    const IToolsDocumentPtr doc = NewToolsDocument(QStringLiteral("r"), false);
    TToolsNode node;
    // AddChild on a null node adds under the root, so each pass goes one level deeper, 200000 in
    // all, far past the load limit.
    for (int i = 0; i < 200000; ++i)
        node = doc->AddChild(node, QStringLiteral("d"));
    doc->SetValue(node, QStringLiteral("bottom"));
    EXPECT_EQ(doc->GetChildValue(nullptr, QString()), QStringLiteral("bottom"));
    EXPECT_EQ(doc->GetNodeName(doc->SearchNode(nullptr, QStringLiteral("d"))), QStringLiteral("d"));
    // A search that matches nothing walks all 200000 levels.
    EXPECT_TRUE(doc->SearchNode(nullptr, QStringLiteral("k"), QStringLiteral("v")).IsNull());
    const TToolsNode copy = doc->CopyFrom(nullptr, doc->FirstChild(nullptr));
    EXPECT_EQ(doc->GetValue(copy), QStringLiteral("bottom"));
    // With no indentation, the text ends in exactly 200000 closing d tags, the root's closing tag
    // and one CR LF.
    doc->SetIndentType(itNone);
    QString xml;
    doc->SaveToXML(xml);
    EXPECT_TRUE(xml.endsWith(QStringLiteral("bottom") + QStringLiteral("</d>").repeated(200000) + QStringLiteral("</r>\r\n")));
}

TEST(ToolsDocumentBadInputTest, InputThatIsNotADocumentFailsWithTheLoadMessage)
{
    // Empty, blank, plain text, unclosed, closed in the wrong case, an unclosed attribute value,
    // UTF-16 bytes, a bare declaration and a lone comment: none of these is a document.
    const QByteArray inputs[] = {
        QByteArray(""), QByteArray("   \r\n"), QByteArray("just text"), QByteArray("<Kolvex>"), QByteArray("<Kolvex></kolvex>"),
        QByteArray("<Kolvex a=\"1></Kolvex>"), QByteArray("\xff\xfe<\x00K\x00", 6), QByteArray("<?xml version=\"1.0\"?>"),
        QByteArray("<!-- only a comment -->"),
    };
    for (const QByteArray& input : inputs) {
        try {
            // fromLatin1 maps each byte to one character, so the UTF-16 input arrives as stray
            // characters, not as a byte order mark.
            LoadToolsDocumentFromXML(QString::fromLatin1(input), QString());
            ADD_FAILURE() << "loaded: " << input.constData();
        } catch (const EkVORToolsDocumentError& error) {
            // Every failure gives the same message, whatever its cause.
            EXPECT_EQ(error.Message(), QStringLiteral("Błąd podczas wczytywania pliku XML:\r\n(XML)"));
        }
    }
}

} // namespace
