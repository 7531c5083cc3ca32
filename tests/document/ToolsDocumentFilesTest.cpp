/*
 * Checks how tools documents are written to and read from files, streams and XML strings. It
 * covers the byte-exact saved layout, round trips of values an XML reader would normalise, the
 * header block built from the global identity values, load error messages, and the backup and
 * safe-save rules. Each test runs in a fresh temporary folder owned by the fixture. SetUp fills
 * the identity values before every test and TearDown empties them, so a test that clears one value
 * affects only its own run. The raw-byte helpers let assertions compare files byte for byte
 * instead of through the document API.
 */
#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one. Tests that care whether a file exists check FolderEntries or QFile::exists instead.
QByteArray ReadFile(const QString& aFileName)
{
    QFile file(aFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& aFileName, const QByteArray& aData)
{
    QFile file(aFileName);
    // ASSERT_TRUE inside a void helper only returns from this helper on failure. The calling test
    // keeps running, but the failed open is still reported.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(aData);
}

QString Fixture(const char* aName)
{
    // Adjacent string literals are joined, so KVOR_DOCUMENT_FIXTURES must expand to a string
    // literal. The slash is appended to it before the fixture name.
    return QStringLiteral(KVOR_DOCUMENT_FIXTURES "/") + QLatin1String(aName);
}

// Returns the message of the document error thrown by aLoad, or a fixed marker when nothing is
// thrown, so tests can compare messages with EXPECT_EQ. Exceptions of any other type propagate and
// fail the test.
QString LoadError(const std::function<void()>& aLoad)
{
    try {
        aLoad();
    } catch (const EkVORToolsDocumentError& error) {
        return error.Message();
    }
    return QStringLiteral("(no error)");
}

// The header identity of a running editor, restored after each test.
class ToolsFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These values feed the Application element of the header. The layout fixture and the
        // language checks below expect exactly these strings.
        ToolsAppName = QStringLiteral("kVOR Tools Vemra - Generator wersji");
        ToolsAppVersion = QStringLiteral("1.0");
        ToolsAppRevision.clear();
        ToolsAppBuild = QStringLiteral("57");
        ToolsAppLanguage = QStringLiteral("pl-PL");
    }
    void TearDown() override
    {
        // Leaves all five identity values empty after every test.
        for (QString* value : {&ToolsAppName, &ToolsAppVersion, &ToolsAppRevision, &ToolsAppBuild, &ToolsAppLanguage})
            value->clear();
    }
    // Paths inside the temporary folder, which is removed together with the fixture, so files
    // written by one test never reach another.
    QString File(const char* aName) const { return FFolder.filePath(QLatin1String(aName)); }
    QStringList FolderEntries() const
    {
        // Hidden files are listed too, so any temporary or backup file left by a save would show
        // up. Sorting by name makes the expected lists independent of the file system's order.
        // Folders are not listed at all.
        return QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir FFolder;
};

// A drawing profile as the editor writes it, with texts that need escaping.
IToolsDocumentPtr SampleProfile()
{
    // Builds the profile fresh on each call. It mixes a boolean, integers, a comma list, an empty
    // string attribute, an empty child and texts with markup characters, so the layout fixture
    // covers typed, empty and escaped forms together.
    const IToolsDocumentPtr doc = NewProfileDocument();
    const TToolsNode profile = doc->FindNodeOrAddChild(nullptr, QStringLiteral("Profile"));
    doc->SetAttribute(profile, QStringLiteral("PDFA1"), true);
    const TToolsNode version = doc->SetChildValue(profile, QStringLiteral("Version"), QStringLiteral("kVOR400-A1B2"));
    doc->SetAttribute(version, QStringLiteral("styleVer"), 1);
    doc->SetAttribute(version, QStringLiteral("styleIO"), 0);
    doc->SetAttribute(version, QStringLiteral("startI"), QStringLiteral("1,5,9"));
    doc->SetAttribute(version, QStringLiteral("startO"), QString());
    doc->FindNodeOrAddChild(profile, QStringLiteral("Modules"));
    const TToolsNode texts = doc->FindNodeOrAddChild(profile, QStringLiteral("Texts"));
    // The text holds angle brackets, an ampersand and a no-break space, all of which must come
    // back unchanged after a save and load.
    doc->SetValue(doc->AddChild(texts, QStringLiteral("Text")), QString::fromUtf8("text.in.A.1.1=Wyłącznik <Q1> & 10\u00a0A"));
    // Quotes, CR LF pairs and a tab in element text. The round-trip test expects them back
    // exactly, so the writer must keep readers from normalising the line breaks.
    doc->SetChildValue(profile, QStringLiteral("Title"), QString::fromUtf8("Stacja \"Północ\"\r\n\tpole 2\r\n"));
    doc->SetChildValue(profile, QStringLiteral("Comment"), QString());
    doc->SetChildValue(profile, QStringLiteral("Bounds"), QStringLiteral("10,20,843,704"));
    doc->SetChildValue(profile, QStringLiteral("Maximized"), false);
    return doc;
}

TEST_F(ToolsFilesTest, SavedProfileHasTheFixedByteLayout)
{
    // Asks for a backup, but no earlier draw.xml exists, so the save writes only the one file.
    SampleProfile()->SaveToFile(File("draw.xml"), true);
    QByteArray saved = ReadFile(File("draw.xml"));
    // The save time changes on every save, so it is cut out before comparing. The pattern takes an
    // ISO date-time with milliseconds and an optional offset such as +02:00. The captured text is
    // then replaced by the placeholder that the fixture file carries at that spot.
    const QRegularExpression saveTime(QStringLiteral("<SaveTime>(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}([+-]\\d\\d:\\d\\d)?)</SaveTime>"));
    const QRegularExpressionMatch match = saveTime.match(QString::fromUtf8(saved));
    ASSERT_TRUE(match.hasMatch()) << saved.constData();
    saved.replace(match.captured(1).toUtf8(), "SAVETIME");
    EXPECT_EQ(saved, ReadFile(Fixture("profile_layout.xml")));
    EXPECT_TRUE(saved.startsWith("<?xml")); // no byte-order mark
    // Line breaks default to CR LF with a final break, so the file ends with the root's closing
    // tag and exactly one CR LF.
    EXPECT_TRUE(saved.endsWith("</Kolvex>\r\n"));
}

TEST_F(ToolsFilesTest, ProfileRoundTripIsExact)
{
    // Saved without a backup and read back through the profile loader, which also checks the root
    // element name.
    SampleProfile()->SaveToFile(File("draw.xml"));
    const IToolsDocumentPtr doc = LoadProfileDocument(File("draw.xml"));
    const TToolsNode profile = doc->FindNode(nullptr, QStringLiteral("Profile"));
    const TToolsNode version = doc->FindNode(profile, QStringLiteral("Version"));
    EXPECT_EQ(doc->GetValue(version), QStringLiteral("kVOR400-A1B2"));
    EXPECT_EQ(doc->GetAttribute(version, QStringLiteral("styleVer"), 0), 1);
    EXPECT_EQ(doc->GetAttribute(version, QStringLiteral("startI")), QStringLiteral("1,5,9"));
    EXPECT_TRUE(doc->HasAttribute(version, QStringLiteral("startO")));
    EXPECT_EQ(doc->GetChildValue(doc->FindNode(profile, QStringLiteral("Texts")), QStringLiteral("Text")),
              QString::fromUtf8("text.in.A.1.1=Wyłącznik <Q1> & 10\u00a0A"));
    EXPECT_EQ(doc->GetChildValue(profile, QStringLiteral("Title")), QString::fromUtf8("Stacja \"Północ\"\r\n\tpole 2\r\n"));
    // Comment is present but empty, so its empty value wins over the default.
    EXPECT_EQ(doc->GetChildValue(profile, QStringLiteral("Comment"), "missing"), QString());
    // Maximized was written as false. The true default proves that the stored value is what gets
    // read.
    EXPECT_FALSE(doc->GetChildValue(profile, QStringLiteral("Maximized"), true));
    // The language is read from the header's Application lang, which was filled from the identity
    // set in SetUp.
    EXPECT_EQ(doc->Language(), QStringLiteral("pl-PL"));
    EXPECT_TRUE(doc->HeaderExists());
}

TEST_F(ToolsFilesTest, ValuesThatReadersNormaliseSurviveExactly)
{
    // Each value is one an XML reader would change: a lone space, bare CR and LF, breaks and tabs
    // inside attributes, leading and trailing blanks, a CDATA terminator and entity lookalikes,
    // and non-ASCII text.
    const QString values[] = {
        QStringLiteral(" "), QStringLiteral("\r\n"), QStringLiteral("a\rb\nc\r\nd\te"), QStringLiteral("  lead and trail  "),
        QStringLiteral("]]> <![CDATA[ &amp; &#13;"), QString::fromUtf8("zażółć gęślą jaźń \u00a0\u20ac"),
    };
    // The false argument gives a document without a header, as the svg document in a later test
    // shows.
    const IToolsDocumentPtr doc = NewToolsDocument(QStringLiteral("r"), false);
    for (const QString& value : values) {
        const TToolsNode node = doc->AddChild(nullptr, QStringLiteral("v"));
        doc->SetValue(node, value);
        doc->SetAttribute(node, QStringLiteral("a"), value);
    }
    QString xml;
    doc->SaveToXML(xml);
    const IToolsDocumentPtr loaded = LoadToolsDocumentFromXML(xml, QStringLiteral("r"));
    // The null handle asks for the first child, and GetNextChild advances it in place, so the loop
    // walks the loaded children in the order they were added.
    TToolsNode node;
    for (const QString& value : values) {
        ASSERT_TRUE(loaded->GetNextChild(nullptr, node));
        EXPECT_EQ(loaded->GetValue(node), value);
        EXPECT_EQ(loaded->GetAttribute(node, QStringLiteral("a")), value);
    }

    // White space in a file is indentation, whatever element it stands in.
    const IToolsDocumentPtr foreign = LoadToolsDocumentFromXML(QStringLiteral("<r>\r\n\t<a> </a>\r\n\t<b>\n</b>\r\n</r>"), QString());
    EXPECT_EQ(foreign->GetChildCount(nullptr), 2);
    EXPECT_EQ(foreign->GetChildValue(nullptr, QStringLiteral("a"), "missing"), QString());
    EXPECT_EQ(foreign->GetChildCount(foreign->FindNode(nullptr, QStringLiteral("b"))), 0);
}

TEST_F(ToolsFilesTest, HeaderApplicationFollowsTheIdentityValues)
{
    // With build empty, and revision already cleared in SetUp, the expected Application element
    // carries only version and lang.
    ToolsAppBuild.clear();
    QString xml;
    NewProfileDocument()->SaveToXML(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Application version=\"1.0\" lang=\"pl-PL\">kVOR Tools Vemra - Generator wersji</Application>"))) << xml.toStdString();

    // With no name the Application element is left out entirely. The Header with its version and
    // revision attributes is still written.
    ToolsAppName.clear();
    NewProfileDocument()->SaveToXML(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("Application"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Header version=\"1\" revision=\"0\">"))) << xml.toStdString();
}

TEST_F(ToolsFilesTest, HeaderIsWrittenOnlyForDocumentsWithOne)
{
    // Without a header the saved file contains no Header element at all.
    const IToolsDocumentPtr plain = NewToolsDocument(QStringLiteral("svg"), false);
    plain->SaveToFile(File("plain.svg"));
    EXPECT_FALSE(ReadFile(File("plain.svg")).contains("Header"));

    const IToolsDocumentPtr doc = NewProfileDocument();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // For this stream save the test expects an empty SaveTime element followed by an Application
    // element whose version, revision and build attributes are all empty.
    doc->SaveToStream(buffer, true);
    EXPECT_TRUE(buffer.data().contains("<SaveTime/>\r\n\t\t<Application version=\"\" revision=\"\" build=\"\"/>"))
        << buffer.data().constData();

    // After DeleteHeader only the declaration and an empty root are saved, each followed by CR LF.
    doc->DeleteHeader();
    EXPECT_FALSE(doc->HeaderExists());
    QString xml;
    doc->SaveToXML(xml);
    EXPECT_EQ(xml, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Kolvex/>\r\n"));
}

TEST_F(ToolsFilesTest, EverySaveRefreshesTheSaveTime)
{
    const IToolsDocumentPtr doc = NewProfileDocument();
    // SetChildValue returns the SaveTime node itself. Checking that same handle after the save
    // shows the refresh writes into the existing node rather than adding a new one.
    const TToolsNode saveTime = doc->SetChildValue(doc->FindNode(nullptr, QStringLiteral("Header")),
                                                   QStringLiteral("SaveTime"), QStringLiteral("stale"));
    QString xml;
    doc->SaveToXML(xml);
    EXPECT_NE(doc->GetValue(saveTime), QStringLiteral("stale"));
    // Only the date part is compared, so the check does not depend on the time of day or the
    // offset.
    EXPECT_TRUE(doc->GetValue(saveTime).startsWith(QDate::currentDate().toString(Qt::ISODate)));
}

TEST_F(ToolsFilesTest, LoadErrorsNameTheSourceAndTheApplication)
{
    // A missing file gives the generic load message, with the path on its own line after CR LF.
    const QString missing = File("missing.xml");
    EXPECT_EQ(LoadError([&] { LoadProfileDocument(missing); }),
              QStringLiteral("Błąd podczas wczytywania pliku XML:\r\n") + missing);
    // A well-formed file with a different root element. The profile loader's message names the
    // file and the application, then reports the missing root node.
    WriteFile(File("other.xml"), "<svg/>");
    EXPECT_EQ(LoadError([&] { LoadProfileDocument(File("other.xml")); }),
              QStringLiteral("Plik ") + File("other.xml")
                  + QStringLiteral(" nie jest dokumentem aplikacji kVOR Tools Vemra - Generator wersji.\r\n"
                                   "Błąd struktury pliku xml (brak węzła Kolvex)."));
    // The general loader with an empty root name accepts any root element.
    EXPECT_NO_THROW(LoadToolsDocument(File("other.xml"), QString()));

    QBuffer stream;
    stream.setData("<svg/>");
    stream.open(QIODevice::ReadOnly);
    // The position is moved past the start of the element, yet the first load still parses the
    // whole root and rejects it. The second load from the same stream then succeeds. Stream
    // sources appear as "(TStream)" where a file name would go.
    stream.seek(4);
    EXPECT_TRUE(LoadError([&] { LoadToolsDocumentFromStream(stream, QStringLiteral("Kolvex")); })
                    .startsWith(QStringLiteral("Plik (TStream) nie")));
    EXPECT_NO_THROW(LoadToolsDocumentFromStream(stream, QStringLiteral("svg")));
    // Malformed XML given as a string is reported with "(XML)" as the source name.
    EXPECT_EQ(LoadError([&] { LoadToolsDocumentFromXML(QStringLiteral("<a>"), QString()); }),
              QStringLiteral("Błąd podczas wczytywania pliku XML:\r\n(XML)"));
}

TEST_F(ToolsFilesTest, LoadingReadsTheHeaderLanguage)
{
    const IToolsDocumentPtr withLang =
        LoadToolsDocumentFromXML(QStringLiteral("<Kolvex><Header><Application lang=\"en-US\"/></Header></Kolvex>"), QString());
    EXPECT_EQ(withLang->Language(), QStringLiteral("en-US"));
    EXPECT_TRUE(withLang->HeaderExists());
    const IToolsDocumentPtr without = LoadToolsDocumentFromXML(QStringLiteral("<Kolvex><Profile/></Kolvex>"), QString());
    EXPECT_TRUE(without->Language().isEmpty());
    QString xml;
    // A document loaded without a header stays without one when it is saved.
    without->SaveToXML(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("Header")));
}

TEST_F(ToolsFilesTest, BackupStandsInForAMissingOrDamagedFile)
{
    // The backup the profile loader falls back to when the main file is missing or cannot be
    // loaded.
    const QByteArray good = "<Kolvex><Profile><Title>backup</Title></Profile></Kolvex>";
    WriteFile(File("draw.~xml"), good);
    // Empty, truncated, binary and non-XML contents must all count as damaged.
    const QByteArray damaged[] = {QByteArray(), "<Kolvex><Profile><Title>trun", "\x00\x01garbage\xff", "plain text"};
    const auto title = [&] {
        const IToolsDocumentPtr doc = LoadProfileDocument(File("draw.xml"));
        return doc->GetChildValue(doc->FindNode(nullptr, QStringLiteral("Profile")), QStringLiteral("Title"));
    };
    // No draw.xml exists yet, so this first load already comes from the backup.
    EXPECT_EQ(title(), QStringLiteral("backup"));
    for (const QByteArray& content : damaged) {
        WriteFile(File("draw.xml"), content);
        EXPECT_EQ(title(), QStringLiteral("backup")) << content.constData();
    }
    // With the backup gone, the last damaged content, plain text, raises the ordinary load error.
    QFile::remove(File("draw.~xml"));
    EXPECT_TRUE(LoadError(title).startsWith(QStringLiteral("Błąd podczas wczytywania pliku XML:")));
}

TEST_F(ToolsFilesTest, BackupNames)
{
    // The backup name puts a tilde before the last extension. A dot in a folder name does not
    // count. A name with no extension gets a trailing dot and tilde, and x.tar.gz becomes
    // x.tar.~gz.
    EXPECT_EQ(BackupFileName(QStringLiteral("/a/draw.xml")), QStringLiteral("/a/draw.~xml"));
    EXPECT_EQ(BackupFileName(QStringLiteral("/a.b/draw")), QStringLiteral("/a.b/draw.~"));
    EXPECT_EQ(BackupFileName(QStringLiteral("x.tar.gz")), QStringLiteral("x.tar.~gz"));
}

TEST_F(ToolsFilesTest, SavingWithoutBackupLeavesAFileOfThatNameAlone)
{
    // Without a backup wanted, a file under the backup name is the user's own: it stays.
    WriteFile(File("draw.xml"), "old");
    WriteFile(File("draw.~xml"), "older");
    NewProfileDocument()->SaveToFile(File("draw.xml"));
    // Only these two files remain, so the save leaves no temporary file behind.
    EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("draw.xml"), QStringLiteral("draw.~xml")}));
    EXPECT_TRUE(ReadFile(File("draw.xml")).contains("<Kolvex>"));
    EXPECT_EQ(ReadFile(File("draw.~xml")), QByteArray("older"));
}

TEST_F(ToolsFilesTest, SavingWithBackupKeepsThePreviousContent)
{
    WriteFile(File("draw.xml"), "previous");
    WriteFile(File("draw.~xml"), "older");
    // With a backup requested, the previous content of draw.xml replaces the older backup file.
    NewProfileDocument()->SaveToFile(File("draw.xml"), true);
    EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("draw.xml"), QStringLiteral("draw.~xml")}));
    EXPECT_EQ(ReadFile(File("draw.~xml")), QByteArray("previous"));

    // The first save of a new file has no previous content to keep.
    NewProfileDocument()->SaveToFile(File("new.xml"), true);
    EXPECT_FALSE(QFile::exists(File("new.~xml")));
}

TEST_F(ToolsFilesTest, FailedSavesLeaveTheOldFileAndNoTemporaryFile)
{
    WriteFile(File("draw.xml"), "previous");
    // The writer throws before writing anything. SaveFileSafely passes the exception on and leaves
    // neither a temporary file nor a backup, although a backup was requested.
    EXPECT_THROW(SaveFileSafely(File("draw.xml"), true, [](QIODevice&) { throw EkVORError(QStringLiteral("broken")); }),
                 EkVORError);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("draw.xml")});
    EXPECT_EQ(ReadFile(File("draw.xml")), QByteArray("previous"));

    try {
        // A missing folder is not created. The message starts with the cannot-create text, the
        // full path, a full stop and CR LF.
        NewProfileDocument()->SaveToFile(File("no/such/folder/draw.xml"));
        FAIL() << "a save into a missing folder must fail";
    } catch (const EkVORFileError& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Nie można utworzyć pliku ") + File("no/such/folder/draw.xml") + QStringLiteral(".\r\n")))
            << error.Message().toStdString();
    }

    // A target that cannot be replaced (a folder of that name) keeps what it was.
    ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("taken.xml")));
    // Saving over a folder fails with a file error. Only draw.xml is listed afterwards, because
    // FolderEntries lists files and not the taken.xml folder.
    EXPECT_THROW(NewProfileDocument()->SaveToFile(File("taken.xml")), EkVORFileError);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("draw.xml")});
}

} // namespace
