/*
 * Tests TerminalList, which turns a composed plate of a device model into terminal rows and writes
 * them as CSV. PlateOf builds a family model in edit mode and composes its plate and symbol
 * through Drawing. Tests then choose modules into slots with Drawing::ChooseModule and read
 * TerminalsOf. The broadest check reads the painted plate back through SvgScene and pairs each
 * drawn terminal with its nearest text, so the list must match what a viewer sees rather than the
 * model's own data. Other tests pin single rows, terminal kinds, the order of rows and the exact
 * bytes of the CSV, including quoting and the guard on formula-like values.
 */
#include "output/TerminalList.h"

#include "families/kVORFamilies.h"
#include "model/Drawing.h"

#include "SvgScene.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace kvor::svg;
using TerminalList::TTerminal;

namespace {

// Keeps the model together with the documents Compose fills and ChooseModule later edits;
// available receives the module IDs the plate offers.
struct TPlate {
    std::unique_ptr<TkVORModules> model;
    SvgDocument plate;
    SvgDocument symbol;
    QStringList available;
};

std::unique_ptr<TPlate> PlateOf(const QString& aFamily, int aStyleVersion = 0)
{
    auto plate = std::make_unique<TPlate>();
    plate->model = TkVORFamilies::CreateInstance(aFamily, aStyleVersion);
    plate->model->SetEditMode(true);
    Drawing::Compose(*plate->model, plate->plate, plate->symbol, &plate->available, std::nullopt, nullptr);
    return plate;
}

// What the plate shows, read from its painted scene alone: for every terminal drawn, the text
// whose baseline start stands right of it and nearest to the terminal's centre line (names sit
// one unit below it; a name between a pair of terminals is half a pitch from each). A visible
// name wins over a blank one (a nominal value not yet given) at the same place.
struct TDrawnTerminal {
    QPointF centre;
    QString name;
};

std::vector<TDrawnTerminal> DrawnTerminals(const SvgDocument& aPlate)
{
    const auto scene = SvgScene::of(aPlate);
    struct TText {
        QPointF start;
        QString text;
    };
    std::map<int, TText> texts;
    std::map<int, QRectF> terminalBoxes;
    const auto terminalOf = [&scene](int aNode) {
        // Walks parent links up from the item's node until the root (parent below 0). It returns
        // the first ancestor that is a <use> of "terminal", so every shape inside one terminal
        // symbol maps to the same node.
        for (int node = aNode; node >= 0; node = scene->nodes().at(node).parent) {
            const SvgElement& element = *scene->nodes().at(node).element;
            if (element.tagName() == QLatin1StringView("use") &&
                static_cast<const SvgUseElement&>(element).reference() == QLatin1StringView("terminal"))
                return node;
        }
        return -1;
    };
    for (const SvgSceneItem& item : scene->items()) {
        // Hidden items and non-shape items are ignored, so a terminal or a name that is not
        // painted does not count.
        if (item.kind != SvgSceneItem::Kind::Shape || !item.visible)
            continue;
        if (item.text) {
            TText& text = texts[item.node];
            // The pieces of one text node are joined in scene order. The start is set from the
            // first piece that adds characters, mapping the font origin through fontToUser and the
            // item transform into plate coordinates.
            if (text.text.isEmpty())
                text.start = (item.text->fontToUser * item.transform).map(QPointF());
            text.text += item.text->characters;
        } else if (const int terminal = terminalOf(item.node); terminal >= 0) {
            QRectF& box = terminalBoxes[terminal];
            // A default QRectF is null, so the first shape sets the box and later shapes widen it
            // to the union of all the terminal's parts.
            box = box.isNull() ? item.bounds : box.united(item.bounds);
        }
    }
    std::vector<TDrawnTerminal> result;
    for (const auto& [node, box] : terminalBoxes) {
        TDrawnTerminal terminal{box.center(), QString()};
        // Pairs compare distance first, then blankness, with false ranking before true. A visible
        // text therefore beats a blank one at the same distance. Because the test is <=, a later
        // text that ties on both replaces an earlier one, and texts are visited in node order. The
        // start value lets in distances up to 2.5: for example, a name one unit below the centre
        // gives |y − 1 − centre| = 0. The dx window only takes texts that start 1.5 to 12 units
        // right of the centre. A terminal with no text in reach keeps an empty name.
        std::pair<double, bool> best{2.5 + 1e-6, true};  // distance, blank
        for (const auto& [textNode, text] : texts) {
            const double dx = text.start.x() - terminal.centre.x();
            const std::pair<double, bool> candidate{std::abs(text.start.y() - 1.0 - terminal.centre.y()),
                                                    text.text.trimmed().isEmpty()};
            if (dx > 1.5 && dx < 12.0 && candidate <= best) {
                best = candidate;
                terminal.name = text.text.trimmed();
            }
        }
        // Results follow the map's order of terminal node numbers; callers compare them only after
        // SortedNames.
        result.push_back(terminal);
    }
    return result;
}

// The names of terminals drawn or listed, sorted.
template <class TTerminals>
QStringList SortedNames(const TTerminals& aTerminals)
{
    // Works for both drawn and listed terminals, since it only reads a name member; sorting makes
    // the comparison ignore order but not repeats.
    QStringList names;
    for (const auto& terminal : aTerminals)
        names << terminal.name;
    names.sort();
    return names;
}

struct TFamilyCase {
    const char* family;
    int styleVersion;
    bool anyModuleAnywhere;  // a rack takes any module in any position; plates by the slot's group
};

QString GroupOf(const QString& aModuleID)
{
    // The second dot-separated field: "module.IO.A" gives "IO", the group a plate slot's modules
    // share.
    return aModuleID.section(QLatin1Char('.'), 1, 1);
}

class TerminalListOfEveryModule : public ::testing::TestWithParam<TFamilyCase> {};

// Every module the plate offers, in every slot: the list holds exactly the terminals drawn, with
// the names drawn beside them, and every row is complete.
TEST_P(TerminalListOfEveryModule, HoldsExactlyThePlatesTerminals)
{
    const auto plate = PlateOf(QString::fromLatin1(GetParam().family), GetParam().styleVersion);
    TkVORModules& model = *plate->model;
    std::vector<int> slotNumbers;
    // GetNextSlot advances slot in place and returns false past the last one, so starting at 0
    // collects every slot number in the model's order.
    for (int slot = 0; model.GetNextSlot(slot);)
        slotNumbers.push_back(slot);
    // A rack is emptied first and each module tried alone, so that no module spreads over another;
    // from the last position down, so that a wide module leaves before the position it covers.
    const QString empty = model.EmptyModuleID(QString());
    if (GetParam().anyModuleAnywhere) {
        for (auto slot = slotNumbers.rbegin(); slot != slotNumbers.rend(); ++slot)
            Drawing::ChooseModule(model, plate->plate, *slot, empty);
    }
    int checked = 0;
    for (int slot : slotNumbers) {
        // Read once, before any module is tried in this slot, so a plate slot keeps the group of
        // the module it started with.
        const QString group = GroupOf(model.ModuleID(slot));
        for (const QString& module : plate->available) {
            if (!GetParam().anyModuleAnywhere && GroupOf(module) != group)
                continue;
            // Only what the slot's menu offers can be chosen (the code decides some slots).
            if (!Drawing::ModuleRefusal(model, plate->plate, slot, module).isEmpty())
                continue;
            Drawing::ChooseModule(model, plate->plate, slot, module);
            const std::vector<TTerminal> list = TerminalList::TerminalsOf(model, plate->plate);
            const std::vector<TDrawnTerminal> drawn = DrawnTerminals(plate->plate);
            // Both the count and the sorted names must agree, so a terminal listed twice, or drawn
            // but missing from the list, fails even when the names happen to match.
            ASSERT_EQ(drawn.size(), list.size()) << "slot " << slot << " " << module.toStdString();
            ASSERT_EQ(SortedNames(drawn), SortedNames(list)) << "slot " << slot << " " << module.toStdString();
            for (const TTerminal& terminal : list) {
                ASSERT_FALSE(terminal.connector.isEmpty()) << module.toStdString();
                ASSERT_GT(terminal.number, 0) << module.toStdString();
                ASSERT_FALSE(TerminalList::KindText(terminal.kind).isEmpty());
                // Every row carries the model's Version as its device code.
                ASSERT_EQ(model.Version(), terminal.code);
            }
            ++checked;
            // A rack slot is emptied again after each trial, so the next module is tried alone; on
            // a plate, the next choice simply replaces this one.
            if (GetParam().anyModuleAnywhere)
                Drawing::ChooseModule(model, plate->plate, slot, empty);
        }
    }
    // Fails a family in which every module was skipped by group or refusal, so nothing was
    // checked.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, TerminalListOfEveryModule,
                         ::testing::Values(TFamilyCase{"kVOR100", 0, false}, TFamilyCase{"kVOR200", 0, false},
                                           TFamilyCase{"kVOR300", 0, false}, TFamilyCase{"kVOR400", 0, false},
                                           TFamilyCase{"kVOR600", 1, true}),
                         [](const auto& aInfo) { return std::string(aInfo.param.family); });

TEST(TerminalList, Kvor400RowsFollowSlotConnectorAndNumberWithPlacedNames)
{
    const auto plate = PlateOf(QStringLiteral("kVOR400"));
    TkVORModules& model = *plate->model;
    Drawing::ChooseModule(model, plate->plate, 4, QStringLiteral("module.IO.A"));
    const std::vector<TTerminal> list = TerminalList::TerminalsOf(model, plate->plate);
    std::vector<const TTerminal*> slot4;
    for (const TTerminal& terminal : list) {
        if (terminal.slot == 4)
            slot4.push_back(&terminal);
    }
    // Module A: 15 terminals of inputs on its first connector, then 9 outputs and a common on the second.
    ASSERT_FALSE(slot4.empty());
    EXPECT_EQ(QStringLiteral("IO.A"), slot4.front()->module);
    EXPECT_EQ(QStringLiteral("X41"), slot4.front()->connector);
    EXPECT_EQ(1, slot4.front()->number);
    EXPECT_EQ(QStringLiteral("I201"), slot4.front()->name);
    EXPECT_EQ(QStringLiteral("input"), slot4.front()->kind);
    EXPECT_FALSE(slot4.front()->typed);
    // The comparator ranks rows only by the position of their slot in the GetNextSlot walk; a slot
    // the walk never reaches ranks as -1. So this checks the order of slots across the whole list,
    // not of connectors or numbers.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [&model](const TTerminal& a, const TTerminal& b) {
        int order = 0, orderA = -1, orderB = -1;
        for (int slot = 0; model.GetNextSlot(slot); ++order) {
            if (slot == a.slot)
                orderA = order;
            if (slot == b.slot)
                orderB = order;
        }
        return orderA < orderB;
    }));
    const auto output = std::find_if(slot4.begin(), slot4.end(), [](const TTerminal* t) { return t->connector == QLatin1StringView("X42"); });
    ASSERT_NE(slot4.end(), output);
    EXPECT_EQ(QStringLiteral("O201"), (*output)->name);
    EXPECT_EQ(QStringLiteral("output"), (*output)->kind);
    // Within slot 4, neighbouring rows on the same connector must number on by exactly one, with
    // no gap and no repeat.
    for (size_t i = 1; i < slot4.size(); ++i) {
        if (slot4[i]->connector == slot4[i - 1]->connector) {
            EXPECT_EQ(slot4[i - 1]->number + 1, slot4[i]->number);
        }
    }
}

TEST(TerminalList, TypedNameIsMarkedAndBlankNameGoesBackToTheDefault)
{
    const auto plate = PlateOf(QStringLiteral("kVOR400"));
    TkVORModules& model = *plate->model;
    Drawing::ChooseModule(model, plate->plate, 3, QStringLiteral("module.IO.A"));
    // Both IDs are text keys of slot 3's names. The first gets a name containing a semicolon; the
    // second gets blanks only.
    model.SVGSetText(plate->plate, QStringLiteral("X3.text.IO.A.IN.2.2"), QStringLiteral("Wyłącznik;Q1"));
    model.SVGSetText(plate->plate, QStringLiteral("X3.text.IO.A.IN.3.3"), QStringLiteral("  "));
    const std::vector<TTerminal> list = TerminalList::TerminalsOf(model, plate->plate);
    const auto at = [&list](const char* aConnector, int aNumber) {
        return *std::find_if(list.begin(), list.end(), [&](const TTerminal& t) {
            return t.slot == 3 && t.connector == QLatin1StringView(aConnector) && t.number == aNumber;
        });
    };
    EXPECT_EQ(QStringLiteral("Wyłącznik;Q1"), at("X31", 2).name);
    EXPECT_TRUE(at("X31", 2).typed);
    // A name of blanks only counts as not typed, and the row shows the default name instead.
    EXPECT_EQ(QStringLiteral("I103"), at("X31", 3).name);
    EXPECT_FALSE(at("X31", 3).typed);
}

TEST(TerminalList, Kvor600RowsCarryModuleNameAddressAndSubrack)
{
    const auto plate = PlateOf(QStringLiteral("kVOR600"), 1);
    const std::vector<TTerminal> list = TerminalList::TerminalsOf(*plate->model, plate->plate);
    ASSERT_FALSE(list.empty());
    for (const TTerminal& terminal : list) {
        // For example, slot 101 must belong to subrack 1: slot / 100 is the subrack number.
        EXPECT_EQ(terminal.slot / 100, terminal.subrack);
        EXPECT_FALSE(terminal.address.isEmpty());
    }
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const TTerminal& t) { return !t.moduleName.isEmpty(); }));
}

TEST(TerminalList, CsvHasByteOrderMarkSemicolonsEveryFieldQuotedAndTheKey)
{
    TTerminal terminal;
    terminal.code = QStringLiteral("kVOR400-P");
    terminal.slot = 3;
    terminal.module = QStringLiteral("IO.A");
    terminal.connector = QStringLiteral("X31");
    terminal.number = 2;
    terminal.name = QStringLiteral("Wyłącznik;\"Q1\"");
    terminal.typed = true;
    terminal.kind = QStringLiteral("input");
    terminal.key = QStringLiteral("X3.text.IO.A.IN.2.2");
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list.csv"));
    TerminalList::WriteCsv({terminal}, false, file);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray bytes = read.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Records end with CRLF, so splitting leaves a third, empty element after the last record; the
    // three BOM bytes are cut off first.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(3, lines.size());
    EXPECT_EQ(QStringLiteral("\"Kod urządzenia\";\"Slot\";\"Moduł\";\"Złącze\";\"Zacisk\";\"Nazwa\";\"Wpisana\";\"Rodzaj\";"
                             "\"Identyfikator\""),
              lines[0]);
    // The semicolon stays inside the quotes and each quote in the name is doubled. typed is
    // written as "tak", and the kind is written as its text rather than "input".
    EXPECT_EQ(QStringLiteral("\"kVOR400-P\";\"3\";\"IO.A\";\"X31\";\"2\";\"Wyłącznik;\"\"Q1\"\"\";\"tak\";"
                             "\"wejście dwustanowe\";\"X3.text.IO.A.IN.2.2\""),
              lines[1]);
    EXPECT_TRUE(lines[2].isEmpty());
}

// A name a spreadsheet would read as a formula is written with an apostrophe in front.
TEST(TerminalList, CsvGuardsNamesThatLookLikeFormulas)
{
    TTerminal terminal;
    terminal.code = QStringLiteral("kVOR400-P");
    terminal.name = QStringLiteral("=HYPERLINK(\"http://x\";\"k\")");
    terminal.module = QStringLiteral("-IO");
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list.csv"));
    TerminalList::WriteCsv({terminal}, false, file);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(read.readAll().mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(3, lines.size());
    // The apostrophe goes inside the quotes before the value, and the value's own quotes are still
    // doubled; a leading minus sign is guarded the same way.
    EXPECT_TRUE(lines[1].contains(QStringLiteral(";\"'=HYPERLINK(\"\"http://x\"\";\"\"k\"\")\";"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(";\"'-IO\";"))) << lines[1].toStdString();
}

TEST(TerminalList, EveryEditableNameHasTheIdOfItsTextAsKey)
{
    const auto plate = PlateOf(QStringLiteral("kVOR400"));
    Drawing::ChooseModule(*plate->model, plate->plate, 3, QStringLiteral("module.IO.A"));
    int keyed = 0;
    for (const TTerminal& terminal : TerminalList::TerminalsOf(*plate->model, plate->plate)) {
        // Rows without a key are fixed labels, and they have no text to look up.
        if (terminal.key.isEmpty())
            continue;
        ++keyed;
        const SvgTextPtr text = plate->plate.findText(terminal.key);
        ASSERT_TRUE(text) << terminal.key.toStdString();
        EXPECT_EQ(text->text().trimmed(), terminal.name);
    }
    // More than 20 keyed rows makes sure the loop checked the module's names and not just a few
    // others.
    EXPECT_GT(keyed, 20);
}

} // namespace

namespace {

struct TKindCase {
    const char* family;
    int styleVersion;
    int slot;
    const char* module;  // chosen for the slot first; empty keeps the default
    const char* connector;
    int number;
    const char* name;
    const char* kind;
};

class TerminalKinds : public ::testing::TestWithParam<TKindCase> {};

// The kind of a terminal follows its signal, its channel's label (the nominal value's terminal
// takes its channel's), a fixed label, or its connector.
TEST_P(TerminalKinds, FollowSignalLabelOrConnector)
{
    const TKindCase& c = GetParam();
    const auto plate = PlateOf(QString::fromLatin1(c.family), c.styleVersion);
    // Checks the first character, so an empty module string keeps the slot's default module.
    if (*c.module)
        Drawing::ChooseModule(*plate->model, plate->plate, c.slot, QString::fromLatin1(c.module));
    const std::vector<TTerminal> list = TerminalList::TerminalsOf(*plate->model, plate->plate);
    const auto found = std::find_if(list.begin(), list.end(), [&c](const TTerminal& t) {
        return t.slot == c.slot && t.connector == QString::fromUtf8(c.connector) && t.number == c.number;
    });
    ASSERT_NE(list.end(), found);
    EXPECT_EQ(QString::fromUtf8(c.name), found->name);
    EXPECT_EQ(QString::fromLatin1(c.kind), found->kind);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, TerminalKinds,
    ::testing::Values(TKindCase{"kVOR400", 0, 1, "module.IA.B", "X11", 1, "I1L1", "current"},
                      TKindCase{"kVOR400", 0, 1, "module.IA.B", "X11", 2, "", "current"},
                      TKindCase{"kVOR400", 0, 1, "module.IA.B", "X12", 1, "U1L1", "voltage"},
                      TKindCase{"kVOR400", 0, 3, "module.IO.A", "X31", 13, "IO101", "input"},
                      TKindCase{"kVOR400", 0, 3, "module.IO.P", "X31", 1, "Ia6", "current"},
                      TKindCase{"kVOR400", 0, 2, "", "COM1", 2, "D\u2212", "communication"},
                      TKindCase{"kVOR400", 0, 7, "", "PE", 1, "", "earth"},
                      TKindCase{"kVOR600", 0, 101, "module.IA.QUV-40", "X1", 1, "U1 L1", "voltage"},
                      TKindCase{"kVOR600", 0, 101, "module.IA.QUV-40", "X1", 2, "", "voltage"},
                      TKindCase{"kVOR600", 0, 101, "module.IA.QUV-40-S", "X4", 1, "We_an1", "current"},
                      TKindCase{"kVOR100", 0, 1, "", "X11", 2, "", "current"}));

} // namespace
