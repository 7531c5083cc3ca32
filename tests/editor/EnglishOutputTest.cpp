// With the English language module loaded, nothing Polish is left in what a user of any family
// meets: the window, its menus and dialogs, the value hints, the validation messages and the PDF.
#include "EditorTestSupport.h"
#include "LinguistSource.h"

#include "document/ToolsHeader.h"
#include "env/ReInit.h"
#include "env/kvLocale.h"
#include "families/kVORFamilies.h"
#include "output/PdfExport.h"
#include "ui/EditAddressFrm.h"
#include "ui/EditTextFrm.h"
#include "ui/StartIndexFrm.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"
#include "ui/kvMessageFrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

using namespace EditorTest;

namespace {

// The family column that FamilyRows gives each data-driven test, one row per family.
const QStringList Families{"kVOR100", "kVOR200", "kVOR300", "kVOR400", "kVOR600"};

// Every text a window shows: its title, the texts, hints and entries of its widgets and actions.
QStringList WidgetTexts(const QWidget& aWindow)
{
    QStringList texts{aWindow.windowTitle(), aWindow.toolTip()};
    // findChildren searches recursively, so widgets nested in group boxes and dialogs are
    // included.
    const QList<QWidget*> widgets = aWindow.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->windowTitle();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << edit->placeholderText();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (const auto* bar = qobject_cast<const QStatusBar*>(widget))
            texts << bar->currentMessage();
        // Actions are read for each widget that holds them, so a shared action may appear more
        // than once; PolishIn lists each flagged text only once.
        for (const QAction* action : widget->actions())
            texts << action->text() << action->iconText() << action->toolTip();
    }
    return texts;
}

// The click targets of the version symbol: its module and value fields.
QStringList FieldsOf(const kvor::svg::SvgElement& aElement)
{
    // Recursive. It takes the onclick value of this element when that value contains module.
    // anywhere (as in X4.module.IO.12) or starts with value., then the fields of all children in
    // document order.
    QStringList fields;
    const QString field = aElement.attribute(QStringLiteral("onclick"));
    if (field.contains(QLatin1StringView("module.")) || field.startsWith(QLatin1StringView("value.")))
        fields << field;
    for (const auto& child : aElement.children())
        fields << FieldsOf(*child);
    return fields;
}

} // namespace

// Each test gathers what a user meets in English mode and passes it through PolishIn, failing with
// the list of Polish texts found.
class EnglishOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Requiring more than 300 words guards against an empty or unreadable source, which would
        // make every check pass.
        FPolishWords = LinguistSource::PolishWords(LinguistSource::Read(QStringLiteral(KVOR_ENGLISH_SOURCE)));
        QVERIFY(FPolishWords.size() > 300);
        ReInit::TLanguageModuleHost host;
        host.ProgramFile = QStringLiteral(KVOR_PROGRAM_FILE);
        QVERIFY(ReInit::LoadLanguageModule(kvLocale::LangEnglishUS, host));
        kvLocale::SetCurrentLanguage(kvLocale::LangEnglishUS);
        SetToolsHeaderValues(QStringLiteral("kVOR Tools Vemra"));
        FDataModule = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); });
    }
    void cleanupTestCase()
    {
        FDataModule.reset();
        // Polish is loaded back after the run.
        ReInit::LoadLanguageModule(kvLocale::LangPolish);
    }

    // The check itself finds Polish by its letters and by the words only the Polish texts use.
    void polishIsRecognised()
    {
        // All five Polish samples must be caught. None of the English ones may be, including a
        // value code and a family name.
        QCOMPARE(PolishIn({"Nowy", "brak modułu IO", "12 wejść dwustanowych", "Typ:", "Wersja specjalna S41"}).size(), 5);
        QVERIFY(PolishIn({"New", "no IO module", "12 binary inputs", "Type:", "I1.3f, 3Io", "kVOR400"}).isEmpty());
    }

    void windowMenusAndHints_data() { FamilyRows(); }
    void windowMenusAndHints()
    {
        QFETCH(QString, family);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The index is set and activated is emitted by hand, so the window's family handler runs
        // as it does for a user's choice.
        form.cbVORFamily()->setCurrentIndex(form.cbVORFamily()->findText(family));
        Q_EMIT form.cbVORFamily()->activated(form.cbVORFamily()->currentIndex());
        TSVGModulesFrame& frame = *form.SVGModulesFrame();
        QCOMPARE(frame.kVORModules()->kVORFamily(), family);

        QStringList texts = WidgetTexts(form);
        const QStringList fields = FieldsOf(*frame.VersionDocument().rootElement());
        QVERIFY(fields.size() > 3);
        int menus = 0;
        for (const QString& field : fields) {
            QString hint;
            frame.kVORModules()->GetValuesHintOf(field, hint);
            texts << hint;
            // A field that cannot be hit adds only its hint; a field that can be hit also adds the
            // captions of whichever menu opened.
            if (!Click(*frame.SVG2ControlVersion(), ClickListener(field)))
                continue;
            for (QMenu* menu : {frame.pmModules(), frame.pmValues()}) {
                if (menu->isVisible()) {
                    texts << Captions(*menu);
                    ++menus;
                }
            }
            // Closes the menus before the next click, so an open popup does not take that click.
            CloseMenus(frame);
        }
        // More than three menus must have opened, so the check really reached the menus and did
        // not pass on the hints alone.
        QVERIFY(menus > 3);
        const QStringList polish = PolishIn(texts);
        QVERIFY2(polish.isEmpty(), qPrintable(polish.join(QLatin1Char('\n'))));
    }

    // Every position of the default code spoilt in turn, plus an empty, a short and a long code.
    void validationMessages_data() { FamilyRows(); }
    void validationMessages()
    {
        QFETCH(QString, family);
        // The default version code of the family's first instance.
        const QString code = TkVORFamilies::CreateInstance(family, 0)->Version();
        // The empty code, the first nine characters only, and the code with 29 X's appended.
        QStringList codes{QString(), code.left(9), code + QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXXXXXX")};
        // From position 7 on, each character that is not a dash is replaced by ? in turn, one copy
        // per position, so the dashes keep the code's layout.
        for (qsizetype i = 7; i < code.size(); ++i)
            if (code.at(i) != QLatin1Char('-'))
                codes << QString(code).replace(i, 1, QLatin1Char('?'));
        QStringList messages;
        for (const QString& spoilt : codes) {
            TStrings errors;
            QString foundFamily;
            int style = 0;
            // The first seven characters are replaced by the family name before validation. The
            // empty code gives the family name alone, and the nine-character code keeps its last
            // two characters.
            TkVORFamilies::ValidateVersion(family + spoilt.mid(7), &errors, foundFamily, style);
            messages << errors.Texts();
        }
        // Every family at least rejects the empty, the short and the long code.
        QVERIFY(messages.size() >= 3);
        const QStringList polish = PolishIn(messages);
        QVERIFY2(polish.isEmpty(), qPrintable(polish.join(QLatin1Char('\n'))));
    }

    void pdfText_data() { FamilyRows(); }
    void pdfText()
    {
        QFETCH(QString, family);
        TMainForm form;
        form.show();
        form.cbVORFamily()->setCurrentIndex(form.cbVORFamily()->findText(family));
        Q_EMIT form.cbVORFamily()->activated(form.cbVORFamily()->currentIndex());
        TSVGModulesFrame& frame = *form.SVGModulesFrame();
        QTemporaryDir folder;
        // The plate is composed into a temporary folder, so nothing is left behind after the test.
        const QString pdf = folder.filePath(QStringLiteral("plate.pdf"));
        QVERIFY(PdfExport::ComposePdf(*frame.kVORModules(), frame.PlateDocument(), QStringLiteral("Feeder 12"),
                                      QStringLiteral("Spare"), false, pdf));
        QProcess extract;
        // Extracts the PDF's text as UTF-8 to standard output, waiting at most 60 seconds for it.
        extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(extract.waitForFinished(60000));
        QStringList lines = QString::fromUtf8(extract.readAllStandardOutput()).split(QLatin1Char('\n'));
        // The lines are joined without a separator, so the phrase is still found if the PDF splits
        // it across lines.
        QVERIFY(lines.join(QString()).contains(QStringLiteral("Protection relay type ") + family));
        // The English letterhead, not the Polish one; only the maker's name and street stay Polish.
        const QString text = lines.join(QLatin1Char('\n'));
        for (const char* english : {"Fax", "District Court"})
            QVERIFY2(text.contains(QLatin1StringView(english)), english);
        // The two Polish names that the letterhead keeps are removed from each line before the
        // check.
        for (QString& line : lines)
            line.remove(QStringLiteral("Kolvex Sp. z o.o.")).remove(QStringLiteral("Przemysłowa"));
        const QStringList polish = PolishIn(lines);
        QVERIFY2(polish.isEmpty(), qPrintable(polish.join(QLatin1Char('\n'))));
    }

    void dialogs()
    {
        QStringList texts;
        // Each modal window is answered by collecting all its texts and then closing it.
        ModalAnswerer answerer([&texts](QWidget* aDialog) {
            texts << WidgetTexts(*aDialog);
            aDialog->close();
        });
        QString text = QStringLiteral("I101");
        TEditTextForm::Execute(QStringLiteral("X3.text.IO.A.IN.1.1"), text, [] {});
        QString name = QStringLiteral("QIC-40");
        int address = 0;
        TEditAddressForm::Execute(QStringLiteral("X1.text.MN.1"), QStringLiteral("%d"), name, address);
        int startI = 1, startO = 1;
        TStartIndexForm::Execute(QStringLiteral("IO1"), startI, startO);
        for (int buttons = 0; buttons <= 15; ++buttons)
            kvMessageBox(QStringLiteral("Message"), QStringLiteral("Caption"), buttons | kvmb::IconWarning);
        // Three edit forms plus one message box for each button value from 0 to 15 make 3 + 16 =
        // 19 windows.
        QCOMPARE(answerer.Count(), 19);
        const QString all = texts.join(QLatin1Char('|'));
        // The English captions must appear, which shows the texts came from translated dialogs and
        // not from empty ones.
        for (const char* caption : {"Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "Next", "Default", "Module name"})
            QVERIFY2(all.contains(QLatin1StringView(caption)), caption);
        const QStringList polish = PolishIn(texts);
        QVERIFY2(polish.isEmpty(), qPrintable(polish.join(QLatin1Char('\n'))));
    }

private:
    // Adds a family column and one row named after each family.
    static void FamilyRows()
    {
        QTest::addColumn<QString>("family");
        for (const QString& family : Families)
            QTest::newRow(qPrintable(family)) << family;
    }

    // The texts among aTexts that hold a Polish letter or a word only the Polish texts use.
    QStringList PolishIn(const QStringList& aTexts) const
    {
        // A text is flagged when it holds a Polish letter or any of its words is in FPolishWords.
        // Each flagged text is listed once, in the order first seen.
        QStringList found;
        for (const QString& text : aTexts) {
            bool polish = LinguistSource::HasPolishLetter(text);
            for (const QString& word : LinguistSource::WordsOf(text))
                polish = polish || FPolishWords.contains(word);
            if (polish && !found.contains(text))
                found << text;
        }
        return found;
    }

    // The words only the Polish texts use, read once for the whole run.
    QSet<QString> FPolishWords;
    std::unique_ptr<TkvDM> FDataModule;
};

QTEST_MAIN(EnglishOutputTest)
#include "EnglishOutputTest.moc"
