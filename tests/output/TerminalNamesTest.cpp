/*
 * Tests importing terminal names back from the CSV list. TerminalNames::Read checks the file
 * against the model and plate and returns changes and problems; Apply writes the changes and
 * Report summarises them. The fixture composes a kVOR400 plate with module IO.A in slot 3, writes
 * its list and parses it with CsvText, so tests edit cells by their header as a user would. Import
 * writes the rows back and runs Read then Apply. A bad row is reported with its row number and
 * skipped, while a list of another device, or a file without the list's columns, throws EkVORError
 * and changes nothing.
 */
#include "output/CsvText.h"
#include "output/TerminalList.h"
#include "output/TerminalNames.h"

#include "families/kVORFamilies.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kvor::svg;

namespace {

// A kVOR400 plate with an I/O module in slot 3, its terminal list written as CSV and read back
// into rows that a test edits as a spreadsheet user would.
class TerminalNamesImport : public ::testing::Test {
public:
    void SetUp() override
    {
        FModel = TkVORFamilies::CreateInstance(QStringLiteral("kVOR400"), 0);
        FModel->SetEditMode(true);
        Drawing::Compose(*FModel, FPlate, FSymbol, &FAvailable, std::nullopt, nullptr);
        Drawing::ChooseModule(*FModel, FPlate, 3, QStringLiteral("module.IO.A"));
        FList = FFolder.filePath(QStringLiteral("list.csv"));
        TerminalList::WriteCsv(TerminalList::TerminalsOf(*FModel, FPlate), false, FList);
        QFile file(FList);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // mid(3) drops the three-byte byte order mark that WriteCsv writes first.
        FRows = CsvText::Parse(QString::fromUtf8(file.readAll().mid(3)));
    }

    // The row of a terminal (index into FRows) and a column by its header.
    size_t RowOf(const char* aConnector, int aNumber) const
    {
        // Starts at 1 to skip the header. On failure it reports and returns 0, the header row.
        for (size_t i = 1; i < FRows.size(); ++i) {
            if (Cell(i, "Złącze") == QLatin1StringView(aConnector) && Cell(i, "Zacisk").toInt() == aNumber)
                return i;
        }
        ADD_FAILURE() << aConnector << ":" << aNumber;
        return 0;
    }
    // An unknown header gives -1; Cell then reads an empty string, because QStringList::value
    // returns a default outside the range.
    qsizetype Column(const char* aHeader) const { return FRows.front().indexOf(QString::fromUtf8(aHeader)); }
    // Cell strips the formula guard and SetCell adds it, so tests deal in names as the user sees
    // them.
    QString Cell(size_t aRow, const char* aHeader) const { return CsvText::Unguarded(FRows[aRow].value(Column(aHeader))); }
    void SetCell(size_t aRow, const char* aHeader, const QString& aText) { FRows[aRow][Column(aHeader)] = CsvText::Guarded(aText); }

    TerminalNames::TImport Import()
    {
        QString text;
        // The edited rows are joined with CsvText::Record and written back as UTF-8 without the
        // byte order mark.
        for (const QStringList& row : FRows)
            text += CsvText::Record(row);
        QFile file(FList);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        TerminalNames::TImport import = TerminalNames::Read(*FModel, FPlate, FList);
        // Apply runs even when Read found problems; the bad-row tests rely on the good rows still
        // being applied.
        TerminalNames::Apply(*FModel, FPlate, import);
        return import;
    }

    QString Shown(const QString& aID) const { return FPlate.findText(aID)->text(); }
    // The id–text pairs of the plate's placed texts, compared before and after an import to show
    // exactly what changed.
    QList<std::pair<QString, QString>> Texts() const { return Drawing::PlacedTexts(*FModel, FPlate); }

    QTemporaryDir FFolder;
    std::unique_ptr<TkVORModules> FModel;
    SvgDocument FPlate;
    SvgDocument FSymbol;
    QStringList FAvailable;
    QString FList;
    std::vector<QStringList> FRows;
};

TEST_F(TerminalNamesImport, SetsNamesByKeyOrByTerminalAndBlankGivesTheDefault)
{
    const size_t byKey = RowOf("X31", 2);
    const size_t byTerminal = RowOf("X31", 4);
    const size_t blank = RowOf("X31", 5);
    const QString keyOfTerminal = Cell(byTerminal, "Identyfikator");
    const QString keyOfBlank = Cell(blank, "Identyfikator");
    const QString defaultName = Cell(blank, "Nazwa");
    // The blank row is given another name first, so going back to its default name is visible
    // afterwards.
    Drawing::SetText(*FModel, FPlate, keyOfBlank, QStringLiteral("stara nazwa"));

    // A leading "=", quotes, a tab, a comma, non-ASCII letters and a no-break space must all
    // survive the guard, the quoting and the import unchanged.
    SetCell(byKey, "Nazwa", QStringLiteral("=Q1, \"Q2\"\t2,5 mm² Zażółć\u00A0V"));
    // Without the key the row still finds its terminal by slot, connector and number.
    SetCell(byTerminal, "Identyfikator", QString());
    SetCell(byTerminal, "Nazwa", QStringLiteral("Wyłącznik Q7"));
    SetCell(blank, "Nazwa", QString());
    const TerminalNames::TImport import = Import();

    EXPECT_TRUE(import.problems.isEmpty()) << import.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(3u, import.changes.size());
    EXPECT_EQ(QStringLiteral("Ustawione nazwy: 3"), TerminalNames::Report(import).front());
    EXPECT_EQ(QStringLiteral("=Q1, \"Q2\"\t2,5 mm² Zażółć\u00A0V"), Shown(Cell(byKey, "Identyfikator")));
    EXPECT_EQ(QStringLiteral("Wyłącznik Q7"), Shown(keyOfTerminal));
    // The default name of the cleared row is checked only after Refresh has redrawn the plate.
    Drawing::Refresh(*FModel, FPlate, FSymbol);
    EXPECT_EQ(defaultName, Shown(keyOfBlank).trimmed());
}

TEST_F(TerminalNamesImport, UnchangedListSetsNothing)
{
    const auto before = Texts();
    const TerminalNames::TImport import = Import();
    EXPECT_TRUE(import.changes.empty());
    EXPECT_TRUE(import.problems.isEmpty()) << import.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(before, Texts());
}

// spoil makes a row bad; problem is a part of the expected message; row picks the row when the
// default X31:3 does not fit.
struct TBadRowCase {
    const char* what;
    std::function<void(TerminalNamesImport&, size_t)> spoil;
    const char* problem;
    // The row made bad, when not the name of a terminal the user may type.
    std::function<size_t(const TerminalNamesImport&)> row = nullptr;
};

// A terminal whose name is a fixed label of its figure.
size_t FixedLabelRow(const TerminalNamesImport& aTest)
{
    // A row with no key but with a name is a fixed label: it appears in the list, but it has no
    // editable text.
    for (size_t i = 1; i < aTest.FRows.size(); ++i) {
        if (aTest.Cell(i, "Identyfikator").isEmpty() && !aTest.Cell(i, "Nazwa").isEmpty())
            return i;
    }
    ADD_FAILURE() << "the plate has no fixed label";
    return 0;
}

const std::vector<TBadRowCase>& BadRowCases()
{
    // "key of another terminal" puts X31:9's key on the row of X31:3, and the message names the
    // row's own terminal. "duplicate" appends a copy of the row, so the later copy is the one
    // reported. "fixed label changed" spoils nothing further: setting its name to "zła" is the
    // fault.
    static const std::vector<TBadRowCase> cases{
        {"code", [](TerminalNamesImport& t, size_t r) { t.SetCell(r, "Kod urządzenia", QStringLiteral("kVOR400-X")); },
         "kod urządzenia kVOR400-X"},
        {"unknown key", [](TerminalNamesImport& t, size_t r) { t.SetCell(r, "Identyfikator", QStringLiteral("X9.text.nic")); },
         "identyfikator X9.text.nic nie należy"},
        {"key of another terminal",
         [](TerminalNamesImport& t, size_t r) { t.SetCell(r, "Identyfikator", t.Cell(t.RowOf("X31", 9), "Identyfikator")); },
         "nie jest identyfikatorem zacisku 3 X31:3"},
        {"unknown terminal",
         [](TerminalNamesImport& t, size_t r) {
             t.SetCell(r, "Identyfikator", QString());
             t.SetCell(r, "Zacisk", QStringLiteral("99"));
         },
         "rysunek nie ma zacisku 3 X31:99"},
        {"duplicate", [](TerminalNamesImport& t, size_t r) { t.FRows.push_back(t.FRows[r]); }, "zacisk powtórzony (Wiersz "},
        {"control character", [](TerminalNamesImport& t, size_t r) { t.SetCell(r, "Nazwa", QStringLiteral("Q\x01")); },
         "znak sterujący"},
        {"fixed label changed", [](TerminalNamesImport&, size_t) {}, "nazwy tego zacisku nie można zmienić", FixedLabelRow},
    };
    return cases;
}

class BadRows : public TerminalNamesImport, public ::testing::WithParamInterface<size_t> {};

// Every kind of bad row is reported with its row number (the header is row 1) and left out,
// while the good rows around it are taken.
TEST_P(BadRows, AreReportedByRowNumberAndLeftOut)
{
    const TBadRowCase& c = BadRowCases().at(GetParam());
    const auto before = Texts();
    const size_t bad = c.row ? c.row(*this) : RowOf("X31", 3);
    const size_t good = RowOf("X31", 6);
    SetCell(bad, "Nazwa", QStringLiteral("zła"));
    SetCell(good, "Nazwa", QStringLiteral("dobra"));
    c.spoil(*this, bad);
    const bool duplicate = QLatin1StringView(c.what) == QLatin1StringView("duplicate");
    const TerminalNames::TImport import = Import();
    // Row numbers count the header as 1, so index i is row i + 1; an appended duplicate is the
    // last row, numbered FRows.size().
    const size_t reportedRow = duplicate ? FRows.size() : bad + 1;
    ASSERT_EQ(1, import.problems.size()) << c.what << ": " << import.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(import.problems.front().startsWith(QStringLiteral("Wiersz %1: ").arg(reportedRow)))
        << c.what << ": " << import.problems.front().toStdString();
    EXPECT_TRUE(import.problems.front().contains(QString::fromUtf8(c.problem)))
        << c.what << ": " << import.problems.front().toStdString();
    // Only the good row changed (and for a duplicate, the first of the two rows).
    auto changed = before;
    // The expected texts: the good row shows "dobra", and for a duplicate the first copy is valid,
    // so its terminal shows "zła".
    for (auto& [id, text] : changed) {
        if (id == Cell(good, "Identyfikator"))
            text = QStringLiteral("dobra");
        if (duplicate && id == Cell(bad, "Identyfikator"))
            text = QStringLiteral("zła");
    }
    EXPECT_EQ(changed, Texts()) << c.what;
}

// One instance per case, by index into BadRowCases.
INSTANTIATE_TEST_SUITE_P(Kinds, BadRows, ::testing::Range<size_t>(0, BadRowCases().size()));

TEST_F(TerminalNamesImport, ListOfAnotherDeviceIsRefusedWhole)
{
    for (size_t row = 1; row < FRows.size(); ++row) {
        // Every row names another device, so the whole import is refused and not a single name is
        // applied.
        SetCell(row, "Kod urządzenia", QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
        SetCell(row, "Nazwa", QStringLiteral("obca"));
    }
    const auto before = Texts();
    EXPECT_THROW(Import(), EkVORError);
    EXPECT_EQ(before, Texts());
}

TEST_F(TerminalNamesImport, FileWithoutTheListsColumnsIsRefused)
{
    // A header without the list's column names, so no row can be matched.
    FRows = {{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("1"), QStringLiteral("2")}};
    EXPECT_THROW(Import(), EkVORError);
}

} // namespace
