// The main window's finish: whole captions and family names, a tool bar that fits the design
// width, file dialogs that remember their folder, typed names kept, messages where a command
// cannot do its work, opens that fail cleanly and text boxes that follow their text.
#include "EditorTestSupport.h"

#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace EditorTest;

namespace {

// Answers the file dialog with aFile and records the folder it started in; records the text of
// the message box that may follow and presses its OK.
std::function<void(QWidget*)> SaveAs(const QString& aFile, QString* aStartFolder, QStringList* aMessages)
{
    // Built once, outside the returned lambda, so every message box that follows the dialog goes
    // to the same recorder and the same list.
    const auto pressOK = ModalAnswerer::PressButton(QStringLiteral("OK"), aMessages);
    // Captures the caller's pointers by value, so the strings they point to must outlive every
    // call of the returned function.
    return [=](QWidget* aWindow) {
        // Any window that is not a file dialog is taken to be the message box and answered with
        // OK.
        if (auto* dialog = qobject_cast<QFileDialog*>(aWindow)) {
            *aStartFolder = dialog->directory().absolutePath();
            ModalAnswerer::ChooseFile(*dialog, aFile);
        } else {
            pressOK(aWindow);
        }
    };
}

} // namespace

// Each slot works on form, rebuilt in init and destroyed in cleanup, so no slot sees another
// slot's window, model or settings.
class MainFormDetailsTest : public MainWindowSuite {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        form = std::make_unique<TMainForm>();
        // The design size; toolBarsNeverOverflow starts from this width and returns to it.
        form->resize(843, 704);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The model comes a little after the window is first shown, so QTRY polls for it; every
        // slot here then starts with a kVOR400 drawing.
        QTRY_VERIFY(form->SVGModulesFrame()->kVORModules());
    }
    // Destroys the window before the next init creates a new one.
    void cleanup() { form.reset(); }

    void toolBarCaptionsKeepTheirDots()
    {
        QStringList captions;
        // Only visible buttons count, and each caption must match exactly, including its trailing
        // "...".
        for (const QToolButton* button : form->findChildren<QToolButton*>())
            if (button->isVisible())
                captions << button->text();
        for (const char* caption : {"Nowy", "Otwórz...", "Zapisz", "Eksport PDF...", "Eksport obrazu...", "Dokumentacja..."})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    }

    void familyNamesAreNeverCut()
    {
        QComboBox* family = form->cbVORFamily();
        // The edit field's rectangle is computed for a non-editable combo in the combo's own
        // style, so each item's width can be checked against the space actually drawn.
        QStyleOptionComboBox option;
        option.initFrom(family);
        option.editable = false;
        const QRect field = family->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, family);
        // Each item is measured with the combo's font, and a failure names the item that does not
        // fit.
        for (int i = 0; i < family->count(); ++i)
            QVERIFY2(family->fontMetrics().horizontalAdvance(family->itemText(i)) <= field.width(),
                     qPrintable(family->itemText(i)));
    }

    // At the design width and wider, nothing falls into a tool bar's overflow menu.
    void toolBarsNeverOverflow()
    {
        // The design width first, then wider ones.
        for (const int width : {843, 1000, 1400, 1920}) {
            form->resize(width, 704);
            // Lets the layout apply the resize before anything is measured.
            QCoreApplication::processEvents();
            // Fails if the window did not take the requested width, which would make the overflow
            // checks meaningless.
            QCOMPARE(form->width(), width);
            const QList<QToolBar*> bars = form->findChildren<QToolBar*>();
            // Exactly two bars, so last() further down always means the second one.
            QCOMPARE(bars.size(), 2);
            for (const QToolBar* bar : bars) {
                // qt_toolbar_ext_button is the name Qt gives a tool bar's extension button, which
                // is shown only when actions do not fit; it must exist, and a visible one means
                // overflow.
                const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
                QVERIFY(extension);
                QVERIFY2(!extension->isVisible(), qPrintable(QStringLiteral("%1 px").arg(width)));
            }
            // The numbering-style combo sits on a tool bar and must stay visible at every width.
            QVERIFY(form->cbStyleIO()->isVisible());
        }
        // Wide, the bars share one row; narrow, the choices take a second one.
        QVERIFY(!form->toolBarBreak(form->findChildren<QToolBar*>().last()));
        // Back at 843 px the second bar breaks to a row of its own.
        form->resize(843, 704);
        QCoreApplication::processEvents();
        QVERIFY(form->toolBarBreak(form->findChildren<QToolBar*>().last()));
    }

    void exportDialogsStartInTheLastFolderAndKeepTheTypedName()
    {
        // Removed with its files when the slot returns.
        QTemporaryDir folder;
        // The upper-case extension checks that the typed name is written as typed.
        const QString typed = folder.filePath(QStringLiteral("Plate.PNG"));
        QString started;
        QStringList messages;
        {
            // Count 1 means only the file dialog appeared, with no message after it.
            ModalAnswerer answerer(SaveAs(typed, &started, &messages));
            form->actExportToImgExecute();
            QCOMPARE(answerer.Count(), 1);
        }
        QVERIFY(messages.isEmpty());
        // The folder holds exactly the typed name, with its case and extension unchanged.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plate.PNG")});

        {
            // The second export answers with a .jpeg name; Count 2 is the dialog and one message
            // box.
            ModalAnswerer answerer(SaveAs(folder.filePath(QStringLiteral("plate.jpeg")), &started, &messages));
            form->actExportToImgExecute();
            QCOMPARE(answerer.Count(), 2);
        }
        // The second dialog opened in the folder of the first export.
        QCOMPARE(started, QDir(folder.path()).absolutePath());
        QCOMPARE(messages.size(), 1);
        // The message names the refused file, and the list check below shows nothing new was
        // written.
        QVERIFY2(messages.first().contains(QStringLiteral("plate.jpeg")), qPrintable(messages.first()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plate.PNG")});

        // The settings file keeps the folder for the next start.
        const QString settings = folder.filePath(QStringLiteral("draw.xml"));
        // Saves the document next to the exported image.
        form->SaveDocumentFile(settings, false);
        // A second window, never shown, that only loads the saved document.
        TMainForm next;
        next.LoadDocumentFile(settings, true);
        QString nextStarted;
        // Records where the open dialog starts and cancels it; other windows are ignored.
        ModalAnswerer nextAnswerer([&nextStarted](QWidget* aWindow) {
            if (auto* dialog = qobject_cast<QFileDialog*>(aWindow)) {
                nextStarted = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        next.actOpenExecute();
        // The folder came back from the saved document, not from the first window.
        QCOMPARE(nextStarted, QDir(folder.path()).absolutePath());
    }

    void documentationWithoutABrowserSaysSo()
    {
        QStringList messages;
        // Exactly one OK box is expected, and its text must mention kvor400.
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("OK"), &messages));
        form->actDocWWWExecute();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("kvor400")), qPrintable(messages.first()));
    }

    void failedOpenLeavesTheDrawingWorking()
    {
        TkVORModules* model = form->SVGModulesFrame()->kVORModules();
        // The model pointer and code are kept to prove the failed open leaves both alone.
        const QString code = model->Version();
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("broken.xml"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A document whose version the loader must refuse, so the open fails.
        file.write("<Kolvex><Profile><Version>kVOR400-Q</Version><Title>lost</Title></Profile></Kolvex>");
        file.close();
        QStringList shown;
        // Frame messages go to this list instead of a box.
        form->SVGModulesFrame()->SetOnShowMessage([&shown](const QString& S) { shown.append(S); });

        form->LoadDocumentFile(name, false);

        QCOMPARE(shown.size(), 1);
        // The same model object stays in the frame, with its code, and the family combo is
        // unchanged.
        QCOMPARE(form->SVGModulesFrame()->kVORModules(), model);
        QCOMPARE(model->Version(), code);
        QCOMPARE(form->cbVORFamily()->currentText(), QStringLiteral("kVOR400"));
        // Still fully working: a module chosen on the version symbol lands on the plate.
        QVERIFY(Click(*form->SVGModulesFrame()->SVG2ControlVersion(), ClickListener(QStringLiteral("X3.module.IO.13"))));
        QVERIFY(ChooseItem(*form->SVGModulesFrame()->pmModules(),
                           QStringLiteral("IO.A - 12(3x4) wejść dwustanowych, 9 wyjść przekaźnikowych")));
        QCOMPARE(model->Version(), QStringLiteral("kVOR400-P-XXXA-XP-XXXXX-22-XXXX"));
    }

    // A module whose control voltage is still X: the frame's messages name it as a warning, and an
    // export asks first; "Nie" writes nothing, "Tak" goes on to the file dialog and writes.
    void incompleteCodeIsNamedAndExportAsksFirst()
    {
        QStringList shown;
        // Frame messages are collected here instead of shown.
        form->SVGModulesFrame()->SetOnShowMessage([&shown](const QString& S) { shown.append(S); });
        QVERIFY(Click(*form->SVGModulesFrame()->SVG2ControlVersion(), ClickListener(QStringLiteral("X3.module.IO.13"))));
        QVERIFY(ChooseItem(*form->SVGModulesFrame()->pmModules(),
                           QStringLiteral("IO.B - 11(4,7) wejść dwustanowych, wejście oLUM, 9 wyjść przekaźnikowych")));
        // IO.B on the same slot gives XXXB; its control voltage is still X, so one warning
        // follows.
        QCOMPARE(form->SVGModulesFrame()->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXXB-XP-XXXXX-22-XXXX"));
        QCOMPARE(shown.size(), 1);
        // The "uwaga: " prefix marks a warning, and this message keeps \r\n line ends.
        QCOMPARE(shown.first(), QStringLiteral("uwaga: Nie wybrano napięcia sterującego modułu IO1 (typu B)!\r\n"
                                               "(jest X, wymagany [1|2|4])\r\n"));

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("plate.png"));
        // "Nie" runs first, so the file check for "Tak" cannot see a file left by an earlier pass.
        for (const QString& answer : {QStringLiteral("Nie"), QStringLiteral("Tak")}) {
            QStringList questions;
            QString started;
            const auto press = ModalAnswerer::PressButton(answer, &questions);
            // saveAs is only ever given the file dialog, so it has no message list; the question
            // goes to press.
            const auto saveAs = SaveAs(file, &started, nullptr);
            // Routes the file dialog to saveAs and any other window, the question, to press.
            ModalAnswerer answerer([&](QWidget* aWindow) {
                if (qobject_cast<QFileDialog*>(aWindow))
                    saveAs(aWindow);
                else
                    press(aWindow);
            });
            form->actExportToImgExecute();
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions.first().contains(QStringLiteral("Nie wybrano napięcia sterującego modułu IO1 (typu B)!")),
                     qPrintable(questions.first()));
            QVERIFY2(questions.first().contains(QStringLiteral("Eksportować mimo to?")), qPrintable(questions.first()));
            // "Nie" stops after the question, one window; "Tak" goes on to the file dialog, two
            // windows.
            QCOMPARE(answerer.Count(), answer == QLatin1StringView("Tak") ? 2 : 1);
            // The file is written only after "Tak".
            QCOMPARE(QFileInfo::exists(file), answer == QLatin1StringView("Tak"));
        }
        // The question takes the place of the message box.
        QCOMPARE(shown.size(), 1);
    }

    void textBoxesShrinkWhenTextIsDeleted()
    {
        for (QPlainTextEdit* memo : {form->mTitle(), form->mComment()}) {
            // Measured for each box on its own, as init left it.
            const int oneLine = memo->height();
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(memo, Qt::Key_Return);
            // Heights are compared with whole multiples of the font's line height, so the box
            // grows and shrinks by whole lines only.
            QCOMPARE(memo->height(), oneLine + 3 * memo->fontMetrics().height());
            QTest::keyClick(memo, Qt::Key_Backspace);
            QCOMPARE(memo->height(), oneLine + 2 * memo->fontMetrics().height());
            memo->selectAll();
            QTest::keyClick(memo, Qt::Key_Delete);
            // With all text deleted the box is back to its one-line height.
            QCOMPARE(memo->height(), oneLine);
        }
    }
};

// QTEST_MAIN supplies main and runs the private slots; the .moc include is needed because the
// class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(MainFormDetailsTest)
#include "MainFormDetailsTest.moc"
