/*
 * Exercises TPdfFormatDocumentGDI, which lays out text and lines on pixel pages and finishes them
 * into a PDF. The fixture builds an A4 document at 300 pixels per inch and adds its first page.
 * Its helpers measure text with the composer's own font and device, so expected widths and line
 * pitches match to the pixel. The tests move the carriage, print markup, wrap text in columns and
 * measure without drawing. They then read the finished bytes back through the PdfTestSupport
 * helpers and the pdfinfo and qpdf tools to check text, word positions, fonts, page sizes and
 * PDF/A metadata.
 */
#include "output/PdfFormatDocument.h"

#include "model/Errors.h"
#include "PdfTestSupport.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PdfTestSupport;

namespace {

// An A4 document at the export's settings with its first page added.
class Composer : public ::testing::Test {
protected:
    // 300 pixels per inch with Arial 10 pt; a member, so each test gets a fresh document, and
    // SetUp adds page 1 because font calls fail their assertion while no page has given the
    // document a canvas.
    TPdfFormatDocumentGDI pdf{300, QStringLiteral("Arial"), 10, Qt::black, Qt::black};
    void SetUp() override { pdf.NewPage(); }

    // Copies the canvas font, so setting bold here leaves the document's font untouched, and
    // measures it on the canvas's own device, giving the same pixel advances the composer uses.
    QFontMetrics Metrics(bool aBold = false) const
    {
        QFont font = pdf.CanvasFont();
        font.setBold(aBold);
        return QFontMetrics(font, pdf.Canvas()->device());
    }
    int Width(const QString& aText, bool aBold = false) const { return Metrics(aBold).horizontalAdvance(aText); }
    // One past the last pixel column of the work rectangle, since QRect::right() is x + width - 1;
    // line ends are compared against this.
    int WorkRight() const { return pdf.WorkRect().x() + pdf.WorkRect().width(); }
    // The current line height, which already includes any interline factor, as the SetInterline
    // check shows.
    int Pitch() const { return pdf.CurrentLineHeight(); }
};

// mmToPixel rounds to the nearest pixel, symmetrically for negative lengths.
TEST(ComposerUnits, MillimetresRoundToThePixel)
{
    const TPdfFormatDocumentGDI at300(300, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    EXPECT_EQ(at300.mmToPixel(25.4), 300);
    // 70 mm = 70 / 25.4 × 300 = 826.77, rounded to 827; 0.125 mm gives 1.48, rounded to 1.
    EXPECT_EQ(at300.mmToPixel(70), 827);
    EXPECT_EQ(at300.mmToPixel(0.125), 1);
    const TPdfFormatDocumentGDI at254(254, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    // At 254 per inch one pixel is 0.1 mm, so 0.14 mm → 1.4 → 1, 0.16 mm → 1.6 → 2, and -0.16 mm →
    // -2.
    EXPECT_EQ(at254.mmToPixel(0.14), 1);
    EXPECT_EQ(at254.mmToPixel(0.16), 2);
    EXPECT_EQ(at254.mmToPixel(2.5), 25);
    EXPECT_EQ(at254.mmToPixel(-0.16), -2);
}

// Without NewPage there is no canvas, so SetFont raises EAssertionFailed with this exact message
// instead of drawing.
TEST(ComposerUnits, SetFontNeedsACanvas)
{
    TPdfFormatDocumentGDI pdf(300, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    try {
        pdf.SetFont(QStringLiteral("Roboto"), 10);
        FAIL() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "TPdfFormatDocumentGDI.SetFont: FCanvas=nil");
    }
}

TEST_F(Composer, NewPageStartsAtTheMarginsWithTheDefaultFont)
{
    EXPECT_EQ(pdf.PageSizePixels(), QSize(2479, 3508));
    // Left 25 mm → 295, top 10 mm → 118, right 20 mm → 236, bottom 5 mm → 59 pixels.
    EXPECT_EQ(pdf.Margins(), QMargins(295, 118, 236, 59));
    // QRect built from two points includes both corners, hence the -1 on the far corner.
    EXPECT_EQ(pdf.WorkRect(), QRect(QPoint(295, 118), QPoint(2479 - 236 - 1, 3508 - 59 - 1)));
    EXPECT_EQ(pdf.Carriage(), QPoint(295, 118));
    // 10 pt = 10 / 72 inch × 300 = 41.7, rounded to 42 pixels; 12.5 pt below gives 52.1 → 52.
    EXPECT_EQ(pdf.CurrentFontHeight(), 42) << "10 pt at 300 per inch";
    EXPECT_EQ(pdf.CanvasFont().pixelSize(), 42);
    const QFontMetrics metrics = Metrics();
    EXPECT_EQ(pdf.CurrentLineHeight(), metrics.ascent() + metrics.descent() + qMax(0, metrics.leading()));
    // The tab pitch in millimetres; 7 mm becomes the 83 pixel stop used in CarriageMoves.
    EXPECT_NEAR(pdf.TabPos(), 7.0, 0.05);

    // The line height becomes 1.5 × (ascent + descent + non-negative leading), rounded to the
    // nearest pixel.
    pdf.SetInterline(1.5);
    EXPECT_EQ(pdf.CurrentLineHeight(),
              int(std::nearbyint(1.5 * (metrics.ascent() + metrics.descent() + qMax(0, metrics.leading())))));

    pdf.SetFont(QStringLiteral("Roboto"), 12.5, fsBold);
    EXPECT_EQ(pdf.CurrentFontHeight(), 52);
    EXPECT_TRUE(pdf.CanvasFont().bold());
    // The carriage jumps to the new top-left corner: left 5 mm → 59, top 7.5 mm → 88.6 → 89.
    pdf.SetMargins(5, 7.5, 5, 5);
    EXPECT_EQ(pdf.Carriage(), QPoint(59, 89));

    // PDF points are 72 / 300 = 0.24 of a pixel, and y is flipped from the 3508 pixel page height:
    // left 300 → 72, right 600 → 144, top from row 600, bottom from row 750 = 600 + 150.
    const TPdfRect pdfRect = pdf.RectToPdfRect(QRect(300, 600, 300, 150));
    EXPECT_DOUBLE_EQ(pdfRect.Left, 72);
    EXPECT_DOUBLE_EQ(pdfRect.Top, (3508 - 600) * 0.24);
    EXPECT_DOUBLE_EQ(pdfRect.Right, 144);
    EXPECT_DOUBLE_EQ(pdfRect.Bottom, (3508 - 750) * 0.24);
}

TEST_F(Composer, CarriageMoves)
{
    // Floating arguments are millimetres from the work rectangle, integer ones are pixels, as the
    // sums below show.
    const QRect work = pdf.WorkRect();
    // 10 mm → 118 and 20 mm → 236 pixels.
    EXPECT_EQ(pdf.MoveTo(10.0, 20.0).Carriage(), QPoint(work.left() + 118, work.top() + 236));
    EXPECT_EQ(pdf.MoveTo(0.0).Carriage().x(), work.left());
    // From x at the left edge and y at top + 236: 3 and 4 pixels give left + 3 and top + 240.
    EXPECT_EQ(pdf.Offset(3, 4).Carriage(), QPoint(work.left() + 3, work.top() + 240));
    // 1 mm = 12 pixels: x 3 + 12 = 15, y 240 - 12 = 228.
    EXPECT_EQ(pdf.Offset(1.0, -1.0).Carriage(), QPoint(work.left() + 15, work.top() + 228));
    // Feed(2.0) moves down 24 pixels, 2 mm, from 228 to 252.
    EXPECT_EQ(pdf.Feed(2.0).Carriage().y(), work.top() + 252);
    EXPECT_EQ(pdf.Center().Carriage().x(), work.left() + work.width() / 2);
    // Three quarters of the width, rounded to the nearest pixel by adding 2 before dividing by 4.
    EXPECT_EQ(pdf.Quarter(3).Carriage().x(), work.left() + (work.width() * 3 + 2) / 4);

    const int tab = 83; // 7 mm
    // Tab goes to the next stop strictly right of the carriage: 0, 1 and 82 go to 83, 83 goes to
    // 166, and -50 goes to the stop at 0.
    const std::pair<int, int> tabs[] = {{0, tab}, {1, tab}, {tab - 1, tab}, {tab, 2 * tab}, {-50, 0}};
    for (const auto& [from, to] : tabs)
        EXPECT_EQ(pdf.SetCarriage(QPoint(work.left() + from, 0)).Tab().Carriage().x(), work.left() + to) << from;
    // The last stop that lies left of the right edge; from one pixel past it no stop remains, so
    // Tab leaves x where it is.
    const int lastStop = work.left() + (work.width() - 1) / tab * tab;
    EXPECT_EQ(pdf.SetCarriage(QPoint(lastStop + 1, 0)).Tab().Carriage().x(), lastStop + 1)
        << "no stop left of the right edge: unchanged";
}

TEST_F(Composer, PrintLineWithEmptyTextFeedsOneLine)
{
    pdf.SetCarriage(QPoint(700, 500));
    // An empty PrintLine still feeds: x returns to the left margin and y grows by one line height.
    pdf.PrintLine();
    EXPECT_EQ(pdf.Carriage(), QPoint(pdf.Margins().left(), 500 + pdf.CurrentLineHeight()));
}

TEST_F(Composer, MarkupChangesTheFontWithinOneCallOnly)
{
    QRect united;
    const QPoint start = pdf.Carriage();
    // The rectangle starts at the carriage and is ascent + descent high, so the carriage marks the
    // text's top, not its baseline.
    pdf.Print(QStringLiteral("a<b>b</b>c"), united);
    EXPECT_EQ(pdf.Carriage(), start + QPoint(Width("a") + Width("b", true) + Width("c"), 0)) << "one line";
    EXPECT_EQ(united, QRect(start, QSize(pdf.Carriage().x() - start.x(), Metrics().ascent() + Metrics().descent())));

    // Tags match in any letter case and an unclosed <b> bolds the rest of the call. "<b >" and
    // unknown tags print as text, entities decode, and a lone "<" prints, its width measured as "1
    // " plus "< 2" apart.
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"<B>x</B>", Width("x", true)},
        {"<b>x", Width("x", true)},
        {"<b >x", Width("<b >x")},
        {"<foo>x", Width("<foo>x")},
        {"&lt;b&gt;", Width("<b>")},
        {"1 < 2", Width("1 ") + Width("< 2")},
    };
    for (const auto& c : cases) {
        pdf.SetCarriage(start);
        // With true the text is only measured, yet the carriage moves as if printed, so each case
        // restarts from the same point.
        pdf.Print(QString::fromUtf8(c.text), true);
        EXPECT_EQ(pdf.Carriage().x() - start.x(), c.width) << c.text;
        // Font changes made by markup last only for the one Print call.
        EXPECT_FALSE(pdf.CanvasFont().bold()) << "restored after " << c.text;
    }
}

TEST_F(Composer, ScriptsKeepTheBaselineAndShiftIt)
{
    const QPoint start = pdf.Carriage();
    const int textHeight = Metrics().ascent() + Metrics().descent();
    QRect sub;
    pdf.Print(QStringLiteral("H<sub>2</sub>O"), sub);
    // The subscript lowers the pen and </sub> raises it again, so the line continues at the
    // starting height.
    EXPECT_EQ(pdf.Carriage().y(), start.y()) << "</sub> undoes both moves";
    EXPECT_EQ(sub.top(), start.y());
    // The united rectangle reaches below the normal text height because of the lowered index.
    EXPECT_GT(sub.y() + sub.height(), start.y() + textHeight) << "the index hangs below the line";

    pdf.SetCarriage(start);
    QRect sup;
    pdf.Print(QStringLiteral("m<sup>2</sup>"), sup);
    EXPECT_EQ(pdf.Carriage().y(), start.y());
    EXPECT_LT(sup.top(), start.y()) << "the exponent rises above the line";

    pdf.SetCarriage(start);
    pdf.Print(QStringLiteral("<small>a</small>b"), true);
    EXPECT_EQ(pdf.Carriage().y(), start.y());
}

TEST_F(Composer, WrapsAtBlanksWithinTheWorkRectangle)
{
    const QString word = QStringLiteral("zażółć");
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << word;
    // A width of -1 leaves the work rectangle's right edge as the limit; the list holds one
    // rectangle per output line.
    const QList<QRect> lines = pdf.FlowText(words.join(QLatin1Char(' ')), -1, {}, true);
    ASSERT_GT(lines.size(), 2);
    const int pitch = pdf.CurrentLineHeight();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].left(), pdf.WorkRect().left()) << i;
        // Each line sits exactly one pitch below the previous one.
        EXPECT_EQ(lines[i].top(), pdf.WorkRect().top() + i * pitch) << i;
        EXPECT_LE(lines[i].x() + lines[i].width(), WorkRight()) << i;
    }
    // A full line holds as many words as fit: one more would pass the right edge.
    const auto wordsWidth = [&](int aCount) { return Width(QStringList(QList<QString>(aCount, word)).join(' ')); };
    // Counts the words that fit greedily on the first line, with blanks between them, to compare
    // with what FlowText placed.
    int fitting = 1;
    while (lines[0].x() + wordsWidth(fitting + 1) <= WorkRight())
        ++fitting;
    EXPECT_EQ(lines[0].width(), wordsWidth(fitting));
}

TEST_F(Composer, TabMakesTheStartOfTheFollowingLines)
{
    const QString passage = QString(QStringLiteral("slowo ")).repeated(80);
    // The text after <tab> sets the start of every following line at the first tab stop, 7 mm from
    // the left edge.
    const QList<QRect> lines = pdf.FlowText(QStringLiteral("1.<tab>") + passage, -1, {}, true);
    ASSERT_GT(lines.size(), 2);
    const int tabStop = pdf.WorkRect().left() + pdf.mmToPixel(7);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].left(), tabStop) << i;
}

TEST_F(Composer, WordWiderThanTheColumnBreaksInsideIt)
{
    const QString longWord = QStringLiteral("Przekaźnikowo-zabezpieczeniowy");
    const int column = Width(QStringLiteral("ab cd ef")) + 5;
    ASSERT_GT(Width(longWord), column);
    const QPoint start = pdf.Carriage();
    const QList<QRect> lines = pdf.FlowText(QStringLiteral("ab cd ef gh ") + longWord + QStringLiteral(" ij"), column, {}, true);
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0].width(), Width(QStringLiteral("ab cd ef")));
    // The word starts a line of its own and fills every line it needs up to the column's edge.
    int wordWidth = 0;
    // Lines from index 2 hold the broken word and then "ij", each starting at the column's left.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].left(), start.x()) << i;
        EXPECT_LE(lines[i].width(), column) << i;
        EXPECT_EQ(lines[i].top(), start.y() + int(i) * pdf.CurrentLineHeight()) << i;
        wordWidth += lines[i].width();
    }
    // Pieces measured apart may round differently, so two pixels per line are allowed off the
    // whole word's width.
    EXPECT_GE(wordWidth, Width(longWord) + Width(QStringLiteral("ij")) - 2 * int(lines.size()));
}

// A symbol and its subscript or superscript are one word: where the line cannot hold the whole
// of it, the symbol moves to the next line with its script, never leaving "U" above "pn1=".
TEST_F(Composer, SymbolStaysWithItsScriptAtALineBreak)
{
    struct Case {
        const char* symbol; // what the line would still hold of the word
        const char* rest;   // the word's script and what follows it without a blank
    };
    for (const Case& c : {Case{"U", "<sub>pn1</sub>=220\u00A0V"}, Case{"U1", "<sub>n</sub>=400\u00A0V"},
                          Case{"10", "<sup>3</sup>\u00A0A"}, Case{"I", "<sub>L1</sub>,"}, Case{"3Io", "<sub>n</sub>=100\u00A0mA"}}) {
        const QString lead = QStringLiteral("znamionowe ");
        const QString symbol = QString::fromUtf8(c.symbol);
        // Just wide enough for the lead and the bare symbol, but not for the symbol with its
        // script, so the whole word must move.
        const int column = Width(lead + symbol) + 2;
        const QPoint start = pdf.Carriage();
        const QList<QRect> lines =
            pdf.FlowText(lead + symbol + QString::fromUtf8(c.rest) + QStringLiteral(" dalej"), column, {}, true);
        ASSERT_GE(lines.size(), 2) << c.symbol;
        // The first line ends at "znamionowe" without its trailing blank.
        EXPECT_EQ(lines[0].width(), Width(lead.trimmed())) << c.symbol << ": the symbol left on the first line";
        EXPECT_EQ(lines[1].left(), start.x()) << c.symbol;
        // The second line is wider than the bare symbol, so its script travels with it.
        EXPECT_GT(lines[1].width(), Width(symbol)) << c.symbol << ": the script not beside its symbol";
    }
}

// A word that continues after a script fits when it fits: nothing moves for nothing.
TEST_F(Composer, SymbolWithItsScriptStaysWhereTheLineHoldsIt)
{
    const QString text = QStringLiteral("znamionowe U<sub>pn1</sub>=220");
    // The column fits the plain text with its script letters inline, and the marked-up line must
    // stay whole in it.
    const int column = Width(QStringLiteral("znamionowe Upn1=220")) + 2;
    const QList<QRect> lines = pdf.FlowText(text, column, {}, true);
    ASSERT_EQ(lines.size(), 1);
    // Wider than "znamionowe U" shows the script stayed on the line.
    EXPECT_GT(lines[0].width(), Width(QStringLiteral("znamionowe U")));
}

TEST_F(Composer, RunAfterABoldLabelContinuesOnTheNextLine)
{
    const QString label = QStringLiteral("Zasilanie obwodów:");
    const QString run = QStringLiteral(" napięcie pomocnicze 220\u00A0V DC");
    // The no-break space keeps "220" and "V" together, so the column fits that phrase but not "DC"
    // after it.
    const int column = Width(QStringLiteral("napięcie pomocnicze 220\u00A0V")) + 2;
    ASSERT_LT(Width(label, true), column);
    // The label fits alone but not with the run's first word, which forces the break right after
    // the label.
    ASSERT_GT(Width(label, true) + Width(QStringLiteral(" napięcie")), column);
    const QPoint start = pdf.Carriage();
    const QList<QRect> lines = pdf.FlowText(QStringLiteral("<b>") + label + QStringLiteral("</b>") + run, column, {}, true);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0].width(), Width(label, true)) << "nothing of the run beside the label";
    // The run continues at the column start without its leading blank, one pitch down and ascent +
    // descent high.
    EXPECT_EQ(lines[1], QRect(start.x(), start.y() + Pitch(), Width(QStringLiteral("napięcie pomocnicze 220\u00A0V")),
                              Metrics().ascent() + Metrics().descent()))
        << "the run goes on at the line start without its blank";
    for (const QRect& line : lines)
        EXPECT_LE(line.width(), column);
}

TEST_F(Composer, CalculationMovesLikePrintingButDrawsNothing)
{
    const QString text = QStringLiteral("Pierwsza linia<br>druga <b>linia</b> i <tab>tabulator");
    const QPoint start = pdf.Carriage();
    QRect measured;
    // Measuring with true must give the same rectangle and end point as printing, so callers can
    // lay out before drawing.
    pdf.Print(text, measured, true);
    const QPoint afterMeasure = pdf.Carriage();
    pdf.SetCarriage(start);
    QRect printed;
    pdf.Print(text, printed);
    EXPECT_EQ(pdf.Carriage(), afterMeasure);
    EXPECT_EQ(printed, measured);
    // The one <br> makes exactly one feed.
    EXPECT_EQ(pdf.Carriage().y(), start.y() + pdf.CurrentLineHeight());

    const QString pageText = Text(pdf.Finish());
    EXPECT_TRUE(pageText.contains(QStringLiteral("Pierwsza linia")));
    // Only the real Print drew, so "Pierwsza" is on the page once.
    EXPECT_EQ(pageText.count(QStringLiteral("Pierwsza")), 1) << "the measured text was not drawn";
}

// LineFits: the room a PrintLine needs down to the work rectangle's bottom, in line pitches;
// one pixel less and it does not fit. Nothing is drawn and the carriage stays.
TEST_F(Composer, LineFitsWhenEveryWrappedLineStaysAboveTheWorkBottom)
{
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words.append(QStringLiteral("wyraz%1").arg(i));
    const QString wrapped = words.join(QLatin1Char(' '));
    pdf.PrintLine(wrapped, true);
    // PrintLine ends with a feed, so the carriage's drop from the work top divided by the pitch
    // counts the wrapped lines.
    const int wrappedLines = (pdf.Carriage().y() - pdf.WorkRect().y()) / Pitch();
    ASSERT_GE(wrappedLines, 3);

    const struct {
        QString text;
        int lines;
    } cases[] = {
        {QString(), 1},
        {QStringLiteral("jedna linia"), 1},
        {QStringLiteral("pierwsza<br>druga"), 2},
        {QStringLiteral("a<br><br>c"), 3},
        {wrapped, wrappedLines},
    };
    // One past the last row of the work rectangle.
    const int bottom = pdf.WorkRect().y() + pdf.WorkRect().height();
    for (const auto& c : cases) {
        for (const int spare : {0, -1}) {
            // With spare 0 the lines end exactly at the bottom and fit; with -1 they overrun by
            // one pixel and do not.
            const QPoint start(pdf.Margins().left(), bottom - c.lines * Pitch() - spare);
            pdf.SetCarriage(start);
            EXPECT_EQ(pdf.LineFits(c.text), spare == 0) << c.text.toStdString() << " spare " << spare;
            EXPECT_EQ(pdf.Carriage(), start);
        }
    }

    // A subscript on the last line reaches below its line pitch.
    pdf.SetCarriage(QPoint(pdf.Margins().left(), bottom - Pitch()));
    EXPECT_TRUE(pdf.LineFits(QStringLiteral("U1")));
    // On the last pitch the lowered subscript overruns the bottom; with two pitches of room it
    // fits.
    EXPECT_FALSE(pdf.LineFits(QStringLiteral("U<sub>1</sub>")));
    pdf.SetCarriage(QPoint(pdf.Margins().left(), bottom - 2 * Pitch()));
    EXPECT_TRUE(pdf.LineFits(QStringLiteral("U<sub>1</sub>")));

    // Every LineFits and measuring PrintLine in this test drew nothing.
    EXPECT_FALSE(Text(pdf.Finish()).contains(QStringLiteral("linia"))) << "measuring drew the text";
}

TEST_F(Composer, PrintedTextReachesThePdfWithEmbeddedFonts)
{
    pdf.PrintLine(QStringLiteral("Zwykły <b>pogrubiony</b> &lt;b&gt; <i>kursywa</i> zażółć gęślą jaźń"));
    pdf.SetFont(QStringLiteral("Roboto Condensed"), 10);
    pdf.PrintLine(QStringLiteral("In=1\u00A0A, U<sub>n</sub>=100\u00A0V"));
    pdf.CenterText(QStringLiteral("Środek"));
    pdf.RightText(QStringLiteral("Prawy"));
    // Check(true) leaves a multiplication sign (×) in the extracted text, checked below.
    pdf.Check(true);
    const QByteArray document = pdf.Finish();

    const QString text = Text(document);
    // Markup disappears, entities show as "<b>" and Polish letters survive extraction.
    for (const char* expected : {"Zwykły pogrubiony <b> kursywa zażółć gęślą jaźń", "Środek", "Prawy", "\u00D7"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    const QList<TWord> words = Words(document);
    const TWord right = FindWord(words, QStringLiteral("Prawy"));
    // Points converts page pixels to PDF points; the right-aligned word ends at the work
    // rectangle's right edge within half a point.
    EXPECT_NEAR(right.xMax, Points(WorkRight()), 0.5);
    const TWord centre = FindWord(words, QStringLiteral("Środek"));
    EXPECT_NEAR((centre.xMin + centre.xMax) / 2, Points(pdf.WorkRect().left() + pdf.WorkRect().width() / 2), 0.5);

    const QList<QStringList> fonts = Fonts(document);
    ASSERT_GE(fonts.size(), 4) << "regular, bold, italic and condensed";
    QStringList names;
    for (const QStringList& row : fonts) {
        names << row.first();
        ASSERT_GE(row.size(), 5);
        // In each font row of the support helper, the fifth column from the end must read "yes",
        // meaning embedded.
        EXPECT_EQ(row.at(row.size() - 5), QStringLiteral("yes")) << "embedded: " << row.join(' ').toStdString();
    }
    EXPECT_TRUE(names.join(' ').contains(QStringLiteral("Bold")));
    EXPECT_TRUE(names.join(' ').contains(QStringLiteral("RobotoCondensed")));
}

TEST_F(Composer, TextBoxSizedToItsText)
{
    const QPoint start(600, 900);
    pdf.SetCarriage(start);
    const QString text = QStringLiteral("krótka x<br>znacznie dłuższa linia x<br>średnia linia x");
    QRect measured;
    pdf.Print(text, measured, true);
    pdf.SetCarriage(start);
    const int spacing = 20;
    // The -1 sizes take the box from the measured text; the text is right-aligned with 20 pixels
    // of spacing on each side.
    pdf.PrintTextBox(text, -1, -1, Qt::AlignRight, 3, spacing, spacing);
    // The carriage ends at the box's far corner: the text size plus twice the spacing on both
    // axes.
    EXPECT_EQ(pdf.Carriage(), start + QPoint(measured.width() + 2 * spacing, measured.height() + 2 * spacing));

    const QList<TWord> words = Words(pdf.Finish());
    QList<double> lineEnds;
    for (const TWord& word : words)
        if (word.text == QLatin1String("x"))
            lineEnds << word.xMax;
    ASSERT_EQ(lineEnds.size(), 3);
    EXPECT_NEAR(lineEnds[0], lineEnds[1], 0.3);
    EXPECT_NEAR(lineEnds[1], lineEnds[2], 0.3);
    // All three lines end at the same x, one spacing inside the box's right edge.
    EXPECT_NEAR(lineEnds[0], Points(start.x() + measured.width() + spacing), 0.5);
}

TEST_F(Composer, TextBoxClipsToItsBox)
{
    pdf.SetCarriage(QPoint(600, 900));
    // A box 25 × 3 mm with 0.5 mm spacing; the text is left-aligned and the second line falls
    // outside it.
    pdf.PrintTextBox(QStringLiteral("widoczna<br>ukryta"), 25.0, 3.0, Qt::AlignLeft, 0.0, 0.5, 0.5);
    // 25 mm → 295 and 3 mm → 35 pixels: the carriage moves to the box's far corner, not to the end
    // of the text.
    EXPECT_EQ(pdf.Carriage(), QPoint(600 + pdf.mmToPixel(25), 900 + pdf.mmToPixel(3)));
    // The clip set for the box is replaced by the work rectangle once the box is done.
    EXPECT_EQ(pdf.ClipRect(), pdf.WorkRect()) << "the work rectangle clips again";
    const QString text = Text(pdf.Finish());
    EXPECT_TRUE(text.contains(QStringLiteral("widoczna")));
    EXPECT_FALSE(text.contains(QStringLiteral("ukryta"))) << "the second line lies below the 3 mm box";
}

TEST_F(Composer, PagesKeepTheirOrientationAndSaveAtomically)
{
    pdf.PrintLine(QStringLiteral("strona pierwsza"));
    // The new orientation applies to pages added later; page 1 stays portrait.
    pdf.SetDefaultPageOrientation(QPageLayout::Landscape);
    EXPECT_EQ(pdf.NewPage(), 2);
    EXPECT_EQ(pdf.PageSizePixels(), QSize(3508, 2479));
    pdf.PrintLine(QStringLiteral("strona druga"));

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(pdf.SaveToFile(name));
    // Saving into a folder that does not exist reports false.
    EXPECT_FALSE(pdf.SaveToFile(dir.filePath(QStringLiteral("missing/out.pdf"))));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    EXPECT_TRUE(document.startsWith("%PDF-"));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), "1", QStringLiteral("-l"), "2"}, document);
    // A4 is 595 × 842 points in portrait and 842 × 595 in landscape.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595 x 842"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +842 x 595"))));
    // Page 2 holds exactly the two words "strona druga".
    EXPECT_TRUE(Words(document, 2).size() == 2);
    // Once saved the document is closed, so adding a page fails its assertion.
    EXPECT_THROW(pdf.NewPage(), EAssertionFailed) << "a saved document takes no more pages";
}

TEST(ComposerPdfA, CarriesTheIdentificationAndOnlyBeforeThePages)
{
    TPdfFormatDocumentGDI pdf(300, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    // PDF/A-1 must be chosen before the first page; once a page exists, changing it raises
    // EAssertionFailed.
    pdf.SetPdfA1(true);
    pdf.NewPage();
    pdf.Letterhead();
    pdf.PrintLine(QStringLiteral("PDF/A-1b"));
    EXPECT_THROW(pdf.SetPdfA1(false), EAssertionFailed);
    const QByteArray document = pdf.Finish();
    const QString metadata = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta")}, document);
    EXPECT_TRUE(metadata.contains(QStringLiteral("pdfaid:part=\"1\""))) << metadata.toStdString();
    EXPECT_TRUE(metadata.contains(QStringLiteral("pdfaid:conformance=\"B\"")));
    // PDF/A requires every font to be embedded, so each row is checked.
    for (const QStringList& row : Fonts(document))
        EXPECT_EQ(row.at(row.size() - 5), QStringLiteral("yes")) << row.join(' ').toStdString();
    EXPECT_TRUE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check")}, document)
                    .contains(QStringLiteral("No syntax or stream encoding errors found")));
    // The output intent's subtype identifies PDF/A-1 in the document bytes.
    EXPECT_TRUE(document.contains("/GTS_PDFA1")) << "the output intent";
}

TEST_F(Composer, PreviewDrawsOnTheGivenCanvas)
{
    QImage preview(pdf.PageSizePixels() / 4, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.scale(0.25, 0.25);
    // The preview draws through the given painter, which becomes the document's canvas; the
    // painter's scale of 0.25 maps full page pixels onto the quarter-sized image.
    EXPECT_EQ(pdf.PreviewPage(painter), 2);
    EXPECT_EQ(pdf.Canvas(), &painter);
    pdf.Line(0.0, 0.0, 100.0, 0.0, 1.0);
    painter.end();
    // The work rectangle's top-left in preview pixels, then 100 preview pixels along the drawn
    // line, where the pixel must be dark.
    const QPoint onLine = pdf.WorkRect().topLeft() / 4 + QPoint(100, 0);
    EXPECT_LT(preview.pixelColor(onLine).lightness(), 128);
}

} // namespace
