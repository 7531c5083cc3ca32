// The modules frame takes only the steps the drawing allows, and no step loses what the user typed:
// greyed entries and messages for refused steps, typed texts kept over crowding, blanks and
// "Domyślnie", rack names with any character, addresses unique, covered and hidden positions.
#include "EditorTestSupport.h"

#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace EditorTest;

namespace {

const QString Rack = QStringLiteral("kVOR600");
const QString ModuleMenuHeading = QStringLiteral("Dostępne moduły");

} // namespace

// Gate tests for the modules frame. Each test calls Open for a new frame, answers the frame's
// text, address and start-number dialogs through the three answer fields, and reads refusals from
// the messages list.
class ModulesFrameGateTest : public QObject {
    Q_OBJECT

private slots:
    // The data module lives for the whole run, and any message it reports fails the running test
    // at once.
    void initTestCase() { dm = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); }); }
    void cleanupTestCase() { dm.reset(); }
    // A test that fails midway can leave a module menu open, so menus are closed while the frame
    // still exists, before it is dropped.
    void cleanup()
    {
        if (frame)
            CloseMenus(*frame);
        frame.reset();
    }

    // kVOR400: a K module crowded by its left neighbour and freed again keeps its typed outputs,
    // live and in the stored drawing taken while it is crowded.
    void crowdedKModuleKeepsItsTypedTexts()
    {
        Open(QStringLiteral("kVOR400"), 0);
        // The output belongs to the K module at slot 3; its slot 4 neighbour decides whether the
        // output is drawn.
        const QString output = QStringLiteral("X3.text.IO.K.OU.4.4");
        ChooseModule(3, QStringLiteral("module.IO.K"));
        Type(output, QStringLiteral("Wyłącznik Q1"));
        ChooseModule(4, QStringLiteral("module.IO.A"));
        QCOMPARE(TextOf(output), QStringLiteral("<none>"));
        QVERIFY(frame->TextChanges()->Texts().contains(output + QStringLiteral("=Wyłącznik Q1")));

        // The drawing is stored while the module is crowded, so it must carry the text even though
        // the plate has none.
        const auto [document, profile] = Stored();
        // Putting X at slot 4 frees the K module, and the kept text is drawn again.
        ChooseModule(4, QStringLiteral("module.IO.X"));
        QCOMPARE(TextOf(output), QStringLiteral("Wyłącznik Q1"));

        // The stored drawing still has A at slot 4, so after reopening, X must be chosen again
        // before the text can show.
        Reopen(*document, profile);
        ChooseModule(4, QStringLiteral("module.IO.X"));
        QCOMPARE(TextOf(output), QStringLiteral("Wyłącznik Q1"));
        QVERIFY(messages.isEmpty());
    }

    // A blank typed over a name gives the default back on the plate and in the stored drawing.
    void blankTextIsTheDefaultName()
    {
        Open(QStringLiteral("kVOR400"), 0);
        const QString input = QStringLiteral("X3.text.IO.A.IN.1.1");
        ChooseModule(3, QStringLiteral("module.IO.A"));
        // The name shown before anything is typed is the default the blank must bring back.
        const QString defaultName = TextOf(input);
        Type(input, QStringLiteral("Q1"));
        QCOMPARE(TextOf(input), QStringLiteral("Q1"));
        // Spaces alone count as blank, not as a name.
        Type(input, QStringLiteral("   "));
        QCOMPARE(TextOf(input), defaultName);
        // No TextChanges at all: the blank removes the typed entry rather than storing spaces.
        QVERIFY(!frame->TextChanges());
    }

    // "Domyślnie" in the text dialog gives every typed text its default, a nominal value too.
    void defaultButtonResetsEveryTypedText_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("id");
        QTest::newRow("nominal value") << QStringLiteral("kVOR200") << QStringLiteral("X1.nom.text.IA.A.I1L1.1.1");
        QTest::newRow("channel") << QStringLiteral("kVOR200") << QStringLiteral("X1.text.IA.A.I1L1.1.1");
        // This row is a rack channel, so the default is checked on the kVOR600 plate as well.
        QTest::newRow("rack channel") << Rack << QStringLiteral("X106.text.IA.QIC-40.IN.1.17");
    }

    void defaultButtonResetsEveryTypedText()
    {
        QFETCH(QString, family);
        QFETCH(QString, id);
        Open(family, 0);
        // If the id is not on this family's plate, the test stops here and names the id.
        QVERIFY2(frame->PlateDocument().findText(id), qPrintable(id));
        const QString original = TextOf(id);
        Type(id, QStringLiteral("5 A"));
        QCOMPARE(TextOf(id), QStringLiteral("5 A"));
        // The stub presses "Domyślnie" by calling the default callback and then cancels by
        // returning false. The text must still go back to its default, so the default acts without
        // an OK.
        editAnswer = [](QString&, const std::function<void()>& aDefault) {
            aDefault();
            return false;
        };
        QVERIFY(Click(Plate(), WithId(id)));
        QCOMPARE(TextOf(id), original);
        // After the reset no typed text is left at all.
        QVERIFY(!frame->TextChanges());
    }

    // The start-number dialog takes only numbers a document can store.
    void startNumbersBeyondTheStoredRangeAreRefused()
    {
        Open(QStringLiteral("kVOR400"), 0);
        ChooseModule(3, QStringLiteral("module.IO.A"));
        startAnswer = {Drawing::MaxStartNumber + 1, 1};
        // A click on the figure opens the module menu, whose start-number item opens the dialog
        // answered by startAnswer.
        QVERIFY(Click(Plate(), WithId(QStringLiteral("X3.figure"))));
        QVERIFY(ChooseItem(*frame->pmModules(), QStringLiteral("Numer początkowy I/O")));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QString::number(Drawing::MaxStartNumber)), qPrintable(messages.first()));
        QCOMPARE(frame->kVORModules()->StartIndexI(3), 1);
    }

    // A second module at an address of the same group is refused, naming the module there.
    void duplicateRackAddressIsRefusedNamingTheOtherModule()
    {
        Open(Rack, 0);
        // The undo count is kept to show that a refused step pushes nothing.
        const int steps = Undo().count();
        addressAnswer = [](QString&, int& aNo) {
            // In the default rack, address 0 of this group is held by AU1 at slot 101, so the
            // refusal must name both.
            aNo = 0;
            return true;
        };
        QVERIFY(Click(Plate(), WithId(QStringLiteral("X106.text.IA.QIC-40.MN.1"))));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("AU1")) && messages.first().contains(QStringLiteral("101")),
                 qPrintable(messages.first()));
        // The current module keeps its old address, 4.
        QCOMPARE(RackModel().ModuleAddr(106), 4);
        QCOMPARE(Undo().count(), steps);
    }

    // A module's name is only a name: any name, "=" too, leaves the code, the rating and the
    // channel labels as they are, over undo, redo and reopening.
    void rackModuleNameNeverChangesTheDrawing_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("name");
        QTest::newRow("current module renamed") << QStringLiteral("X106.text.IA.QIC-40.MN.1") << QStringLiteral("Feeder CT");
        QTest::newRow("current module given another number") << QStringLiteral("X106.text.IA.QIC-40.MN.1") << QStringLiteral("AJ2");
        QTest::newRow("voltage module with =") << QStringLiteral("X101.text.IA.QUV-40.MN.1") << QStringLiteral("AU=5 Pola");
        QTest::newRow("voltage module with two =") << QStringLiteral("X101.text.IA.QUV-40.MN.1") << QStringLiteral("a=b=c");
    }

    void rackModuleNameNeverChangesTheDrawing()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, name);
        Open(Rack, 0);
        // SlotOf maps a clicked text id to its slot: 106 or 101 in these rows.
        const int slot = RackModel().SlotOf(clicked);
        // The rack's code string is kept, because a rename must leave it as it was.
        const QString code = RackModel().Version();
        // PlacedTexts gives (id, text) pairs for the whole plate, the baseline for what a rename
        // may touch.
        const auto before = Drawing::PlacedTexts(RackModel(), frame->PlateDocument());
        // The stub writes the row's name and accepts, leaving the number as the dialog gave it.
        addressAnswer = [name](QString& aName, int&) {
            aName = name;
            return true;
        };
        QVERIFY(Click(Plate(), WithId(clicked)));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        // Names with one or two "=" are kept verbatim, although stored module entries use "="
        // between their fields, as in "X105=module.IO.QBI-40=AD1".
        QCOMPARE(RackModel().ModuleName(slot), name);
        QCOMPARE(TextOf(clicked), name);
        QCOMPARE(RackModel().Version(), code);
        const auto renamed = Drawing::PlacedTexts(RackModel(), frame->PlateDocument());
        // Only the name text differs.
        QCOMPARE(renamed.size(), before.size());
        // The lists are compared pair by pair, so PlacedTexts must keep the same order across the
        // rename.
        for (qsizetype i = 0; i < renamed.size(); ++i)
            if (renamed.at(i).first != clicked)
                QCOMPARE(renamed.at(i), before.at(i));

        // Undo followed by redo must give back the renamed state exactly.
        Undo().undo();
        Undo().redo();
        QCOMPARE(RackModel().ModuleName(slot), name);
        QCOMPARE(RackModel().Version(), code);
        QCOMPARE(Drawing::PlacedTexts(RackModel(), frame->PlateDocument()), renamed);
        // The rename must also survive storing and reopening, with the code and every placed text
        // unchanged.
        const auto [document, profile] = Stored();
        Reopen(*document, profile);
        QCOMPARE(RackModel().ModuleName(slot), name);
        QCOMPARE(RackModel().Version(), code);
        QCOMPARE(Drawing::PlacedTexts(RackModel(), frame->PlateDocument()), renamed);
    }

    // A position that a two-position module covers cannot be reached: its neighbour's figure lies
    // over it. A two-position module is greyed and takes no drop where it would cover a module.
    void coveredPositionOffersNothing()
    {
        Open(Rack, 0);
        const int steps = Undo().count();
        // Slot 105 lies under the two-position current module at 106.
        const TElementTest covered = WithId(QStringLiteral("X105.figure"));
        ScrollIntoView(Plate(), covered);
        // Even after scrolling, PointOf finds no visible point of the covered figure, so it cannot
        // be clicked.
        QCOMPARE(PointOf(Plate(), covered), QPoint(-1, -1));
        // Dragging the current module to 102 would cover 101. The drag is refused with one message
        // naming 101, both slots stay as they were, and no undo step is added.
        QVERIFY(Drag(Plate(), WithId(QStringLiteral("X106.figure")), WithId(QStringLiteral("X102.figure"))));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("101")), qPrintable(messages.first()));
        QCOMPARE(RackModel().ModuleID(106), QStringLiteral("module.IA.QIC-40"));
        QCOMPARE(RackModel().ModuleID(102), QStringLiteral("module.X.X"));
        QCOMPARE(Undo().count(), steps);
        // In the menu at 102, the two-position module is greyed, while QBI-40 stays enabled.
        QVERIFY(Click(Plate(), WithId(QStringLiteral("X102.figure"))));
        const QStringList disabled = DisabledCaptions(*frame->pmModules());
        QVERIFY(disabled.contains(RackModel().GetModulePromptOf(QStringLiteral("module.IA.QIC-40"))));
        QVERIFY(!disabled.contains(RackModel().GetModulePromptOf(QStringLiteral("module.IO.QBI-40"))));
    }

    // A stored rack with a module the drawing cannot show opens without it and says so.
    void storedRackWithAnUnreachableModuleOpensWithAMessage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("covered by the current module")
            << QStringLiteral("X105=module.IO.QBI-40=AD1")
            << QStringLiteral("Moduł module.IO.QBI-40 z pozycji 105, którą zakrywa moduł z pozycji 106, pominięto.");
        QTest::newRow("in the hidden third subrack")
            << QStringLiteral("X301=module.IO.QBI-40=AD1")
            << QStringLiteral("Moduł module.IO.QBI-40 z pozycji 301 trzeciej kasety, której rysunek nie pokazuje, pominięto.");
    }

    void storedRackWithAnUnreachableModuleOpensWithAMessage()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        Open(Rack, 0);
        const auto plain = Drawing::PlacedTexts(RackModel(), frame->PlateDocument());
        TStrings modules;
        // The list is taken from the open rack and one unreachable entry is added, so the profile
        // differs from a plain rack only by that entry.
        RackModel().GetModules(&modules);
        modules.Add(entry, 1);
        const IToolsDocumentPtr document = NewProfileDocument();
        const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
        DrawingProfile::Write(*document, profile, RackModel(), &modules, nullptr);
        Reopen(*document, profile);
        // Exactly this one message is shown, and no other.
        QCOMPARE(messages, QStringList{message});
        // mid(1, 3) takes the three digits after "X": "X105=..." gives 105 and "X301=..." gives
        // 301. That slot must stay empty.
        QCOMPARE(RackModel().ModuleID(entry.mid(1, 3).toInt()), QStringLiteral("module.X.X"));
        QCOMPARE(RackModel().ModuleID(106), QStringLiteral("module.IA.QIC-40"));
        // Apart from the message, the plate matches a plain open of the rack.
        QCOMPARE(Drawing::PlacedTexts(RackModel(), frame->PlateDocument()), plain);
    }

    // Leaving the third subrack with modules in it asks first; yes removes them as one step.
    void leavingTheThirdSubrackAsksAndRemovesItsModules()
    {
        // The rack is opened with the third subrack shown, so slot 315 can be reached.
        Open(Rack, int(TkVOR600Subrack::rack3));
        const QString code = RackModel().Version();
        ChooseModule(315, QStringLiteral("module.IO.QBI-40"));
        // Placing a module changes the rack's code; it should return to the first value once the
        // module is removed.
        QVERIFY(RackModel().Version() != code);
        const int steps = Undo().count();
        {
            QStringList questions;
            // The first answer is "Nie". Exactly one question must appear, and it must name X315.
            ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Nie"), &questions));
            frame->InitForFamily(Rack, int(TkVOR600Subrack::rack2));
            QCOMPARE(answerer.Count(), 1);
            QVERIFY2(questions.value(0).contains(QStringLiteral("X315")), qPrintable(questions.join(u'\n')));
        }
        // The refusal leaves the third subrack and its module in place.
        QCOMPARE(RackModel().StyleVersion(), int(TkVOR600Subrack::rack3));
        QCOMPARE(RackModel().ModuleID(315), QStringLiteral("module.IO.QBI-40"));
        {
            ModalAnswerer answerer(ModalAnswerer::PressButton(QStringLiteral("Tak")));
            frame->InitForFamily(Rack, int(TkVOR600Subrack::rack2));
        }
        QCOMPARE(RackModel().StyleVersion(), int(TkVOR600Subrack::rack2));
        QCOMPARE(RackModel().ModuleID(315), QStringLiteral("module.X.X"));
        // With the module gone, the code is back to its value before the module was placed.
        QCOMPARE(RackModel().Version(), code);
        // The subrack switch and the removal form a single undo step, and one undo restores both.
        QCOMPARE(Undo().count(), steps + 1);
        Undo().undo();
        QCOMPARE(RackModel().StyleVersion(), int(TkVOR600Subrack::rack3));
        QCOMPARE(RackModel().ModuleID(315), QStringLiteral("module.IO.QBI-40"));
    }

private:
    // Open clears the messages and every dialog answer, so nothing leaks from an earlier test. It
    // installs the hooks before InitForFamily, then waits for the window so clicks land on drawn
    // positions.
    void Open(const QString& aFamily, int aStyle)
    {
        messages.clear();
        editAnswer = nullptr;
        addressAnswer = nullptr;
        startAnswer.reset();
        frame = NewEditableFrame(messages);
        frame->SetOnEditText([this](TSVGModulesFrame*, const QString&, QString& aText, const std::function<void()>& aDefault) {
            // With no answer set, each hook returns false, as if the dialog were cancelled.
            return editAnswer ? editAnswer(aText, aDefault) : false;
        });
        frame->SetOnEditAddress([this](TSVGModulesFrame*, const QString&, QString&, QString& aName, int& aNo) {
            return addressAnswer ? addressAnswer(aName, aNo) : false;
        });
        frame->SetOnEditStart([this](TSVGModulesFrame*, int, int& aStartI, int& aStartO) {
            if (!startAnswer)
                return false;
            aStartI = startAnswer->first;
            aStartO = startAnswer->second;
            return true;
        });
        frame->InitForFamily(aFamily, aStyle);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // The module menu of a slot's figure, the module picked as the user picks it.
    void ChooseModule(int aSlot, const QString& aModuleID)
    {
        // Figures are found by ids of the form "X<slot>.figure".
        const TElementTest figure = WithId(QStringLiteral("X%1.figure").arg(aSlot));
        ScrollIntoView(Plate(), figure);
        // An empty kVOR400 slot draws nothing to click: its field of the version symbol opens the menu.
        if (PointOf(Plate(), figure) == QPoint(-1, -1))
            QVERIFY(Click(*frame->SVG2ControlVersion(), ClickListener(QStringLiteral("X%1.module.IO.%2").arg(aSlot).arg(16 - aSlot))));
        else
            QVERIFY(Click(Plate(), figure));
        // The item is picked by the caption the model gives for the module id, and the slot is
        // then checked to hold that module.
        QVERIFY(ChooseItem(*frame->pmModules(), frame->kVORModules()->GetModulePromptOf(aModuleID)));
        QCOMPARE(frame->kVORModules()->ModuleID(aSlot), aModuleID);
        // Messages from choosing are dropped, so checks count only what follows.
        messages.clear();
    }

    // The text dialog's OK with aText typed.
    void Type(const QString& aID, const QString& aText)
    {
        // The stub fills in the text and presses OK. The answer is cleared after the click so
        // later clicks cancel.
        editAnswer = [aText](QString& aTyped, const std::function<void()>&) {
            aTyped = aText;
            return true;
        };
        QVERIFY(Click(Plate(), WithId(aID)));
        editAnswer = nullptr;
    }

    // The frame's data is written into a new document under a "Profile" node. The document is
    // returned with the node so the caller keeps it while the node is used.
    std::pair<IToolsDocumentPtr, TToolsNode> Stored()
    {
        IToolsDocumentPtr document = NewProfileDocument();
        const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
        frame->SetDataToProfile(document.get(), profile);
        return {std::move(document), profile};
    }

    // The old frame is replaced by one loaded only from the profile. Messages are not cleared
    // here, so they keep accumulating.
    void Reopen(IToolsDocument& aDocument, TToolsNode aProfile)
    {
        frame = NewEditableFrame(messages);
        QVERIFY(frame->GetDataFromProfile(&aDocument, aProfile));
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    // The dynamic_cast to a reference throws std::bad_cast unless the frame holds the kVOR600
    // model, so only rack tests may call this.
    TkVOR600Modules& RackModel() { return dynamic_cast<TkVOR600Modules&>(*frame->kVORModules()); }
    kvor::svg::SvgView& Plate() { return *frame->SVG2Control(); }
    QUndoStack& Undo() { return *frame->UndoStack(); }

    QString TextOf(const QString& aID)
    {
        const auto text = frame->PlateDocument().findText(aID);
        return text ? text->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<TkvDM> dm;
    std::unique_ptr<TSVGModulesFrame> frame;
    QStringList messages;
    std::function<bool(QString&, const std::function<void()>&)> editAnswer;
    std::function<bool(QString&, int&)> addressAnswer;
    std::optional<std::pair<int, int>> startAnswer;
};

QTEST_MAIN(ModulesFrameGateTest)
#include "ModulesFrameGateTest.moc"
