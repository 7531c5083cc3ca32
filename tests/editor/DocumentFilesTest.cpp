// The window's document: its file and title, saving, opening from the command line, by drop and
// from the recent files, and the question about unsaved changes.
#include "EditorTestSupport.h"

#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "document/SafeFileSave.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <memory>

using namespace EditorTest;

namespace {

// DefaultCode is the code a new window's drawing carries, and StoredCode is the code WriteStored
// puts in its files.
const QString DefaultCode = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
const QString StoredCode = QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122");

// Writes a small drawing with PDFA1 true, numbering style 0 and the given title. The title is
// inserted as raw XML, so it must not contain markup characters.
QString WriteStored(const QTemporaryDir& aDir, const QString& aName, const QString& aTitle)
{
    const QString name = aDir.filePath(aName);
    QFile file(name);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Kolvex><Profile PDFA1=\"true\">"
                                  "<Version styleVer=\"0\" styleIO=\"0\">%1</Version><Modules/><Texts/>"
                                  "<Title>%2</Title><Comment/></Profile></Kolvex>\r\n")
                       .arg(StoredCode, aTitle)
                       .toUtf8());
    return name;
}

DrawingProfile::TStoredDrawing ReadDrawing(const QString& aFileName)
{
    const IToolsDocumentPtr document = LoadProfileDocument(aFileName);
    return DrawingProfile::Read(*document, document->FindNode(TToolsNode(), QStringLiteral("Profile")));
}

// Answers file dialogs with aFile (recording the name each proposes) and message boxes with
// the button aCaption (recording their texts).
std::function<void(QWidget*)> Answer(const QString& aFile, const QString& aCaption, QStringList* aProposed,
                                     QStringList* aTexts)
{
    // The lambda copies the pointers, so the lists they point to must outlive the answerer that
    // uses it. The proposed name is the first selected file at the moment the dialog appears.
    return [=](QWidget* aWindow) {
        if (auto* dialog = qobject_cast<QFileDialog*>(aWindow)) {
            if (aProposed)
                *aProposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            ModalAnswerer::ChooseFile(*dialog, aFile);
            return;
        }
        ModalAnswerer::PressButton(aCaption, aTexts)(aWindow);
    };
}

} // namespace

class DocumentFilesTest : public MainWindowSuite {
    Q_OBJECT

private Q_SLOTS:
    // Each test starts with no session file or backup and a fresh form, so no recent files or
    // drawing carry over between tests.
    void init()
    {
        RemoveSession();
        form = std::make_unique<TMainForm>();
    }
    void cleanup()
    {
        form.reset();
        RemoveSession();
    }

    void titleShowsTheFileNameAndTheModifiedMark()
    {
        ShowWithFamily();
        const QString program = QApplication::applicationName();
        // The [*] in the title marks where Qt shows the modified mark. Before the first save the
        // drawing has the untitled name.
        QCOMPARE(form->windowTitle(), QStringLiteral("Bez nazwy[*] - ") + program);
        QVERIFY(!form->isWindowModified());
        QTest::keyClicks(form->mTitle(), QStringLiteral("Pole 7"));
        QVERIFY(form->isWindowModified());

        QTemporaryDir dir;
        ModalAnswerer answerer(Answer(dir.filePath(QStringLiteral("pole 7.xml")), QString(), nullptr, nullptr));
        // The save dialog is answered with the chosen path, and actSaveExecute returns whether the
        // save went through.
        QVERIFY(form->actSaveExecute());
        QCOMPARE(form->windowTitle(), QStringLiteral("pole 7.xml[*] - ") + program);
        QVERIFY(!form->isWindowModified());

        // Every kind of change sets the mark, and taking it back clears it.
        ChangeNumbering();
        QVERIFY(form->isWindowModified());
        form->actUndo()->trigger();
        QVERIFY(!form->isWindowModified());
        form->cbPDFA1()->toggle();
        QVERIFY(form->isWindowModified());
        form->cbPDFA1()->toggle();
        QVERIFY(!form->isWindowModified());
        QTest::keyClicks(form->mComment(), QStringLiteral("x"));
        QVERIFY(form->isWindowModified());
    }

    // Only the first save asks for a name, proposing the version code plus .xml. Later saves write
    // silently, and Save As proposes the current file name.
    void saveAsksForANameOnlyTheFirstTime()
    {
        ShowWithFamily();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plate.xml"));
        QTest::keyClicks(form->mTitle(), QStringLiteral("Pole 7"));
        QStringList proposed;
        {
            ModalAnswerer answerer(Answer(file, QString(), &proposed, nullptr));
            form->actSave()->trigger();
            QCOMPARE(answerer.Count(), 1);
        }
        // The first name proposed is the version code.
        QCOMPARE(proposed, QStringList{DefaultCode + QStringLiteral(".xml")});
        QCOMPARE(form->DocumentFileName(), file);
        // A title typed on one line is stored with a CR LF line end.
        QCOMPARE(ReadDrawing(file).title, QStringLiteral("Pole 7\r\n"));
        QVERIFY(form->statusBar()->currentMessage().contains(QStringLiteral("plate.xml")));

        const int numbering = ChangeNumbering();
        {
            ModalAnswerer answerer(Answer(file, QString(), &proposed, nullptr));
            form->actSave()->trigger();
            QCOMPARE(answerer.Count(), 0);
        }
        QCOMPARE(ReadDrawing(file).styleIO, numbering);
        QVERIFY(!form->IsModified());

        const QString copy = dir.filePath(QStringLiteral("copy.xml"));
        {
            ModalAnswerer answerer(Answer(copy, QString(), &proposed, nullptr));
            form->actSaveAs()->trigger();
            QCOMPARE(answerer.Count(), 1);
        }
        QCOMPARE(proposed.last(), QStringLiteral("plate.xml"));
        QCOMPARE(form->DocumentFileName(), copy);
        QVERIFY(QFile::exists(copy));
        // The recent files list has the newest first.
        QCOMPARE(form->RecentFiles(), (QStringList{copy, file}));
        // The usual keys.
        QCOMPARE(form->actSave()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(form->actSaveAs()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(form->actOpen()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(form->actNew()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(form->actPrint()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }

    void startFileIsOpenedAfterTheSession_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("drawing document") << true;
        QTest::newRow("not a document") << false;
    }
    // The start file is set before the window is shown and is opened only afterwards, so the check
    // waits with QTRY. An unreadable start file brings up one error box, answered with OK.
    void startFileIsOpenedAfterTheSession()
    {
        QFETCH(bool, readable);
        QTemporaryDir dir;
        QString file = WriteStored(dir, QStringLiteral("stored.xml"), QStringLiteral("Pole 9"));
        if (!readable) {
            file = dir.filePath(QStringLiteral("broken.xml"));
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not xml");
        }
        QStringList texts;
        ModalAnswerer answerer(Answer(QString(), QStringLiteral("OK"), nullptr, &texts));
        form->SetStartFile(file);
        ShowWithFamily();
        if (readable) {
            QTRY_COMPARE(form->DocumentFileName(), file);
            QCOMPARE(Frame()->kVORModules()->Version(), StoredCode);
            QCOMPARE(form->mTitle()->toPlainText(), QStringLiteral("Pole 9"));
            QVERIFY(!form->IsModified());
            QVERIFY(form->windowTitle().startsWith(QStringLiteral("stored.xml[*]")));
            QCOMPARE(answerer.Count(), 0);
        } else {
            // The error waits for its answer; the default drawing stays, untitled.
            QTRY_COMPARE(answerer.Count(), 1);
            QCOMPARE(texts.size(), 1);
            QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
            QVERIFY(form->DocumentFileName().isEmpty());
        }
    }

    void droppedFileIsOpened()
    {
        ShowWithFamily();
        QTemporaryDir dir;
        const QString file = WriteStored(dir, QStringLiteral("dropped.xml"), QStringLiteral("Pole 3"));
        QMimeData text;
        text.setText(QStringLiteral("kVOR400"));
        // ignore() is called before each event is sent, so isAccepted shows the handler's own
        // choice. Plain text is refused and a local file URL is accepted.
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.ignore();
        QApplication::sendEvent(form.get(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(drop.isAccepted());
        // The dropped file opens after the drop returns, hence the wait, and the file joins the
        // recent files.
        QTRY_COMPARE(form->DocumentFileName(), file);
        QCOMPARE(form->mTitle()->toPlainText(), QStringLiteral("Pole 3"));
        QCOMPARE(form->RecentFiles(), QStringList{file});
    }

    void recentFilesAndTheDocumentLiveInTheSession()
    {
        ShowWithFamily();
        QTemporaryDir dir;
        QStringList files;
        for (const char* name : {"a.xml", "b.xml", "c.xml"}) {
            // Prepending keeps the list in the order the recent files are expected in, newest
            // first.
            files.prepend(WriteStored(dir, QString::fromLatin1(name), QString::fromLatin1(name)));
            QVERIFY(form->OpenDocument(files.first()));
        }
        QCOMPARE(form->RecentFiles(), files);
        QTest::keyClicks(form->mComment(), QStringLiteral("unsaved"));
        // The session stores the unsaved comment and its modified state, and the next form
        // restores both from it.
        form->SaveSettingsFile();

        TMainForm next;
        next.LoadSettingsFile();
        QCOMPARE(next.RecentFiles(), files);
        QCOMPARE(next.DocumentFileName(), files.first());
        QCOMPARE(next.mComment()->toPlainText(), QStringLiteral("unsaved"));
        // Changes left unsaved stay marked as such.
        QVERIFY(next.IsModified());
        QVERIFY(next.windowTitle().startsWith(QStringLiteral("c.xml[*]")));

        // A file that is gone leaves the list, with a notice naming it.
        QVERIFY(QFile::remove(files.at(1)));
        // Missing files are dropped from the list when the menu is about to show. Entries are
        // numbered with & so each digit works as a menu key.
        Q_EMIT next.RecentFilesMenu()->aboutToShow();
        QCOMPARE(next.RecentFiles(), (QStringList{files.at(0), files.at(2)}));
        QVERIFY(next.statusBar()->currentMessage().contains(QStringLiteral("b.xml")));
        const QList<QAction*> entries = next.RecentFilesMenu()->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("&1 c.xml"));
        QCOMPARE(entries.at(1)->text(), QStringLiteral("&2 a.xml"));
        {
            // The restored drawing is modified, so opening an entry asks first. Discarding with
            // Odrzuć opens the file and moves it to the front of the list.
            ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Odrzuć")));
            entries.at(1)->trigger();
            QCOMPARE(answerer.Count(), 1);
        }
        QCOMPARE(next.DocumentFileName(), files.at(2));
        QCOMPARE(next.RecentFiles(), (QStringList{files.at(2), files.at(0)}));
        QVERIFY(!next.IsModified());
    }

    // Every step that would replace the drawing asks first when it has unsaved changes.
    void unsavedChangesAreOfferedForSaving_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("answer");
        for (const char* step : {"close", "new", "open", "family"}) {
            for (const char* answer : {"Zapisz", "Odrzuć", "Anuluj", ""})
                QTest::addRow("%s, %s", step, *answer ? answer : "nothing changed") << step << answer;
        }
    }
    void unsavedChangesAreOfferedForSaving()
    {
        QFETCH(QString, step);
        QFETCH(QString, answer);
        ShowWithFamily();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plate.xml"));
        const QString other = WriteStored(dir, QStringLiteral("other.xml"), QStringLiteral("inny"));
        {
            ModalAnswerer answerer(Answer(file, QString(), nullptr, nullptr));
            QVERIFY(form->actSaveExecute());
        }
        const int saved = ReadDrawing(file).styleIO;
        const bool changed = !answer.isEmpty();
        // The numbering change is the unsaved change. Without a change, the saved style is the one
        // expected afterwards.
        const int numbering = changed ? ChangeNumbering() : saved;

        QStringList texts;
        ModalAnswerer answerer(Answer(QString(), answer, nullptr, &texts));
        bool closed = false;
        if (step == QLatin1String("close"))
            closed = form->close();
        else if (step == QLatin1String("new"))
            form->actNew()->trigger();
        else if (step == QLatin1String("open"))
            form->OpenDocument(other);
        else
            Activate(*form->cbVORFamily(), form->cbVORFamily()->findText(QStringLiteral("kVOR600")));

        // Exactly one question appears when something changed, and none otherwise.
        QCOMPARE(texts, changed ? QStringList{QStringLiteral("Rysunek plate.xml ma niezapisane zmiany.\nCzy zapisać je teraz?")}
                                : QStringList());
        // Only Zapisz writes the new numbering into plate.xml. Anuluj stops the step, while Odrzuć
        // goes on without saving.
        QCOMPARE(ReadDrawing(file).styleIO, answer == QLatin1String("Zapisz") ? numbering : saved);
        const bool goesOn = answer != QLatin1String("Anuluj");
        if (step == QLatin1String("close")) {
            QCOMPARE(closed, goesOn);
            QCOMPARE(form->isVisible(), !goesOn);
        } else if (step == QLatin1String("new")) {
            if (goesOn) {
                QTRY_COMPARE(form->DocumentFileName(), QString());
                QTRY_VERIFY(Frame()->kVORModules());
                QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
                QVERIFY(!form->IsModified());
            }
        } else if (step == QLatin1String("open")) {
            QCOMPARE(form->DocumentFileName(), goesOn ? other : file);
        } else {
            QCOMPARE(Frame()->kVORModules()->kVORFamily(), goesOn ? QStringLiteral("kVOR600") : QStringLiteral("kVOR400"));
            QCOMPARE(form->cbVORFamily()->currentText(), Frame()->kVORModules()->kVORFamily());
        }
        // A cancelled step keeps the change and its modified mark.
        if (!goesOn) {
            QCOMPARE(Frame()->kVORModules()->StyleIO(), numbering);
            QVERIFY(form->IsModified());
        }
    }

    // The files are written; that no program can show the PDF is a notice, not an error box.
    void pdfExportWithoutAViewerEndsInANotice()
    {
        ShowWithFamily();
        QTemporaryDir dir;
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        // PATH points at an empty directory, so no PDF viewer can be found. It is restored right
        // after the action, whose dialogs are answered while it runs.
        qputenv("PATH", emptyPath.path().toUtf8());
        QStringList texts;
        ModalAnswerer answerer(Answer(dir.filePath(QStringLiteral("plate.pdf")), QStringLiteral("OK"), nullptr, &texts));
        form->actExportToPdf()->trigger();
        qputenv("PATH", path);
        // The one answer is the file dialog, and no message box is shown. Both the PDF and an XML
        // file of the same name are written.
        QCOMPARE(answerer.Count(), 1);
        QVERIFY(texts.isEmpty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("plate.pdf"))).size() > 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("plate.xml"))));
        QCOMPARE(form->statusBar()->currentMessage(),
                 QStringLiteral("Niemożliwe otwarcie pliku PDF, (nie znaleziono systemowej przeglądarki PDF)"));
        // Whatever the action does while it runs, its caption ends up the same as before.
        QCOMPARE(form->actExportToPdf()->text(), QStringLiteral("Eksport PDF..."));
    }

    void familyChangeIsOneUndoableStep()
    {
        ShowWithFamily();
        // After the numbering change the drawing is modified, so the family change asks first and
        // is answered with Odrzuć.
        const int numbering = ChangeNumbering();
        const QString code = Frame()->kVORModules()->Version();
        QUndoStack* history = Frame()->UndoStack();
        const int steps = history->count();
        {
            ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Odrzuć")));
            Activate(*form->cbVORFamily(), form->cbVORFamily()->findText(QStringLiteral("kVOR600")));
        }
        QCOMPARE(Frame()->kVORModules()->kVORFamily(), QStringLiteral("kVOR600"));
        const QString rackCode = Frame()->kVORModules()->Version();
        // The family change rebuilds the code, yet it adds only one step to the history.
        QCOMPARE(history->count(), steps + 1);

        form->actUndo()->trigger();
        QCOMPARE(Frame()->kVORModules()->kVORFamily(), QStringLiteral("kVOR400"));
        QCOMPARE(Frame()->kVORModules()->Version(), code);
        QCOMPARE(Frame()->kVORModules()->StyleIO(), numbering);
        QCOMPARE(form->cbVORFamily()->currentText(), QStringLiteral("kVOR400"));
        QCOMPARE(form->cbStyleIO()->currentIndex(), form->cbStyleIO()->findText(Frame()->kVORModules()->StyleIODesc(numbering)));
        // Undo restores the code, the numbering, both boxes and the version document's texts.
        QVERIFY(Frame()->VersionDocument().findText(QStringLiteral("X2.module.CPU.15")));

        form->actRedo()->trigger();
        QCOMPARE(Frame()->kVORModules()->Version(), rackCode);
        QCOMPARE(form->cbVORFamily()->currentText(), QStringLiteral("kVOR600"));

        // Back to the start: nothing is unsaved any more.
        form->actUndo()->trigger();
        form->actUndo()->trigger();
        QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
        QVERIFY(!form->IsModified());
    }

private:
    // Chooses the next numbering style: one step of the drawing's history; the style chosen.
    int ChangeNumbering()
    {
        QComboBox& combo = *form->cbStyleIO();
        // The index wraps around, so with three entries, index 2 moves to 0.
        Activate(combo, (combo.currentIndex() + 1) % combo.count());
        return Frame()->kVORModules()->StyleIO();
    }

    // The session file's backup name comes from BackupFileName, so both files are removed
    // together.
    static void RemoveSession()
    {
        QFile::remove(TMainForm::SettingsFileName());
        QFile::remove(BackupFileName(TMainForm::SettingsFileName()));
    }
};

QTEST_MAIN(DocumentFilesTest)
#include "DocumentFilesTest.moc"
