// The main window's documents: a saved drawing opened and saved again, the window placement,
// and the settings file beside the program.
#include "EditorTestSupport.h"

#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using EditorTest::MainWindowSuite;

namespace {

// The stored drawing is a template whose %BOUNDS% each test replaces. Its &#13; entities keep the
// carriage returns in Title and Comment through XML line-end normalisation. The Text entry checks
// that escaped characters come back decoded.
const QByteArray StoredDrawing =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Kolvex>\r\n\t<Profile PDFA1=\"false\">\r\n"
    "\t\t<Version styleVer=\"0\" styleIO=\"1\" startI=\"1,1,13,1,1,1,1\" startO=\"1,1,1,1,1,1,1\">"
    "kVOR400-S-XKAT-YF-B1577-24-2122</Version>\r\n"
    "\t\t<Modules/>\r\n"
    "\t\t<Texts>\r\n\t\t\t<Text>X4.text.IO.A.IN.1.1=Wyłącznik &amp; &lt;Q1&gt;</Text>\r\n\t\t</Texts>\r\n"
    "\t\t<Title>Stacja GPZ&#13;\nPole 7&#13;\n</Title>\r\n"
    "\t\t<Comment>Uwagi\u00a0do&#13;\n&#13;\nzamówienia&#13;\n</Comment>\r\n"
    "\t\t<Bounds>%BOUNDS%</Bounds>\r\n\t\t<Maximized>false</Maximized>\r\n"
    "\t</Profile>\r\n</Kolvex>\r\n";

// The path is returned even if the file could not be opened, so a failed write shows up later as a
// failed load.
QString WriteDrawing(const QTemporaryDir& aDir, const QString& aName, const QByteArray& aBounds)
{
    const QString name = aDir.filePath(aName);
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(StoredDrawing).replace("%BOUNDS%", aBounds));
    return name;
}

// Parses the Profile node with DrawingProfile::Read, so tests compare stored values rather than
// bytes.
DrawingProfile::TStoredDrawing ReadDrawing(const QString& aFileName)
{
    const IToolsDocumentPtr document = LoadProfileDocument(aFileName);
    return DrawingProfile::Read(*document, document->FindNode(TToolsNode(), QStringLiteral("Profile")));
}

} // namespace

class DocumentCommandsTest : public MainWindowSuite {
    Q_OBJECT

private Q_SLOTS:
    void openedDrawingIsShownAndSavedAgainUnchanged()
    {
        QTemporaryDir dir;
        const QString source = WriteDrawing(dir, QStringLiteral("stored.xml"), "10,20,700,500");
        TMainForm form;
        // Loaded with false, the window placement is not expected to change. The placement test
        // below loads with true and sees the stored Bounds applied.
        form.LoadDocumentFile(source, false);
        TSVGModulesFrame* frame = form.SVGModulesFrame();
        QVERIFY(frame->kVORModules());
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
        QCOMPARE(form.cbVORFamily()->currentText(), QStringLiteral("kVOR400"));
        QCOMPARE(form.cbStyleIO()->currentText(), QStringLiteral("[We/Wy][numer]"));
        QVERIFY(!form.cbPDFA1()->isChecked());
        // The title box shows the stored title without its carriage returns and without the final
        // line break.
        QCOMPARE(form.mTitle()->toPlainText(), QStringLiteral("Stacja GPZ\nPole 7"));
        const auto textOf = [frame](const char* aID) {
            const auto text = frame->PlateDocument().findText(QString::fromLatin1(aID));
            return text ? text->text() : QStringLiteral("<missing>");
        };
        QCOMPARE(textOf("X4.text.IO.A.IN.1.1"), QStringLiteral("Wyłącznik & <Q1>"));
        // This text is absent from the stored Texts, so the plate's own default must appear.
        QCOMPARE(textOf("X3.text.IO.T.IAN.1.6"), QStringLiteral("We_an13"));

        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        // The saved copy is read back field by field against the source, rather than compared byte
        // for byte.
        form.SaveDocumentFile(saved, false);
        const auto before = ReadDrawing(source);
        const auto after = ReadDrawing(saved);
        QCOMPARE(after.version, before.version);
        QCOMPARE(after.styleIO, before.styleIO);
        QCOMPARE(after.startIndexI, before.startIndexI);
        QCOMPARE(after.textChanges->Texts(), before.textChanges->Texts());
        QCOMPARE(after.title, before.title);
        QCOMPARE(after.comment, before.comment);
        const IToolsDocumentPtr document = LoadProfileDocument(saved);
        // The attribute is read with a default of true, so a saved file that dropped PDFA1 would
        // fail the check.
        QCOMPARE(document->GetAttribute(document->FindNode(TToolsNode(), QStringLiteral("Profile")), QStringLiteral("PDFA1"), true),
                 false);
    }

    void placementIsTakenOnlyOnAScreen()
    {
        QTemporaryDir dir;
        TMainForm form;
        const QRect designed = form.geometry();
        // Bounds lying off every screen are ignored, and the window keeps its designed size.
        form.LoadDocumentFile(WriteDrawing(dir, QStringLiteral("off.xml"), "-20000,-20000,640,480"), true);
        QCOMPARE(form.geometry().size(), designed.size());
        form.LoadDocumentFile(WriteDrawing(dir, QStringLiteral("on.xml"), "10,20,640,480"), true);
        QCOMPARE(form.geometry().size(), QSize(640, 480));
        // Malformed Bounds leave the size taken from the previous file.
        form.LoadDocumentFile(WriteDrawing(dir, QStringLiteral("bad.xml"), "10,20,x"), true);
        QCOMPARE(form.geometry().size(), QSize(640, 480));
    }

    void unreadableCodeKeepsTheBoxes()
    {
        QTemporaryDir dir;
        TMainForm form;
        form.mTitle()->setPlainText(QStringLiteral("kept"));
        const QString name = dir.filePath(QStringLiteral("broken.xml"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Kolvex><Profile><Version>kVOR400-Q</Version><Title>lost</Title></Profile></Kolvex>");
        file.close();
        QStringList shown;
        // The frame's message hook collects what would be shown, so the test can count the
        // messages.
        form.SVGModulesFrame()->SetOnShowMessage([&shown](const QString& S) { shown.append(S); });
        form.LoadDocumentFile(name, false);
        // A Version code that cannot be read must leave the boxes as they were, ignoring the Title
        // in the same file, and must load no modules.
        QCOMPARE(form.mTitle()->toPlainText(), QStringLiteral("kept"));
        QVERIFY(!form.SVGModulesFrame()->kVORModules());
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith(QStringLiteral("Nieprawidłowy kod panelu operatora!")));
    }

    void settingsFileLivesBesideTheProgram()
    {
        QCOMPARE(TMainForm::SettingsFileName(), QCoreApplication::applicationDirPath() + QStringLiteral("/draw.xml"));
    }

    // A drawing the editor cannot show is written back as it was at closing, only the window
    // placement renewed, and the backup stays; a drawing it shows is saved with a fresh backup.
    void settingsFileKeepsADrawingItCouldNotLoad_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("loads");
        QTest::newRow("unknown family") << QStringLiteral("kVOR900-A-XXXX") << false;
        QTest::newRow("invalid code") << QStringLiteral("kVOR400-Q") << false;
        QTest::newRow("valid code") << QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122") << true;
    }
    // The session file lives beside the program and is shared, so this test writes it and its
    // backup itself and removes both at the end.
    void settingsFileKeepsADrawingItCouldNotLoad()
    {
        QFETCH(QString, version);
        QFETCH(bool, loads);
        const QString settings = TMainForm::SettingsFileName();
        const QString backup = BackupFileName(settings);
        // Each row swaps its own code into the stored drawing, and the placement is fixed at
        // 10,20,700,500.
        const QByteArray stored = QByteArray(StoredDrawing)
                                      .replace("kVOR400-S-XKAT-YF-B1577-24-2122", version.toUtf8())
                                      .replace("%BOUNDS%", "10,20,700,500");
        const QByteArray olderBackup = "<Kolvex><Profile><Title>older</Title></Profile></Kolvex>";
        const auto write = [](const QString& aName, const QByteArray& aData) {
            QFile file(aName);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(aData);
        };
        write(settings, stored);
        write(backup, olderBackup);
        {
            TMainForm form;
            form.SVGModulesFrame()->SetOnShowMessage([](const QString&) {});
            // An unknown family may throw EkVORError out of LoadSettingsFile. It is caught so the
            // save that follows still runs.
            try {
                form.LoadSettingsFile();
            } catch (const EkVORError&) {
                // The application shows it in a message box; the drawing is not loaded.
            }
            QCOMPARE(form.SVGModulesFrame()->kVORModules() != nullptr, loads);
            // Resizing gives the saved Bounds a known ending, checked below as ",640,480".
            form.resize(640, 480);
            form.SaveSettingsFile();
        }
        const auto after = ReadDrawing(settings);
        QCOMPARE(after.version, version);
        // Whether or not the drawing loaded, the title is written back exactly as stored, carriage
        // returns included.
        QCOMPARE(after.title, QStringLiteral("Stacja GPZ\r\nPole 7\r\n"));
        const IToolsDocumentPtr document = LoadProfileDocument(settings);
        QVERIFY(document->GetChildValue(document->FindNode(TToolsNode(), QStringLiteral("Profile")), QStringLiteral("Bounds"))
                    .endsWith(QStringLiteral(",640,480")));
        QFile backupFile(backup);
        QVERIFY(backupFile.open(QIODevice::ReadOnly));
        // A drawing that loaded is saved with the previous session file as its new backup. A
        // drawing that did not load leaves the older backup in place.
        QCOMPARE(backupFile.readAll(), loads ? stored : olderBackup);
        QFile::remove(settings);
        QFile::remove(backup);
    }
};

QTEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
