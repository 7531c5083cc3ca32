// The kVOR300 family in the editor's modules frame: the version symbol's masks open the menus,
// a choice of the I/O module redraws the analog module, and the current list follows it.
#include "../editor/EditorTestSupport.h"

#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QTest>

#include <memory>

using namespace EditorTest;

namespace {

const QString ModuleHeading = QStringLiteral("Dostępne moduły");
const QString IOField = QStringLiteral("X2.module.IO.8");
const QString CurrentField = QStringLiteral("value.Current.9");
const QString VoltageField = QStringLiteral("value.Voltage.10");
const QString SupplyField = QStringLiteral("value.Upn.12");

// Captions in catalogue order: index 2 is IO.C and index 3 is IO.D.
const QStringList IOCaptions{
    QStringLiteral("IO.A - wycofane z oferty"),
    QStringLiteral("IO.B - wycofane z oferty"),
    QStringLiteral("IO.C - 9 wejść, 11 wyjść, I1-3f, 3Io, U1-3f, 3Uo"),
    QStringLiteral("IO.D - 9 wejść, 11 wyjść, I1-3f, I2-3f, UL12, 3Uo"),
};

} // namespace

class kVOR300FrameTest : public QObject {
    Q_OBJECT

private slots:
    // One data module for the whole run. Any message it reports fails the running test.
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }

    void init()
    {
        messages.clear();
        // Each test gets a fresh frame. Its messages collect into this list, which several tests
        // require to stay empty.
        frame = NewEditableFrame(messages);
        frame->InitForFamily(QStringLiteral("kVOR300"), 0);
        frame->show();
        // Clicks are simulated next, so the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void cleanup()
    {
        // Open popup menus are closed before the frame they belong to is destroyed.
        CloseMenus(*frame);
        frame.reset();
    }

    void startsWithTheDefaultCodeOnPlateAndSymbol()
    {
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR300-C51-220"));
        QCOMPARE(SlotHref(*frame, 1), QStringLiteral("module.IA.A.figure"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.C.figure"));
        // The symbol shows each field's current text: I/O letter, current, voltage and supply.
        QCOMPARE(Shown(), (QStringList{"C", "5", "1", "220"}));
        QCOMPARE(frame->PlateDocument().findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR300-C51-220"));
    }

    void choosingTheIOModuleRedrawsTheAnalogModule()
    {
        QVERIFY(Click(Symbol(), ClickListener(IOField)));
        // The menu holds a disabled heading, a separator and the four I/O modules. Analog modules
        // are not offered, because slot 1 follows the I/O module.
        QCOMPARE(Captions(*frame->pmModules()), (QStringList{ModuleHeading, "-"} + IOCaptions));
        QCOMPARE(DisabledCaptions(*frame->pmModules()), QStringList{ModuleHeading});
        QVERIFY(ChooseItem(*frame->pmModules(), IOCaptions.at(3)));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR300-D51-220"));
        QCOMPARE(SlotHref(*frame, 1), QStringLiteral("module.IA.D.figure"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.D.figure"));
        // The plate is redrawn: analog D text appears and the text of I/O module C is gone.
        QVERIFY(frame->PlateDocument().findText(QStringLiteral("X1.text.IA.D.UL12.7.7")));
        QVERIFY(!frame->PlateDocument().findText(QStringLiteral("X2.text.IO.C.IN.1.1")));
        QCOMPARE(Shown(), (QStringList{"D", "5", "1", "220"}));

        // Going back to C restores analog module A and C's own input texts.
        ChooseModule(IOCaptions.at(2));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR300-C51-220"));
        QCOMPARE(SlotHref(*frame, 1), QStringLiteral("module.IA.A.figure"));
        QVERIFY(frame->PlateDocument().findText(QStringLiteral("X2.text.IO.C.IN.9.9")));
        QCOMPARE(messages, QStringList());
    }

    void currentListFollowsTheAnalogModule()
    {
        QVERIFY(Click(Symbol(), ClickListener(CurrentField)));
        // Heading and separator plus the 12 current codes of analog module A.
        QCOMPARE(Captions(*frame->pmValues()).size(), 2 + 12);
        QVERIFY(ChooseItem(*frame->pmValues(), QStringLiteral("7 - In=5 A(m), 3Ion=100 mA (Ferranti)")));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR300-C71-220"));

        // After the switch to D, the same field offers only D's four codes, still with a disabled
        // heading.
        ChooseModule(IOCaptions.at(3));
        QVERIFY(Click(Symbol(), ClickListener(CurrentField)));
        QCOMPARE(Captions(*frame->pmValues()),
                 (QStringList{"Typ kanałów prądowych", "-", "1 - In=1 A(z)", "5 - In=5 A(z)", "6 - In=1 A(m)", "7 - In=5 A(m)"}));
        QCOMPARE(DisabledCaptions(*frame->pmValues()), QStringList{"Typ kanałów prądowych"});
        QVERIFY(ChooseItem(*frame->pmValues(), QStringLiteral("6 - In=1 A(m)")));
        QCOMPARE(Shown(), (QStringList{"D", "6", "1", "220"}));
    }

    void voltageAndSupplyFields()
    {
        QVERIFY(Click(Symbol(), ClickListener(VoltageField)));
        QVERIFY(ChooseItem(*frame->pmValues(), QStringLiteral("4 - Un=400 V")));
        QVERIFY(Click(Symbol(), ClickListener(SupplyField)));
        QVERIFY(ChooseItem(*frame->pmValues(), QStringLiteral("048 - Upn=48 VDC")));
        // The voltage and supply choices both reach the model's code and the plate's version text.
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR300-C54-048"));
        QCOMPARE(frame->PlateDocument().findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR300-C54-048"));
        QCOMPARE(messages, QStringList());
    }

private:
    // Symbol texts in field order: I/O module, current, voltage, supply.
    QStringList Shown() { return SymbolTexts(*frame, {IOField, CurrentField, VoltageField, SupplyField}); }

    void ChooseModule(const QString& aCaption)
    {
        QVERIFY(Click(Symbol(), ClickListener(IOField)));
        QVERIFY(ChooseItem(*frame->pmModules(), aCaption));
    }

    // The version symbol view, whose field masks are clicked to open the menus.
    kvor::svg::SvgView& Symbol() { return *frame->SVG2ControlVersion(); }

    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TSVGModulesFrame> frame;
    QStringList messages;
};

QTEST_MAIN(kVOR300FrameTest)
#include "kVOR300FrameTest.moc"
