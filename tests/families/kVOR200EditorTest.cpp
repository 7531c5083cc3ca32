// The kVOR200 family in the editor's frame, driven with the mouse on the version symbol: the
// module and value menus, the analog module pulling slot 2 along, and the old code style.
#include "../editor/EditorTestSupport.h"

#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QTest>

#include <memory>

using namespace EditorTest;

// A Qt Test class. init and cleanup give every slot a freshly shown frame, and the data module is
// shared by all slots.
class kVOR200EditorTest : public QObject {
    Q_OBJECT

private slots:
    // One data module lives for the whole run, and its callback turns any message it receives into
    // a test failure.
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }

    void init()
    {
        // Cleared before the frame is built, so each slot sees only its own messages.
        messages.clear();
        frame = NewEditableFrame(messages);
        frame->show();
        // The mouse clicks below need a window that is mapped on screen.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void cleanup()
    {
        // Popups a slot left open are closed before the frame is released.
        CloseMenus(*frame);
        frame.reset();
    }

    // Trace from "kVOR200-A5X-A-2". Choosing IA.T sets the channels to 77 and the I/O version to
    // T, giving "kVOR200-T77-T-2" with the supply kept, and slot 2 shows the T figure. Choosing
    // IA.A afterwards sets both channels to X and the I/O version back to A, giving "AXX-A-2"
    // rather than the earlier A5X.
    void specialModulePullsSlotTwoAlongAndAPlainOneResetsIt()
    {
        // Style argument 0 gives the sv2 default code, and 1 gives the sv1 default, as
        // oldStyleHasAThreeDigitSupply shows.
        frame->InitForFamily(QStringLiteral("kVOR200"), 0);
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR200-A5X-A-2"));

        // The click target is slot 1's module letter at code position 8, which opens the module
        // menu.
        QVERIFY(Click(Symbol(), ClickListener(QStringLiteral("X1.module.IA.8"))));
        QCOMPARE(Captions(*frame->pmModules()),
                 (QStringList{"Dostępne moduły", "-", "IA.A - I1.3f, 3Io", "IA.B - U1.3f, 3Uo", "IA.C - I2L1, I2L2, 3Uo, 3Io",
                              "IA.D - U2L1, U2L2, I2L1, I2L2", "IA.E - 3Io.WN, 3Uo", "IA.F - I1.3f, 3Uo", "IA.G - U1.3f, I1.1f",
                              "IA.H - U1.3f, Ia1 (4-20 mA)", "IA.T - Wersja specjalna S41", "IA.S - Automat SPZ"}));
        QVERIFY(ChooseItem(*frame->pmModules(), QStringLiteral("IA.T - Wersja specjalna S41")));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR200-T77-T-2"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.T.figure"));
        QCOMPARE(SymbolText("value.Current.9") + SymbolText("value.Voltage.10") + SymbolText("value.Ver.12"), QStringLiteral("77T"));
        // Plate texts carry the slot prefix X2 and the module letter, so T's tenth input exists
        // only while T fills slot 2.
        QCOMPARE(TextOf("X2.text.IO.T.IN.10.10"), QStringLiteral("We10"));
        QCOMPARE(messages, QStringList());

        // Every I/O version is listed and none can be picked; the channel lists are empty.
        QVERIFY(Click(Symbol(), ClickListener(QStringLiteral("value.Ver.12"))));
        const QStringList versions{"Typ modułu wejść/wyjść binarnych", "-", "A - 2 wejścia, 7 wyjść", "B - 10 wejść, 3 wyjścia",
                                   "S - Automat SPZ", "T - Wersja specjalna S41"};
        QCOMPARE(Captions(*frame->pmValues()), versions);
        // With T chosen, the heading and all four versions are disabled. Only the separator "-" is
        // left out of the disabled list.
        QCOMPARE(DisabledCaptions(*frame->pmValues()), QStringList(versions.mid(0, 1) + versions.mid(2)));
        frame->pmValues()->hide();
        QVERIFY(Click(Symbol(), ClickListener(QStringLiteral("value.Current.9"))));
        QCOMPARE(Captions(*frame->pmValues()), QStringList());
        frame->pmValues()->hide();

        QVERIFY(Click(Symbol(), ClickListener(QStringLiteral("X1.module.IA.8"))));
        QVERIFY(ChooseItem(*frame->pmModules(), QStringLiteral("IA.A - I1.3f, 3Io")));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR200-AXX-A-2"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.A.figure"));
        QCOMPARE(TextOf("X2.text.IO.A.OU.7.7"), QStringLiteral("Wy7"));
        // The T input text is gone from the plate, so slot 2 was redrawn rather than added to.
        QCOMPARE(TextOf("X2.text.IO.T.IN.10.10"), QStringLiteral("<none>"));
    }

    // With the default module A5X, only S and T are disabled besides the heading. Choosing B
    // rewrites code position 12, the slot 2 figure and the symbol's letter.
    void ioVersionRedrawsSlotTwo()
    {
        frame->InitForFamily(QStringLiteral("kVOR200"), 0);
        QVERIFY(Click(Symbol(), ClickListener(QStringLiteral("value.Ver.12"))));
        QCOMPARE(DisabledCaptions(*frame->pmValues()),
                 (QStringList{"Typ modułu wejść/wyjść binarnych", "S - Automat SPZ", "T - Wersja specjalna S41"}));
        QVERIFY(ChooseItem(*frame->pmValues(), QStringLiteral("B - 10 wejść, 3 wyjścia")));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR200-A5X-B-2"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.B.figure"));
        QCOMPARE(SymbolText("value.Ver.12"), QStringLiteral("B"));
        QCOMPARE(messages, QStringList());
    }

    // Style 1 lays out the symbol without the I/O version field. The supply is a single
    // three-character field at position 12, and choosing "060 - …" stores only "060", which
    // appears in the code, the symbol and the plate's version text.
    void oldStyleHasAThreeDigitSupply()
    {
        frame->InitForFamily(QStringLiteral("kVOR200"), 1);
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR200-A5X-220"));
        QVERIFY(!frame->VersionDocument().findText(QStringLiteral("value.Ver.12")));
        QVERIFY(Click(Symbol(), ClickListener(QStringLiteral("value.Upn.12"))));
        QVERIFY(ChooseItem(*frame->pmValues(), QStringLiteral("060 - Upn=60 VDC")));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR200-A5X-060"));
        QCOMPARE(SymbolText("value.Upn.12"), QStringLiteral("060"));
        QCOMPARE(frame->PlateDocument().findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR200-A5X-060"));
    }

private:
    // The version symbol view that Click drives.
    kvor::svg::SvgView& Symbol() { return *frame->SVG2ControlVersion(); }

    QString TextOf(const char* aID)
    {
        const auto text = frame->PlateDocument().findText(QString::fromLatin1(aID));
        return text ? text->text() : QStringLiteral("<none>");
    }

    // Unlike TextOf, this expects the ID to exist in the version symbol.
    QString SymbolText(const char* aID) { return frame->VersionDocument().findText(QString::fromLatin1(aID))->text(); }

    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TSVGModulesFrame> frame;
    QStringList messages;
};

QTEST_MAIN(kVOR200EditorTest)
#include "kVOR200EditorTest.moc"
