/*
 * Tests TkVOR600Modules, the model of a kVOR600 rack. The first tests cover the static rules:
 * splitting a module name, writing an address text and computing the global number of a signal.
 * Later tests follow a module through a rack. It is placed by ID and gets a name and an address
 * from its name and address texts. Its channel labels follow its number. Dragging copies its name
 * and address, and the rack is written to and read back from a stored list. A default-constructed
 * model already holds modules at X106, X202 and X204, which the ID tests depend on.
 */
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

// A rack with nothing in it, so each test places exactly the modules it talks about.
class EmptyRack : public ::testing::Test {
protected:
    // Runs before every TEST_F, so names and addresses start from zero and automatic addresses are
    // switched on.
    void SetUp() override
    {
        // Passing no lists leaves the rack empty, as RackRebuiltFromAStoredList checks at its end.
        model.SetModules(nullptr, nullptr);
        // Addresses are assigned and address texts are filled only in edit mode (see
        // AddressTextsWhileEditingOnly), so the fixture switches it on.
        model.SetEditMode(true);
    }

    // Places a module as composition does: its name text first, then its address text.
    QString Place(int aSlot, const QString& aModuleID)
    {
        // The ID must be set first, because DefaultTextOf looks up the module in the slot. With no
        // module it returns a null string (see slot 99 below).
        model.SetModuleID(aSlot, aModuleID);
        const Ids::ModuleParts module = Ids::DecomposeModuleID(aModuleID);
        // For "module.IA.QIC-40" this gives "text.IA.QIC-40.". MN.1 is the name text and MN.2 is
        // the address text.
        const QString prefix = QStringLiteral("text.%1.%2.").arg(module.group, module.code);
        // The template default is proposed, and the model may return a different name. For
        // example, a second QIC-40 gets AJ2 rather than AJ1.
        const QString name = model.DefaultTextOf(prefix + QStringLiteral("MN.1"), aSlot,
                                                 TkVOR600Modules::DefaultModuleNameOf(aModuleID));
        // Requesting the address text is what assigns the module its automatic address. Its result
        // is not needed here.
        model.DefaultTextOf(prefix + QStringLiteral("MN.2"), aSlot, QStringLiteral("000-0000"));
        return name;
    }

    TkVOR600Modules model;
};

// The number is made of at most the first two digits after the prefix. Any later text is dropped,
// and a name without digits has number 0.
TEST(kVOR600Names, SplitAtTheFirstOneOrTwoDigits)
{
    const struct {
        const char* name;
        const char* prefix;
        int number;
    } cases[] = {
        {"AJ1", "AJ", 1}, {"AJ12", "AJ", 12}, {"AJ123", "AJ", 12}, {"AJ", "AJ", 0},     {"", "", 0},
        {"7YW", "", 7},   {"A1B2", "A", 1},   {"YS05", "YS", 5},   {"AU 3", "AU ", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR600Modules::SplitModuleName(QString::fromLatin1(c.name)),
                  (TkVOR600ModuleName{QString::fromLatin1(c.prefix), c.number}))
            << c.name;
}

// Addresses are written in binary with at least four digits, so 4 gives "0100" and 16 gives
// "10000". Every negative address gives "FFFF".
TEST(kVOR600Names, AddressTexts)
{
    const struct {
        int addr;
        const char* text;
    } cases[] = {{0, "0000"}, {4, "0100"}, {8, "1000"}, {15, "1111"}, {16, "10000"}, {-1, "FFFF"}, {-7, "FFFF"}};
    for (const auto& c : cases)
        EXPECT_EQ(TkVOR600Modules::AddressText(c.addr), QString::fromLatin1(c.text)) << c.addr;
}

// Worked cases: an analog channel is address × 4 + channel, so QIC-40 IN.1 at address 4 gives 17.
// A binary input is address × 8 + input, so 8 at address 1 gives 16. A relay output is address ×
// 16 + output, so 15 at address 2 gives 47.
TEST(kVOR600Names, GlobalNumbersOfInputsAndOutputs)
{
    const struct {
        const char* group;
        const char* code;
        const char* signal;
        int number;
        int addr;
        int global;
    } cases[] = {
        // Trip outputs: one number per contact set, by the address bit.
        {"IO", "QTO-40", "OU", 11, 8, 3},  {"IO", "QTO-40", "OU", 24, 8, 1},  {"IO", "QTO-40", "OU", 14, 4, 6},
        {"IO", "QTO-40", "OU", 21, 4, 4},  {"IO", "QTO-40", "OU", 11, 2, 9},  {"IO", "QTO-40", "OU", 21, 1, 10},
        {"IO", "QTO-40", "OU", 19, 3, 9},  {"IO", "QTO-40", "OU", 11, 0, 0},  {"IO", "QTO-40", "OU", 21, 0, -2},
        {"IO", "QTO-40", "OU", 5, 8, 0},   {"IO", "QTO-40", "OU", 30, 8, 0},
        // Analog channels of both groups share one numbering, four per address.
        {"IA", "QUV-40", "IN", 1, 0, 1},   {"IA", "QIC-40", "IN", 1, 4, 17},  {"IA", "QIC-40", "IN", 4, 4, 20},
        {"IA", "QSX-40", "IN", 3, 15, 63},
        // Binary inputs eight, relay outputs sixteen per address.
        {"IO", "QBI-40", "IN", 8, 1, 16},  {"IO", "QBI-40", "IN", 1, 0, 1},   {"IO", "QCO-40-A", "OU", 15, 2, 47},
        {"IO", "QSO-40-B", "OU", 1, 0, 1},
        // Names, addresses, ratings and modules without an address have none.
        {"IA", "QIC-40", "MN", 1, 4, 0},   {"IA", "QIC-40", "MD", 3, 4, 0},   {"IA", "QIC-40", "IN", 1, -1, 0},
        {"PWR", "QPD-20", "OU", 1, 0, 0},
    };
    for (const auto& c : cases) {
        // Only the group, code and signal kind decide the numbering rule. The slot does not enter
        // the calculation.
        const int global = TkVOR600Modules::GlobalNumberOf(QString::fromLatin1(c.group), QString::fromLatin1(c.code),
                                                           QString::fromLatin1(c.signal), c.number, c.addr);
        // A number of 0 or below is never appended to an id.
        EXPECT_EQ(std::max(global, 0), std::max(c.global, 0)) << c.code << " " << c.signal << c.number << "@" << c.addr;
    }
}

// Uses the default rack. There, X106 is a QIC-40 at address 4, X202 and X204 are QTO-40 at
// addresses 8 and 4, and X101 and X205 have no address.
TEST(kVOR600Names, PlacedIdsCarryTheGlobalNumber)
{
    TkVOR600Modules model;
    const struct {
        const char* id;
        int slot;
        const char* placed;
    } cases[] = {
        {"text.IA.QIC-40.IN.2", 106, "X106.text.IA.QIC-40.IN.2.18"},
        {"nom.text.IA.QIC-40.IN.4", 106, "X106.nom.text.IA.QIC-40.IN.4.20"},
        {"state.IA.QIC-40.IN.1", 106, "X106.state.IA.QIC-40.IN.1.17"},
        {"text.IA.QIC-40.MN.1", 106, "X106.text.IA.QIC-40.MN.1"},
        {"module.IA.QIC-40.text", 106, "X106.module.IA.QIC-40.text"},
        {"text.IO.QTO-40.OU.12", 202, "X202.text.IO.QTO-40.OU.12.3"},
        {"state.IO.QTO-40.OU.22", 204, "X204.state.IO.QTO-40.OU.22.4"},
        // No address yet: no number.
        {"text.IA.QUV-40.IN.1", 101, "X101.text.IA.QUV-40.IN.1"},
        {"text.IO.QTC-40.MN.2", 205, "X205.text.IO.QTC-40.MN.2"},
    };
    // SlotElementID prefixes "X<slot>." and appends the global number to IN and OU ids. For
    // example, IN.2 at X106 gives 4 × 4 + 2 = 18.
    for (const auto& c : cases)
        EXPECT_EQ(model.SlotElementID(QString::fromLatin1(c.id), c.slot), QString::fromLatin1(c.placed)) << c.id;
}

// NormalizeTextID reverses SlotElementID. It also drops the "nom." prefix, so nominal and plain
// texts map to one template ID.
TEST(kVOR600Names, NormalizedIdsDropSlotPrefixAndNumber)
{
    TkVOR600Modules model;
    EXPECT_EQ(model.NormalizeTextID(QStringLiteral("X106.nom.text.IA.QIC-40.IN.2.18")),
              QStringLiteral("text.IA.QIC-40.IN.2"));
    EXPECT_EQ(model.NormalizeTextID(QStringLiteral("X301.text.IO.QBI-40.MN.1")), QStringLiteral("text.IO.QBI-40.MN.1"));
}

// Modules with the same name prefix share one counter. QUV-40-R and QRX-40 both use AU, so the
// second gets AU2.
TEST_F(EmptyRack, NamesAreUniquePerPrefixAndFreedNumbersComeBack)
{
    const QString qic = QStringLiteral("module.IA.QIC-40");
    EXPECT_EQ(Place(101, qic), QStringLiteral("AJ1"));
    EXPECT_EQ(Place(103, qic), QStringLiteral("AJ2"));
    EXPECT_EQ(Place(105, qic), QStringLiteral("AJ3"));
    EXPECT_EQ(Place(107, QStringLiteral("module.IO.QBI-40")), QStringLiteral("AD1"));
    EXPECT_EQ(Place(108, QStringLiteral("module.IO.QSO-40-D")), QStringLiteral("YS1"));
    EXPECT_EQ(Place(109, QStringLiteral("module.IO.QTO-40")), QStringLiteral("YW1"));
    EXPECT_EQ(Place(111, QStringLiteral("module.IA.QUV-40-R")), QStringLiteral("AU1"));
    EXPECT_EQ(Place(112, QStringLiteral("module.IA.QRX-40")), QStringLiteral("AU2"));

    // Setting the placeholder ID "module.X.X" empties slot 103. Its number 2 becomes the lowest
    // free AJ number again.
    model.SetModuleID(103, QStringLiteral("module.X.X"));
    EXPECT_EQ(Place(201, qic), QStringLiteral("AJ2"));

    // A module that has a name keeps it when its texts are placed again.
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("X105.text.IA.QIC-40.MN.1"), 105, QStringLiteral("AJ1")),
              QStringLiteral("AJ3"));
    // A proposed name nobody has is taken as it is.
    model.SetModuleID(202, qic);
    // Slot 202 has an ID but no name yet, so the proposal counts as new.
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IA.QIC-40.MN.1"), 202, QStringLiteral("AJ7")),
              QStringLiteral("AJ7"));
    EXPECT_EQ(model.ModuleName(202), QStringLiteral("AJ7"));
}

// Groups are numbered apart: IA, the binary inputs of IO, the QTO-40 trip outputs and the relay
// outputs QTC, QSO and QCO each start again at 0.
TEST_F(EmptyRack, AutomaticAddressesByGroup)
{
    // slot, module, address it gets; the analog modules share one channel numbering, so every
    // one skips the addresses of all of them: voltage modules from 0, current modules from 4
    const QList<std::tuple<int, QString, int>> steps{
        {101, "module.IA.QUV-40", 0},    {102, "module.IA.QIC-40", 4},   {103, "module.IA.QRX-40", 1},
        {104, "module.IA.QIC-40", 5},    {105, "module.IA.QSX-40", 2},   {106, "module.IA.QUV-40-S", 3},
        {107, "module.IA.QUV-40", 6},    {108, "module.IA.QIC-40", 7},   {109, "module.IO.QBI-40", 0},
        {110, "module.IO.QBI-40", 1},    {111, "module.IO.QTC-40", 0},   {112, "module.IO.QSO-40-A", 1},
        {113, "module.IO.QCO-40-B", 2},  {114, "module.IO.QTO-40", 0},   {115, "module.CPU.QCX-50", 0},
        {116, "module.X.Z1", 0},
    };
    for (const auto& [slot, id, addr] : steps) {
        Place(slot, id);
        // ModuleAddr reads the address assigned by the MN.2 request inside Place.
        EXPECT_EQ(model.ModuleAddr(slot), addr) << slot << " " << id.toStdString();
    }
    // A freed address is taken again; modules without an address block nothing.
    model.SetModuleID(103, QStringLiteral("module.X.X"));
    // An address of -1 means none, so address 2 becomes free for the next QSX-40.
    model.SetModuleAddr(105, -1);
    Place(201, QStringLiteral("module.IA.QSX-40"));
    EXPECT_EQ(model.ModuleAddr(201), 1);
    Place(202, QStringLiteral("module.IA.QSX-40"));
    EXPECT_EQ(model.ModuleAddr(202), 2);
}

TEST_F(EmptyRack, CurrentModuleSkipsTheAddressOfAVoltageModule)
{
    Place(101, QStringLiteral("module.IA.QUV-40"));
    // The address is set by hand after placing. This models a voltage module that was moved onto
    // the current modules' first address.
    model.SetModuleAddr(101, 4);
    Place(102, QStringLiteral("module.IA.QIC-40"));
    EXPECT_EQ(model.ModuleAddr(102), 5);
    Place(103, QStringLiteral("module.IA.QIC-40"));
    EXPECT_EQ(model.ModuleAddr(103), 6);
}

TEST_F(EmptyRack, VoltageModulesSkipTheAddressesOfCurrentModules)
{
    // Four voltage modules fill 0 to 3; the fifth must not take the current module's 4, whose
    // channels 17 to 20 it would share.
    Place(106, QStringLiteral("module.IA.QIC-40"));
    // Slot 106 is placed first, so its address 4 is taken before the voltage modules look for
    // theirs.
    for (int slot = 101; slot <= 105; ++slot)
        Place(slot, QStringLiteral("module.IA.QUV-40"));
    const QList<int> expected{0, 1, 2, 3, 5};
    for (int slot = 101; slot <= 105; ++slot)
        EXPECT_EQ(model.ModuleAddr(slot), expected.at(slot - 101)) << slot;
    // The fifth AU name is still numbered in order, even though its address jumped from 3 to 5.
    EXPECT_EQ(model.ModuleName(105), QStringLiteral("AU5"));
    EXPECT_EQ(model.ModuleAddr(106), 4);
}

TEST_F(EmptyRack, AddressTextsWhileEditingOnly)
{
    // Only the ID is set and no texts are requested, so the module has no address before edit mode
    // is checked.
    model.SetModuleID(106, QStringLiteral("module.IA.QIC-40"));
    const QString id = QStringLiteral("X106.text.IA.QIC-40.MN.2");
    model.SetEditMode(false);
    // Outside the editor, the address text is a single space and no address is assigned.
    EXPECT_EQ(model.DefaultTextOf(id, 106, QStringLiteral("000-0000")), QStringLiteral(" "));
    EXPECT_EQ(model.ModuleAddr(106), -1) << "no automatic address outside the editor";
    model.SetEditMode(true);
    // Back in edit mode, the request assigns address 4 to the QIC-40. The text is built as
    // "<slot>-<AddressText>".
    EXPECT_EQ(model.DefaultTextOf(id, 106, QStringLiteral("000-0000")), QStringLiteral("106-0100"));
    model.SetModuleAddr(106, 9);
    // The existing text is replaced from the current address, so 9 gives "1001".
    EXPECT_EQ(model.DefaultTextOf(id, 106, QStringLiteral("106-0100")), QStringLiteral("106-1001"));
}

// Labels written for module number 1 are rewritten to the module's own number. For example, "I1
// L1" in module AJ3 becomes "I3 L1".
TEST_F(EmptyRack, ChannelLabelsFollowTheModuleNumber)
{
    model.SetModuleID(110, QStringLiteral("module.IA.QIC-40"));
    model.SetModuleName(110, QStringLiteral("AJ3"));
    model.SetModuleID(111, QStringLiteral("module.IA.QUV-40-R"));
    model.SetModuleName(111, QStringLiteral("AU2"));
    model.SetModuleID(112, QStringLiteral("module.IA.QRX-40"));
    model.SetModuleName(112, QStringLiteral("AU3"));
    const struct {
        const char* id;
        int slot;
        const char* text;
        const char* label;
    } cases[] = {
        {"text.IA.QIC-40.IN.1", 110, "I1 L1", "I3 L1"},
        {"X110.text.IA.QIC-40.IN.2.18", 110, "I1 L2", "I3 L2"},
        {"text.IA.QIC-40.IN.4", 110, "I11", "I13"},
        {"text.IA.QUV-40-R.IN.4", 111, "We_T1", "We_T2"},
        {"text.IA.QUV-40-R.IN.3", 111, "U1 L3", "U2 L3"},
        // Labels of other numbers, nominal texts and transducer modules stay as in the template.
        {"text.IA.QIC-40.IN.5", 110, "I15", ""},
        {"nom.text.IA.QIC-40.IN.1", 110, "\u00a0", ""},
        {"text.IA.QRX-40.IN.1", 112, "We_T1", ""},
        {"text.IA.QIC-40.MD.3", 110, " ", ""},
    };
    // An empty result means the model supplies no label of its own for that text.
    for (const auto& c : cases)
        EXPECT_EQ(model.DefaultTextOf(QString::fromLatin1(c.id), c.slot, QString::fromUtf8(c.text)),
                  QString::fromLatin1(c.label))
            << c.id;
    // Slot 99 holds no module, so there is nothing to label and the result is a null string.
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IA.QIC-40.IN.1"), 99, QStringLiteral("I1 L1")), QString());
}

// CopiedTextOf(id, from, to, text) gives the text a copy of a module in slot "to" should get. The
// test drags the module from slot 203 to slot 210.
TEST_F(EmptyRack, DraggedModuleKeepsNameAndAddress)
{
    Place(203, QStringLiteral("module.IO.QBI-40"));
    // Address 6 is written as "0110" in the address texts below.
    model.SetModuleAddr(203, 6);
    model.SetModuleID(210, QStringLiteral("module.IO.QBI-40"));
    EXPECT_EQ(model.CopiedTextOf(QStringLiteral("X203.text.IO.QBI-40.MN.1"), 203, 210, QStringLiteral("AD1")),
              QStringLiteral("AD1"));
    // The slot part of the address text is replaced, while the address bits "0110" are kept.
    EXPECT_EQ(model.CopiedTextOf(QStringLiteral("X203.text.IO.QBI-40.MN.2"), 203, 210, QStringLiteral("203-0110")),
              QStringLiteral("210-0110"));
    // The config holds the ID, name, address and name number. The copy carries AD1 at address 6
    // with number 1.
    EXPECT_EQ(model.ConfigModule(210), (TkVOR600ModuleConfig{QStringLiteral("module.IO.QBI-40"), "AD1", 6, 1}));
    // Other texts of the same module type pass through unchanged.
    EXPECT_EQ(model.CopiedTextOf(QStringLiteral("X203.text.IO.QBI-40.IN.3.51"), 203, 210, QStringLiteral("wyłącznik")),
              QStringLiteral("wyłącznik"));
    // A text belonging to a different module type than the target's yields a null string.
    EXPECT_EQ(model.CopiedTextOf(QStringLiteral("X203.nom.text.IA.QUV-40.IN.1"), 203, 210, QStringLiteral("100 V")),
              QString());
    model.SetEditMode(false);
    // Outside edit mode, the address text is returned as given and the target slot gets no
    // address.
    EXPECT_EQ(model.CopiedTextOf(QStringLiteral("X203.text.IO.QBI-40.MN.2"), 203, 211, QStringLiteral(" ")),
              QStringLiteral(" "));
    EXPECT_EQ(model.ModuleAddr(211), -1);
}

// In the default rack, names were set on X101 and X106 only, so only those entries carry
// "=<name>".
TEST(kVOR600ModuleList, OccupiedPositionsInWalkOrder)
{
    TkVOR600Modules model;
    model.SetModuleName(101, QStringLiteral("AU1"));
    model.SetModuleName(106, QStringLiteral("AJ1"));
    model.SetModuleID(305, QStringLiteral("module.X.Z2"));
    TStrings list;
    // The list already holds an item, to show that GetModules replaces the content instead of
    // appending to it.
    list.Add(QStringLiteral("stale"));
    model.GetModules(&list);
    // Each item's value is the module's address, or -1 where it has none.
    EXPECT_EQ(list.Items(), (QList<TStrings::Item>{
                                {"X101=module.IA.QUV-40=AU1", -1},
                                {"X106=module.IA.QIC-40=AJ1", 4},
                                {"X119=module.PWR.QPS-20-Z1", -1},
                                {"X121=module.PWR.QPS-20-Z2", -1},
                                {"X202=module.IO.QTO-40", 8},
                                {"X204=module.IO.QTO-40", 4},
                                {"X205=module.IO.QTC-40", -1},
                                {"X220=module.CPU.QCA-20K", -1},
                                {"X221=module.CPU.QCX-50", -1},
                                {"X305=module.X.Z2", -1},
                            }));
    // The call with no list is part of the test. It only has to complete.
    model.GetModules(nullptr);
}

TEST(kVOR600ModuleList, RackRebuiltFromAStoredList)
{
    TkVOR600Modules model;
    // The rack3 style makes the X31x positions used below part of the rack.
    model.SetStyleVersion(int(TkVOR600Subrack::rack3));
    TStrings modules;
    modules.Add(QStringLiteral("X310=module.IA.QIC-40=AJ2"), 5);
    modules.Add(QStringLiteral("X311=module.IO.QBI-40"), 0);
    // Everything after the second "=" is the name, so "YQ4=extra" is split to prefix "YQ" and
    // number 4.
    modules.Add(QStringLiteral("X312=module.IO.QXX-99=YQ4=extra"), 2);
    modules.Add(QStringLiteral("X313="), 3);
    // A "#3" after the ID gives the module number when the name does not carry one.
    modules.Add(QStringLiteral("X315=module.IA.QIC-40#3=Feeder CT"), 6);
    TStrings texts;
    texts.Add(QStringLiteral("X310.text.IA.QIC-40.IN.1.21=faza A"));
    texts.Add(QStringLiteral("X311.text.IO.QBI-40.MN.1=AD7"));
    // Two stored changes to the same name text test which one is taken.
    texts.Add(QStringLiteral("X311.text.IO.QBI-40.MN.1=AD9"));
    model.SetModules(&modules, &texts);

    QList<std::pair<int, TkVOR600ModuleConfig>> occupied;
    int slot = 0;
    // GetNextSlot walks the rack's slots in order, starting from 0. Slots that still hold the
    // placeholder config are skipped.
    while (model.GetNextSlot(slot))
        if (model.ConfigModule(slot) != TkVOR600ModuleConfig{"module.X.X", "", -1})
            occupied.append({slot, model.ConfigModule(slot)});
    EXPECT_EQ(occupied, (QList<std::pair<int, TkVOR600ModuleConfig>>{
                            {310, {"module.IA.QIC-40", "AJ2", 5, 2}},
                            // The first stored change of a name text wins, and numbers the module.
                            {311, {"module.IO.QBI-40", "AD7", 0, 7}},
                            // An ID the template does not offer is kept with its name and address.
                            {312, {"module.IO.QXX-99", "YQ4=extra", 2, 4}},
                            {313, {"", "", 3, 0}},
                            // A renamed module's number is stored after its ID.
                            {315, {"module.IA.QIC-40", "Feeder CT", 6, 3}},
                        }));
    // The empty stored ID is reported as the placeholder ID, while ConfigModule keeps it empty.
    EXPECT_EQ(model.ModuleID(313), QStringLiteral("module.X.X"));
    // Name changes became names; only the other texts remain for the drawing.
    EXPECT_EQ(texts.Texts(), QStringList{QStringLiteral("X310.text.IA.QIC-40.IN.1.21=faza A")});

    TStrings written;
    model.GetModules(&written);
    // X313 is missing from the written list because its ID is empty. X315 is written with "#3",
    // since "Feeder CT" has no digits to carry the number.
    EXPECT_EQ(written.Texts().filter(QStringLiteral("X31")),
              (QStringList{"X310=module.IA.QIC-40=AJ2", "X311=module.IO.QBI-40=AD7", "X312=module.IO.QXX-99=YQ4=extra",
                           "X315=module.IA.QIC-40#3=Feeder CT"}));

    // Without lists the rack is empty.
    model.SetModules(nullptr, nullptr);
    TStrings list;
    model.GetModules(&list);
    EXPECT_TRUE(list.IsEmpty());

    TStrings bad;
    bad.Add(QStringLiteral("X122=module.IO.QBI-40"));
    // X122 is not a position of this rack, so the list is rejected with EkVORError.
    EXPECT_THROW(model.SetModules(&bad, nullptr), EkVORError);
    TStrings badText;
    badText.Add(QStringLiteral("X400.text.IO.QBI-40.MN.1=AD1"));
    // Texts are checked as well. A text for position X400 is rejected even when the module list is
    // absent.
    EXPECT_THROW(model.SetModules(nullptr, &badText), EkVORError);
}

} // namespace
