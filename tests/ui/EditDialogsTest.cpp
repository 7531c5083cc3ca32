/*
 * Qt tests of three modal dialogs: TEditTextForm for one text, TEditAddressForm for a module name
 * and address, and TStartIndexForm for two start numbers. Each test passes WhenModal a callback
 * before calling Execute. The callback acts on the open dialog: it finds child widgets by object
 * name, types or clicks into them, and records what it saw. After Execute returns, the test checks
 * those records and the values passed by reference. In these tests Execute returns true after OK
 * or Return and false after Cancel, Esc or Default, and the false cases leave the outputs as they
 * were.
 */
#include "UiTestSupport.h"

#include "ui/EditAddressFrm.h"
#include "ui/EditTextFrm.h"
#include "ui/StartIndexFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QSpinBox>

namespace {

void Click(QWidget* aDialog, const char* aButton)
{
    // The click goes through real mouse events, so the button reacts as it would for a user rather
    // than being triggered directly.
    QTest::mouseClick(Child<QAbstractButton>(aDialog, aButton), Qt::LeftButton);
}

void Retype(QWidget* aDialog, const char* aEdit, const QString& aText)
{
    // The new text is typed after selecting all and deleting, so it goes through the edit's key
    // handling. An empty aText leaves the field empty.
    auto* edit = Child<QLineEdit>(aDialog, aEdit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, aText);
}

} // namespace

class EditDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void textDialogReturnsTheEditedText()
    {
        QString label;
        QString selected;
        bool focused = false;
        WhenModal([&](QWidget* aDialog) {
            QCOMPARE(aDialog->windowTitle(), QString::fromUtf8("Edycja opisu elementu"));
            label = Child<QLabel>(aDialog, "lblText")->text();
            auto* edit = Child<QLineEdit>(aDialog, "edText");
            selected = edit->selectedText();
            // Focus may arrive after the dialog is shown, so it is polled for up to one second
            // instead of read once.
            focused = QTest::qWaitFor([edit] { return edit->hasFocus(); }, 1000);
            QTest::keyClicks(edit, QStringLiteral("Zasilanie"));
            // Return accepts the dialog just as OK would.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QString text = QStringLiteral("We1");
        bool reset = false;
        // The third argument is the reset callback for the Default button, and it must not run
        // when the dialog is accepted.
        QVERIFY(TEditTextForm::Execute(QStringLiteral("text.IO.1.I.1"), text, [&] { reset = true; }));
        QCOMPARE(label, QStringLiteral("text.IO.1.I.1"));
        QCOMPARE(selected, QStringLiteral("We1"));
        QVERIFY(focused);
        QCOMPARE(text, QStringLiteral("Zasilanie"));
        QVERIFY(!reset);
    }

    void textDialogTakesNoCharacterXmlForbids()
    {
        WhenModal([](QWidget* aDialog) {
            auto* edit = Child<QLineEdit>(aDialog, "edText");
            edit->selectAll();
            // The clipboard holds Q and 1 surrounded by control characters and U+FFFF, none of
            // which XML allows. After pasting, only Q and 1 must remain.
            QApplication::clipboard()->setText(QStringLiteral("Q\u0001\u000C1") + QChar(0xFFFF) + QStringLiteral("\u001F"));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral("x"));
            QCOMPARE(edit->text(), QStringLiteral("Q1x"));
            // The cursor ends at 3, just after the kept characters and the typed x, so dropping
            // the forbidden characters does not misplace it.
            QCOMPARE(edit->cursorPosition(), 3);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QString text = QStringLiteral("We1");
        QVERIFY(TEditTextForm::Execute(QStringLiteral("text.IO.1.I.1"), text, {}));
        QCOMPARE(text, QStringLiteral("Q1x"));
    }

    void textDialogDefaultResetsAtOnceAndCancels()
    {
        int resets = 0;
        WhenModal([&](QWidget* aDialog) {
            Retype(aDialog, "edText", QStringLiteral("porzucony"));
            Click(aDialog, "btnDefault");
            // The reset callback runs as soon as Default is clicked, while the dialog is still
            // open, and only once.
            QCOMPARE(resets, 1);
        });
        QString text = QStringLiteral("We1");
        // Default then closes the dialog as a cancel: Execute returns false and the retyped text
        // is discarded.
        QVERIFY(!TEditTextForm::Execute(QStringLiteral("text.IO.1.I.1"), text, [&] { ++resets; }));
        QCOMPARE(resets, 1);
        QCOMPARE(text, QStringLiteral("We1"));
    }

    void textDialogDefaultWithoutProcedureOnlyCancels()
    {
        // With an empty callback, Default only cancels.
        WhenModal([](QWidget* aDialog) { Click(aDialog, "btnDefault"); });
        QString text = QStringLiteral("We1");
        QVERIFY(!TEditTextForm::Execute(QStringLiteral("id"), text, {}));
        QCOMPARE(text, QStringLiteral("We1"));
    }

    void textDialogCancelAndEscKeepTheText_data()
    {
        QTest::addColumn<bool>("escape");
        // Both rows retype the text first and then cancel, one with the Cancel button and one with
        // the Escape key.
        QTest::newRow("Anuluj") << false;
        QTest::newRow("Esc") << true;
    }
    void textDialogCancelAndEscKeepTheText()
    {
        QFETCH(bool, escape);
        WhenModal([escape](QWidget* aDialog) {
            Retype(aDialog, "edText", QStringLiteral("zmiana"));
            if (escape)
                QTest::keyClick(aDialog, Qt::Key_Escape);
            else
                Click(aDialog, "btnCancel");
        });
        QString text = QStringLiteral("We1");
        QVERIFY(!TEditTextForm::Execute(QStringLiteral("id"), text, {}));
        QCOMPARE(text, QStringLiteral("We1"));
    }

    void addressIsShownInBinaryWithFourDigitsAtLeast_data()
    {
        QTest::addColumn<uint>("address");
        QTest::addColumn<QString>("expected");
        // Binary is padded to four digits with zeros, while wider values show every digit: 20 is
        // 10100.
        QTest::newRow("0") << 0u << "0000";
        QTest::newRow("5") << 5u << "0101";
        QTest::newRow("15") << 15u << "1111";
        QTest::newRow("20") << 20u << "10100";
    }
    void addressIsShownInBinaryWithFourDigitsAtLeast()
    {
        QFETCH(uint, address);
        QFETCH(QString, expected);
        QCOMPARE(TEditAddressForm::AddressText(address), expected);
    }

    void addressSpinsRoundSixteenAndPromptCountsFromOne_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("expected");
        // The rows show wrapping from 15 up to 0 and from 0 down to 15, while a start of 20 simply
        // steps down to 19.
        QTest::newRow("up from 15") << 15 << int(Qt::Key_Up) << 1 << 0;
        QTest::newRow("down from 0") << 0 << int(Qt::Key_Down) << 1 << 15;
        QTest::newRow("up twice") << 3 << int(Qt::Key_Up) << 2 << 5;
        QTest::newRow("down from 20") << 20 << int(Qt::Key_Down) << 1 << 19;
    }
    void addressSpinsRoundSixteenAndPromptCountsFromOne()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, steps);
        QFETCH(int, expected);
        QString shown;
        QString binary;
        QString hint;
        WhenModal([&](QWidget* aDialog) {
            auto* number = Child<QSpinBox>(aDialog, "spAddress");
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(number, Qt::Key(key));
            shown = number->text();
            binary = Child<QLabel>(aDialog, "lblBinary")->text();
            hint = Child<QLabel>(aDialog, "lblHint")->text();
            Click(aDialog, "btnOK");
        });
        QString name = QStringLiteral("Moduł");
        int address = start;
        // The prompt's %d is shown as address + 1 in the hint label. For example, an address of 0
        // reads "Moduł nr 1 w kasecie".
        QVERIFY(TEditAddressForm::Execute(QStringLiteral("QIC-40"), QStringLiteral("Moduł nr %d w kasecie"), name,
                                          address));
        QCOMPARE(address, expected);
        // The spin box, the binary label and the returned address must all agree after the key
        // steps.
        QCOMPARE(shown, QString::number(expected));
        QCOMPARE(binary, QStringLiteral("binarnie: ") + TEditAddressForm::AddressText(uint(expected)));
        QCOMPARE(hint, QStringLiteral("Moduł nr %1 w kasecie").arg(expected + 1));
        QCOMPARE(name, QStringLiteral("Moduł"));
    }

    // The address is typed in decimal into a labelled number box, its binary form beside it.
    void addressIsTypedInALabelledNumberBox()
    {
        QString label;
        QString binary;
        WhenModal([&](QWidget* aDialog) {
            auto* number = Child<QSpinBox>(aDialog, "spAddress");
            // The prompt label is found through its buddy link to the spin box; the ampersand in
            // its text marks the keyboard accelerator.
            for (QLabel* candidate : aDialog->findChildren<QLabel*>())
                if (candidate->buddy() == number)
                    label = candidate->text();
            number->selectAll();
            // Typing replaces the selected value. The binary label must follow the new value while
            // the dialog is open: 12 shows 1100.
            QTest::keyClicks(number, QStringLiteral("12"));
            binary = Child<QLabel>(aDialog, "lblBinary")->text();
            Click(aDialog, "btnOK");
        });
        QString name = QStringLiteral("AJ1");
        int address = 3;
        QVERIFY(TEditAddressForm::Execute(QStringLiteral("QIC-40"), QStringLiteral("Adres"), name, address));
        QCOMPARE(label, QString::fromUtf8("&Adres modułu:"));
        QCOMPARE(address, 12);
        QCOMPARE(binary, QStringLiteral("binarnie: 1100"));
    }

    void addressDialogReturnsNameAndShowsItsParts()
    {
        QString title;
        QString id;
        QString hint;
        WhenModal([&](QWidget* aDialog) {
            title = aDialog->windowTitle();
            id = Child<QLabel>(aDialog, "lblID")->text();
            hint = Child<QLabel>(aDialog, "lblHint")->text();
            Retype(aDialog, "edText", QStringLiteral("CPU-2"));
            Click(aDialog, "btnOK");
        });
        QString name = QStringLiteral("CPU");
        int address = 5;
        // A prompt with a literal % but no %d is shown unchanged. The title and the id label are
        // built from the module id.
        QVERIFY(TEditAddressForm::Execute(QStringLiteral("QIC-40"), QStringLiteral("Adres 100%"), name, address));
        QCOMPARE(title, QString::fromUtf8("Moduł QIC-40: nazwa i adres"));
        QCOMPARE(id, QString::fromUtf8("Moduł QIC-40"));
        QCOMPARE(hint, QStringLiteral("Adres 100%"));
        QCOMPARE(name, QStringLiteral("CPU-2"));
        QCOMPARE(address, 5);
    }

    void addressDialogCancelKeepsBoth()
    {
        WhenModal([](QWidget* aDialog) {
            Retype(aDialog, "edText", QStringLiteral("inna"));
            // The name is retyped and the address stepped up, then both are discarded by Cancel.
            QTest::keyClick(Child<QSpinBox>(aDialog, "spAddress"), Qt::Key_Up);
            Click(aDialog, "btnCancel");
        });
        QString name = QStringLiteral("CPU");
        int address = 5;
        QVERIFY(!TEditAddressForm::Execute(QStringLiteral("id"), QStringLiteral("%d"), name, address));
        QCOMPARE(name, QStringLiteral("CPU"));
        QCOMPARE(address, 5);
    }

    void longPromptWidensTheAddressDialog()
    {
        const QString prompt = QStringLiteral("Adres modułu w kasecie rozszerzeń, liczony od lewej krawędzi, "
                                              "pozycja %d z szesnastu możliwych");
        int dialogWidth = 0;
        int textWidth = 0;
        WhenModal([&](QWidget* aDialog) {
            auto* hint = Child<QLabel>(aDialog, "lblHint");
            textWidth = hint->fontMetrics().horizontalAdvance(hint->text());
            dialogWidth = aDialog->width();
            Click(aDialog, "btnCancel");
        });
        QString name;
        int address = 0;
        // The result is not checked because only the layout matters here.
        TEditAddressForm::Execute(QStringLiteral("id"), prompt, name, address);
        // The prompt must be wider than 247 pixels so that widening is really exercised. The
        // dialog must then be at least 16 pixels wider than the text.
        QVERIFY(textWidth > 247);
        QVERIFY(dialogWidth >= textWidth + 16);
    }

    void startNumbersAreShownAndReturned()
    {
        QStringList shown;
        bool slotReadOnly = false;
        WhenModal([&](QWidget* aDialog) {
            // The three edits are read in order: slot, input start, output start.
            for (const char* edit : {"edSlot", "edStartI", "edStartO"})
                shown << Child<QLineEdit>(aDialog, edit)->text();
            slotReadOnly = Child<QLineEdit>(aDialog, "edSlot")->isReadOnly();
            Retype(aDialog, "edStartI", QStringLiteral("x2y1"));
            Retype(aDialog, "edStartO", QStringLiteral("33"));
            Click(aDialog, "btnOK");
        });
        int startI = 1;
        int startO = 7;
        QVERIFY(TStartIndexForm::Execute(QStringLiteral("IO2"), startI, startO));
        QCOMPARE(shown, (QStringList{"IO2", "1", "7"}));
        QVERIFY(slotReadOnly);
        // Typing x2y1 yields 21, so only the digits count.
        QCOMPARE(startI, 21);
        QCOMPARE(startO, 33);
    }

    void emptiedStartNumbersGiveOne()
    {
        WhenModal([](QWidget* aDialog) {
            Retype(aDialog, "edStartI", QString());
            Retype(aDialog, "edStartO", QString());
            Click(aDialog, "btnOK");
        });
        int startI = 9;
        int startO = 12;
        QVERIFY(TStartIndexForm::Execute(QStringLiteral("IO1"), startI, startO));
        // An emptied start field gives 1 rather than 0 or the old value.
        QCOMPARE(startI, 1);
        QCOMPARE(startO, 1);
    }

    void cancelledStartNumbersStay()
    {
        WhenModal([](QWidget* aDialog) {
            Retype(aDialog, "edStartI", QStringLiteral("50"));
            Click(aDialog, "btnCancel");
        });
        int startI = 9;
        int startO = 12;
        // Cancel leaves both numbers unchanged even though the input start was retyped.
        QVERIFY(!TStartIndexForm::Execute(QStringLiteral("IO1"), startI, startO));
        QCOMPARE(startI, 9);
        QCOMPARE(startO, 12);
    }
};

QTEST_MAIN(EditDialogsTest)
#include "EditDialogsTest.moc"
