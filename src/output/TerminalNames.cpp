/*
 * Reads a filled-in terminal list back into name changes for the plate's terminals. Read picks CSV
 * or XLSX by the file's extension and turns the file into tables of cell texts. TMatcher finds
 * each table's columns from its header row, skips blank rows and rows of another device code,
 * finds each remaining row's terminal by key or by slot, connector and number, and decides whether
 * its name changes. Problems are gathered per row instead of stopping the import, while a file
 * with no list, or with rows only for other devices, raises EkVORError. Apply then sets the
 * planned names in row order, and Report turns the result into lines for the user.
 */
#include "output/TerminalNames.h"

#include "output/CsvText.h"
#include "output/TerminalList.h"
#include "output/XlsxSheets.h"

#include "model/Drawing.h"
#include "model/Errors.h"
#include "model/PlateLabels.h"
#include "model/Strings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <optional>

namespace TerminalNames {

using TerminalList::TColumnKind;
using TerminalList::TTerminal;

namespace {

// Uses the TerminalNames context, which is the same context every QT_TRANSLATE_NOOP text here is
// marked with, so each marked text and its lookup agree.
QString Tr(const char* aText)
{
    return QCoreApplication::translate("TerminalNames", aText);
}

// A table of rows as a sheet holds them, with where each row stands for the user.
struct TTable {
    std::vector<QStringList> rows;  // the header row first
    QString sheet;                  // empty for a CSV file
    // A CSV file guards texts a spreadsheet would read as formulas; a workbook holds them as text.
    bool guarded = false;
};

// Reads the whole file as one table with no sheet name. A leading UTF-8 byte-order mark is dropped
// before decoding so that the first header cell compares equal to its header. Bytes that are not
// valid UTF-8 stop the import instead of being matched as garbled text.
std::vector<TTable> CsvTables(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EkVORError(Tr(QT_TRANSLATE_NOOP("TerminalNames", "Nie można odczytać pliku %1")).arg(aFileName));
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw EkVORError(Tr(QT_TRANSLATE_NOOP("TerminalNames", "Plik %1 nie jest zapisany w kodowaniu UTF-8")).arg(aFileName));
    return {TTable{CsvText::Parse(text), QString(), true}};
}

// Builds one table per sheet, in the workbook's order, each keeping its sheet name for Where;
// workbook cells are not unguarded.
std::vector<TTable> XlsxTables(const QString& aFileName)
{
    std::vector<TTable> tables;
    for (XlsxSheets::TSheet& sheet : XlsxSheets::Read(aFileName))
        tables.push_back({std::move(sheet.rows), sheet.name, false});
    return tables;
}

// Row numbers count from 1 and include the header, so index 1, the first data row, reads as row 2,
// which is the number a spreadsheet shows.
QString Where(const TTable& aTable, size_t aRowIndex)
{
    const auto row = static_cast<int>(aRowIndex + 1);
    if (aTable.sheet.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("TerminalNames", "Wiersz %1")).arg(row);
    return Tr(QT_TRANSLATE_NOOP("TerminalNames", "Arkusz %1, wiersz %2")).arg(aTable.sheet).arg(row);
}

// The columns of a table by its header row; none when a column the import needs is missing.
std::optional<std::map<TColumnKind, qsizetype>> ColumnsOf(const TTable& aTable)
{
    if (aTable.rows.empty())
        return std::nullopt;
    const QStringList& header = aTable.rows.front();
    std::map<TColumnKind, qsizetype> columns;
    // Each column is looked up by every header it is known by, so a list written in any of the
    // program's languages is found. The first matching header cell wins, and columns not listed
    // here are ignored.
    for (TColumnKind kind : {TColumnKind::Code, TColumnKind::Slot, TColumnKind::Connector, TColumnKind::Number,
                             TColumnKind::Name, TColumnKind::Key}) {
        const QStringList names = TerminalList::HeadersOf(kind);
        for (qsizetype i = 0; i < header.size(); ++i) {
            if (names.contains(header[i].trimmed())) {
                columns[kind] = i;
                break;
            }
        }
    }
    // Code and name are always needed. A row must also be findable either by key or by all of
    // slot, connector and number; for example a header with Code, Name and Key but no Slot still
    // qualifies.
    const bool located = columns.contains(TColumnKind::Key) ||
                         (columns.contains(TColumnKind::Slot) && columns.contains(TColumnKind::Connector) &&
                          columns.contains(TColumnKind::Number));
    if (!columns.contains(TColumnKind::Code) || !columns.contains(TColumnKind::Name) || !located)
        return std::nullopt;
    return columns;
}

// A whole number as a cell shows it ("3", or "3.0" from a program that writes every number so).
std::optional<int> WholeNumber(const QString& aText)
{
    bool ok = false;
    const double value = aText.trimmed().toDouble(&ok);
    // A fraction or a non-number gives nothing, so "3.5" or "X" finds no terminal by slot or
    // number, while "3.0" gives 3.
    if (!ok || value != static_cast<int>(value))
        return std::nullopt;
    return static_cast<int>(value);
}

// Matches the tables of one file against the plate's terminals as drawn when the matcher is built;
// Match moves the gathered import out, so one matcher serves one Read.
class TMatcher {
public:
    TMatcher(TkVORModules& aModel, SvgDocument& aPlate)
        : FModel(aModel), FPlate(aPlate), FCode(aModel.Version()), FTerminals(TerminalList::TerminalsOf(aModel, aPlate)),
          FLanguages(TerminalList::LanguageModules())
    {
    }

    TImport Match(const std::vector<TTable>& aTables, const QString& aFileName)
    {
        // These tell whether every data row named another device, and in that case the whole file
        // fails instead of giving one problem per row.
        QStringList otherCodes;
        bool ownCode = false;
        for (const TTable& table : aTables) {
            const auto columns = ColumnsOf(table);
            // A table without the needed headers is skipped, so a workbook may also hold unrelated
            // sheets.
            if (!columns)
                continue;
            FListFound = true;
            for (size_t index = 1; index < table.rows.size(); ++index) {
                const QStringList& row = table.rows[index];
                // A column the header lacks, or a row shorter than the header, reads as an empty
                // cell through QStringList::value; CSV cells are unguarded here.
                const auto cell = [&](TColumnKind aKind) {
                    const auto column = columns->find(aKind);
                    if (column == columns->end())
                        return QString();
                    const QString text = row.value(column->second);
                    return table.guarded ? CsvText::Unguarded(text) : text;
                };
                // Blank rows, such as trailing empty lines, are neither matched nor reported.
                if (std::all_of(row.begin(), row.end(), [](const QString& aCell) { return aCell.trimmed().isEmpty(); }))
                    continue;
                const QString code = cell(TColumnKind::Code).trimmed();
                // Comparing with the model's version code keeps a list made for another device
                // from renaming this plate; each distinct foreign code is kept once for the
                // message below.
                if (code != FCode) {
                    if (!otherCodes.contains(code))
                        otherCodes << code;
                    FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: kod urządzenia %2 nie jest kodem rysunku")).arg(Where(table, index), code);
                    continue;
                }
                ownCode = true;
                MatchRow(Where(table, index), cell);
            }
        }
        if (!FListFound)
            throw EkVORError(Tr(QT_TRANSLATE_NOOP("TerminalNames", "Plik %1 nie jest listą zacisków")).arg(aFileName));
        // A list that mixes both kinds of code keeps the matching rows and reports the others;
        // only a list with no row of the plate's own code fails.
        if (!ownCode && !otherCodes.isEmpty())
            throw EkVORError(Tr(QT_TRANSLATE_NOOP("TerminalNames", "Plik %1 jest listą zacisków innego urządzenia (%2), nie %3"))
                                 .arg(aFileName, otherCodes.join(QStringLiteral(", ")), FCode));
        return std::move(FImport);
    }

private:
    // Slot, connector and number give a candidate terminal when all three can be read. A key, when
    // present, must exist on the plate and must agree with that candidate, so the two ways of
    // finding a terminal never disagree; for example key k1 on a row whose slot and X41:2 belong
    // to key k2 is left out. Without a key, the candidate is required.
    template <class TCell>
    void MatchRow(const QString& aWhere, const TCell& aCell)
    {
        const QString key = aCell(TColumnKind::Key).trimmed();
        const QString connector = aCell(TColumnKind::Connector).trimmed();
        const std::optional<int> slot = WholeNumber(aCell(TColumnKind::Slot));
        const std::optional<int> number = WholeNumber(aCell(TColumnKind::Number));
        const TTerminal* terminal = nullptr;
        if (slot && number && !connector.isEmpty()) {
            const auto found = std::find_if(FTerminals.begin(), FTerminals.end(), [&](const TTerminal& t) {
                return t.slot == *slot && t.connector == connector && t.number == *number;
            });
            terminal = found == FTerminals.end() ? nullptr : &*found;
        }
        if (!key.isEmpty()) {
            const auto keyed = std::find_if(FTerminals.begin(), FTerminals.end(), [&key](const TTerminal& t) { return t.key == key; });
            if (keyed == FTerminals.end()) {
                FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: identyfikator %2 nie należy do rysunku")).arg(aWhere, key);
                return;
            }
            if (terminal && terminal->key != key) {
                FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: identyfikator %2 nie jest identyfikatorem zacisku %3 %4:%5"))
                                        .arg(aWhere, key)
                                        .arg(*slot)
                                        .arg(connector)
                                        .arg(*number);
                return;
            }
            if (!terminal)
                terminal = &*keyed;
        } else if (!terminal) {
            FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: rysunek nie ma zacisku %2 %3:%4"))
                                    .arg(aWhere, aCell(TColumnKind::Slot).trimmed(), connector, aCell(TColumnKind::Number).trimmed());
            return;
        }
        // Each terminal takes its name from one row only; a later row for the same terminal is
        // reported together with the first row.
        if (const auto seen = FRowOfTerminal.find(terminal); seen != FRowOfTerminal.end()) {
            FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: zacisk powtórzony (%2)")).arg(aWhere, seen->second);
            return;
        }
        FRowOfTerminal[terminal] = aWhere;
        SetName(aWhere, *terminal, aCell(TColumnKind::Name).trimmed());
    }

    void SetName(const QString& aWhere, const TTerminal& aTerminal, const QString& aName)
    {
        // Which names can be typed is the drawing's decision, as for a click on the text. A fixed
        // label stays as drawn; the sheet may show it in another language.
        if (aTerminal.key.isEmpty() || !Drawing::TextRefusal(FModel, FPlate, aTerminal.key).isEmpty()) {
            // An empty cell, or the drawn label in any loaded language, says nothing; any other
            // text could not take effect, so it is reported.
            if (!aName.isEmpty() && !PlateLabels::SameLabel(aName, aTerminal.name, FLanguages))
                FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: nazwy tego zacisku nie można zmienić")).arg(aWhere);
            return;
        }
        // Names with characters that the plate's XML cannot hold are refused before they reach the
        // drawing.
        if (std::any_of(aName.begin(), aName.end(), IsXmlForbidden)) {
            FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: nazwa zawiera znak sterujący, którego nie można zapisać")).arg(aWhere);
            return;
        }
        // The default name in any language is the default, as a blank cell is: a list written in
        // the other language types nothing in.
        const QString name = aName != aTerminal.name && IsDefaultName(aTerminal.key, aName) ? QString() : aName;
        // Terminals that share one name text (a pair of terminals under one name) must agree.
        if (const auto planned = FPlanned.find(aTerminal.key); planned != FPlanned.end()) {
            // The first row for a shared text decides its name, and later rows only check that
            // they agree, so a pair of terminals gives at most one change.
            if (planned->second.first != name)
                FImport.problems << Tr(QT_TRANSLATE_NOOP("TerminalNames", "%1: inna nazwa tego samego opisu niż w: %2")).arg(aWhere, planned->second.second);
            return;
        }
        FPlanned[aTerminal.key] = {name, aWhere};
        // An empty name is a change only when the user had typed one, so that the text returns to
        // its default. A name is a change only when it differs from the drawn one. For example, a
        // blank cell on an untyped terminal changes nothing.
        const bool change = name.isEmpty() ? aTerminal.typed : name != aTerminal.name;
        if (change)
            FImport.changes.push_back({aTerminal.key, name});
    }

    // A text with no default gives false; otherwise the default written in any loaded language
    // counts as the default.
    bool IsDefaultName(const QString& aKey, const QString& aName)
    {
        const std::optional<QString> defaultName = FModel.SVGDefaultTextOf(FPlate, aKey);
        return defaultName && PlateLabels::SameLabel(aName, *defaultName, FLanguages);
    }

    TkVORModules& FModel;
    SvgDocument& FPlate;
    QString FCode;
    std::vector<TTerminal> FTerminals;
    QList<const QTranslator*> FLanguages;
    TImport FImport;
    bool FListFound = false;
    // Keyed by addresses inside FTerminals, which is not changed after construction, so the
    // pointers stay valid.
    std::map<const TTerminal*, QString> FRowOfTerminal;
    std::map<QString, std::pair<QString, QString>> FPlanned;  // by key: the name and where it was given
};

} // namespace

// The extension alone picks the reader, in any letter case; the contents are not inspected
// beforehand.
TImport Read(TkVORModules& aModel, SvgDocument& aPlate, const QString& aFileName)
{
    const QString suffix = QFileInfo(aFileName).suffix().toLower();
    std::vector<TTable> tables;
    if (suffix == QLatin1StringView("csv"))
        tables = CsvTables(aFileName);
    else if (suffix == QLatin1StringView("xlsx"))
        tables = XlsxTables(aFileName);
    else
        throw EkVORError(Tr(QT_TRANSLATE_NOOP("TerminalNames", "Plik %1 nie jest listą zacisków CSV ani XLSX")).arg(aFileName));
    // The plate's terminals are collected only after the file has been read.
    return TMatcher(aModel, aPlate).Match(tables, aFileName);
}

void Apply(TkVORModules& aModel, SvgDocument& aPlate, const TImport& aImport)
{
    // An empty text gives the text its default back, and any other text is set as typed.
    for (const TNameChange& change : aImport.changes) {
        if (change.text.isEmpty())
            Drawing::SetDefaultText(aModel, aPlate, change.id);
        else
            Drawing::SetText(aModel, aPlate, change.id, change.text);
    }
}

QStringList Report(const TImport& aImport)
{
    // The count comes first, then one line per problem in the order the rows were read.
    return QStringList{Tr(QT_TRANSLATE_NOOP("TerminalNames", "Ustawione nazwy: %1")).arg(aImport.changes.size())} + aImport.problems;
}

} // namespace TerminalNames
