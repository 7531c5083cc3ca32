// The editor driven from the keyboard alone, its controls as a screen reader names them, and its
// dialogs and menus naming things as the plate does.
#include "EditorTestSupport.h"

#include "env/kvRegistry.h"
#include "ui/editor/FieldFocus.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace EditorTest;

namespace {

// The widget that has the keyboard, waiting for it to settle after a key.
QWidget* Focused()
{
    QApplication::processEvents();
    return QApplication::focusWidget();
}

void Press(int aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : Focused();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(aKey), aModifiers);
    QApplication::processEvents();
}

// Presses Tab until aWanted has the keyboard; false when it never comes.
bool TabTo(QWidget* aWanted, int aMost = 60)
{
    for (int i = 0; i < aMost && Focused() != aWanted; ++i)
        QTest::keyClick(Focused() ? Focused() : aWanted->window(), Qt::Key_Tab);
    return Focused() == aWanted;
}

// Moves the field focus with the arrow key until aField has it.
bool ArrowTo(TFieldFocus& aFocus, const QString& aField, int aMost = 40)
{
    for (int i = 0; i < aMost && aFocus.CurrentID() != aField; ++i)
        QTest::keyClick(Focused(), Qt::Key_Right);
    return aFocus.CurrentID() == aField;
}

// Whether the view shows the focus frame: the highlight colour on the frame drawn round the field.
bool ShowsFocusMark(QWidget& aView, const QRect& aField)
{
    const QImage shot = aView.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRgb highlight = aView.palette().color(QPalette::Highlight).rgb();
    const QRect frame = aField.adjusted(-2, -2, 2, 2);
    // Each column of the frame's top and bottom edges: the highlight within a pixel of the edge.
    int columns = 0;
    int marked = 0;
    for (int x = frame.left() + 2; x <= frame.right() - 2; ++x) {
        for (const int edge : {frame.top(), frame.bottom()}) {
            ++columns;
            for (int y = edge - 1; y <= edge + 1; ++y) {
                const QPoint pixel(int(x * ratio), int(y * ratio));
                if (shot.rect().contains(pixel) && shot.pixel(pixel) == highlight) {
                    ++marked;
                    break;
                }
            }
        }
    }
    return columns > 0 && marked * 4 >= columns * 3;
}

// The name a screen reader reads: the widget's own accessible name, else a button's caption.
QString AccessibleName(QWidget* aWidget)
{
    if (!aWidget->accessibleName().isEmpty())
        return aWidget->accessibleName();
    const auto* button = qobject_cast<QAbstractButton*>(aWidget);
    return button ? QString(button->text()).remove(QLatin1Char('&')) : QString();
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The drawing of the session lives in a scratch folder, never beside the test program.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kvRegistry::SettingsOrganization, kvRegistry::SettingsApplication)
            .setValue(QStringLiteral("ProgramDataPath"), folder.path());
        dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); });
    }
    void cleanupTestCase() { dm.reset(); }

    void init()
    {
        QFile::remove(TMainForm::SettingsFileName());
        form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(QTest::qWaitFor([this] { return Frame()->kVORModules() != nullptr; }, 5000));
    }
    void cleanup()
    {
        CloseMenus(*Frame());
        form.reset();
    }

    // A whole drawing from the keyboard: a family, a module, a value, a name, and saving.
    void keyboardAloneMakesAndSavesADrawing()
    {
        // The family: its label's key takes the keyboard to the box, the arrow keys choose.
        Press(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(Focused(), form->cbVORFamily());
        Press(Qt::Key_Down);
        QCOMPARE(Frame()->kVORModules()->kVORFamily(), QStringLiteral("kVOR600"));
        {
            // The family change was a step of its own: leaving kVOR600 asks about it first.
            ModalAnswerer discard(ModalAnswerer::PressButton(QStringLiteral("Odrzuć")));
            Press(Qt::Key_Up);
        }
        // The window system gives the keyboard back to the window the box came from.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(Frame()->kVORModules()->kVORFamily(), QStringLiteral("kVOR400"));

        // Tab reaches the version symbol; the arrows go from field to field with a visible frame.
        kvor::svg::SvgView* symbol = Frame()->SVG2ControlVersion();
        QVERIFY(TabTo(symbol));
        TFieldFocus& fields = *Frame()->VersionFocus();
        QCOMPARE(fields.CurrentID(), QStringLiteral("value.QOP.8"));
        QVERIFY(ArrowTo(fields, QStringLiteral("X4.module.IO.12")));
        QVERIFY(ShowsFocusMark(*symbol, fields.CurrentRect()));
        QVERIFY(symbol->accessibleDescription().contains(QString::fromUtf8("Konfiguracja modułu IO")));

        // A module: Enter opens the field's menu at the present module, the keys choose another.
        Press(Qt::Key_Return);
        QMenu* modules = Frame()->pmModules();
        QVERIFY(QTest::qWaitFor([modules] { return modules->isVisible(); }, 2000));
        QVERIFY(modules->activeAction() && modules->activeAction()->isChecked());
        const QString wanted = Frame()->kVORModules()->GetModulePromptOf(QStringLiteral("module.IO.K"));
        for (int i = 0; i < 20 && modules->activeAction()->text() != wanted; ++i)
            Press(Qt::Key_Down);
        QCOMPARE(modules->activeAction()->text(), wanted);
        {
            // The code is incomplete (a value still X): its warnings wait for Enter.
            ModalAnswerer acknowledge([](QWidget* aBox) { QTest::keyClick(aBox, Qt::Key_Return); });
            Press(Qt::Key_Return);
        }
        // The window system gives the keyboard back to the window the box came from.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(SlotHref(*Frame(), 4).contains(QStringLiteral("IO.K")));

        // A value: Space opens the menu of a value field; another entry is chosen.
        const QString valueField = QStringLiteral("value.Current.19");
        QVERIFY(ArrowTo(fields, valueField));
        const QString before = SymbolTexts(*Frame(), {valueField}).value(0);
        Press(Qt::Key_Space);
        QMenu* values = Frame()->pmValues();
        QVERIFY(QTest::qWaitFor([values] { return values->isVisible(); }, 2000));
        QVERIFY(values->activeAction() && values->activeAction()->isChecked());
        QVERIFY(values->activeAction()->text().startsWith(before));
        Press(Qt::Key_Down);
        const QString chosen = values->activeAction()->data().toString();
        QVERIFY(!chosen.startsWith(before));
        {
            // The code is incomplete (a value still X): its warnings wait for Enter.
            ModalAnswerer acknowledge([](QWidget* aBox) { QTest::keyClick(aBox, Qt::Key_Return); });
            Press(Qt::Key_Return);
        }
        // The window system gives the keyboard back to the window the box came from.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(chosen.startsWith(SymbolTexts(*Frame(), {valueField}).value(0) + QLatin1Char(' ')));

        // A name: past the last field Tab goes on to the plate, whose texts open their dialog.
        kvor::svg::SvgView* plate = Frame()->SVG2Control();
        QVERIFY(TabTo(plate));
        TFieldFocus& texts = *Frame()->PlateFocus();
        const QString textID = texts.CurrentID();
        QVERIFY(!textID.isEmpty());
        QVERIFY(ShowsFocusMark(*plate, texts.CurrentRect()));
        QString dialogLabel;
        {
            ModalAnswerer answer([&](QWidget* aDialog) {
                dialogLabel = aDialog->findChild<QLabel*>(QStringLiteral("lblText"))->text();
                // Typed into the dialog's own focus widget: on a busy machine the window system may
                // not have handed the keyboard to the dialog yet, and keys sent to the plate would
                // open another dialog.
                QWidget* field = aDialog->focusWidget() ? aDialog->focusWidget() : aDialog;
                QTest::keyClicks(field, QStringLiteral("Wylacznik Q1"));
                QTest::keyClick(field, Qt::Key_Return);
            });
            Press(Qt::Key_Return);
            QCOMPARE(answer.Count(), 1);
        }
        // The window system gives the keyboard back to the window the dialog came from.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY2(dialogLabel.startsWith(QString::fromUtf8("Moduł ")) && !dialogLabel.contains(QStringLiteral(".text.")),
                 qPrintable(dialogLabel));
        QString typed;
        TkVORModules::SVGGetText(Frame()->PlateDocument(), textID, typed);
        QCOMPARE(typed, QStringLiteral("Wylacznik Q1"));

        // The title, then saving the drawing document with Ctrl+S, which the box leaves to the
        // window: the first save asks for the file's name.
        Press(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(Focused(), form->mTitle());
        QTest::keyClicks(Focused(), QStringLiteral("Rozdzielnia R1"));
        const QString file = folder.filePath(QStringLiteral("rysunek.xml"));
        {
            int dialogs = 0;
            ModalAnswerer answer([&](QWidget* aWindow) {
                // The file dialog takes the name typed over its proposal; a notice is closed with Enter.
                // The keyboard of the dialog: its focus widget (the name box of the file dialog).
                QWidget* focused = aWindow->focusWidget() ? aWindow->focusWidget() : aWindow;
                if (qobject_cast<QFileDialog*>(aWindow)) {
                    ++dialogs;
                    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(focused, file);
                }
                // A completion list the typing opened takes the first Escape, the dialog the Enter.
                for (int i = 0; i < 3 && aWindow->isVisible(); ++i) {
                    if (QWidget* popup = QApplication::activePopupWidget())
                        QTest::keyClick(popup, Qt::Key_Escape);
                    QTest::keyClick(focused, Qt::Key_Return);
                    QApplication::processEvents();
                }
            });
            Press(Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(dialogs, 1);
        }
        QCOMPARE(form->mTitle()->toPlainText(), QStringLiteral("Rozdzielnia R1"));
        QCOMPARE(form->DocumentFileName(), file);
        QVERIFY(!form->IsModified());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(saved.readAll());
        QVERIFY(document.contains(QStringLiteral("Rozdzielnia R1")));
        QVERIFY(document.contains(QStringLiteral("Wylacznik Q1")));
        QVERIFY(document.contains(Frame()->kVORModules()->Version()));
        QVERIFY(Frame()->kVORModules()->Version().contains(QStringLiteral("-XXKX-")));
    }

    // Tab and Shift+Tab leave the title and comment boxes; Shift+Tab from the first field of
    // the version symbol goes back, as does Shift+Tab into it from the plate (to its last field).
    void tabLeavesTheBoxesAndCrossesTheSymbolBothWays()
    {
        form->mTitle()->setFocus();
        QVERIFY(QTest::qWaitFor([this] { return form->mTitle()->hasFocus(); }, 1000));
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), form->cbPDFA1());
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), form->mTitle());
        QCOMPARE(form->mTitle()->toPlainText(), QString());

        QVERIFY(TabTo(Frame()->SVG2Control()));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), Frame()->SVG2ControlVersion());
        const auto fields = Frame()->VersionFocus();
        QCOMPARE(fields->CurrentID(), QStringLiteral("value.Usn.30"));
        Press(Qt::Key_Home);
        QCOMPARE(fields->CurrentID(), QStringLiteral("value.QOP.8"));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Focused() != Frame()->SVG2ControlVersion());
        QVERIFY(TabTo(form->mComment(), 3000));
        Press(Qt::Key_Tab);
        QVERIFY(Focused() != form->mComment());
    }

    // Every control that takes the keyboard has a name a screen reader reads out.
    void everyControlHasAnAccessibleName()
    {
        QStringList unnamed;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            if (AccessibleName(widget).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QCOMPARE(AccessibleName(Frame()->SVG2ControlVersion()), QStringLiteral("Symbol wersji"));
        QCOMPARE(AccessibleName(form->cbStyleVersion()), QStringLiteral("Wariant symbolu wersji"));
    }

    // The choices a family does not have are hidden with their labels; the style box is labelled.
    void boxesOfOtherFamiliesAreHiddenAndTheStyleBoxLabelled()
    {
        const auto labelOf = [this](QWidget* aBox) -> QLabel* {
            for (QLabel* label : form->findChildren<QLabel*>())
                if (label->buddy() == aBox)
                    return label;
            return nullptr;
        };
        QLabel* styleLabel = labelOf(form->cbStyleVersion());
        QVERIFY(styleLabel);
        QCOMPARE(styleLabel->text().trimmed(), QStringLiteral("Wa&riant:"));
        const struct {
            const char* family;
            bool style;
            bool numbering;
        } cases[] = {{"kVOR400", true, true}, {"kVOR600", true, false}, {"kVOR100", false, false}};
        for (const auto& c : cases) {
            QComboBox* family = form->cbVORFamily();
            family->setCurrentIndex(family->findText(QLatin1String(c.family)));
            {
                // Each family change is a step: the next one asks about it first.
                ModalAnswerer discard(ModalAnswerer::PressButton(QStringLiteral("Odrzuć")));
                Q_EMIT family->activated(family->currentIndex());
            }
            QApplication::processEvents();
            QCOMPARE(form->cbStyleVersion()->isVisible(), c.style);
            QCOMPARE(styleLabel->isVisible(), c.style);
            QCOMPARE(form->cbStyleIO()->isVisible(), c.numbering);
            QCOMPARE(labelOf(form->cbStyleIO())->isVisible(), c.numbering);
        }
    }

    // The plate's own names in the dialogs: a slot is its module (IO4), a text its module and name.
    void dialogsNameThingsAsThePlateDoes()
    {
        TSVGModulesFrame* frame = Frame();
        const struct {
            int slot;
            const char* caption;
        } plateSlots[] = {{6, "IO4"}, {3, "IO1"}, {1, "IA1"}, {2, "X2"}};
        for (const auto& s : plateSlots)
            QCOMPARE(frame->SlotCaption(s.slot), QLatin1String(s.caption));
        // A module with texts in slot 4, chosen from the version symbol.
        QVERIFY(TabTo(frame->SVG2ControlVersion()));
        QVERIFY(ArrowTo(*frame->VersionFocus(), QStringLiteral("X4.module.IO.12")));
        Press(Qt::Key_Return);
        QMenu* modules = frame->pmModules();
        QVERIFY(QTest::qWaitFor([modules] { return modules->isVisible(); }, 2000));
        const QString wanted = frame->kVORModules()->GetModulePromptOf(QStringLiteral("module.IO.K"));
        for (int i = 0; i < 20 && modules->activeAction()->text() != wanted; ++i)
            Press(Qt::Key_Down);
        QCOMPARE(modules->activeAction()->text(), wanted);
        {
            // The code is incomplete (a value still X): its warnings wait for Enter.
            ModalAnswerer acknowledge([](QWidget* aBox) { QTest::keyClick(aBox, Qt::Key_Return); });
            Press(Qt::Key_Return);
        }
        // The window system gives the keyboard back to the window the box came from.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(frame->SlotCaption(4), QStringLiteral("IO2"));
        const auto fields = frame->PlateFocus();
        QVERIFY(TabTo(frame->SVG2Control()));
        QVERIFY2(!fields->CurrentID().isEmpty(), "the plate's first text has the keyboard");
        const QString caption = frame->TextCaption(fields->CurrentID());
        QVERIFY2(caption.startsWith(QString::fromUtf8("Moduł IO2, opis domyślny: ")),
                 qPrintable(caption));
        QVERIFY(frame->SVG2Control()->accessibleDescription().startsWith(caption));
    }

    // "O programie" shows the version of the build.
    void aboutBoxShowsTheBuildsVersion()
    {
        QString text;
        {
            ModalAnswerer answer([&](QWidget* aBox) {
                text = aBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                QTest::keyClick(aBox, Qt::Key_Escape);
            });
            form->actAbout()->trigger();
            QCOMPARE(answer.Count(), 1);
        }
        QVERIFY2(text.contains(QStringLiteral("Wersja " KVOR_PROJECT_VERSION " ")), qPrintable(text));
    }

private:
    TSVGModulesFrame* Frame() const { return form->SVGModulesFrame(); }

    QTemporaryDir folder;
    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TMainForm> form;
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
