// The modules frame with the kVOR600 rack: modules dragged with their names, addresses and
// texts, the address dialog on module names and addresses, two or three subracks, and a stored
// rack opened again.
#include "EditorTestSupport.h"

#include "document/OXmlToolsDoc.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QTest>

#include <memory>

using namespace EditorTest;

namespace {

// The family opened by every test, with style 0 showing two subracks.
const QString Rack = QStringLiteral("kVOR600");
// The first contact set of the trip module at address 8 is output 3 of the rack.
const QString TripText = QStringLiteral("X202.text.IO.QTO-40.OU.11.3");

} // namespace

// Rack tests. Each test gets a new editable kVOR600 frame in which any shown message fails the
// test, and every address dialog request is recorded before it is answered.
class ModulesFrameRackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }

    void init()
    {
        // Requests and the answer are cleared so that each test sees only its own dialogs.
        addressRequests.clear();
        addressAnswer = nullptr;
        frame = NewFrame();
        frame->InitForFamily(Rack, 0);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void cleanup() { frame.reset(); }

    void anyPositionOffersTheWholeCatalogue()
    {
        QVERIFY(Click(Plate(), WithId(QStringLiteral("X215.figure"))));
        QMenu& menu = *frame->pmModules();
        const QStringList captions = Captions(menu);
        // The menu holds the catalogue plus two more entries, one of them the disabled "Dostępne
        // moduły" heading.
        QCOMPARE(captions.size(), 2 + Model().CatalogueModuleIDs().size());
        // The CPU and supply modules of the default rack are placed once only.
        QCOMPARE(DisabledCaptions(menu), (QStringList{QStringLiteral("Dostępne moduły"),
                                                      Model().GetModulePromptOf(QStringLiteral("module.PWR.QPS-20-Z1")),
                                                      Model().GetModulePromptOf(QStringLiteral("module.PWR.QPS-20-Z2")),
                                                      Model().GetModulePromptOf(QStringLiteral("module.CPU.QCX-50")),
                                                      Model().GetModulePromptOf(QStringLiteral("module.CPU.QCA-20K"))}));
        QVERIFY(ChooseItem(menu, Model().GetModulePromptOf(QStringLiteral("module.IO.QBI-40"))));

        // After choosing, the slot shows the module's figure, its name text AD1 and its address
        // text "215-0000".
        QCOMPARE(SlotHref(*frame, 215), QStringLiteral("module.IO.QBI-40.figure"));
        QCOMPARE(TextOf(QStringLiteral("X215.text.IO.QBI-40.MN.1")), QStringLiteral("AD1"));
        QCOMPARE(TextOf(QStringLiteral("X215.text.IO.QBI-40.MN.2")), QStringLiteral("215-0000"));
        // mid(14, 1) takes the single character at index 14 of the rack code, which must match the
        // value shown in the version drawing.
        QCOMPARE(Model().Version().mid(14, 1), QStringLiteral("1"));
        QCOMPARE(frame->VersionDocument().findText(QStringLiteral("value.QBI.14"))->text(), QStringLiteral("1"));
    }

    void dragCarriesNameAddressAndUserTexts()
    {
        // The trip output text is set straight on the plate, without the dialog.
        TkVORModules::SVGSetText(frame->PlateDocument(), TripText, QStringLiteral("Wył. Q1"));
        // The answerer would say "Tak" to any question, but Count must stay 0: a drag to a free
        // slot asks nothing.
        ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Tak")));
        QVERIFY(Drag(Plate(), WithId(QStringLiteral("X202.figure")), WithId(QStringLiteral("X210.figure"))));

        QCOMPARE(answerer.Count(), 0);
        QCOMPARE(SlotHref(*frame, 210), QStringLiteral("module.IO.QTO-40.figure"));
        QCOMPARE(SlotHref(*frame, 202), QStringLiteral("module.X.X.figure"));
        QCOMPARE(Model().ModuleName(210), QStringLiteral("YW1"));
        QCOMPARE(Model().ModuleAddr(210), 8);
        QCOMPARE(Model().ModuleID(202), QStringLiteral("module.X.X"));
        QCOMPARE(TextOf(QStringLiteral("X210.text.IO.QTO-40.OU.11.3")), QStringLiteral("Wył. Q1"));
        QCOMPARE(TextOf(QStringLiteral("X210.text.IO.QTO-40.MN.1")), QStringLiteral("YW1"));
        // The address text is the slot, a dash and the address as four binary digits: address 8 at
        // slot 210 gives "210-1000".
        QCOMPARE(TextOf(QStringLiteral("X210.text.IO.QTO-40.MN.2")), QStringLiteral("210-1000"));
        // Once moved, no text is left under the old slot's ids.
        QCOMPARE(TextOf(TripText), QStringLiteral("<none>"));
        QCOMPARE(TextOf(QStringLiteral("X202.text.IO.QTO-40.MN.1")), QStringLiteral("<none>"));
    }

    void addressDialogRenamesAndReaddresses_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("nameText");
        QTest::addColumn<QString>("addressText");
        // Clicking either the name text or the address text opens the same dialog. The prompt
        // depends on the module's group.
        QTest::newRow("voltage module by its name") << QStringLiteral("X101.text.IA.QUV-40.MN.1")
                                                    << QStringLiteral("%d kolejny w grupie kanałów")
                                                    << QStringLiteral("AU1") << 0
                                                    << QStringLiteral("X101.text.IA.QUV-40.MN.1")
                                                    << QStringLiteral("X101.text.IA.QUV-40.MN.2");
        QTest::newRow("trip module by its address") << QStringLiteral("X204.text.IO.QTO-40.MN.2")
                                                    << QStringLiteral("Adres modułu w grupie wyjść YW")
                                                    << QStringLiteral("YW2") << 4
                                                    << QStringLiteral("X204.text.IO.QTO-40.MN.1")
                                                    << QStringLiteral("X204.text.IO.QTO-40.MN.2");
    }

    void addressDialogRenamesAndReaddresses()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, prompt);
        QFETCH(QString, name);
        QFETCH(int, address);
        QFETCH(QString, nameText);
        QFETCH(QString, addressText);
        const int slot = Model().SlotOf(clicked);
        addressAnswer = [](QString& aName, int& aNo) {
            aName = QStringLiteral("QX7");
            aNo = 2;
            return true;
        };
        QVERIFY(Click(Plate(), WithId(clicked)));

        // Exactly one request is made, carrying the current name and address in the form
        // id|prompt|name|address.
        QCOMPARE(addressRequests, QStringList{QStringLiteral("%1|%2|%3|%4").arg(clicked, prompt, name).arg(address)});
        QCOMPARE(Model().ModuleName(slot), QStringLiteral("QX7"));
        QCOMPARE(Model().ModuleAddr(slot), 2);
        QCOMPARE(TextOf(nameText), QStringLiteral("QX7"));
        // Address 2 at a slot gives "<slot>-0010".
        QCOMPARE(TextOf(addressText), QStringLiteral("%1-0010").arg(slot));
    }

    void cancelledAddressDialogChangesNothing()
    {
        // The stub writes new values but returns false, and none of them may reach the rack.
        addressAnswer = [](QString& aName, int& aNo) {
            aName = QStringLiteral("AJ9");
            aNo = 9;
            return false;
        };
        QVERIFY(Click(Plate(), WithId(QStringLiteral("X106.text.IA.QIC-40.MN.1"))));
        QCOMPARE(addressRequests.size(), 1);
        QCOMPARE(Model().ModuleName(106), QStringLiteral("AJ1"));
        QCOMPARE(Model().ModuleAddr(106), 4);
        QCOMPARE(TextOf(QStringLiteral("X106.text.IA.QIC-40.MN.2")), QStringLiteral("106-0100"));
    }

    // Style 0 hides the level-3 group (display "none"). The three-subrack style shows it and makes
    // the viewBox taller, and switching back restores both.
    void rackVersionShowsTwoOrThreeSubracks()
    {
        QCOMPARE(Level3Display(), QStringLiteral("none"));
        frame->InitForFamily(Rack, int(TkVOR600Subrack::rack3));
        QCOMPARE(Model().StyleVersion(), int(TkVOR600Subrack::rack3));
        QCOMPARE(Level3Display(), QStringLiteral("inline"));
        QCOMPARE(ViewBox(), QStringLiteral("0,0,431,404"));
        // The same rack stays: switching the version keeps names and addresses.
        QCOMPARE(Model().ModuleName(106), QStringLiteral("AJ1"));
        frame->InitForFamily(Rack, int(TkVOR600Subrack::rack2));
        QCOMPARE(Level3Display(), QStringLiteral("none"));
        QCOMPARE(ViewBox(), QStringLiteral("0,0,431,273.45"));
    }

    void storedRackOpensWithItsVersionNamesAddressesAndTexts()
    {
        frame->InitForFamily(Rack, int(TkVOR600Subrack::rack3));
        // The module and its address are set straight on the model and plate, without menus or
        // dialogs.
        Drawing::ChooseModule(Model(), frame->PlateDocument(), 315, QStringLiteral("module.IO.QBI-40"));
        Model().SVGSetAddress(frame->PlateDocument(), QStringLiteral("X315.text.IO.QBI-40.MN.1"), QStringLiteral("AD7"), 5);
        TkVORModules::SVGSetText(frame->PlateDocument(), TripText, QStringLiteral("Wył. Q1"));
        const IToolsDocumentPtr document = NewProfileDocument();
        const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
        QVERIFY(frame->SetDataToProfile(document.get(), profile));
        TStrings stored;
        Model().GetModules(&stored);

        // The new frame gets no InitForFamily call, so the profile alone must bring back the
        // three-subrack style.
        frame = NewFrame();
        QVERIFY(frame->GetDataFromProfile(document.get(), profile));
        QCOMPARE(Model().StyleVersion(), int(TkVOR600Subrack::rack3));
        QCOMPARE(Level3Display(), QStringLiteral("inline"));
        QCOMPARE(Model().ModuleName(315), QStringLiteral("AD7"));
        QCOMPARE(Model().ModuleAddr(315), 5);
        QCOMPARE(TextOf(QStringLiteral("X315.text.IO.QBI-40.MN.1")), QStringLiteral("AD7"));
        QCOMPARE(TextOf(TripText), QStringLiteral("Wył. Q1"));
        TStrings reopened;
        Model().GetModules(&reopened);
        // The reopened module list must match the stored one in both texts and items.
        QCOMPARE(reopened.Texts(), stored.Texts());
        QVERIFY(reopened.Items() == stored.Items());
    }

private:
    std::unique_ptr<TSVGModulesFrame> NewFrame()
    {
        auto result = std::make_unique<TSVGModulesFrame>();
        result->resize(1000, 700);
        // The frame is editable, any shown message fails the test, and the address hook records
        // the request before answering. With no answer set, the hook cancels.
        result->SetEditable(true);
        result->SetOnShowMessage([](const QString& aText) { QFAIL(qPrintable(aText)); });
        result->SetOnEditAddress([this](TSVGModulesFrame*, const QString& aID, QString& aPrompt, QString& aName, int& aNo) {
            addressRequests << QStringLiteral("%1|%2|%3|%4").arg(aID, aPrompt, aName).arg(aNo);
            return addressAnswer ? addressAnswer(aName, aNo) : false;
        });
        return result;
    }

    TkVOR600Modules& Model() { return dynamic_cast<TkVOR600Modules&>(*frame->kVORModules()); }
    kvor::svg::SvgView& Plate() { return *frame->SVG2Control(); }
    // Reads the display attribute of the level-3 group, which tells whether the third subrack is
    // drawn.
    QString Level3Display() { return frame->PlateDocument().findById(QStringLiteral("kVOR600.view.level3"))->attribute(QStringLiteral("display")); }
    QString ViewBox() { return frame->PlateDocument().rootElement()->attribute(QStringLiteral("viewBox")); }

    QString TextOf(const QString& aID)
    {
        const auto text = frame->PlateDocument().findText(aID);
        return text ? text->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TSVGModulesFrame> frame;
    QStringList addressRequests;
    std::function<bool(QString&, int&)> addressAnswer;
};

QTEST_MAIN(ModulesFrameRackTest)
#include "ModulesFrameRackTest.moc"
