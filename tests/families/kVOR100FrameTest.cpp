// The kVOR100 family in the editor's modules frame: the version symbol's masks open the menus,
// the excluded combinations are greyed, and a choice in either slot redraws the other.
#include "../editor/EditorTestSupport.h"

#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QTest>

#include <memory>

using namespace EditorTest;

namespace {

// The modules menu opens with this heading and a "-" separator, and every menu state checked below
// expects the heading to be disabled.
const QString Heading = QStringLiteral("Dostępne moduły");
// The symbol fields hold the three parts of the code in code order: the I/O letter, the analog
// module, then the supply value. For "kVOR100-S-I5-220" they read "S", "I5" and "220".
const QString IOField = QStringLiteral("X2.module.IO.8");
const QString IAField = QStringLiteral("X1.module.IA.10");
const QString SupplyField = QStringLiteral("value.Upn.13");

// The analog captions as the menu lists them after the heading and separator. The greying tests
// compare against this list both in full and in part.
const QStringList IACaptions{
    QStringLiteral("IA.I1 - I.3f - In = 1 A"),       QStringLiteral("IA.I5 - I.3f - In = 5 A"),
    QStringLiteral("IA.IS - I.3f - we.sensorów prądowych"), QStringLiteral("IA.Io - 3Io, 3Uo"),
    QStringLiteral("IA.U1 - U.3f - Un = 100 V"),     QStringLiteral("IA.U2 - U.3f - Un = 230 V"),
    QStringLiteral("IA.V-Io - wersja specjalna Belkor"),
};
// The I/O captions, listed in the same way as IACaptions.
const QStringList IOCaptions{
    QStringLiteral("IO.4 - 4 wyjścia konfigurowalne"), QStringLiteral("IO.A - 3 wyjścia, we.czujnika błysku"),
    QStringLiteral("IO.S - 3 wyjścia, RS-485"),        QStringLiteral("IO.V-Io - wersja specjalna Belkor"),
};

} // namespace

// The data module is built once for the whole run, while init builds a fresh frame and clears the
// message list before each test.
class kVOR100FrameTest : public QObject {
    Q_OBJECT

private slots:
    // Any message the data module reports fails the running test through QFAIL.
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }

    // Messages are cleared before the frame is built, so the closing messages check of a test only
    // sees what that test produced. The wait for exposure lets the clicks on the symbol reach a
    // window that is on screen.
    void init()
    {
        messages.clear();
        frame = NewEditableFrame(messages);
        frame->InitForFamily(QStringLiteral("kVOR100"), 0);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // Menus left open by a test are closed while the frame that owns them still exists.
    void cleanup()
    {
        CloseMenus(*frame);
        frame.reset();
    }

    // The plate's version text and the symbol's fields must agree with the model's default code.
    void startsWithTheDefaultCodeOnPlateAndSymbol()
    {
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR100-S-I5-220"));
        // Slot 1 holds the analog module and slot 2 the I/O module, which is the reverse of their
        // order in the code.
        QCOMPARE(SlotHref(*frame, 1), QStringLiteral("module.IA.I5.figure"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.S.figure"));
        QCOMPARE(Shown(), (QStringList{"S", "I5", "220"}));
        QCOMPARE(frame->PlateDocument().findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR100-S-I5-220"));
    }

    // Choosing IA.V-Io turns the code into kVOR100-V-Io-220 and forces slot 2 to IO.V-Io. Choosing
    // IA.I1 afterwards puts slot 2 back to IO.S.
    void theSpecialVersionBindsBothSlots()
    {
        ChooseModule(IAField, QStringLiteral("IA.V-Io - wersja specjalna Belkor"));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR100-V-Io-220"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.V-Io.figure"));
        QCOMPARE(Shown(), (QStringList{"V", "Io", "220"}));

        ChooseModule(IAField, QStringLiteral("IA.I1 - I.3f - In = 1 A"));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR100-S-I1-220"));
        QCOMPARE(SlotHref(*frame, 2), QStringLiteral("module.IO.S.figure"));
        // The newly chosen analog module's nominal texts appear on the plate with the "X1."
        // prefix.
        QVERIFY(frame->PlateDocument().findText(QStringLiteral("X1.nom.text.IA.I1.IL1.1.1")));

        // Entering the special version from the I/O side and then leaving it keeps "Io" as the
        // analog part. The supply value chosen in between (012) survives, which gives
        // kVOR100-4-Io-012.
        ChooseModule(IOField, QStringLiteral("IO.V-Io - wersja specjalna Belkor"));
        ChooseValue(QStringLiteral("012 - Upn=12 VDC"));
        ChooseModule(IOField, QStringLiteral("IO.4 - 4 wyjścia konfigurowalne"));
        QCOMPARE(frame->kVORModules()->Version(), QStringLiteral("kVOR100-4-Io-012"));
        QCOMPARE(SlotHref(*frame, 1), QStringLiteral("module.IA.Io.figure"));
        QCOMPARE(Shown(), (QStringList{"4", "Io", "012"}));
        QCOMPARE(messages, QStringList());
    }

    void excludedCombinationsAreGreyedInTheMenus()
    {
        // In the default state with IO.S, none of the seven analog captions is greyed.
        QVERIFY(Click(Symbol(), ClickListener(IAField)));
        QCOMPARE(Captions(*frame->pmModules()), (QStringList{Heading, "-"} + IACaptions));
        QCOMPARE(DisabledCaptions(*frame->pmModules()), QStringList{Heading});
        frame->pmModules()->hide();

        // Once IO.A is chosen, IA.Io becomes excluded in the analog menu.
        ChooseModule(IOField, QStringLiteral("IO.A - 3 wyjścia, we.czujnika błysku"));
        QVERIFY(Click(Symbol(), ClickListener(IAField)));
        QCOMPARE(DisabledCaptions(*frame->pmModules()), (QStringList{Heading, "IA.Io - 3Io, 3Uo"}));
        frame->pmModules()->hide();

        // IO.4 is chosen first so that IA.Io is allowed. With IA.Io in place, IO.A is greyed, so
        // the exclusion holds from both sides.
        ChooseModule(IOField, QStringLiteral("IO.4 - 4 wyjścia konfigurowalne"));
        ChooseModule(IAField, QStringLiteral("IA.Io - 3Io, 3Uo"));
        QVERIFY(Click(Symbol(), ClickListener(IOField)));
        QCOMPARE(Captions(*frame->pmModules()), (QStringList{Heading, "-"} + IOCaptions));
        QCOMPARE(DisabledCaptions(*frame->pmModules()), (QStringList{Heading, "IO.A - 3 wyjścia, we.czujnika błysku"}));
        QCOMPARE(messages, QStringList());
    }

    void supplyFieldOpensTheValueMenuAndEveryCharacterHasItsMask()
    {
        QVERIFY(Click(Symbol(), ClickListener(SupplyField)));
        QVERIFY(frame->pmValues()->isVisible());
        // Only the heading, the separator and the first value are compared, not the whole value
        // list.
        QCOMPARE(Captions(*frame->pmValues()).mid(0, 3),
                 (QStringList{"Pomocnicze napięcie zasilające", "-", "012 - Upn=12 VDC"}));
        frame->pmValues()->hide();
        // The masks of a field lie side by side, one per character: each opens the same menu.
        for (const QString& field : {IAField, SupplyField}) {
            // The IA field covers the two characters of "I5" and the supply field the three of
            // "220". Each character contributes one child whose onclick names the field.
            int masks = 0;
            for (const SvgElementPtr& child : frame->VersionDocument().findById(QStringLiteral("version.kVOR"))->children())
                masks += child->attribute(QStringLiteral("onclick")) == field ? 1 : 0;
            QCOMPARE(masks, field == IAField ? 2 : 3);
        }
    }

private:
    // The texts come back in code order: I/O, analog, supply.
    QStringList Shown() { return SymbolTexts(*frame, {IOField, IAField, SupplyField}); }

    // Opens a module menu through the field's mask on the symbol and picks the caption from the
    // modules popup.
    void ChooseModule(const QString& aField, const QString& aCaption)
    {
        QVERIFY(Click(Symbol(), ClickListener(aField)));
        QVERIFY(ChooseItem(*frame->pmModules(), aCaption));
    }

    // Works like ChooseModule but goes through the supply field and picks from the values popup.
    void ChooseValue(const QString& aCaption)
    {
        QVERIFY(Click(Symbol(), ClickListener(SupplyField)));
        QVERIFY(ChooseItem(*frame->pmValues(), aCaption));
    }

    // The version symbol view, which receives every simulated click.
    kvor::svg::SvgView& Symbol() { return *frame->SVG2ControlVersion(); }

    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TSVGModulesFrame> frame;
    QStringList messages;
};

QTEST_MAIN(kVOR100FrameTest)
#include "kVOR100FrameTest.moc"
