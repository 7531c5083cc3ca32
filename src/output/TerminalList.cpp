/*
 * Lists the terminals a plate draws and writes them as a CSV or XLSX file, chosen by the file
 * name's suffix. TerminalsOf walks each drawn slot's module figure, nested twin figures included,
 * for terminal uses. It fills a TTerminal from their attributes and the slot's placed texts, and
 * orders each module's terminals by connector and number. One column table serves both writers and
 * HeadersOf: its order is the column order of every file, and its untranslated headers are the
 * keys translations are looked up by.
 */
#include "output/TerminalList.h"

#include "document/SafeFileSave.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "output/CsvText.h"

#include "model/Errors.h"
#include "model/Format.h"

#include "SvgScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTranslator>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace TerminalList {

using namespace kvor::svg;

namespace {

// The reference a `use` must name to count as a terminal.
const QString kTerminalFigure = QStringLiteral("terminal");

QString Attribute(const SvgElement& aElement, const char* aName)
{
    return aElement.attribute(QLatin1StringView(aName));
}

// The text of a placed text element with surrounding blanks (the no-break space too) removed.
QString PlacedText(const SvgDocument& aPlate, const QString& aID, bool* aChanged = nullptr)
{
    // A missing text gives an empty string and reports no change.
    const SvgTextPtr text = aPlate.findText(aID);
    if (aChanged)
        *aChanged = text && text->changed();
    return text ? text->text().trimmed() : QString();
}

// A module's figure may show another module's figure (a module drawn as its twin); how deep
// such figures may nest.
constexpr int kMaxFigureDepth = 8;

// A terminal's `use` and the text before it that shows its number, when there is one.
struct TTerminalFigure {
    const SvgElement* use;
    // Null when no text directly precedes the use or its text does not match the terminal's
    // kv:number.
    const SvgElement* numberText;
};

void CollectTerminals(const SvgDocument& aPlate, const SvgElement& aElement, std::vector<TTerminalFigure>& aTerminals,
                      int aDepth = 0)
{
    // Only the element right after a text can take it as its number: any other element clears it.
    const SvgTextElement* textBefore = nullptr;
    for (const auto& child : aElement.children()) {
        if (!child->isElement())
            continue;
        if (const auto* text = dynamic_cast<const SvgTextElement*>(child.get())) {
            textBefore = text;
            continue;
        }
        if (child->tagName() == QLatin1StringView("use")) {
            const QString reference = static_cast<const SvgUseElement&>(*child).reference();
            if (reference == kTerminalFigure) {
                // The text must equal kv:number after trimming: "3 " matches "3", but "03" does
                // not.
                const bool number = textBefore && textBefore->text().trimmed() == Attribute(*child, "kv:number");
                aTerminals.push_back({child.get(), number ? textBefore : nullptr});
            } else if (const SvgElementPtr figure = aPlate.findById(reference); figure && aDepth < kMaxFigureDepth) {
                CollectTerminals(aPlate, *figure, aTerminals, aDepth + 1);
            }
            textBefore = nullptr;
            continue;
        }
        textBefore = nullptr;
        // Plain containers are searched at the same depth, since they are not a further figure.
        CollectTerminals(aPlate, *child, aTerminals, aDepth);
    }
}

// The id of the text a template id shows in a slot: the slot's placed copy, or where the module
// shows its twin's texts rather than placing its own, the template's text itself.
QString SlotTextID(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aID, int aSlot)
{
    // When the plate has no text under the slot's id, the template's id is returned unchanged.
    const QString placed = aModel.SlotElementID(aID, aSlot);
    return aPlate.findText(placed) ? placed : aID;
}

QString SlotText(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aID, int aSlot, bool* aChanged = nullptr)
{
    return PlacedText(aPlate, SlotTextID(aModel, aPlate, aID, aSlot), aChanged);
}

// The elements the plate draws now: a slot hidden with its layer or subrack has no terminals.
std::set<const SvgElement*> DrawnElements(const SvgDocument& aPlate)
{
    std::set<const SvgElement*> drawn;
    // Only scene nodes count, so the set holds exactly the elements being drawn. TerminalsOf tests
    // a slot's figure against it.
    for (const SvgSceneNode& node : SvgScene::of(aPlate)->nodes())
        drawn.insert(node.element);
    return drawn;
}

struct TColumn {
    // number marks a column written as a numeric cell in XLSX and left unguarded in CSV. rackOnly
    // drops it for models that are not racks.
    TColumnKind kind;
    const char* header;
    std::function<QString(const TTerminal&)> text;
    bool number = false;
    bool rackOnly = false;
};

const std::vector<TColumn>& Columns()
{
    // Headers are source texts marked for extraction only. They are translated when written, and
    // HeadersOf compares them with every loaded translation.
    static const std::vector<TColumn> columns{
        {TColumnKind::Code, QT_TRANSLATE_NOOP("TerminalList", "Kod urządzenia"), [](const TTerminal& t) { return t.code; }},
        {TColumnKind::Slot, QT_TRANSLATE_NOOP("TerminalList", "Slot"), [](const TTerminal& t) { return QString::number(t.slot); }, true},
        {TColumnKind::Module, QT_TRANSLATE_NOOP("TerminalList", "Moduł"), [](const TTerminal& t) { return t.module; }},
        {TColumnKind::Connector, QT_TRANSLATE_NOOP("TerminalList", "Złącze"), [](const TTerminal& t) { return t.connector; }},
        {TColumnKind::Number, QT_TRANSLATE_NOOP("TerminalList", "Zacisk"), [](const TTerminal& t) { return QString::number(t.number); }, true},
        {TColumnKind::Name, QT_TRANSLATE_NOOP("TerminalList", "Nazwa"), [](const TTerminal& t) { return t.name; }},
        {TColumnKind::Typed, QT_TRANSLATE_NOOP("TerminalList", "Wpisana"),
         [](const TTerminal& t) {
             // Yes or no, by whether the terminal's name text was changed on the plate.
             return t.typed ? QCoreApplication::translate("TerminalList", "tak")
                            : QCoreApplication::translate("TerminalList", "nie");
         }},
        {TColumnKind::Kind, QT_TRANSLATE_NOOP("TerminalList", "Rodzaj"), [](const TTerminal& t) { return KindText(t.kind); }},
        {TColumnKind::Key, QT_TRANSLATE_NOOP("TerminalList", "Identyfikator"), [](const TTerminal& t) { return t.key; }},
        {TColumnKind::ModuleName, QT_TRANSLATE_NOOP("TerminalList", "Nazwa modułu"), [](const TTerminal& t) { return t.moduleName; }, false, true},
        {TColumnKind::Address, QT_TRANSLATE_NOOP("TerminalList", "Adres"), [](const TTerminal& t) { return t.address; }, false, true},
    };
    return columns;
}

std::vector<const TColumn*> ColumnsFor(bool aRack)
{
    std::vector<const TColumn*> result;
    for (const TColumn& column : Columns()) {
        if (aRack || !column.rackOnly)
            result.push_back(&column);
    }
    return result;
}

QString Header(const TColumn& aColumn)
{
    // Translated at the time of the call, with whatever translators the application has installed
    // then.
    return QCoreApplication::translate("TerminalList", aColumn.header);
}

// A field as the CSV file holds it: a text guarded against formula reading, a number as it is.
QString CsvField(const TColumn& aColumn, const TTerminal& aTerminal)
{
    const QString text = aColumn.text(aTerminal);
    return aColumn.number ? text : CsvText::Guarded(text);
}

QString CannotWrite()
{
    return QCoreApplication::translate("TerminalList", "Nie można zapisać listy zacisków do pliku %s");
}

QString SystemReason(int aError)
{
    return QString::fromLocal8Bit(std::strerror(aError));
}

// Why the workbook could not be written, in the program's words and the system's reason.
QString XlsxReason(lxw_error aError, int aSystemError)
{
    // The system's reason is added in parentheses only when aSystemError is not 0. Memory failures
    // never show it.
    const QString system = aSystemError != 0 ? QLatin1StringView(" (") + SystemReason(aSystemError) + QLatin1Char(')') : QString();
    switch (aError) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QCoreApplication::translate("TerminalList", "Zabrakło pamięci.");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QCoreApplication::translate("TerminalList", "Nie można zapisać pliku pomocniczego w folderze plików tymczasowych%1.").arg(system);
    default:
        return QCoreApplication::translate("TerminalList", "Zapis skoroszytu nie powiódł się%1.").arg(system);
    }
}

// The library prints its own errors on the standard error stream; the program reports them in
// its words instead, so the stream is closed to the library while it works.
class TQuietLibrary {
public:
    // The standard error stream is saved before being pointed at /dev/null, and restored on
    // destruction. If /dev/null cannot be opened, output goes on as before. If saving failed,
    // nothing is restored. The redirection holds for the whole process while the object lives.
    TQuietLibrary() : FSaved(dup(STDERR_FILENO))
    {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nothing >= 0) {
            dup2(nothing, STDERR_FILENO);
            close(nothing);
        }
    }
    ~TQuietLibrary()
    {
        if (FSaved >= 0) {
            dup2(FSaved, STDERR_FILENO);
            close(FSaved);
        }
    }
    TQuietLibrary(const TQuietLibrary&) = delete;
    TQuietLibrary& operator=(const TQuietLibrary&) = delete;

private:
    int FSaved;
};

// The sheets of a workbook: one for the plate, or one per subrack of a rack.
std::map<int, std::vector<const TTerminal*>> Sheets(const std::vector<TTerminal>& aTerminals)
{
    // Keyed by subrack, so the sheets come out in ascending subrack order, each keeping the rows
    // in the order of aTerminals.
    std::map<int, std::vector<const TTerminal*>> sheets;
    for (const TTerminal& terminal : aTerminals)
        sheets[terminal.subrack].push_back(&terminal);
    return sheets;
}

QString SheetName(int aSubrack)
{
    // Subrack 0 is the single sheet of a plate that is not a rack.
    if (aSubrack == 0)
        return QCoreApplication::translate("TerminalList", "Zaciski");
    return QCoreApplication::translate("TerminalList", "Kaseta %1").arg(aSubrack);
}

void FillSheet(lxw_workbook* aBook, lxw_format* aBold, const QString& aName, const std::vector<const TTerminal*>& aRows,
               const std::vector<const TColumn*>& aColumns)
{
    lxw_worksheet* sheet = workbook_add_worksheet(aBook, aName.toUtf8().constData());
    const auto columnCount = static_cast<lxw_col_t>(aColumns.size());
    for (lxw_col_t c = 0; c < columnCount; ++c) {
        const QString header = Header(*aColumns[c]);
        // The width is the longest of the header and the column's values, counted in characters.
        qsizetype width = header.size();
        worksheet_write_string(sheet, 0, c, header.toUtf8().constData(), aBold);
        for (size_t r = 0; r < aRows.size(); ++r) {
            const QString value = aColumns[c]->text(*aRows[r]);
            width = std::max(width, value.size());
            const auto row = static_cast<lxw_row_t>(r + 1);
            if (aColumns[c]->number)
                worksheet_write_number(sheet, row, c, value.toDouble(), nullptr);
            else
                worksheet_write_string(sheet, row, c, value.toUtf8().constData(), nullptr);
        }
        // A character is about one unit of column width; the filter button takes two more.
        worksheet_set_column(sheet, c, c, static_cast<double>(width) + 3.0, nullptr);
    }
    // The header row stays in view while scrolling.
    worksheet_freeze_panes(sheet, 1, 0);
    // The filter covers the header row down to the last data row, across every column. A sheet
    // without terminals filters its header alone.
    worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(aRows.size()), columnCount - 1);
}

} // namespace

QString KindText(const QString& aKind)
{
    static const std::map<QString, const char*> kinds{
        {QStringLiteral("input"), QT_TRANSLATE_NOOP("TerminalList", "wejście dwustanowe")},
        {QStringLiteral("output"), QT_TRANSLATE_NOOP("TerminalList", "wyjście")},
        {QStringLiteral("current"), QT_TRANSLATE_NOOP("TerminalList", "analogowe prądowe")},
        {QStringLiteral("voltage"), QT_TRANSLATE_NOOP("TerminalList", "analogowe napięciowe")},
        {QStringLiteral("supply"), QT_TRANSLATE_NOOP("TerminalList", "zasilanie")},
        {QStringLiteral("earth"), QT_TRANSLATE_NOOP("TerminalList", "uziemienie")},
        {QStringLiteral("communication"), QT_TRANSLATE_NOOP("TerminalList", "komunikacja")},
        {QStringLiteral("common"), QT_TRANSLATE_NOOP("TerminalList", "wspólny")},
    };
    const auto found = kinds.find(aKind);
    // A kind outside the table is shown as written.
    return found == kinds.end() ? aKind : QCoreApplication::translate("TerminalList", found->second);
}

QList<const QTranslator*> LanguageModules()
{
    // Loaded once on the first call and kept for the life of the process: each .qm file beside the
    // executable, in name order. Files that fail to load are dropped.
    static const std::vector<std::unique_ptr<QTranslator>> modules = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        const QDir folder(QCoreApplication::applicationDirPath());
        for (const QString& file : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
            auto module = std::make_unique<QTranslator>();
            if (module->load(folder.filePath(file)))
                loaded.push_back(std::move(module));
        }
        return loaded;
    }();
    QList<const QTranslator*> languages;
    for (const auto& module : modules)
        languages << module.get();
    return languages;
}

QStringList HeadersOf(TColumnKind aColumn)
{
    // The column is looked up without checking the result, so every TColumnKind passed must be in
    // the table.
    const auto column = std::find_if(Columns().begin(), Columns().end(), [aColumn](const TColumn& c) { return c.kind == aColumn; });
    // The source text, the current translation and each loaded language's translation, with empty
    // and repeated entries removed. A header such as "Slot" that no language changes ends up as
    // one entry.
    QStringList headers{QString::fromUtf8(column->header), Header(*column)};
    for (const QTranslator* module : LanguageModules())
        headers << module->translate("TerminalList", column->header);
    headers.removeAll(QString());
    headers.removeDuplicates();
    return headers;
}

std::vector<TTerminal> TerminalsOf(TkVORModules& aModel, const SvgDocument& aPlate)
{
    const std::set<const SvgElement*> drawn = DrawnElements(aPlate);
    auto* rack = dynamic_cast<TkVOR600Modules*>(&aModel);
    std::vector<TTerminal> result;
    int slot = 0;
    // GetNextSlot moves slot on to each of the model's slots in turn, starting from 0.
    while (aModel.GetNextSlot(slot)) {
        // Slot 3's figure is "X3.figure". A slot without one, or whose figure is not drawn, has no
        // terminals.
        const SvgUsePtr figure = aPlate.findUse(QStringLiteral("X%1.figure").arg(slot));
        if (!figure || !drawn.contains(figure.get()))
            continue;
        const SvgElementPtr module = aPlate.findById(figure->reference());
        if (!module)
            continue;
        std::vector<TTerminalFigure> uses;
        CollectTerminals(aPlate, *module, uses);
        std::vector<TTerminal> terminals;
        QStringList connectors;  // in the order the module draws them
        for (const auto& [use, numberText] : uses) {
            TTerminal terminal;
            terminal.figure = use;
            terminal.numberText = numberText;
            terminal.code = aModel.Version();
            terminal.slot = slot;
            // Everything after the first dot of the module id: "a.b.c" gives "b.c".
            terminal.module = aModel.ModuleID(slot).section(QLatin1Char('.'), 1);
            const QString connectorId = Attribute(*use, "kv:connector-id");
            // A connector given by id shows the slot's text for it. Otherwise the literal
            // kv:connector is used.
            terminal.connector = connectorId.isEmpty() ? Attribute(*use, "kv:connector")
                                                       : SlotText(aModel, aPlate, connectorId, slot);
            terminal.number = Attribute(*use, "kv:number").toInt();
            const QString nameId = Attribute(*use, "kv:name-id");
            // A literal name leaves key empty and typed as TTerminal starts it. A name given by id
            // records that text's id and whether it was changed.
            if (nameId.isEmpty()) {
                terminal.name = Attribute(*use, "kv:name").trimmed();
            } else {
                terminal.key = SlotTextID(aModel, aPlate, nameId, slot);
                terminal.name = PlacedText(aPlate, terminal.key, &terminal.typed);
            }
            terminal.kind = Attribute(*use, "kv:kind");
            if (rack) {
                terminal.moduleName = rack->ModuleName(slot);
                terminal.address = TkVOR600Modules::AddressText(rack->ModuleAddr(slot));
                // The hundreds of the slot number give the subrack: slot 305 is in subrack 3.
                terminal.subrack = slot / 100;
            }
            // Connectors are ranked by where the module first draws them.
            if (!connectors.contains(terminal.connector))
                connectors.append(terminal.connector);
            terminals.push_back(std::move(terminal));
        }
        // The stable sort puts terminals in connector order, then by number. Equal pairs keep the
        // order the module draws them in.
        std::stable_sort(terminals.begin(), terminals.end(), [&connectors](const TTerminal& a, const TTerminal& b) {
            const qsizetype ca = connectors.indexOf(a.connector), cb = connectors.indexOf(b.connector);
            return ca != cb ? ca < cb : a.number < b.number;
        });
        std::move(terminals.begin(), terminals.end(), std::back_inserter(result));
    }
    return result;
}

void WriteCsv(const std::vector<TTerminal>& aTerminals, bool aRack, const QString& aFileName)
{
    const std::vector<const TColumn*> columns = ColumnsFor(aRack);
    QStringList headers;
    for (const TColumn* column : columns)
        headers << Header(*column);
    QString text = CsvText::Record(headers);
    for (const TTerminal& terminal : aTerminals) {
        QStringList fields;
        for (const TColumn* column : columns)
            fields << CsvField(*column, terminal);
        text += CsvText::Record(fields);
    }
    // A UTF-8 byte order mark comes first, before the UTF-8 text.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    SaveFileSafely(aFileName, false, [&bytes](QIODevice& aDevice) { aDevice.write(bytes); });
}

void WriteXlsx(const std::vector<TTerminal>& aTerminals, bool aRack, const QString& aFileName)
{
    const std::vector<const TColumn*> columns = ColumnsFor(aRack);
    auto sheets = Sheets(aTerminals);
    // An empty list still gives a workbook with one sheet of headers, named as for subrack 0.
    if (sheets.empty())
        sheets[0] = {};
    SaveNamedFileSafely(aFileName, [&](const QString& aName) {
        // Silenced from creating the workbook to closing it, so both steps are quiet.
        const TQuietLibrary quiet;
        lxw_workbook* book = workbook_new(QFile::encodeName(aName).constData());
        if (!book)
            throw EkVORFileError(FormatMsg(CannotWrite(), {aFileName}) + QLatin1StringView("\r\n") + SystemReason(errno));
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        for (const auto& [subrack, rows] : sheets)
            FillSheet(book, bold, SheetName(subrack), rows, columns);
        // Cleared so that an errno left from earlier is not reported as the reason for a closing
        // error.
        errno = 0;
        const lxw_error error = workbook_close(book);
        if (error != LXW_NO_ERROR)
            throw EkVORFileError(FormatMsg(CannotWrite(), {aFileName}) + QLatin1StringView("\r\n") + XlsxReason(error, errno));
    });
}

bool WriteTerminalList(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName)
{
    // The suffix is compared without case, so "List.CSV" writes CSV. Any other suffix writes
    // nothing and returns false.
    const QString suffix = QFileInfo(aFileName).suffix().toLower();
    const bool rack = aModel.IsRack();
    if (suffix == QLatin1StringView("csv"))
        WriteCsv(TerminalsOf(aModel, aPlate), rack, aFileName);
    else if (suffix == QLatin1StringView("xlsx"))
        WriteXlsx(TerminalsOf(aModel, aPlate), rack, aFileName);
    else
        return false;
    return true;
}

} // namespace TerminalList
