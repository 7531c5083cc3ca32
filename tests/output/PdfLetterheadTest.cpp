/*
 * Checks the letterhead that TPdfFormatDocumentGDI draws: the header and footer texts and logo
 * from LetterheadContent, how Letterhead and LetterheadSmall shrink the work rectangle to leave
 * room for them, and where PrintPageNumber puts a page number. Each fixture test starts from a
 * fresh document with one page open and draws on it. It then either reads the work rectangle,
 * carriage and font back, or finishes the document and finds the extracted words with the
 * PdfTestSupport helpers, comparing them in points after Points converts page pixels. The logo
 * test instead paints a preview into an image and measures its dark pixels.
 */
#include "output/PdfFormatDocument.h"
#include "output/PdfLetterheadContent.h"

#include "env/kvLocale.h"

#include "PdfTestSupport.h"

#include "SvgDocument.h"
#include "SvgRenderer.h"

#include <gtest/gtest.h>

using namespace PdfTestSupport;

namespace {

class Letterhead : public ::testing::Test {
protected:
    TPdfFormatDocumentGDI pdf{300, QStringLiteral("Arial"), 10, Qt::black, Qt::black};
    void SetUp() override { pdf.NewPage(); }
    // PageBottom is the row where the bottom margin begins; WorkBottom likewise adds height to y
    // instead of using QRect::bottom(), which is one less, so the two compare directly.
    int PageBottom() const { return pdf.PageSizePixels().height() - pdf.Margins().bottom(); }
    int WorkBottom() const { return pdf.WorkRect().y() + pdf.WorkRect().height(); }
};

TEST(LetterheadContent, HoldsTheBlocksAndAWideLogo)
{
    const TLetterheadContent& content = LetterheadContent();
    // The logo's own SVG rectangle should be 4.6 times as wide as it is high, which matches the
    // 230 by 50 units that the logo test relies on.
    EXPECT_EQ(content.Address.split('\n').size(), 4);
    EXPECT_EQ(content.Contact.split('\n').size(), 1);
    EXPECT_EQ(content.Registration.split('\n').size(), 3);
    EXPECT_TRUE(content.Address.contains(QStringLiteral("Kolvex")));
    kvor::svg::SvgDocument logo;
    logo.loadFromData(content.Logo);
    const QRectF own = kvor::svg::SvgRenderer::documentRect(logo);
    EXPECT_NEAR(own.width() / own.height(), 4.6, 0.05);
}

// Every language but Polish takes the English letterhead, with the same blocks and logo size.
TEST(LetterheadContent, FollowsTheLanguageInUse)
{
    struct Case {
        int language;
        const char* phone;
        const char* tagline;
    };
    // The third case passes a bare language code rather than a named constant and is expected to
    // get the English texts.
    for (const Case& c : {Case{kvLocale::LangPolish, "faks +48", "AUTOMATYKA ZABEZPIECZENIOWA"},
                          Case{kvLocale::LangEnglishUS, "Fax +48", "POWER SYSTEM PROTECTION"},
                          Case{1031, "Fax +48", "POWER SYSTEM PROTECTION"}}) {
        kvLocale::SetCurrentLanguage(c.language);
        const TLetterheadContent& content = LetterheadContent();
        EXPECT_TRUE(content.Address.contains(QLatin1StringView(c.phone))) << c.language;
        EXPECT_TRUE(content.Logo.contains(c.tagline)) << c.language;
        EXPECT_EQ(content.Address.split('\n').size(), 4);
        EXPECT_EQ(content.Registration.split('\n').size(), 3);
        EXPECT_TRUE(content.Registration.startsWith(QStringLiteral("Kolvex Sp. z o.o.")));
    }
    // The language setting is shared by the whole test process, so it is set back to Polish for
    // the tests that run after this one.
    kvLocale::SetCurrentLanguage(kvLocale::LangPolish);
}

TEST_F(Letterhead, FullLetterheadFramesTheWorkRectangle)
{
    // Another font is chosen first to show that Letterhead returns to the document's default font
    // rather than keeping the caller's.
    pdf.SetFont(QStringLiteral("Roboto"), 14);
    pdf.Letterhead();
    const QRect work = pdf.WorkRect();
    EXPECT_GT(work.top(), pdf.Margins().top() + pdf.mmToPixel(12)) << "below the address block";
    EXPECT_LT(WorkBottom(), PageBottom() - pdf.mmToPixel(8)) << "above the registration block";
    EXPECT_EQ(pdf.Carriage(), work.topLeft());
    EXPECT_EQ(pdf.CanvasFont().family(), QStringLiteral("Arial")) << "the default font again";
    EXPECT_EQ(pdf.CurrentFontHeight(), 42);
    EXPECT_EQ(pdf.ClipRect(), work);

    const QByteArray document = pdf.Finish();
    const QString text = Text(document);
    // Only a 20-character prefix of each line, with its whitespace collapsed by simplified(), is
    // looked for in the extracted text.
    for (const QString& line : LetterheadContent().Address.split('\n') + LetterheadContent().Registration.split('\n'))
        EXPECT_TRUE(text.contains(line.simplified().left(20))) << line.toStdString() << "\n" << text.toStdString();
    const QList<TWord> words = Words(document);
    // The last word of the first address line is its rightmost word, so its right edge shows the
    // alignment.
    const TWord address = FindWord(words, LetterheadContent().Address.split('\n').first().split(' ').last());
    EXPECT_NEAR(address.xMax, Points(work.x() + work.width()), 0.5) << "address right-aligned";
    EXPECT_LT(address.yMax, Points(work.top()));
    const TWord registration = FindWord(words, QStringLiteral("REGON"));
    EXPECT_GT(registration.yMin, Points(WorkBottom()));
}

TEST_F(Letterhead, LogoIsDrawnSeventyMillimetresWide)
{
    QImage preview(pdf.PageSizePixels().width(), 400, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    pdf.PreviewPage(painter);
    pdf.Letterhead();
    painter.end();
    QRect logo;
    // Only the left half is scanned, so the right-aligned address text stays out; pixels darker
    // than lightness 160 count as ink.
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width() / 2; ++x)
            if (preview.pixelColor(x, y).lightness() < 160)
                logo |= QRect(x, y, 1, 1);
    // The logo (230 x 50 units) is 827 x 180 pixels; its ink starts 2 units in and is 46 high.
    const double unit = pdf.mmToPixel(70) / 230.0;
    const int left = pdf.Margins().left();
    EXPECT_NEAR(logo.left(), left + 2 * unit, 2);
    EXPECT_NEAR(logo.top(), pdf.Margins().top() + 2 * unit, 2);
    EXPECT_NEAR(logo.height(), 46 * unit, 3);
    EXPECT_GT(logo.width(), pdf.mmToPixel(65));
    EXPECT_LE(logo.x() + logo.width(), left + pdf.mmToPixel(70));
}

TEST_F(Letterhead, WithoutFooterKeepsTheFullBottom)
{
    pdf.Letterhead(0, -1, QString(), QString());
    EXPECT_EQ(WorkBottom(), PageBottom());
    EXPECT_GT(pdf.WorkRect().top(), pdf.Margins().top());

    // No band is reserved here although footer texts are given, and the earlier call's header
    // space is gone, so each call sets the work rectangle afresh.
    pdf.Letterhead(-1, -1, QStringLiteral("L"), QStringLiteral("R"));
    EXPECT_EQ(pdf.WorkRect(), QRect(QPoint(0, 0), pdf.PageSizePixels()).marginsRemoved(pdf.Margins()));
}

TEST_F(Letterhead, SmallLetterheadWithTwoTextFooter)
{
    pdf.SetDefaultPageOrientation(QPageLayout::Landscape);
    pdf.NewPage();
    pdf.SetMargins(5, 7.5, 5, 5);
    pdf.LetterheadSmall(QStringLiteral("Widok rozmieszczenia wejść i wyjść"), QStringLiteral("2/2"), 7.5);
    const QRect work = pdf.WorkRect();
    // The work top adds the 7.5 mm top margin, the 7.5 mm band given to LetterheadSmall and a 1 mm
    // gap.
    EXPECT_EQ(work.top(), pdf.mmToPixel(7.5) + pdf.mmToPixel(7.5) + pdf.mmToPixel(1));
    EXPECT_LT(WorkBottom(), PageBottom() - pdf.mmToPixel(3));
    EXPECT_GT(WorkBottom(), PageBottom() - pdf.mmToPixel(6)) << "one line of the footer font";

    const QByteArray document = pdf.Finish();
    const QList<TWord> words = Words(document, 2);
    const TWord pageNumber = FindWord(words, QStringLiteral("2/2"));
    EXPECT_NEAR(pageNumber.xMax, Points(work.x() + work.width()), 0.5);
    EXPECT_GT(pageNumber.yMin, Points(WorkBottom()));
    const TWord left = FindWord(words, QStringLiteral("Widok"));
    EXPECT_NEAR(left.xMin, Points(work.left()), 0.5);
    EXPECT_NEAR(left.yMin, pageNumber.yMin, 0.5);
    const TWord contact = FindWord(words, QStringLiteral("www.kolvex.example"));
    EXPECT_NEAR(contact.xMax, Points(work.x() + work.width()), 0.5);
    EXPECT_LT(contact.yMax, Points(work.top()));
}

TEST_F(Letterhead, PageNumberSitsAtThePageBottomInsideTheMargins)
{
    pdf.Letterhead(-1, 0, QStringLiteral("lewa"), QStringLiteral("prawa"));
    const int lineHeight = pdf.CurrentLineHeight();
    pdf.PrintPageNumber(QStringLiteral("1/3"), 10);
    EXPECT_EQ(pdf.CanvasFont().family(), QStringLiteral("Calibri"));
    EXPECT_EQ(pdf.CurrentLineHeight(), lineHeight) << "the page's line pitch stays";
    const QList<TWord> words = Words(pdf.Finish());
    const TWord number = FindWord(words, QStringLiteral("1/3"));
    const int right = pdf.PageSizePixels().width() - pdf.Margins().right();
    EXPECT_NEAR(number.xMax, Points(right), 0.5);
    // With a 10 mm band, the number's vertical centre should lie 5 mm above the page bottom.
    EXPECT_NEAR((number.yMin + number.yMax) / 2, Points(PageBottom() - pdf.mmToPixel(5)), 1.5) << "centred in 10 mm";
}

} // namespace
