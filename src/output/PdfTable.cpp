// Simple tables of the composer: rows of cells that grow to their tallest text.
#include "output/PdfFormatDocument.h"

#include "model/Errors.h"

namespace {

const char* const NoActiveTable = "FTableStyle.Active=false";
const double DefaultCellWidth = 25.0; // mm, for cells beyond the column widths

} // namespace

// Spacing inside the cells is half of what the line height leaves beyond the font's ascent,
// descent and non-negative leading, so a one-line cell fills exactly BaseRowHeight: with a line
// height of 30, ascent 20, descent 5 and leading 1 it is (30 − 26) / 2 = 2 pixels.
TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::BeginTable()
{
    const QFontMetrics metrics = Metrics();
    const int spacing = (FCurrentLineHeight - metrics.ascent() - metrics.descent() - qMax(0, metrics.leading())) / 2;
    // Assigning a fresh style drops everything of an earlier table, row width and column settings
    // included, so settings made before this call are lost.
    FTableStyle = TTableStyle();
    FTableStyle.FActive = true;
    FTableStyle.BaseRowHeight = FCurrentLineHeight;
    FTableStyle.FInsideSpaceX = spacing;
    FTableStyle.FInsideSpaceY = spacing;
    FTableStyle.FInsideLineWidth = mmToPixel(0.125);
    FTableStyle.FOutsideLineWidth = mmToPixel(0.25);
    FTableStyle.FLeft = FCarriage.x();
    FTableStyle.FTop = FCarriage.y();
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::BeginRow()
{
    KvAssert(FTableStyle.FActive, NoActiveTable);
    FTableStyle.FRowHeight = FTableStyle.BaseRowHeight;
    FTableStyle.FCurrentCol = 0;
    FTableStyle.FColsEnds.clear();
    // A row left without its last cell holds the carriage right of the left edge; it then moves
    // down by the base height, the row height having just been reset.
    if (FCarriage.x() > FTableStyle.FLeft)
        FCarriage.ry() += FTableStyle.FRowHeight;
    FCarriage.setX(FTableStyle.FLeft);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Cell(const QString& aText, double aWidth, TTextFormat aTextFormat,
                                                   bool aLast)
{
    TTableStyle& table = FTableStyle;
    // A format of 0 takes the table's; a vertically centred cell is kept to one line, and any cell
    // not kept to one line wraps at words.
    int format = aTextFormat == 0 ? table.TextFormat : aTextFormat;
    if (format & Qt::AlignVCenter)
        format |= Qt::TextSingleLine;
    if (!(format & Qt::TextSingleLine))
        format |= Qt::TextWordWrap;

    const int width = mmToPixel(aWidth);
    // The box is one pixel tall with the inner spaces taken off its width, so the height returned
    // is the wrapped text's; the row only grows, and cells drawn earlier keep the height they were
    // drawn with.
    const QRect measureBox(FCarriage, QSize(qMax(0, width - 2 * table.FInsideSpaceX), 1));
    const int textHeight = Metrics().boundingRect(measureBox, format, aText).height();
    table.FRowHeight = qMax(table.FRowHeight, textHeight + 2 * table.FInsideSpaceY);

    QRect cell(FCarriage, QSize(width, table.FRowHeight));
    // The cell is moved, not shrunk, by the inner spaces: right-aligned text is pulled in from the
    // right, centred text only moves down.
    if (format & Qt::AlignRight)
        cell.translate(-table.FInsideSpaceX, table.FInsideSpaceY);
    else if (format & Qt::AlignHCenter)
        cell.translate(0, table.FInsideSpaceY);
    else
        cell.translate(table.FInsideSpaceX, table.FInsideSpaceY);
    DrawTextInRect(cell, format, aText);

    FCarriage.rx() += width;
    // An absolute x, which EndTable uses as the outer frame's right edge.
    table.FRowWidth = qMax(table.FRowWidth, FCarriage.x());
    if (aLast) {
        const int top = FCarriage.y();
        const int bottom = top + table.FRowHeight;
        // Lines wait for the last cell, which fixes the row's height: one at the end of each
        // earlier cell and one under the whole row.
        if (table.InsideLine) {
            for (const int end : std::as_const(table.FColsEnds))
                DrawLine(QPoint(end, top), QPoint(end, bottom), table.FInsideLineWidth);
            DrawLine(QPoint(table.FLeft, bottom), QPoint(FCarriage.x(), bottom), table.FInsideLineWidth);
        }
        FCarriage = QPoint(table.FLeft, bottom);
    } else {
        table.FColsEnds.append(FCarriage.x());
    }
    ++table.FCurrentCol;
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Cell(const QString& aText, double aWidth, TTextFormat aTextFormat)
{
    return Cell(aText, aWidth, aTextFormat, false);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Cell(const QString& aText, double aWidth, bool aLast)
{
    return Cell(aText, aWidth, 0, aLast);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Cell(const QString& aText, double aWidth)
{
    return Cell(aText, aWidth, 0, false);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Cell(const QString& aText)
{
    const TTableStyle& table = FTableStyle;
    const int column = table.FCurrentCol;
    // Columns past the given widths get the default width and never close the row; only BeginRow
    // or EndTable then move down.
    if (column >= table.ColsWidth.size())
        return Cell(aText, DefaultCellWidth, 0, false);
    const TTextFormat format = column < table.ColsFormat.size() ? table.ColsFormat.at(column) : 0;
    return Cell(aText, table.ColsWidth.at(column), format, column == table.ColsWidth.size() - 1);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::EndTable()
{
    KvAssert(FTableStyle.FActive, NoActiveTable);
    TTableStyle& table = FTableStyle;
    // An unfinished last row is closed with the height it reached.
    if (FCarriage.x() > table.FLeft)
        FCarriage.ry() += table.FRowHeight;
    FCarriage.setX(table.FLeft);
    if (table.OutsideLine)
        Frame(QRect(table.FLeft, table.FTop, table.FRowWidth - table.FLeft, FCarriage.y() - table.FTop),
              table.FOutsideLineWidth);
    table.FActive = false;
    return *this;
}
