// The drawing's share of a program document, and the drawing composed on the XML copy of the
// template for the SVG export.
#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "output/SvgExport.h"

#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A non-breaking space, mixed into the comment below, so the round trip must keep it as it is and
// not turn it into a plain space.
const QString Nbsp = QString(QChar(0x00A0));

// Writes a 400 model with every stored field filled, saves it to a file, loads it again and checks
// that Read gives each value back unchanged.
TEST(DrawingProfile, RoundTripKeepsEverythingTheDrawingStores)
{
    TkVOR400Modules model(Layout400::sv1);
    model.SetVersion(QStringLiteral("kVOR400-P-XXAB-XP-A13-024-110"));
    // Both start lists are shorter than seven entries. Read gives them back padded with 1 to
    // seven, so {1, 1, 7} returns as {1, 1, 7, 1, 1, 1, 1}.
    model.ChangeStyleIO(1, {1, 1, 13, 25}, {1, 1, 7});
    // Angle brackets and the ampersand must be escaped when written and restored when read, and
    // the trailing CR LF must not be trimmed.
    const QString title = QStringLiteral("Rozdzielnia R1\r\npole <b>7</b> & 8\r\n");
    const QString comment = QStringLiteral("Uwaga:") + Nbsp + QStringLiteral("100 A\r\n\r\nzasilanie <sub>1</sub>\r\n");
    model.SetTitle(title);
    model.SetComment(comment);
    TStrings changes;
    changes.Add(QStringLiteral("X3.text.IO.B.IN.1.1=Wyłącznik Q1 < 5 & > 2"));
    // The value itself holds a second '=', so the stored line must come back whole, not split at
    // each '='.
    changes.Add(QStringLiteral("X4.text.IO.A.OU.2.2=Blokada=załączona"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("drawing.xml"));
    {
        const IToolsDocumentPtr document = NewProfileDocument();
        const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
        DrawingProfile::Write(*document, profile, model, nullptr, &changes);
        document->SaveToFile(file, false);
    }
    const IToolsDocumentPtr document = LoadProfileDocument(file);
    const DrawingProfile::TStoredDrawing stored =
        DrawingProfile::Read(*document, document->FindNode(TToolsNode(), QStringLiteral("Profile")));
    EXPECT_EQ(stored.version, QStringLiteral("kVOR400-P-XXAB-XP-A13-024-110"));
    EXPECT_EQ(stored.styleVersion, 1);
    EXPECT_EQ(stored.styleIO, 1);
    EXPECT_EQ(stored.startIndexI, (QList<int>{1, 1, 13, 25, 1, 1, 1}));
    EXPECT_EQ(stored.startIndexO, (QList<int>{1, 1, 7, 1, 1, 1, 1}));
    ASSERT_TRUE(stored.modules);
    // Write got no module list, yet Read gives a present, empty list. In the hand-written XML test
    // below, a missing Texts element instead leaves the text changes unset.
    EXPECT_TRUE(stored.modules->IsEmpty());
    ASSERT_TRUE(stored.textChanges);
    EXPECT_EQ(stored.textChanges->Texts(), changes.Texts());
    EXPECT_EQ(stored.title, title);
    EXPECT_EQ(stored.comment, comment);
}

// A rack drawing stored and opened again, as the editor and the command-line tool open it: the
// stored module list before the composition, the stored texts after it.
TEST(DrawingProfile, RackRoundTripKeepsModulesNamesAddressesRackVersionAndTexts)
{
    TkVOR600Modules model;
    model.SetEditMode(true);
    // The rack style is set before the composition, and after reopening it must come back as the
    // same value through the styleVer attribute.
    model.SetStyleVersion(int(TkVOR600Subrack::rack3));
    model.SetModuleID(315, QStringLiteral("module.IO.QBI-40"));
    SvgDocument plate, symbol;
    // The first composition gets no stored text changes; the user's edits are made directly on the
    // plate afterwards.
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    // Gives the X106 module the name AJ3 and the address 5; both appear in its stored Module line
    // below.
    model.SVGSetAddress(plate, QStringLiteral("X106.text.IA.QIC-40.MN.2"), QStringLiteral("AJ3"), 5);
    // A name typed as a text is stored as a text change and comes back as the module's name.
    TkVORModules::SVGSetText(plate, QStringLiteral("X101.text.IA.QUV-40.MN.1"), QStringLiteral("AU9"));
    TkVORModules::SVGSetText(plate, QStringLiteral("X315.text.IO.QBI-40.IN.2.2"), QStringLiteral("Zamknięty"));
    // Refresh runs after all edits and before the two lists that Write stores are collected from
    // the model and the plate.
    Drawing::Refresh(model, plate, symbol);
    TStrings modules, changes;
    model.GetModules(&modules);
    model.SVGGetTextChanges(plate, &changes);

    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    // Unlike the first test, both lists are handed to Write, so the Module lines with their addr
    // attributes are written.
    DrawingProfile::Write(*document, profile, model, &modules, &changes);
    QString xml;
    document->SaveToXML(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Version styleVer=\"1\"")));
    // Renamed from AJ1, the module keeps its number 1, which the stored line carries after its ID.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Module addr=\"5\">X106=module.IA.QIC-40#1=AJ3</Module>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Module addr=\"-1\">X221=module.CPU.QCX-50</Module>")));

    DrawingProfile::TStoredDrawing stored = DrawingProfile::Read(*document, profile);
    TkVOR600Modules reopened;
    reopened.SetEditMode(true);
    // Style version and version are set before SetModules. The stored text changes go both to
    // SetModules and to Compose, so the typed name reaches the module list and the stored texts
    // reach the new plate.
    reopened.SetStyleVersion(stored.styleVersion);
    reopened.SetVersion(stored.version);
    reopened.SetModules(&*stored.modules, &*stored.textChanges);
    SvgDocument reopenedPlate, reopenedSymbol;
    Drawing::Compose(reopened, reopenedPlate, reopenedSymbol, nullptr, std::nullopt, &*stored.textChanges);

    EXPECT_EQ(reopened.StyleVersion(), int(TkVOR600Subrack::rack3));
    EXPECT_EQ(reopened.Version(), model.Version());
    TStrings reopenedModules;
    reopened.GetModules(&reopenedModules);
    QStringList expected = modules.Texts();
    // The first model's list still reads AU1, because AU9 was only typed as a text. Reopening
    // turns that stored change into the module's name, so this is the one line expected to differ.
    expected.replaceInStrings(QStringLiteral("X101=module.IA.QUV-40=AU1"), QStringLiteral("X101=module.IA.QUV-40=AU9"));
    EXPECT_EQ(reopenedModules.Texts(), expected);
    // Each entry's object holds the module's stored address. The loop stops at the shorter list,
    // so a count mismatch cannot index past the end.
    for (int i = 0; i < modules.Count() && i < reopenedModules.Count(); ++i)
        EXPECT_EQ(reopenedModules.Object(i), modules.Object(i)) << modules.Text(i).toStdString();
    QString text;
    TkVORModules::SVGGetText(reopenedPlate, QStringLiteral("X106.text.IA.QIC-40.MN.2"), text);
    EXPECT_EQ(text, QStringLiteral("106-0101"));
    TkVORModules::SVGGetText(reopenedPlate, QStringLiteral("X315.text.IO.QBI-40.IN.2.2"), text);
    EXPECT_EQ(text, QStringLiteral("Zamknięty"));
    TkVORModules::SVGGetText(reopenedPlate, QStringLiteral("X106.text.IA.QIC-40.IN.1.21"), text);
    EXPECT_EQ(text, QStringLiteral("I1 L1")) << "channels numbered by the kept module number and the stored address";
}

// With no lists and an untouched sv2 model, Write still emits all six elements in this order, the
// empty ones self-closed, with tab indentation, CR LF line ends and seven 1s in each start list.
TEST(DrawingProfile, WritesTheElementsInTheirOrder)
{
    TkVOR400Modules model(Layout400::sv2);
    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    DrawingProfile::Write(*document, profile, model, nullptr, nullptr);
    QString xml;
    document->SaveToXML(xml);
    const QString expected = QStringLiteral(
        "\t<Profile>\r\n"
        "\t\t<Version styleVer=\"0\" styleIO=\"0\" startI=\"1,1,1,1,1,1,1\" startO=\"1,1,1,1,1,1,1\">"
        "kVOR400-P-XXXX-XP-XXXXX-22-XXXX</Version>\r\n"
        "\t\t<Modules/>\r\n\t\t<Texts/>\r\n\t\t<Title/>\r\n\t\t<Comment/>\r\n\t</Profile>\r\n");
    EXPECT_TRUE(xml.contains(expected)) << xml.toStdString();
}

// Reads a hand-written profile with odd and missing parts. What parses is taken and the rest falls
// back to defaults; a missing Texts element leaves the text changes unset.
TEST(DrawingProfile, ReadsWhatIsThereAndDefaultsTheRest)
{
    const IToolsDocumentPtr document = LoadToolsDocumentFromXML(QStringLiteral(
        "<Kolvex><Profile><Version startI=\"1,2,x\" startO=\"4 5,6\">kvor400-p-xxxx</Version>"
        "<Modules><Module addr=\"3\">X101=module.CPU.C</Module><Other>X102=module.X.X</Other><Module/></Modules>"
        "</Profile></Kolvex>"),
                                                                QStringLiteral("Kolvex"));
    const DrawingProfile::TStoredDrawing stored =
        DrawingProfile::Read(*document, document->FindNode(TToolsNode(), QStringLiteral("Profile")));
    EXPECT_EQ(stored.version, QStringLiteral("kvor400-p-xxxx"));
    EXPECT_EQ(stored.styleVersion, 0);
    EXPECT_TRUE(stored.startIndexI.isEmpty()) << "one bad item empties the whole list";
    // "4 5,6" gives three numbers, so a space separates items as well as a comma.
    EXPECT_EQ(stored.startIndexO, (QList<int>{4, 5, 6}));
    ASSERT_TRUE(stored.modules);
    // Every child of Modules counts, whatever its name: the Other element is the second entry and
    // the empty Module is the third.
    ASSERT_EQ(stored.modules->Count(), 3);
    EXPECT_EQ(stored.modules->Text(0), QStringLiteral("X101=module.CPU.C"));
    // The addr attribute becomes the entry's object; the empty Module has none and gets 0.
    EXPECT_EQ(stored.modules->Object(0), 3);
    EXPECT_EQ(stored.modules->Text(1), QStringLiteral("X102=module.X.X"));
    EXPECT_EQ(stored.modules->Object(2), 0);
    EXPECT_FALSE(stored.textChanges);
    EXPECT_TRUE(stored.title.isEmpty());
}

// Exports an edited plate to SVG and loads the file back. Texts with markup characters must
// survive, a blank text falls back to the composed one, and nothing carrying ".state" may remain.
TEST(SvgExport, CarriesTheUsersTextsAndNoStateLayer)
{
    TkVOR400Modules model(Layout400::sv2);
    model.SetVersion(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
    model.SetEditMode(true);
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    TkVORModules::SVGSetText(plate, QStringLiteral("X4.text.IO.A.IN.1.1"), QStringLiteral("Wyłącznik <Q1> & co"));
    // A text of only spaces; the export writes the composed text I202 in its place.
    TkVORModules::SVGSetText(plate, QStringLiteral("X4.text.IO.A.IN.2.2"), QStringLiteral("  "));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plate.svg"));
    SvgExport::DoExportToXML(model, plate, file);
    EXPECT_TRUE(model.EditMode()) << "the edit mode comes back after the export";

    SvgDocument exported;
    exported.loadFromFile(file);
    EXPECT_EQ(exported.findText(QStringLiteral("X4.text.IO.A.IN.1.1"))->text(), QStringLiteral("Wyłącznik <Q1> & co"));
    EXPECT_EQ(exported.findText(QStringLiteral("X4.text.IO.A.IN.2.2"))->text(), QStringLiteral("I202"));
    EXPECT_EQ(exported.findText(QStringLiteral("X5.text.IO.K.OU1.1.1"))->text(), QStringLiteral("O301.1"));
    EXPECT_EQ(exported.findText(QStringLiteral("version.kVOR"))->text(), model.Version());
    EXPECT_EQ(exported.findUse(QStringLiteral("X5.figure"))->reference(), QStringLiteral("module.IO.K.figure"));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so ".state" anywhere in the file counts, not just what the
    // loader exposes.
    const QByteArray text = raw.readAll();
    EXPECT_FALSE(text.contains(".state")) << "the state layer, its containers and marks are gone";
    EXPECT_TRUE(text.contains("kVOR400.view"));
}

// Renders the exported SVG with rsvg-convert and with the program's own renderer at the same size,
// then compares the two images.
TEST(SvgExport, ExportedFileLooksTheSameInLibrsvg)
{
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    TkVOR400Modules model(Layout400::sv2);
    model.SetVersion(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    TkVORModules::SVGSetText(plate, QStringLiteral("X4.text.IO.A.OU.1.1"), QStringLiteral("Łącznik Q1"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plate.svg"));
    SvgExport::DoExportToXML(model, plate, file);

    const QString png = dir.filePath(QStringLiteral("rsvg.png"));
    // The exit code is ignored here; a failed conversion leaves no readable PNG and fails the
    // isNull check.
    QProcess::execute(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QStringLiteral("1000"), QStringLiteral("-o"), png, file});
    const QImage expected(png);
    ASSERT_FALSE(expected.isNull());
    SvgDocument exported;
    exported.loadFromFile(file);
    // The image takes the size of the rsvg output, 1000 pixels wide, so both images line up pixel
    // for pixel.
    QImage actual(expected.size(), QImage::Format_ARGB32_Premultiplied);
    actual.fill(Qt::transparent);
    QPainter painter(&actual);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    kvor::svg::SvgRenderer::render(exported, painter,
                                   kvor::svg::SvgRenderer::viewTransform(exported, QRectF(actual.rect()), kvor::svg::SvgAspectRatio()));
    painter.end();
    const auto difference = kvor::svg::test::compareImages(expected, actual);
    EXPECT_LT(difference.meanPerChannel, 0.02);
    EXPECT_LE(difference.largestGrossRegion, 12);
}

// Runs a tool from librsvg2-bin or libxml2-utils; its exit code, or -1 when it is missing.
int RunTool(const QString& aTool, const QStringList& aArguments)
{
    if (QStandardPaths::findExecutable(aTool).isEmpty())
        return -1;
    QProcess process;
    process.start(aTool, aArguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

// Pasted texts bring characters XML 1.0 forbids; every file written from them stays readable
// for other programs, and what may be written is kept.
TEST(SvgExport, CharactersXmlForbidsAreNeverWritten)
{
    // Builds 'A', every control character from U+0001 to U+001F, then U+FFFE, 'B', U+FFFF and 'C'.
    // Of these controls, XML 1.0 allows only tab, LF and CR.
    QString pasted = QStringLiteral("A");
    for (char16_t c = 1; c < 0x20; ++c)
        pasted += QChar(c);
    pasted += QChar(0xFFFE) + QStringLiteral("B") + QChar(0xFFFF) + QStringLiteral("C");
    // The expected survivor: the three allowed controls in their order plus the letters, with
    // every forbidden character removed rather than escaped.
    const QString kept = QStringLiteral("A\t\n\rBC");

    TkVOR400Modules model(Layout400::sv2);
    model.SetVersion(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
    model.SetEditMode(true);
    model.SetTitle(pasted);
    model.SetComment(pasted);
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    TkVORModules::SVGSetText(plate, QStringLiteral("X4.text.IO.A.IN.1.1"), pasted);
    TStrings changes;
    model.SVGGetTextChanges(plate, &changes);

    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("plate.svg"));
    const QString xml = dir.filePath(QStringLiteral("drawing.xml"));
    SvgExport::DoExportToXML(model, plate, svg);
    {
        const IToolsDocumentPtr document = NewProfileDocument();
        const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
        DrawingProfile::Write(*document, profile, model, nullptr, &changes);
        document->SaveToFile(xml, false);
    }
    for (const QString& file : {svg, xml}) {
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // Both the escaped forms, such as &#1; and &#12;, and the raw bytes, U+0001 and the UTF-8
        // bytes of U+FFFE, are checked.
        EXPECT_FALSE(bytes.contains("&#1;") || bytes.contains("&#12;") || bytes.contains('\x01') || bytes.contains("\xEF\xBF\xBE"))
            << file.toStdString();
        const int lint = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
        // GTEST_SKIP leaves the whole test, so without xmllint none of the later checks run
        // either.
        if (lint == -1)
            GTEST_SKIP() << "xmllint (libxml2-utils) is not on PATH; scripts/install-deps.sh installs it";
        EXPECT_EQ(lint, 0) << file.toStdString();
    }
    const int rendered = RunTool(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), dir.filePath(QStringLiteral("p.png")), svg});
    // A missing rsvg-convert (-1) is accepted; when it runs, it must read the file without error.
    EXPECT_TRUE(rendered == 0 || rendered == -1) << rendered;

    const IToolsDocumentPtr document = LoadProfileDocument(xml);
    const DrawingProfile::TStoredDrawing stored =
        DrawingProfile::Read(*document, document->FindNode(TToolsNode(), QStringLiteral("Profile")));
    EXPECT_EQ(stored.title, kept);
    EXPECT_EQ(stored.comment, kept);
    ASSERT_TRUE(stored.textChanges);
    EXPECT_EQ(stored.textChanges->Texts(), QStringList{QStringLiteral("X4.text.IO.A.IN.1.1=") + kept});
    SvgDocument exported;
    exported.loadFromFile(svg);
    // simplified folds the kept tab, LF and CR into one space, so "A\t\n\rBC" reads as "A BC".
    EXPECT_EQ(exported.findText(QStringLiteral("X4.text.IO.A.IN.1.1"))->text().simplified(), QStringLiteral("A BC"));
}

// Composes on the template loaded as a plain XML document. Module texts, text changes and the
// state reduction must leave alone whatever they have nothing to change.
TEST(SvgExport, XmlCompositionLeavesTheTemplateWhereAModuleHasNoTexts)
{
    TkVOR400Modules model(Layout400::sv2);
    QFile resource(QStringLiteral(":/templates/KVOR400_CONNECTORS.svg"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const IToolsDocumentPtr document = LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
    const TToolsNode container = document->SearchNode(TToolsNode(), QStringLiteral("g"), QStringLiteral("id"), QStringLiteral("def.X2.text"));
    ASSERT_TRUE(container);
    const int before = document->GetChildCount(container);
    // module.CPU.QQ has no texts in the template, so inserting it at 2 must add nothing to the
    // container.
    model.XMLInsertModuleText(*document, 2, QStringLiteral("module.CPU.QQ"));
    EXPECT_EQ(document->GetChildCount(container), before);

    model.XMLInsertCurrentModules(*document);
    TStrings changes;
    changes.Add(QStringLiteral("X1.text.IA.X.MN.0.const= "));
    // The document has no text of this name; the change must be passed over without error.
    changes.Add(QStringLiteral("X9.text.IO.A.IN.1.1=nowhere"));
    changes.Add(QStringLiteral("X1.text.IA.X.MT.0.const=typ"));
    model.XMLSetTextChanges(*document, &changes);
    QString text;
    TkVORModules::SVGGetText(*document, QStringLiteral("X1.text.IA.X.MN.0.const"), text);
    EXPECT_EQ(text, QStringLiteral("IA1")) << "a blank change leaves the XML text as it is";
    TkVORModules::SVGGetText(*document, QStringLiteral("X1.text.IA.X.MT.0.const"), text);
    EXPECT_EQ(text, QStringLiteral("typ"));

    QString reduced, again;
    // Reduce runs twice and the second save must equal the first. Only ids with ".state" are
    // removed, so ids such as those with LED_green stay.
    TkVORModules::XMLReduce(*document);
    document->SaveToXML(reduced);
    TkVORModules::XMLReduce(*document);
    document->SaveToXML(again);
    EXPECT_FALSE(reduced.contains(QStringLiteral(".state")));
    EXPECT_TRUE(reduced.contains(QStringLiteral("LED_green"))) << "only ids with \".state\" go";
    EXPECT_EQ(again, reduced) << "a document without state ids is left as it is";
}

} // namespace
