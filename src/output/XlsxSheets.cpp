/*
 * Reads the cell texts of every sheet of an XLSX workbook. TPackage opens the zip package and
 * hands out its parts. Read parses the workbook and its relationships to find each sheet's part,
 * loads the shared-string table if there is one, and walks every sheet's rows and cells, turning
 * each cell into the text it shows. Rows and cells are placed by their references, and gaps are
 * filled with empty texts. A part that is missing, oversized, unparsable or out of order raises
 * EkVORError naming the file.
 */
#include "output/XlsxSheets.h"

#include "model/Errors.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <QFile>

#include <zip.h>

#include <pugixml.hpp>

#include <cmath>
#include <map>

namespace XlsxSheets {

namespace {

QString CannotRead(const QString& aFileName)
{
    return QCoreApplication::translate("XlsxSheets", "Nie można odczytać skoroszytu %1").arg(aFileName);
}

QString Text(const pugi::char_t* aText)
{
    return QString::fromUtf8(aText);
}

// The package, open for reading; closed when it goes.
class TPackage {
public:
    explicit TPackage(const QString& aFileName) : FFileName(aFileName)
    {
        int error = 0;
        // The path is encoded for the file system because libzip takes a byte path; the error code
        // only marks failure.
        FZip = zip_open(QFile::encodeName(aFileName).constData(), ZIP_RDONLY, &error);
        if (!FZip)
            throw EkVORError(CannotRead(aFileName));
    }
    // zip_discard closes the package without writing anything back, which suits a package opened
    // read-only.
    ~TPackage() { zip_discard(FZip); }
    TPackage(const TPackage&) = delete;
    TPackage& operator=(const TPackage&) = delete;

    // A part of the package; an absent part is empty unless it is required.
    QByteArray Part(const QString& aName, bool aRequired) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const QByteArray name = aName.toUtf8();
        // When the part is not in the package, optional parts come back empty.
        if (zip_stat(FZip, name.constData(), 0, &stat) != 0) {
            if (aRequired)
                throw EkVORError(CannotRead(FFileName));
            return {};
        }
        // A sheet of a terminal list is small; a part claiming more is no list of ours.
        constexpr zip_uint64_t kLargestPart = 256u * 1024u * 1024u;
        // The size must be known to size the buffer; the ceiling is 268435456 bytes.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kLargestPart)
            throw EkVORError(CannotRead(FFileName));
        zip_file_t* file = zip_fopen(FZip, name.constData(), 0);
        if (!file)
            throw EkVORError(CannotRead(FFileName));
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        // A short read counts as a failure, so a damaged entry never yields part of a part.
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
            throw EkVORError(CannotRead(FFileName));
        return data;
    }

private:
    QString FFileName;
    zip_t* FZip = nullptr;
};

// Any parse error raises, and the message names the workbook file rather than the part.
pugi::xml_document Parsed(const QByteArray& aData, const QString& aFileName)
{
    pugi::xml_document document;
    // Whitespace-only texts are cell contents too.
    if (!document.load_buffer(aData.constData(), static_cast<size_t>(aData.size()), pugi::parse_default | pugi::parse_ws_pcdata))
        throw EkVORError(CannotRead(aFileName));
    return document;
}

// Characters XML cannot carry are written as _xHHHH_ in a sheet's strings (and an underscore
// that would start such a form as _x005F_).
QString Unescaped(const QString& aText)
{
    // Four hex digits give one UTF-16 unit. For example "A_x000D_B" reads as A, carriage return,
    // B, and "_x005F_x000D_" reads as "_x000D_" because the match after _x005F_ lacks its leading
    // underscore.
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString result;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(aText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(aText).mid(from, match.capturedStart() - from);
        result += QChar(static_cast<char16_t>(match.captured(1).toUShort(nullptr, 16)));
        from = match.capturedEnd();
    }
    result += QStringView(aText).mid(from);
    return result;
}

// The text of a string item: its own text, or the runs of a formatted one joined.
QString StringItem(const pugi::xml_node& aItem)
{
    // A plain item has one t child. A formatted item keeps its text in r runs, which are joined
    // and then unescaped.
    if (const pugi::xml_node text = aItem.child("t"))
        return Unescaped(Text(text.text().get()));
    QString joined;
    for (const pugi::xml_node& run : aItem.children("r"))
        joined += Text(run.child("t").text().get());
    return Unescaped(joined);
}

// The column of a cell reference ("C12" is column 2).
int ColumnOf(const QString& aReference)
{
    int column = 0;
    for (const QChar c : aReference) {
        if (!c.isLetter())
            break;
        // Letters count in base 26 with A as 1, so "C12" gives 3 and "AA1" gives 27, and then one
        // is taken off to count from 0. A reference with no letters gives -1, which Read refuses.
        column = column * 26 + (c.toUpper().unicode() - u'A' + 1);
    }
    return column - 1;
}

QString NumberText(const QString& aValue)
{
    bool ok = false;
    const double value = aValue.toDouble(&ok);
    if (!ok)
        return aValue;
    // Whole values below 10^15 lose their decimal part, so a number stored as 3.0 reads "3";
    // others keep 15 significant digits.
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

QString CellText(const pugi::xml_node& aCell, const QStringList& aShared)
{
    // inlineStr keeps its string in the cell, and s indexes the shared table, where an index out
    // of range gives an empty text. str and e hold text, b is a boolean, and any other type, or
    // none, is a number.
    const QString type = Text(aCell.attribute("t").value());
    if (type == QLatin1StringView("inlineStr"))
        return StringItem(aCell.child("is"));
    const QString value = Text(aCell.child("v").text().get());
    if (type == QLatin1StringView("s"))
        return aShared.value(value.toInt());
    if (type == QLatin1StringView("str") || type == QLatin1StringView("e"))
        return Unescaped(value);
    if (type == QLatin1StringView("b"))
        return value == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return NumberText(value);
}

// The part a relationship target names, from the workbook's folder or from the package root.
QString PartName(const QString& aTarget)
{
    // For example, "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both name
    // "xl/worksheets/sheet1.xml".
    return aTarget.startsWith(QLatin1Char('/')) ? aTarget.mid(1) : QStringLiteral("xl/") + aTarget;
}

} // namespace

std::vector<TSheet> Read(const QString& aFileName)
{
    const TPackage package(aFileName);
    const pugi::xml_document workbook = Parsed(package.Part(QStringLiteral("xl/workbook.xml"), true), aFileName);
    const pugi::xml_document relations = Parsed(package.Part(QStringLiteral("xl/_rels/workbook.xml.rels"), true), aFileName);
    // Relationship ids map to targets, so each sheet's r:id finds its part; an id with no
    // relationship makes the workbook unreadable.
    std::map<QString, QString> targets;
    for (const pugi::xml_node& relation : relations.child("Relationships").children("Relationship"))
        targets[Text(relation.attribute("Id").value())] = Text(relation.attribute("Target").value());

    QStringList shared;
    // An empty shared-string part counts the same as an absent one.
    if (const QByteArray data = package.Part(QStringLiteral("xl/sharedStrings.xml"), false); !data.isEmpty()) {
        const pugi::xml_document strings = Parsed(data, aFileName);
        for (const pugi::xml_node& item : strings.child("sst").children("si"))
            shared << StringItem(item);
    }

    std::vector<TSheet> sheets;
    for (const pugi::xml_node& entry : workbook.child("workbook").child("sheets").children("sheet")) {
        const auto target = targets.find(Text(entry.attribute("r:id").value()));
        if (target == targets.end())
            throw EkVORError(CannotRead(aFileName));
        const pugi::xml_document part = Parsed(package.Part(PartName(target->second), true), aFileName);
        TSheet sheet;
        sheet.name = Text(entry.attribute("name").value());
        int rowNumber = 0;
        for (const pugi::xml_node& row : part.child("worksheet").child("sheetData").children("row")) {
            // A row without r follows the previous row. Rows must rise strictly, and skipped rows
            // stay as empty lists; for example rows r=1 and r=3 give three entries, with index 1
            // empty.
            rowNumber = row.attribute("r") ? row.attribute("r").as_int() : rowNumber + 1;
            if (rowNumber <= static_cast<int>(sheet.rows.size()))
                throw EkVORError(CannotRead(aFileName));
            sheet.rows.resize(static_cast<size_t>(rowNumber));
            QStringList& cells = sheet.rows.back();
            for (const pugi::xml_node& cell : row.children("c")) {
                const int column = cell.attribute("r") ? ColumnOf(Text(cell.attribute("r").value())) : static_cast<int>(cells.size());
                // Cells must run left to right; a cell at or before one already filled raises.
                // Gaps become empty texts so that the list index equals the column.
                if (column < 0 || column < cells.size())
                    throw EkVORError(CannotRead(aFileName));
                while (cells.size() < column)
                    cells.append(QString());
                cells.append(CellText(cell, shared));
            }
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

} // namespace XlsxSheets
