/*
 * Tests the table builder of TPdfFormatDocumentGDI by where the carriage lands after each call.
 * The fixture opens a page and moves the carriage 100 px right and 200 px down; every expected
 * position is measured from that origin, in line heights and in mmToPixel of column widths. The
 * calls go BeginTable, then BeginRow and Cell calls, then EndTable. A row or an EndTable without
 * an active table throws EAssertionFailed. One test paints the page into an image to check the
 * frame lines by pixel lightness.
 */
#include "output/PdfFormatDocument.h"

#include "model/Errors.h"

#include <gtest/gtest.h>

namespace {

class Table : public ::testing::Test {
protected:
    TPdfFormatDocumentGDI pdf{300, QStringLiteral("Arial"), 10, Qt::black, Qt::black};
    QPoint origin;
    void SetUp() override
    {
        pdf.NewPage();
        // Moving away from the page's own starting point means a carriage that jumps back to it,
        // or advances by the wrong amount, cannot match origin by accident.
        origin = pdf.Carriage() + QPoint(100, 200);
        pdf.SetCarriage(origin);
    }
    int Pitch() const { return pdf.CurrentLineHeight(); }
};

// Passes only when aCall throws EAssertionFailed whose text equals aText exactly. A call that
// returns normally is recorded as a failure, and any other exception type leaves the test
// uncaught.
void ExpectAssertion(const std::function<void()>& aCall, const char* aText)
{
    try {
        aCall();
        ADD_FAILURE() << "no assertion, expected " << aText;
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), aText);
    }
}

TEST_F(Table, RowsAndEndNeedAnActiveTable)
{
    ExpectAssertion([&] { pdf.BeginRow(); }, "FTableStyle.Active=false");
    ExpectAssertion([&] { pdf.EndTable(); }, "FTableStyle.Active=false");
    // BeginTable returns something that chains, and after this pair the table is inactive again,
    // so the following EndTable must throw as well.
    pdf.BeginTable().EndTable();
    ExpectAssertion([&] { pdf.EndTable(); }, "FTableStyle.Active=false");
}

TEST_F(Table, StartsWithTheLinePitchAndCentredCells)
{
    pdf.BeginTable();
    const TTableStyle& style = pdf.TableStyle();
    EXPECT_TRUE(style.Active());
    EXPECT_EQ(style.BaseRowHeight, Pitch());
    EXPECT_EQ(style.TextFormat, Qt::AlignHCenter);
    EXPECT_TRUE(style.InsideLine && style.OutsideLine);
    EXPECT_TRUE(style.ColsWidth.isEmpty());
}

TEST_F(Table, CellsTakeTheirColumnsAndTheLastClosesTheRow)
{
    pdf.BeginTable();
    pdf.TableStyle().ColsWidth = {20.0, 30.0};
    pdf.TableStyle().ColsFormat = {Qt::AlignLeft};
    pdf.BeginRow();
    pdf.Cell(QStringLiteral("Slot"));
    // A cell that is not in the last column moves the carriage right by its column's width only,
    // staying on the same line.
    EXPECT_EQ(pdf.Carriage(), origin + QPoint(pdf.mmToPixel(20), 0));
    pdf.Cell(QStringLiteral("Moduł"));
    EXPECT_EQ(pdf.Carriage(), origin + QPoint(0, Pitch())) << "the last column closes the row";
    EXPECT_EQ(pdf.TableStyle().RowWidth(), origin.x() + pdf.mmToPixel(20) + pdf.mmToPixel(30));

    pdf.BeginRow();
    pdf.Cell(QStringLiteral("a"));
    pdf.Cell(QStringLiteral("b"));
    pdf.Cell(QStringLiteral("c")); // beyond the column widths: 25 mm, not closing
    // Only two widths are given, so the third cell falls back to 25 mm and the row stays open;
    // CurrentCol then counts 3 cells.
    EXPECT_EQ(pdf.Carriage(), origin + QPoint(pdf.mmToPixel(25), 2 * Pitch()));
    EXPECT_EQ(pdf.TableStyle().CurrentCol(), 3);
    pdf.BeginRow(); // the row left open moves down by a row
    EXPECT_EQ(pdf.Carriage(), origin + QPoint(0, 3 * Pitch()));
}

TEST_F(Table, CellBeyondTheColumnWidthsIs25mm)
{
    pdf.BeginTable();
    pdf.BeginRow();
    pdf.Cell(QStringLiteral("x"));
    pdf.Cell(QStringLiteral("y"));
    // With ColsWidth empty, every cell is 25 mm wide, so after two cells the carriage is at 2 ×
    // mmToPixel(25).
    EXPECT_EQ(pdf.Carriage(), origin + QPoint(2 * pdf.mmToPixel(25), 0));
}

TEST_F(Table, WrappedTextRaisesTheRowUnlessVerticallyCentred)
{
    const QString longText = QStringLiteral("Wejście dwustanowe z filtrem i podtrzymaniem stanu");
    pdf.BeginTable();
    pdf.BeginRow();
    pdf.Cell(longText, 20.0, Qt::AlignLeft | Qt::AlignVCenter, false);
    EXPECT_EQ(pdf.TableStyle().RowHeight(), Pitch()) << "vertical centring prints a single line";
    pdf.Cell(longText, 20.0, Qt::AlignLeft, true);
    // The same text in 20 mm without vertical centring wraps, and the row grows to at least three
    // font heights; that cell is the last column and closes the row at that height.
    EXPECT_GE(pdf.TableStyle().RowHeight(), 3 * (pdf.CurrentFontHeight()));
    EXPECT_EQ(pdf.Carriage(), origin + QPoint(0, pdf.TableStyle().RowHeight()));
}

TEST_F(Table, EndTableClosesAnOpenRowAndFramesIt)
{
    QImage preview(pdf.PageSizePixels(), QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    pdf.PreviewPage(painter);
    // The origin is taken again after PreviewPage, so the positions below are measured from where
    // the carriage stands once painting has begun.
    origin = pdf.Carriage() + QPoint(100, 200);
    pdf.SetCarriage(origin);

    pdf.BeginTable();
    pdf.BeginRow();
    pdf.Cell(QStringLiteral("A"), 30.0, true);
    pdf.BeginRow();
    pdf.Cell(QStringLiteral("Wiersz bez zamknięcia, z tekstem na kilka linii"), 30.0);
    const int openRowHeight = pdf.TableStyle().RowHeight();
    ASSERT_GT(openRowHeight, Pitch());
    pdf.EndTable();
    painter.end();

    // The first row holds only "A", so it is one pitch high; the open row adds its wrapped height
    // below it.
    const int bottom = origin.y() + Pitch() + openRowHeight;
    EXPECT_EQ(pdf.Carriage(), QPoint(origin.x(), bottom));
    EXPECT_FALSE(pdf.TableStyle().Active());
    // Halfway across the 30 mm column, clear of the left and right frame lines.
    const int middle = origin.x() + pdf.mmToPixel(15);
    EXPECT_LT(preview.pixelColor(middle, bottom).lightness(), 128) << "outside frame along the open row's bottom";
    EXPECT_LT(preview.pixelColor(origin.x(), bottom - 5).lightness(), 128) << "left side down to it";
    EXPECT_GT(preview.pixelColor(middle, bottom + 10).lightness(), 200);
    EXPECT_LT(preview.pixelColor(middle, origin.y() + Pitch()).lightness(), 200) << "inside line under the first row";
}

} // namespace
