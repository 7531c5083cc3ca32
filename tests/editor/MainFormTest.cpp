/*
 * Tests the editor's main window: the family and style combo boxes, how their choices change the
 * model's version code and the drawing, modules chosen on the version symbol with their warnings,
 * the text dialog, zoom, the formatting keys of the title and comment boxes, undo and redo, and
 * the question asked before a new drawing. init creates a TMainForm without showing it, so a slot
 * starts with no family and no model. Slots that need the drawing call ShowWithFamily first;
 * firstShowingSelectsKVOR400 checks what that leaves behind. Modal boxes are answered by a
 * ModalAnswerer that lives for the block it is declared in.
 */
#include "EditorTestSupport.h"

#include "families/kVOR400/kVOR400Modules.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QAction>
#include <QClipboard>
#include <QToolButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace EditorTest;

namespace {

// The kVOR400 code right after the first showing; X marks a position not chosen yet.
const QString DefaultCode = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
// The exact question asked before an unsaved drawing is replaced.
const QString SaveQuestion = QStringLiteral("Rysunek Bez nazwy ma niezapisane zmiany.\nCzy zapisać je teraz?");

// Item texts in combo order, or an empty list for an empty combo.
QStringList Entries(const QComboBox& aCombo)
{
    QStringList entries;
    for (int i = 0; i < aCombo.count(); ++i)
        entries << aCombo.itemText(i);
    return entries;
}

} // namespace

class MainFormTest : public MainWindowSuite {
    Q_OBJECT

private slots:
    // The form is not shown, so no family is selected until a slot calls ShowWithFamily.
    void init() { form = std::make_unique<TMainForm>(); }
    void cleanup()
    {
        // Hides the module menu, which a slot may leave open, before the form is destroyed.
        Frame()->pmModules()->hide();
        form.reset();
    }

    void createdWithoutAFamily()
    {
        // "[*]" is where Qt puts the modified mark in a window title.
        QCOMPARE(form->windowTitle(), QStringLiteral("Bez nazwy[*] - ") + QApplication::applicationName());
        QVERIFY(!form->isWindowModified());
        QCOMPARE(Entries(*form->cbVORFamily()),
                 (QStringList{"kVOR100", "kVOR200", "kVOR300", "kVOR400", "kVOR600"}));
        // -1: no family is selected before the first showing.
        QCOMPARE(form->cbVORFamily()->currentIndex(), -1);
        QVERIFY(!form->cbStyleVersion()->isEnabled());
        QVERIFY(!form->cbStyleIO()->isEnabled());
        QVERIFY(!Frame()->kVORModules());
        QVERIFY(Frame()->Editable());
        // The status bar shows the version as three dot-separated numbers.
        QVERIFY(form->statusBar()->currentMessage().contains(QRegularExpression(QStringLiteral("^Vemra ver. \\d+\\.\\d+\\.\\d+$"))));
    }

    void firstShowingSelectsKVOR400()
    {
        ShowWithFamily();
        QCOMPARE(form->cbVORFamily()->currentText(), QStringLiteral("kVOR400"));
        QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
        QCOMPARE(Entries(*form->cbStyleVersion()), (QStringList{"...XXX-22-XXX2", "...XXX-220-220"}));
        // The second item's data is 1, the value StyleVersion takes when it is chosen.
        QCOMPARE(form->cbStyleVersion()->itemData(1).toInt(), 1);
        QVERIFY(form->cbStyleVersion()->isEnabled());
        QCOMPARE(form->cbStyleVersion()->currentIndex(), 0);
        TkVORModules* model = Frame()->kVORModules();
        QVERIFY(form->cbStyleIO()->isEnabled());
        QVERIFY(form->cbStyleIO()->count() >= 2);
        // The numbering combo shows the model's own description of its current style.
        QCOMPARE(form->cbStyleIO()->currentText(), model->StyleIODesc(model->StyleIO()));
        // The drawing is on screen: the version symbol shows the code's fields.
        QCOMPARE(Frame()->VersionDocument().findText(QStringLiteral("X2.module.CPU.15"))->text(), QStringLiteral("XP"));
    }

    void styleVersionAndFamilyChangesRefillTheCombos()
    {
        ShowWithFamily();
        // Style 1 turns the tail of the code from XXXXX-22-XXXX into XXX-220-220, and the version
        // symbol gains the value.Usn.26 text.
        Activate(*form->cbStyleVersion(), 1);
        QCOMPARE(Frame()->kVORModules()->StyleVersion(), 1);
        QCOMPARE(Frame()->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"));
        QVERIFY(Frame()->VersionDocument().findText(QStringLiteral("value.Usn.26")));

        // Choosing the family again asks for the style chosen before; the combos show what the model took.
        Activate(*form->cbVORFamily(), form->cbVORFamily()->findText(QStringLiteral("kVOR400")));
        QCOMPARE(Frame()->kVORModules()->StyleVersion(), 1);
        QCOMPARE(form->cbStyleVersion()->count(), 2);
        QCOMPARE(form->cbStyleVersion()->currentData().toInt(), 1);
        QCOMPARE(form->cbStyleIO()->currentText(),
                 Frame()->kVORModules()->StyleIODesc(Frame()->kVORModules()->StyleIO()));

        Activate(*form->cbStyleVersion(), 0);
        // Style 0 gives back exactly DefaultCode, so the change is reversible.
        QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
    }

    void rackFamilyOffersTwoOrThreeSubracks()
    {
        ShowWithFamily();
        Activate(*form->cbVORFamily(), form->cbVORFamily()->findText(QStringLiteral("kVOR600")));
        QCOMPARE(Entries(*form->cbStyleVersion()), (QStringList{"2 kasety", "3 kasety"}));
        QVERIFY(form->cbStyleVersion()->isEnabled());
        QCOMPARE(form->cbStyleVersion()->currentIndex(), 0);
        // Reads the display attribute of the plate's third-level view, which follows the number of
        // subracks.
        const auto level3 = [this] {
            return Frame()->PlateDocument().findById(QStringLiteral("kVOR600.view.level3"))->attribute(QStringLiteral("display"));
        };
        QCOMPARE(level3(), QStringLiteral("none"));

        Activate(*form->cbStyleVersion(), 1);
        QCOMPARE(Frame()->kVORModules()->StyleVersion(), 1);
        QCOMPARE(level3(), QStringLiteral("inline"));
        // The code for three subracks.
        QCOMPARE(Frame()->kVORModules()->Version(), QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22"));
        Activate(*form->cbStyleVersion(), 0);
        QCOMPARE(level3(), QStringLiteral("none"));
    }

    void numberingStyleRenamesTheTexts()
    {
        ShowWithFamily();
        ChooseModuleAForIO1();
        const QString input = QStringLiteral("X3.text.IO.A.IN.1.1");
        // In the default numbering style the first input of IO.A reads I101.
        QCOMPARE(Frame()->PlateDocument().findText(input)->text(), QStringLiteral("I101"));

        TkVORModules* model = Frame()->kVORModules();
        // The combo item is found by the model's description, so the slot does not rely on item
        // order.
        Activate(*form->cbStyleIO(), form->cbStyleIO()->findText(model->StyleIODesc(int(TStyleInputOutput::stWeWy))));
        QCOMPARE(model->StyleIO(), int(TStyleInputOutput::stWeWy));
        QCOMPARE(Frame()->PlateDocument().findText(input)->text(), QStringLiteral("We01"));
    }

    void validationMessagesAppearInAWarningBox()
    {
        ShowWithFamily();
        QStringList texts;
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("OK"), &texts));
        // Slot X6.module.IO.10 is the first IO position: K there turns XXXX into KXXX.
        QVERIFY(Click(*Frame()->SVG2ControlVersion(), ClickListener(QStringLiteral("X6.module.IO.10"))));
        QVERIFY(ChooseItem(*Frame()->pmModules(),
                           QStringLiteral("IO.K - 6(6x1) wejść dwustanowych, 3 wyjścia przekaźnikowe, 3 wyjścia "
                                          "kontaktronowe mocne")));
        // Both messages leave the code valid: each is marked as a warning.
        QCOMPARE(texts, QStringList{"uwaga: Moduł We/Wy typu K zajmuje dwie pozycje!\n(wymagana sekwencja ...XK...)\n"
                                    "uwaga: Nie wybrano napięcia sterującego modułu IO4 (typu K)!\n(jest X, wymagany [1|2|4])\n"});
        // Both messages arrive as one string in a single box, which is why texts has one entry;
        // the code still takes the module.
        QCOMPARE(Frame()->kVORModules()->Version(), QStringLiteral("kVOR400-P-KXXX-XP-XXXXX-22-XXXX"));
    }

    void textDialogRenamesAndResets_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        // OK stores the typed text and leaves a change list behind.
        QTest::newRow("OK") << "btnOK" << "Zabezpieczenie" << true;
        // Default shows the default text O102 and leaves no changes.
        QTest::newRow("Domyślnie") << "btnDefault" << "O102" << false;
    }
    void textDialogRenamesAndResets()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        ShowWithFamily();
        ChooseModuleAForIO1();
        const QString id = QStringLiteral("X3.text.IO.A.OU.2.2");
        TStrings renamed;
        // A stored change, so the dialog must open with Stary and not the default.
        renamed.Add(id + QStringLiteral("=Stary"));
        Frame()->SetTextChanges(&renamed);
        QString shown;
        // Always types Zabezpieczenie, then presses the row's button; with btnDefault the typed
        // text must be discarded.
        ModalAnswerer answerer([&](QWidget* aDialog) {
            auto* edit = aDialog->findChild<QLineEdit*>(QStringLiteral("edText"));
            shown = edit->text();
            edit->setText(QStringLiteral("Zabezpieczenie"));
            aDialog->findChild<QPushButton*>(button)->click();
        });

        QVERIFY(Click(*Frame()->SVG2Control(), WithId(id)));

        QCOMPARE(answerer.Count(), 1);
        QCOMPARE(shown, QStringLiteral("Stary"));
        QCOMPARE(Frame()->PlateDocument().findText(id)->text(), text);
        const std::unique_ptr<TStrings> changes = Frame()->TextChanges();
        // TextChanges returns null when no change remains, so bool(changes) tells whether one was
        // stored.
        QCOMPARE(bool(changes), changed);
    }

    void zoomedPlateKeepsItsClicks()
    {
        ShowWithFamily();
        ChooseModuleAForIO1();
        auto* zoomText = form->statusBar()->findChild<QLabel*>(QStringLiteral("lblZoom"));
        // Right after the first showing the plate is fitted to the window.
        QVERIFY(zoomText->text().endsWith(QStringLiteral("(dopasowane)")));

        kvor::svg::SvgView& plate = *Frame()->SVG2Control();
        plate.realSize();
        // From 100 % the zoom moves log(4)/log(kStep) steps, kStep raised to that power being 4,
        // so the plate lands on 400 %.
        plate.zoomAt(std::log(4.0) / std::log(kvor::svg::SvgZoom::kStep), plate.zoom().viewCentre());
        QCOMPARE(std::lround(plate.zoom().percent()), 400L);
        // The space before % is a non-breaking one.
        QCOMPARE(zoomText->text(), QStringLiteral("Powiększenie: 400\u00a0%"));

        const QString id = QStringLiteral("X3.text.IO.A.OU.2.2");
        // At 400 % the text may lie outside the view, so it is scrolled in before the click.
        QVERIFY(ScrollIntoView(plate, WithId(id)));
        QString shown;
        ModalAnswerer answerer([&](QWidget* aDialog) {
            auto* edit = aDialog->findChild<QLineEdit*>(QStringLiteral("edText"));
            shown = edit->text();
            edit->setText(QStringLiteral("Wyłącz"));
            aDialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        QVERIFY(Click(plate, WithId(id)));
        QCOMPARE(answerer.Count(), 1);
        // No change is stored here, so the dialog opens with the default O102.
        QCOMPARE(shown, QStringLiteral("O102"));
        QCOMPARE(Frame()->PlateDocument().findText(id)->text(), QStringLiteral("Wyłącz"));
        // The edit kept the zoom, and Ctrl+0 in the plate fits the whole plate again.
        QCOMPARE(std::lround(plate.zoom().percent()), 400L);
        // The key goes to the plate widget itself.
        QTest::keyClick(&plate, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(plate.zoom().isFit());

        // The status bar's buttons.
        const auto press = [this](const char* aName) {
            form->statusBar()->findChild<QToolButton*>(QLatin1StringView(aName))->click();
        };
        press("btnZoomReal");
        QCOMPARE(std::lround(plate.zoom().percent()), 100L);
        QCOMPARE(zoomText->text(), QStringLiteral("Powiększenie: 100\u00a0%"));
        press("btnZoomIn");
        // One step in from 100 % gives 125 %; two steps out from 125 % give 80 %.
        QCOMPARE(std::lround(plate.zoom().percent()), 125L);
        press("btnZoomOut");
        press("btnZoomOut");
        QCOMPARE(std::lround(plate.zoom().percent()), 80L);
        press("btnZoomFit");
        QVERIFY(plate.zoom().isFit());
        QVERIFY(zoomText->text().endsWith(QStringLiteral("(dopasowane)")));
    }

    void firstStartTakesMostOfTheScreen()
    {
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The height is exactly four fifths of the available height, using integer division; the
        // width is at least that fraction.
        QCOMPARE(form->height(), area.height() * 4 / 5);
        QVERIFY(form->width() >= area.width() * 4 / 5);
    }

    void formattingKeysInsertTags_data()
    {
        QTest::addColumn<bool>("comment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // Modifiers are kept as int in the data columns and turned back into flags at the key
        // press.
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // With no selection Ctrl+B inserts an opening tag at the caret.
        QTest::newRow("Ctrl+B at the caret") << false << "abc" << 3 << 3 << int(Qt::Key_B) << ctrl << "abc<b>";
        // With <b> open before the caret, at position 6, Ctrl+B inserts the closing tag instead.
        QTest::newRow("Ctrl+B closes an open tag") << false << "<b>abc" << 6 << 6 << int(Qt::Key_B) << ctrl << "<b>abc</b>";
        // Directly after </sub> Ctrl+B inserts nothing.
        QTest::newRow("Ctrl+B after </sub>") << false << "x</sub>" << 7 << 7 << int(Qt::Key_B) << ctrl << "x</sub>";
        // The selection covers all nine characters, but the two trailing blanks end up after </b>.
        QTest::newRow("Ctrl+B, trailing blanks stay out") << false << "I1 fazy  " << 0 << 9 << int(Qt::Key_B) << ctrl
                                                          << "<b>I1 fazy</b>  ";
        QTest::newRow("Ctrl+I") << false << "x" << 0 << 1 << int(Qt::Key_I) << ctrl << "<i>x</i>";
        QTest::newRow("Ctrl+Shift+X") << false << "x" << 0 << 1 << int(Qt::Key_X) << ctrlShift << "<s>x</s>";
        // The box does not take Ctrl+S, so the text is unchanged.
        QTest::newRow("Ctrl+S stays the window's") << false << "x" << 0 << 1 << int(Qt::Key_S) << ctrl << "x";
        // With a wrapped selection, Ctrl+U removes the tags rather than adding more.
        QTest::newRow("Ctrl+U unwraps") << false << "<u>x</u>" << 0 << 8 << int(Qt::Key_U) << ctrl << "x";
        QTest::newRow("Ctrl+1") << false << "T" << 0 << 1 << int(Qt::Key_1) << ctrl << "<h1>T</h1>";
        QTest::newRow("Ctrl+2") << false << "T" << 0 << 1 << int(Qt::Key_2) << ctrl << "<h2>T</h2>";
        QTest::newRow("Ctrl+3") << false << "T" << 0 << 1 << int(Qt::Key_3) << ctrl << "<h3>T</h3>";
        QTest::newRow("Ctrl+=") << false << "U1n" << 1 << 2 << int(Qt::Key_Equal) << ctrl << "U<sub>1</sub>n";
        QTest::newRow("Ctrl+Shift+=") << false << "U1n" << 1 << 2 << int(Qt::Key_Equal) << ctrlShift << "U<sup>1</sup>n";
        // Ctrl+Shift+= and Ctrl+Shift+, may arrive as Key_Plus and Key_Less; both give the same
        // tags.
        QTest::newRow("Ctrl+Shift+= as +") << false << "U1n" << 1 << 2 << int(Qt::Key_Plus) << ctrlShift << "U<sup>1</sup>n";
        QTest::newRow("Ctrl+Shift+,") << false << "x" << 0 << 1 << int(Qt::Key_Comma) << ctrlShift << "<small>x</small>";
        QTest::newRow("Ctrl+Shift+, as <") << false << "x" << 0 << 1 << int(Qt::Key_Less) << ctrlShift << "<small>x</small>";
        QTest::newRow("Ctrl+Shift+. as >") << false << "x" << 0 << 1 << int(Qt::Key_Greater) << ctrlShift
                                           << "<large>x</large>";
        // Without Shift, Ctrl+, and Ctrl+. insert nothing.
        QTest::newRow("Ctrl+, chooses nothing") << false << "x" << 1 << 1 << int(Qt::Key_Comma) << ctrl << "x";
        QTest::newRow("Ctrl+. chooses nothing") << false << "x" << 1 << 1 << int(Qt::Key_Period) << ctrl << "x";
        // A plain Tab is dropped in both boxes; only Ctrl+Tab types a tab.
        QTest::newRow("tab is dropped") << false << "x" << 1 << 1 << int(Qt::Key_Tab) << 0 << "x";
        QTest::newRow("comment: Ctrl+B") << true << "Uwagi" << 0 << 5 << int(Qt::Key_B) << ctrl << "<b>Uwagi</b>";
        QTest::newRow("comment: tab is dropped") << true << "x" << 1 << 1 << int(Qt::Key_Tab) << 0 << "x";
        QTest::newRow("Ctrl+Tab types a tab") << false << "x" << 1 << 1 << int(Qt::Key_Tab) << ctrl << "x\t";
    }
    void formattingKeysInsertTags()
    {
        QFETCH(bool, comment);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        // The comment column chooses between the comment and the title box.
        QPlainTextEdit* memo = comment ? form->mComment() : form->mTitle();
        memo->setPlainText(text);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(selStart);
        // KeepAnchor selects from selStart to selEnd; when they are equal this is just a caret.
        cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);

        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(memo->toPlainText(), expected);
    }

    // Undo and redo of drawing changes through the tool bar and the keys; the numbering style
    // and the rack style come back in their boxes, a new family starts a fresh history.
    void undoAndRedoTakeDrawingChangesBackAndForth()
    {
        ShowWithFamily();
        QAction* undo = form->actUndo();
        QAction* redo = form->actRedo();
        QCOMPARE(undo->text(), QStringLiteral("Cofnij"));
        QCOMPARE(redo->text(), QString::fromUtf8("Ponów"));
        QVERIFY(!undo->toolTip().isEmpty() && !redo->toolTip().isEmpty());
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        // A fresh drawing starts with an empty history.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        TkVORModules* model = Frame()->kVORModules();
        const QString before = form->cbStyleIO()->currentText();
        // Whichever of the first two items is not current, so there is always a change to undo.
        const int other = form->cbStyleIO()->currentIndex() == 0 ? 1 : 0;
        Activate(*form->cbStyleIO(), other);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(form->cbStyleIO()->currentText(), before);
        QCOMPARE(model->StyleIODesc(model->StyleIO()), before);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        // The window is activated first so the Ctrl+Y shortcut reaches its action.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->cbStyleIO()->currentIndex(), other);

        {
            // Another family replaces the changed drawing: asked first, then one step of its own.
            ModalAnswerer answerer(ModalAnswerer::PressButton(QString::fromUtf8("Odrzuć")));
            Activate(*form->cbVORFamily(), form->cbVORFamily()->findText(QStringLiteral("kVOR600")));
            QCOMPARE(answerer.Count(), 1);
        }
        // Loading the new family is itself one step, and it clears redo.
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        Activate(*form->cbStyleVersion(), 1);
        QVERIFY(undo->isEnabled());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Ctrl+Z takes back only the subrack choice, leaving kVOR600 in place.
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Frame()->kVORModules()->StyleVersion(), 0);
        QCOMPARE(form->cbStyleVersion()->currentIndex(), 0);
        QCOMPARE(Frame()->PlateDocument().findById(QStringLiteral("kVOR600.view.level3"))->attribute(QStringLiteral("display")),
                 QStringLiteral("none"));
    }

    void pastedTextLosesCharactersXmlForbids()
    {
        for (QPlainTextEdit* memo : {form->mTitle(), form->mComment()}) {
            memo->setPlainText(QStringLiteral("Pole "));
            memo->moveCursor(QTextCursor::End);
            // XML 1.0 allows tab but not other C0 controls or U+FFFE, so only the letters, digits
            // and the tab are kept.
            QApplication::clipboard()->setText(QStringLiteral("\u0007R1\tA\u001B") + QChar(0xFFFE));
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(memo->toPlainText(), QStringLiteral("Pole R1\tA"));
        }
    }

    void enterLetsTheCommentGrowToItsLimit()
    {
        QPlainTextEdit* memo = form->mComment();
        const int oneLine = memo->height();
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Return);
        // Growth is checked in whole line heights.
        QCOMPARE(memo->height(), oneLine + memo->fontMetrics().height());
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(memo, Qt::Key_Return);
        // After 60 more Returns the box stops growing at 450 px.
        QCOMPARE(memo->height(), 450);
    }

    void newDocumentAsksOnlyWithAModel()
    {
        // Tak is ready, but no box may appear while there is no model.
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Tak")));
        form->actNew()->trigger();
        QCOMPARE(answerer.Count(), 0);
        // The default family still follows.
        QTRY_VERIFY(Frame()->kVORModules());
        QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
    }

    void newDocumentQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << "Anuluj";
        QTest::newRow("discarded") << "Odrzuć";
    }
    void newDocumentQuestion()
    {
        QFETCH(QString, answer);
        ShowWithFamily();
        // Only Odrzuć lets the new document replace the drawing; Anuluj keeps everything.
        const bool accepted = answer == QString::fromUtf8("Odrzuć");
        TkVORModules* model = Frame()->kVORModules();
        const int other = form->cbStyleIO()->currentIndex() == 0 ? 1 : 0;
        Activate(*form->cbStyleIO(), other);
        const int numbering = model->StyleIO();
        QTest::keyClicks(form->mTitle(), QStringLiteral("Tytul"));
        QTest::keyClicks(form->mComment(), QStringLiteral("Uwagi"));
        QStringList questions;
        QStringList defaults;
        // Records both the question text and each box's default button.
        ModalAnswerer answerer(ModalAnswerer::PressButton(answer, &questions, &defaults));

        form->actNew()->trigger();

        QCOMPARE(questions, QStringList{SaveQuestion});
        QCOMPARE(defaults, QStringList{"Zapisz"});
        // Cancelled: the same model, numbering style, title and modified mark stay.
        if (!accepted) {
            QCOMPARE(Frame()->kVORModules(), model);
            QCOMPARE(model->StyleIO(), numbering);
            QCOMPARE(form->mTitle()->toPlainText(), QStringLiteral("Tytul"));
            QVERIFY(form->isWindowModified());
            return;
        }
        // Discarded: everything is blank at once, and the default family follows later.
        QVERIFY(!Frame()->kVORModules());
        QCOMPARE(form->cbVORFamily()->currentIndex(), -1);
        QCOMPARE(form->cbStyleVersion()->count(), 0);
        QVERIFY(!form->cbStyleVersion()->isEnabled());
        QCOMPARE(form->cbStyleIO()->count(), 0);
        QVERIFY(!form->cbStyleIO()->isEnabled());
        QCOMPARE(form->mTitle()->toPlainText(), QString());
        QCOMPARE(form->mComment()->toPlainText(), QString());
        QTRY_VERIFY(Frame()->kVORModules());
        QCOMPARE(Frame()->kVORModules()->Version(), DefaultCode);
        QCOMPARE(form->cbVORFamily()->currentText(), QStringLiteral("kVOR400"));
        QVERIFY(form->cbStyleIO()->isEnabled());
        QVERIFY(!form->isWindowModified());
    }

private:
    // Puts IO.A into IO1 through the version symbol; the box that warns of its control voltage,
    // not chosen yet, is answered with OK.
    void ChooseModuleAForIO1()
    {
        QStringList warnings;
        // The one OK box warns that IO.A's control voltage is still not chosen.
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("OK"), &warnings));
        QVERIFY(Click(*Frame()->SVG2ControlVersion(), ClickListener(QStringLiteral("X3.module.IO.13"))));
        QVERIFY(ChooseItem(*Frame()->pmModules(), QStringLiteral("IO.A - 12(3x4) wejść dwustanowych, 9 wyjść przekaźnikowych")));
        QCOMPARE(warnings.size(), 1);
    }
};

// Runs the slots of this second test class in its own executable.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
