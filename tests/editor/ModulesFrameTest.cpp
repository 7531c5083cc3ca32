/*
 * Drives the kVOR400 modules editor frame through its two SVG views, the version symbol and the
 * plate, using synthetic hovers, clicks and drags. It checks the resulting product code, plate
 * figures, texts, menus, messages and undo stack. init() gives each test a fresh frame whose host
 * callbacks record messages, text edits and start-number requests into the fixture's lists, and
 * answer from editAnswer and startAnswer. Many tests first place modules through the symbol's
 * module menu with PlaceModule, then act on the plate. The helpers read the plate document back by
 * element id, so the tests rely on the ids built by ModuleField, FigureOf and TextOfA.
 */
#include "EditorTestSupport.h"

#include "families/kVOR400/kVOR400Modules.h"
#include "output/CsvText.h"
#include "output/TerminalList.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace EditorTest;

namespace {

// Product code of a freshly initialised frame. The expected codes below show slots 6, 5, 4 and 3
// at code indices 10, 11, 12 and 13; for example, slot 3 holding A gives "XXXA".
const QString DefaultCode = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
// Captions are matched literally against the menus, so they must track the frame's text exactly,
// diacritics included.
const QString StartNumberItem = QStringLiteral("Numer początkowy I/O");
const QString ModuleMenuHeading = QStringLiteral("Dostępne moduły");

// The module menu of an I/O slot of kVOR400, in catalogue order.
const QStringList IOModuleCaptions{
    QStringLiteral("IO.X - brak modułu IO"),
    QStringLiteral("IO.A - 12(3x4) wejść dwustanowych, 9 wyjść przekaźnikowych"),
    QStringLiteral("IO.B - 11(4,7) wejść dwustanowych, wejście oLUM, 9 wyjść przekaźnikowych"),
    QStringLiteral("IO.C - 9(5x1,4) wejść dwustanowych, 9 wyjść przekaźnikowych"),
    QStringLiteral("IO.D - 15(3x1,3x4) wejść dwustanowych, 6 wyjść przekaźnikowych"),
    QStringLiteral("IO.E - 14(4,7,3x1) wejść dwustanowych, wejście oLUM, 6 wyjść przekaźnikowych"),
    QStringLiteral("IO.F - 11(4,7) wejść dwustanowych, 4 wejścia oLUM, 6 wyjść przekaźnikowych"),
    QStringLiteral("IO.G - 12(8x1,1x4) wejść dwustanowych, 6 wyjść przekaźnikowych"),
    QStringLiteral("IO.K - 6(6x1) wejść dwustanowych, 3 wyjścia przekaźnikowe, 3 wyjścia kontaktronowe mocne"),
    QStringLiteral("IO.P - 6 wejść 4-20 mA"),
    QStringLiteral("IO.R - 6 wejść PT100"),
    QStringLiteral("IO.S - 4 wyjścia 4-20 mA"),
    QStringLiteral("IO.T - 6 wejść 4-20 mA, 4 wyjścia 4-20 mA"),
    QStringLiteral("IO.U - 6 wejść PT100, 4 wyjścia 4-20 mA"),
    QStringLiteral("IO.W - 6 wejść INFRARED"),
};

// Returns the catalogue caption that begins with "IO.<code> ", or an empty string for a letter not
// in the catalogue.
QString IOCaption(QChar aCode)
{
    for (const QString& caption : IOModuleCaptions)
        if (caption.startsWith(QStringLiteral("IO.%1 ").arg(aCode)))
            return caption;
    return {};
}

// Id of a slot's module letter in the version symbol. The second number counts down as the slot
// rises: slot 3 gives "X3.module.IO.13" and slot 6 gives "X6.module.IO.10".
QString ModuleField(int aSlot)
{
    return QStringLiteral("X%1.module.IO.%2").arg(aSlot).arg(16 - aSlot);
}

// Id of the use element that draws a slot's module on the plate; Href reads its reference.
QString FigureOf(int aSlot)
{
    return QStringLiteral("X%1.figure").arg(aSlot);
}

// An input or output text of the module A placed in a slot, e.g. "X3.text.IO.A.IN.1.1".
QString TextOfA(int aSlot, const char* aSignal, int aNumber)
{
    // The number fills both %3 places, so TextOfA(3, "OU", 4) gives "X3.text.IO.A.OU.4.4".
    return QStringLiteral("X%1.text.IO.A.%2.%3.%3").arg(aSlot).arg(QLatin1String(aSignal)).arg(aNumber);
}

} // namespace

class ModulesFrameTest : public QObject {
    Q_OBJECT

private slots:
    // One data-model object lives for the whole run, and any message it reports fails the test
    // that is running.
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }

    // Every test starts from a new, editable kVOR400 frame with the recorded lists emptied and the
    // host answers reset, so no test sees another's state.
    void init()
    {
        messages.clear();
        edits.clear();
        starts.clear();
        frame = std::make_unique<TSVGModulesFrame>();
        frame->resize(1000, 700);
        frame->SetEditable(true);
        frame->SetOnShowMessage([this](const QString& S) { messages << S; });
        // Records "id=current text" and lets editAnswer play the host dialog; with no editAnswer
        // the edit counts as cancelled.
        frame->SetOnEditText([this](TSVGModulesFrame*, const QString& aID, QString& aText,
                                    const std::function<void()>& aGetDefault) {
            edits << aID + QLatin1Char('=') + aText;
            return editAnswer ? editAnswer(aText, aGetDefault) : false;
        });
        // Records the slot and the start numbers the frame passes in, such as "3:1,1". It then
        // offers 11 and 21 and confirms only when startAnswer is true.
        frame->SetOnEditStart([this](TSVGModulesFrame*, int aSlot, int& aStartI, int& aStartO) {
            starts << QStringLiteral("%1:%2,%3").arg(aSlot).arg(aStartI).arg(aStartO);
            aStartI = 11;
            aStartO = 21;
            return startAnswer;
        });
        editAnswer = nullptr;
        startAnswer = true;
        frame->InitForFamily(QStringLiteral("kVOR400"), 0);
        frame->show();
        // Hover and click positions come from the rendered views, so the window must be exposed
        // before any test sends mouse events.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void cleanup()
    {
        // Closes any menu a test left open before the frame is destroyed.
        frame->pmModules()->hide();
        frame->pmValues()->hide();
        frame.reset();
    }

    void hoveringAnEditableTextShowsTheHandCursor()
    {
        PlaceModule(3, 'A');
        kvor::svg::SvgView& plate = Plate();
        // Hovers over the first input text of the module in slot 3; the hand cursor marks it as
        // editable.
        QVERIFY(Hover(plate, WithId(TextOfA(3, "IN", 1))));
        QCOMPARE(plate.cursor().shape(), Qt::PointingHandCursor);
        // Fixed texts are not editable: leaving the text takes the hand away and nothing gives it back.
        QVERIFY(Hover(plate, WithId(QStringLiteral("X3.text.IO.A.XN.1.const"))));
        QCOMPARE(plate.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(Hover(plate, WithId(TextOfA(3, "OU", 2))));
        QCOMPARE(plate.cursor().shape(), Qt::PointingHandCursor);
    }

    // A filled-in terminal list comes back as one step: one undo takes every name back.
    void importedNamesAreOneUndoStep()
    {
        PlaceModule(3, 'A');
        // The terminal list is written into a temporary folder that is removed when the test ends.
        const QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("list.csv"));
        TerminalList::WriteCsv(TerminalList::TerminalsOf(*frame->kVORModules(), frame->PlateDocument()), false, list);
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Drops the first three bytes of the written file before parsing, and the rewritten file
        // below is saved without them. The first row is the header, which is searched for the name
        // and identifier columns.
        std::vector<QStringList> rows = CsvText::Parse(QString::fromUtf8(file.readAll().mid(3)));
        file.close();
        const qsizetype name = rows.front().indexOf(QStringLiteral("Nazwa"));
        const qsizetype key = rows.front().indexOf(QStringLiteral("Identyfikator"));
        QString text;
        // The header row passes through unchanged because its identifier cell matches no text id;
        // row.value gives an empty string when a column index is missing.
        for (QStringList& row : rows) {
            if (row.value(key) == TextOfA(3, "IN", 1))
                row[name] = QStringLiteral("Q1 zamknięty");
            if (row.value(key) == TextOfA(3, "OU", 2))
                row[name] = QStringLiteral("=Wyłącz");
            text += CsvText::Record(row);
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        // Keeps the old name and the undo depth so the import can be checked as exactly one added
        // step.
        const QString before = frame->PlateDocument().findText(TextOfA(3, "IN", 1))->text();
        const int steps = frame->UndoStack()->count();

        const QStringList report = frame->ImportNames(list);
        // Two rows were changed, so the report counts two names.
        QCOMPARE(report, QStringList{QStringLiteral("Ustawione nazwy: 2")});
        QCOMPARE(frame->PlateDocument().findText(TextOfA(3, "IN", 1))->text(), QStringLiteral("Q1 zamknięty"));
        QCOMPARE(frame->PlateDocument().findText(TextOfA(3, "OU", 2))->text(), QStringLiteral("=Wyłącz"));
        QCOMPARE(frame->UndoStack()->count(), steps + 1);
        frame->UndoStack()->undo();
        QCOMPARE(frame->PlateDocument().findText(TextOfA(3, "IN", 1))->text(), before);
        QVERIFY(frame->PlateDocument().findText(TextOfA(3, "OU", 2))->text() != QStringLiteral("=Wyłącz"));
    }

    void moduleFieldOpensTheModuleMenu_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("captions");
        // An I/O slot menu holds the heading, a separator, the whole catalogue, a separator and
        // the start-number item. The CPU slot menu stops after its catalogue, with no start-number
        // item.
        QTest::newRow("IO slot") << ModuleField(3)
                                 << QStringList{ModuleMenuHeading, "-"} + IOModuleCaptions + QStringList{"-", StartNumberItem};
        QTest::newRow("CPU slot") << QStringLiteral("X2.module.CPU.15")
                                  << QStringList{ModuleMenuHeading,
                                                 "-",
                                                 "CPU.XP - COM1, COM2 – przewodowe, LAN – przewodowy",
                                                 "CPU.YP - COM1, COM2 – przewodowe, LAN – przewodowy + IEC61850",
                                                 "CPU.XZ - COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy",
                                                 "CPU.YZ - COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy + "
                                                 "IEC61850",
                                                 "CPU.FP - COM1, COM2 – przewodowe, LAN – przewodowy i światłowodowy",
                                                 "CPU.IP - COM1, COM2 – przewodowe, LAN – przewodowy i światłowodowy + "
                                                 "IEC61850",
                                                 "CPU.IF - COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i "
                                                 "światłowodowy + IEC61850",
                                                 "CPU.FF - COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i "
                                                 "światłowodowy",
                                                 "CPU.XF - COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy",
                                                 "CPU.YF - COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy + IEC61850",
                                                 "CPU.JX - COM1 – przewodowy, COM2 – brak, LAN – przewodowy i światłowodowy, "
                                                 "PRP-A,B – IEC61850 w wersji redundantnej PRP"};
    }
    void moduleFieldOpensTheModuleMenu()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, captions);
        QVERIFY(Click(Symbol(), ClickListener(field)));
        QMenu& menu = *frame->pmModules();
        QVERIFY(menu.isVisible());
        QCOMPARE(Captions(menu), captions);
        // Every module of this family may be chosen; only the heading is disabled.
        QCOMPARE(DisabledCaptions(menu), QStringList{ModuleMenuHeading});
    }

    // Without an OnEditStart callback, the start-number item and its separator are left out, so
    // the menu ends at the last catalogue entry, IO.W.
    void startNumberItemNeedsAHostDialog()
    {
        frame->SetOnEditStart(nullptr);
        QVERIFY(Click(Symbol(), ClickListener(ModuleField(3))));
        QVERIFY(!Captions(*frame->pmModules()).contains(StartNumberItem));
        QCOMPARE(Captions(*frame->pmModules()).last(), IOModuleCaptions.last());
    }

    void choosingAModuleUpdatesCodePlateAndSymbol_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("symbolText");
        QTest::addColumn<QStringList>("shown");
        // Every message is a warning: the code stays valid. A binary module's control voltage is
        // still X right after the choice.
        const QString kWarning = QStringLiteral("uwaga: Moduł We/Wy typu K zajmuje dwie pozycje!\r\n(wymagana sekwencja ...XK...)\r\n");
        // The module number is the slot minus two: slot 6 gives IO4 and slot 5 gives IO3, as the
        // rows below use.
        const auto noVoltage = [](int aModule) {
            return QStringLiteral("uwaga: Nie wybrano napięcia sterującego modułu IO%1 (typu K)!\r\n(jest X, wymagany [1|2|4])\r\n")
                .arg(aModule);
        };
        // A K module in slot 6 fills code index 10 ("KXXX"), is drawn with the single figure and
        // adds the two-position warning. In slot 5, with slot 6 empty, it gets the normal figure
        // and only the voltage warning.
        QTest::newRow("K module as IO4 (position 10)")
            << 6 << ModuleField(6) << IOCaption('K') << "kVOR400-P-KXXX-XP-XXXXX-22-XXXX"
            << "module.IO.K" << "module.IO.K.single" << "K" << QStringList{kWarning + noVoltage(4)}; // beside the supply: no room
        QTest::newRow("K module after an empty slot") << 5 << ModuleField(5) << IOCaption('K')
                                                      << "kVOR400-P-XKXX-XP-XXXXX-22-XXXX"
                                                      << "module.IO.K" << "module.IO.K" << "K" << QStringList{noVoltage(3)};
        // An analog module in slot 3 is still accepted (code "XXXP") but warns that it belongs in
        // slot 6 or 5.
        QTest::newRow("analog module as IO1")
            << 3 << ModuleField(3) << IOCaption('P') << "kVOR400-P-XXXP-XP-XXXXX-22-XXXX" << "module.IO.P" << "module.IO.P" << "P"
            << QStringList{"uwaga: Dopuszczalny slot dla modułu We/Wy typu [P|R|S|T|U|W] to slot nr 6|5 (IO4|IO3)!\r\n"};
        // Choosing a CPU replaces "XP" in the code with the item's two letters and produces no
        // message.
        QTest::newRow("CPU") << 2 << QStringLiteral("X2.module.CPU.15")
                             << "CPU.YZ - COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy + IEC61850"
                             << "kVOR400-P-XXXX-YZ-XXXXX-22-XXXX"
                             << "module.CPU.YZ" << "module.CPU.YZ" << "YZ" << QStringList{};
    }
    void choosingAModuleUpdatesCodePlateAndSymbol()
    {
        QFETCH(int, slot);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QFETCH(QString, module);
        QFETCH(QString, figure);
        QFETCH(QString, symbolText);
        QFETCH(QStringList, shown);
        // The image taken before the choice lets the test prove that the plate was redrawn.
        const QImage before = GrabPlate();

        QVERIFY(Click(Symbol(), ClickListener(field)));
        QVERIFY(ChooseItem(*frame->pmModules(), caption));

        QCOMPARE(frame->kVORModules()->Version(), code);
        // The figure reference, the plate's text group id and the symbol letter all follow the
        // chosen module, and the menu must be closed after the choice.
        QCOMPARE(Href(slot), figure + QStringLiteral(".figure"));
        QVERIFY(frame->PlateDocument().findById(QStringLiteral("X%1.%2.text").arg(slot).arg(module)));
        QCOMPARE(frame->VersionDocument().findText(field)->text(), symbolText);
        QCOMPARE(messages, shown);
        QVERIFY(!frame->pmModules()->isVisible());
        QVERIFY(GrabPlate() != before);
    }

    void valueMenuDisablesWhatTheCodeForbids_data()
    {
        QTest::addColumn<QString>("upn1");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("disabled");
        const QString v1 = QStringLiteral("1 - Upn=110 VDC (wycofane z oferty)");
        const QString v2 = QStringLiteral("2 - Upn=110 VDC / 220 VDC / 230 VAC");
        const QString v4 = QStringLiteral("4 - Upn=24 VDC");
        const QString vX = QStringLiteral("X - brak zasilacza");
        const QString upn1 = QStringLiteral("Pomocnicze napięcie zasilające Upn1");
        const QString upn2 = QStringLiteral("Pomocnicze napięcie zasilające Upn2");
        // Upn1 has no X entry, and entry 1 is always disabled. The Upn2 menu adds X, and once Upn1
        // is 4, entry 2 is disabled too. An empty upn1 keeps the default code, whose "-22-" part
        // already holds 2 for Upn1.
        QTest::newRow("Upn1") << QString() << "value.Upn.24" << QStringList{upn1, "-", v1, v2, v4}
                              << QStringList{upn1, v1};
        QTest::newRow("Upn2 after Upn1 = 2") << QString() << "value.Upn.25" << QStringList{upn2, "-", v1, v2, v4, vX}
                                             << QStringList{upn2, v1};
        QTest::newRow("Upn2 after Upn1 = 4") << v4 << "value.Upn.25" << QStringList{upn2, "-", v1, v2, v4, vX}
                                             << QStringList{upn2, v1, v2};
    }
    void valueMenuDisablesWhatTheCodeForbids()
    {
        QFETCH(QString, upn1);
        QFETCH(QString, field);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, disabled);
        if (!upn1.isEmpty())
            ChooseValue(QStringLiteral("value.Upn.24"), upn1);

        QVERIFY(Click(Symbol(), ClickListener(field)));
        QVERIFY(frame->pmValues()->isVisible());
        QCOMPARE(Captions(*frame->pmValues()), captions);
        QCOMPARE(DisabledCaptions(*frame->pmValues()), disabled);
    }

    void choosingAValueUpdatesCodeSupplyAndSymbol()
    {
        // Choosing 4 for Upn.25 turns "-22-" into "-24-", swaps slot 7's figure for
        // module.2xPWR.24 and shows "4" in the symbol, all without a message.
        ChooseValue(QStringLiteral("value.Upn.25"), QStringLiteral("4 - Upn=24 VDC"));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-24-XXXX"));
        QCOMPARE(Href(7), QStringLiteral("module.2xPWR.24.figure"));
        QVERIFY(frame->PlateDocument().findById(QStringLiteral("X7.module.2xPWR.24.text")));
        QCOMPARE(frame->VersionDocument().findText(QStringLiteral("value.Upn.25"))->text(), QStringLiteral("4"));
        QCOMPARE(messages, QStringList());
    }

    void dragMovesAModuleIntoAnEmptySlotWithoutAsking_data()
    {
        // Zoom steps applied before the drag; 3 steps must open both scroll ranges, so the drag is
        // mapped through a scrolled view.
        QTest::addColumn<double>("zoomSteps");
        QTest::newRow("fitted") << 0.0;
        QTest::newRow("zoomed in, scrolled both ways") << 3.0;
    }
    void dragMovesAModuleIntoAnEmptySlotWithoutAsking()
    {
        QFETCH(double, zoomSteps);
        PlaceModule(3, 'A');
        if (zoomSteps != 0.0) {
            Plate().zoomAt(zoomSteps, Plate().zoom().viewCentre());
            QVERIFY(Plate().zoom().maxScroll().x() > 0 && Plate().zoom().maxScroll().y() > 0);
        }
        // A stored rename for slot 3 checks that moving the module drops it.
        TStrings renamed;
        renamed.Add(TextOfA(3, "IN", 1) + QStringLiteral("=Wyłącznik"));
        frame->SetTextChanges(&renamed);
        // Answers "Tak" to any modal question; Count() later proves that none was asked.
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Tak")));

        QVERIFY(Drag(Plate(), WithId(FigureOf(3)), WithId(FigureOf(5))));

        QCOMPARE(answerer.Count(), 0);
        // Slot 5 maps to code index 11, so A moves from "XXXA" to "XAXX", and slot 3 falls back to
        // the empty IO.X figure.
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-P-XAXX-XP-XXXXX-22-XXXX"));
        QCOMPARE(Href(3), QStringLiteral("module.IO.X.figure"));
        QCOMPARE(Href(5), QStringLiteral("module.IO.A.figure"));
        QCOMPARE(frame->VersionDocument().findText(ModuleField(5))->text(), QStringLiteral("A"));
        // The moved module starts with its default texts, numbered for its new place.
        QCOMPARE(frame->PlateDocument().findText(TextOfA(5, "IN", 1))->text(), QStringLiteral("I301"));
        // The rename is not carried over, so the frame reports no text changes at all.
        QVERIFY(!frame->TextChanges());
        // The drag ends with the plain arrow cursor.
        QCOMPARE(Plate().cursor().shape(), Qt::ArrowCursor);
    }

    void dragOntoAnOccupiedSlotAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("code");
        // Declining keeps A in slot 3 and B in slot 4 ("XXBA"). Accepting moves A into slot 4 and
        // leaves slot 3 empty ("XXAX").
        QTest::newRow("declined") << "Nie" << "kVOR400-P-XXBA-XP-XXXXX-22-XXXX";
        QTest::newRow("accepted") << "Tak" << "kVOR400-P-XXAX-XP-XXXXX-22-XXXX";
    }
    void dragOntoAnOccupiedSlotAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(QString, code);
        PlaceModule(3, 'A');
        PlaceModule(4, 'B');
        QStringList questions;
        QStringList defaults;
        // Collects the question text and the default button the frame offered.
        ModalAnswerer answerer(ModalAnswerer::PressButton(answer, &questions, &defaults));

        QVERIFY(Drag(Plate(), WithId(FigureOf(3)), WithId(FigureOf(4))));

        QCOMPARE(questions, QStringList{"Uwaga! Docelowy slot 4 nie jest pusty!\nChcesz usunąć moduł B z tego slotu?"});
        QCOMPARE(defaults, QStringList{"Nie"});
        QCOMPARE(frame->kVORModules()->Version(), code);
        // Index 10 of "module.IO.<letter>.figure" is the module letter, and code indices 12 and 13
        // hold slots 4 and 3, so the plate figures must agree with the code in both outcomes.
        QCOMPARE(Href(4).mid(10, 1), code.mid(12, 1));
        QCOMPARE(Href(3).mid(10, 1), code.mid(13, 1));
    }

    // A press and release on one slot without movement opens that slot's module menu instead of
    // moving anything or asking a question.
    void pressAndReleaseOnOneSlotIsAClick()
    {
        PlaceModule(3, 'A');
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Tak")));

        QVERIFY(Click(Plate(), WithId(FigureOf(3))));

        QCOMPARE(answerer.Count(), 0);
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXXA-XP-XXXXX-22-XXXX"));
        QVERIFY(frame->pmModules()->isVisible());
        // The first two entries are the heading and its separator.
        QCOMPARE(Captions(*frame->pmModules()).mid(2, IOModuleCaptions.size()), IOModuleCaptions);
        // The menu works on the clicked slot.
        QVERIFY(ChooseItem(*frame->pmModules(), IOCaption('C')));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXXC-XP-XXXXX-22-XXXX"));
    }

    void abandonedDragsMoveNothing_data()
    {
        QTest::addColumn<bool>("leaveBetween");
        QTest::addColumn<int>("from");
        // A press on empty slot 4 has nothing to carry. A Leave event between press and move
        // abandons the drag, even though the release lands on slot 5.
        QTest::newRow("press on an empty slot") << false << 4;
        QTest::newRow("pointer left the plate") << true << 3;
    }
    void abandonedDragsMoveNothing()
    {
        QFETCH(bool, leaveBetween);
        QFETCH(int, from);
        PlaceModule(3, 'A');
        const QPoint source = PointOf(Plate(), WithId(FigureOf(from)));
        const QPoint target = PointOf(Plate(), WithId(FigureOf(5)));
        // Both points must have been found on screen before the raw mouse events are sent.
        QVERIFY(source.x() >= 0 && target.x() >= 0);

        QTest::mouseMove(&Plate(), source);
        QTest::mousePress(&Plate(), Qt::LeftButton, Qt::NoModifier, source);
        if (leaveBetween) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&Plate(), &leave);
        }
        QTest::mouseMove(&Plate(), target);
        QTest::mouseRelease(&Plate(), Qt::LeftButton, Qt::NoModifier, target);

        // Either way, the code and slot 5's figure stay as they were.
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXXA-XP-XXXXX-22-XXXX"));
        QCOMPARE(Href(5), QStringLiteral("module.IO.X.figure"));
    }

    void clickOnATextEditsItThroughTheHost()
    {
        PlaceModule(3, 'A');
        // The host dialog replaces the text and confirms.
        editAnswer = [](QString& aText, const std::function<void()>&) {
            aText = QStringLiteral("Wyłącznik Q1");
            return true;
        };
        const QString id = TextOfA(3, "IN", 1);

        QVERIFY(Click(Plate(), WithId(id)));

        // The dialog is shown the default name I101, and the new name ends up both on the plate
        // and in the stored changes.
        QCOMPARE(edits, QStringList{id + QStringLiteral("=I101")});
        QCOMPARE(TextOf(id), QStringLiteral("Wyłącznik Q1"));
        QCOMPARE(TextChangeList(), QStringList{id + QStringLiteral("=Wyłącznik Q1")});
        // Neither a refresh after a value choice nor a new numbering style brings the default back.
        ChooseValue(QStringLiteral("value.QOP.8"), QStringLiteral("S - z panelem operatora w wersji 2"));
        // Switching to stWeWy numbering renames untouched texts, so IN.2 becomes We02, while the
        // edited text keeps its name and its single change entry.
        frame->kVORModules()->SetStyleIO(int(TStyleInputOutput::stWeWy));
        frame->DoApplyNewStyle();
        QCOMPARE(TextOf(id), QStringLiteral("Wyłącznik Q1"));
        QCOMPARE(TextOf(TextOfA(3, "IN", 2)), QStringLiteral("We02"));
        QCOMPARE(TextChangeList(), QStringList{id + QStringLiteral("=Wyłącznik Q1")});
    }

    void textDialogOutcomes_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("changes");
        // Every outcome starts from a stored rename "Sygnał" for OU.4 of slot 3, whose default
        // name is O104.
        const QString id = TextOfA(3, "OU", 4);
        // A plain cancel keeps the stored name. Asking for the default and then cancelling still
        // resets the text and clears the change.
        QTest::newRow("cancelled") << "cancel" << "Sygnał" << QStringList{id + QStringLiteral("=Sygnał")};
        QTest::newRow("default, then cancelled") << "default" << "O104" << QStringList{};
        // A blank text is the default name on the plate as in the stored changes.
        QTest::newRow("blank text") << "blank" << "O104" << QStringList{};
    }
    void textDialogOutcomes()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, text);
        QFETCH(QStringList, changes);
        PlaceModule(3, 'A');
        const QString id = TextOfA(3, "OU", 4);
        TStrings renamed;
        renamed.Add(id + QStringLiteral("=Sygnał"));
        frame->SetTextChanges(&renamed);
        // Cancels with "Inny" unless the outcome is blank, which confirms two spaces; the default
        // outcome calls aGetDefault first.
        editAnswer = [outcome](QString& aText, const std::function<void()>& aGetDefault) {
            if (outcome == QLatin1String("default"))
                aGetDefault();
            aText = outcome == QLatin1String("blank") ? QStringLiteral("  ") : QStringLiteral("Inny");
            return outcome == QLatin1String("blank");
        };

        QVERIFY(Click(Plate(), WithId(id)));

        // The dialog is shown the stored name, not the default.
        QCOMPARE(edits, QStringList{id + QStringLiteral("=Sygnał")});
        QCOMPARE(TextOf(id), text);
        QCOMPARE(TextChangeList(), changes);
    }

    // A click on a fixed text neither asks the host nor opens the module menu.
    void fixedTextsAreNotEdited()
    {
        PlaceModule(3, 'A');
        QVERIFY(Click(Plate(), WithId(QStringLiteral("X3.text.IO.A.XN.1.const"))));
        QCOMPARE(edits, QStringList());
        QVERIFY(!frame->pmModules()->isVisible());
    }

    void startNumberItemRenumbersTheSlot_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // When confirmed, the 11 and 21 offered by the init callback renumber slot 3 to I111 and
        // O121; when cancelled, it stays at I101 and O101.
        QTest::newRow("confirmed") << true << "I111" << "O121";
        QTest::newRow("cancelled") << false << "I101" << "O101";
    }
    void startNumberItemRenumbersTheSlot()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, input);
        QFETCH(QString, output);
        PlaceModule(3, 'A');
        PlaceModule(4, 'A');
        startAnswer = confirmed;

        QVERIFY(Click(Symbol(), ClickListener(ModuleField(3))));
        QVERIFY(ChooseItem(*frame->pmModules(), StartNumberItem));

        // The callback receives the slot and its current start numbers, 1 and 1.
        QCOMPARE(starts, QStringList{"3:1,1"});
        QCOMPARE(frame->kVORModules()->StartIndexI(3), confirmed ? 11 : 1);
        QCOMPARE(frame->kVORModules()->StartIndexO(3), confirmed ? 21 : 1);
        QCOMPARE(TextOf(TextOfA(3, "IN", 1)), input);
        QCOMPARE(TextOf(TextOfA(3, "OU", 1)), output);
        // Renumbering slot 3 leaves slot 4 at I201 and changes neither the code nor the messages.
        QCOMPARE(TextOf(TextOfA(4, "IN", 1)), QStringLiteral("I201"));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR400-P-XXAA-XP-XXXXX-22-XXXX"));
        QCOMPARE(messages, QStringList());
    }

    // After Clear the frame has no model: a symbol click opens nothing, and both the module list
    // and the text changes are null.
    void withoutAModelEventsAreIgnored()
    {
        frame->Clear();
        QVERIFY(Click(Symbol(), ClickListener(ModuleField(3))));
        QVERIFY(!frame->pmModules()->isVisible());
        QVERIFY(!frame->ListModules());
        QVERIFY(!frame->TextChanges());
    }

private:
    // The plate view holds module figures and their texts; the symbol view holds the code fields
    // whose clicks open the menus.
    kvor::svg::SvgView& Plate() { return *frame->SVG2Control(); }
    kvor::svg::SvgView& Symbol() { return *frame->SVG2ControlVersion(); }

    // Renders the plate view to an image for before-and-after comparisons.
    QImage GrabPlate() { return Plate().grab().toImage(); }

    // Reference of a slot's figure, such as "module.IO.A.figure" for slot 3 after PlaceModule(3,
    // 'A').
    QString Href(int aSlot) { return frame->PlateDocument().findUse(FigureOf(aSlot))->reference(); }

    QString TextOf(const QString& aID)
    {
        const auto text = frame->PlateDocument().findText(aID);
        return text ? text->text() : QStringLiteral("<none>");
    }

    QStringList TextChangeList()
    {
        // TextChanges returns an owned list, or null when there is none; null reads here as an
        // empty list.
        const std::unique_ptr<TStrings> changes = frame->TextChanges();
        return changes ? changes->Texts() : QStringList();
    }

    // Puts a module of the I/O catalogue into a slot through the version symbol's module menu.
    void PlaceModule(int aSlot, char aCode)
    {
        QVERIFY(Click(Symbol(), ClickListener(ModuleField(aSlot))));
        QVERIFY(ChooseItem(*frame->pmModules(), IOCaption(QLatin1Char(aCode))));
        // Drops the messages the placement produced, so a test compares only those of its own
        // step.
        messages.clear();
    }

    // Opens a value menu from the symbol and picks the item with the given caption.
    void ChooseValue(const QString& aField, const QString& aCaption)
    {
        QVERIFY(Click(Symbol(), ClickListener(aField)));
        QVERIFY(ChooseItem(*frame->pmValues(), aCaption));
    }

    // Declared before frame, so frame is destroyed first; cleanupTestCase releases dm only after
    // the last cleanup has run.
    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TSVGModulesFrame> frame;
    QStringList messages;
    QStringList edits;
    QStringList starts;
    // Plays the host text dialog for the current test. Null means cancel, and returning true
    // accepts aText.
    std::function<bool(QString& aText, const std::function<void()>& aGetDefault)> editAnswer;
    // Whether the start-number dialog confirms; init resets it to true.
    bool startAnswer = true;
};

// Builds main for the fixture, and the moc include supplies the Q_OBJECT code for a class defined
// in a .cpp file.
QTEST_MAIN(ModulesFrameTest)
#include "ModulesFrameTest.moc"
