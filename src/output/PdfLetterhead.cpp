// The letterhead of the composer's pages: headers with the publisher's logo and address,
// footers with its registration or two free texts.
#include "output/PdfFormatDocument.h"

#include "output/PdfLetterheadContent.h"
#include "output/PdfUnits.h"

#include "SvgDocument.h"
#include "SvgRenderer.h"

namespace {

// Sizes are in points, which UseLetterheadFont truncates to whole points. Widths are millimetres,
// converted with mmToPixel at the document's resolution.
const QString LetterheadFont = QStringLiteral("Calibri");
const int HeaderPoints = 9;
const int FooterPoints = 8;
const double LogoWidth = 70.0;    // mm, in the full header
const double RuleWidth = 0.25;    // mm
const double SmallHeaderGap = 1.0; // mm between the small header's band and its rule

} // namespace

void TPdfFormatDocumentGDI::UseLetterheadFont(double aPoints)
{
    // Turns points into pixels at the document's resolution; for example, 9 pt at 144 dpi gives
    // 9·144/72 = 18 pixels. The font has no style and the default font colour. The header and
    // footer bands that follow are sized from the FCurrentLineHeight this leaves.
    SetCanvasFontPixels(LetterheadFont, PdfUnits::MulDiv(int(aPoints), FDPI, 72), FDefaultFontColor, 0);
}

void TPdfFormatDocumentGDI::PrintLogo(const QRect& aBox)
{
    // PrintPicture overwrites its rectangle with the covered one, so a copy keeps the caller's box
    // untouched.
    QRect box = aBox;
    PrintPicture(box, [](TPictureCanvas& aCanvas) {
        kvor::svg::SvgDocument logo;
        logo.loadFromData(LetterheadContent().Logo, QStringLiteral("PRINTLOGOSVGTEXT"));
        // An SVG with no area draws nothing; the canvas then keeps the box's size, so the whole
        // box counts as covered.
        const QRectF own = kvor::svg::SvgRenderer::documentRect(logo);
        if (own.width() <= 0 || own.height() <= 0)
            return;
        // The size must be set before Painter() is called. For example, a bound of 800×1000
        // (narrower than high) with a height-to-width ratio of 0.25 becomes 800×200.
        aCanvas.SetSize(FitLogoSize(aCanvas.Size(), own.height() / own.width()));
        const QRectF viewport(QPointF(0, 0), QSizeF(aCanvas.Size()));
        QPainter& painter = aCanvas.Painter();
        kvor::svg::SvgRenderer::render(logo, painter, kvor::svg::SvgRenderer::viewTransform(logo, viewport));
    });
}

void TPdfFormatDocumentGDI::PrintHeader()
{
    // The logo box is LogoWidth wide and as high as the work rectangle. The work rectangle's new
    // top depends only on the four-line address band, not on the logo's fitted height.
    PrintLogo(QRect(FWorkRect.topLeft(), QSize(mmToPixel(LogoWidth), FWorkRect.height())));
    UseLetterheadFont(HeaderPoints);
    const QRect band(FWorkRect.topLeft(), QSize(FWorkRect.width(), 4 * FCurrentLineHeight));
    DrawTextInRect(band, Qt::AlignRight | Qt::AlignTop, LetterheadContent().Address);
    FWorkRect.setTop(band.y() + band.height());
}

void TPdfFormatDocumentGDI::PrintSmallHeader(double aHeight)
{
    // The logo and the one-line contact share a band aHeight mm high. The band is then shifted
    // down by SmallHeaderGap, so the work area starts aHeight + 1 mm below the old top, with the
    // rule just above that.
    QRect band(FWorkRect.topLeft(), QSize(FWorkRect.width(), mmToPixel(aHeight)));
    PrintLogo(band);
    UseLetterheadFont(HeaderPoints);
    DrawTextInRect(band, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, LetterheadContent().Contact);
    band.translate(0, mmToPixel(SmallHeaderGap));
    const int bandBottom = band.y() + band.height();
    HorzLine(bandBottom - mmToPixel(RuleWidth), RuleWidth);
    FWorkRect.setTop(bandBottom);
}

void TPdfFormatDocumentGDI::ShrinkWorkRectBottom(int aBandTop)
{
    // The rule sits RuleWidth above the footer band. QRect's bottom is inclusive, so bottom - 1
    // ends the work area on the pixel row before the rule.
    const int bottom = aBandTop - mmToPixel(RuleWidth);
    HorzLine(bottom, RuleWidth);
    FWorkRect.setBottom(bottom - 1);
}

void TPdfFormatDocumentGDI::PrintCompanyFooter()
{
    UseLetterheadFont(FooterPoints);
    // y + height is one past the work rectangle's bottom, so the band fills the last three
    // letterhead lines.
    const int height = 3 * FCurrentLineHeight;
    const QRect band(FWorkRect.left(), FWorkRect.y() + FWorkRect.height() - height, FWorkRect.width(), height);
    DrawTextInRect(band, Qt::AlignHCenter | Qt::AlignVCenter, LetterheadContent().Registration);
    ShrinkWorkRectBottom(band.y());
}

void TPdfFormatDocumentGDI::PrintFooter(const QString& aLeftFooter, const QString& aRightFooter)
{
    UseLetterheadFont(FooterPoints);
    // Both texts share one single-line band, so long left and right texts can overlap.
    const int height = FCurrentLineHeight;
    const QRect band(FWorkRect.left(), FWorkRect.y() + FWorkRect.height() - height, FWorkRect.width(), height);
    DrawTextInRect(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, aLeftFooter);
    DrawTextInRect(band, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, aRightFooter);
    ShrinkWorkRectBottom(band.y());
}

void TPdfFormatDocumentGDI::FinishLetterhead()
{
    // Runs after the header and footer have changed the font and shrunk the work rectangle. Text
    // then starts in the default font at the remaining area's top-left, clipped to it.
    RestoreDefaultFont();
    FClipRect = FWorkRect;
    FCarriage = FWorkRect.topLeft();
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Letterhead()
{
    return Letterhead(0.0, 0.0, QString(), QString());
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Letterhead(double aHeaderHeight, double aFooterHeight,
                                                         const QString& aLeftFooter, const QString& aRightFooter)
{
    RequireCanvas("TPdfFormatDocumentGDI.Letterhead: FCanvas=nil");
    // The bands are cut from the rectangle that ResetWorkRect gives, not from one that an earlier
    // letterhead on the page has already shrunk.
    ResetWorkRect();
    if (aHeaderHeight == 0)
        PrintHeader();
    else if (aHeaderHeight > 0)
        PrintSmallHeader(aHeaderHeight);
    // Only the sign of aFooterHeight counts here; its value is never used.
    if (aFooterHeight >= 0) {
        if (aLeftFooter.isEmpty() && aRightFooter.isEmpty())
            PrintCompanyFooter();
        else
            PrintFooter(aLeftFooter, aRightFooter);
    }
    FinishLetterhead();
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::LetterheadSmall(const QString& aLeftFooter, const QString& aRightFooter,
                                                              double aHeaderHeight)
{
    RequireCanvas("TPdfFormatDocumentGDI.LetterheadSmall: FCanvas=nil");
    ResetWorkRect();
    if (aHeaderHeight > 0)
        PrintSmallHeader(aHeaderHeight);
    // Unlike Letterhead, this never prints the registration footer. Without a text there is no
    // footer at all, and the work rectangle keeps its bottom.
    if (!aLeftFooter.isEmpty() || !aRightFooter.isEmpty())
        PrintFooter(aLeftFooter, aRightFooter);
    FinishLetterhead();
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::PrintPageNumber(const QString& aRightFooter, double aFooterHeight)
{
    RequireCanvas("TPdfFormatDocumentGDI.PrintPageNumber: FCanvas=nil");
    // Only the canvas font changes: heights and pitch of the text stay those of the page.
    const int fontHeight = FCurrentFontHeight;
    const int lineHeight = FCurrentLineHeight;
    UseLetterheadFont(FooterPoints);
    // The band is placed from the page size and margins, not the work rectangle, so it is
    // unaffected by footers. For example, a page 3508 px high with a 200 px bottom margin and a 40
    // px band puts the band's top at 3268.
    const int height = aFooterHeight > 0 ? mmToPixel(aFooterHeight) : FCurrentLineHeight;
    FCurrentFontHeight = fontHeight;
    FCurrentLineHeight = lineHeight;
    const QRect band(FMargins.left(), FPageSize.height() - FMargins.bottom() - height,
                     FPageSize.width() - FMargins.left() - FMargins.right(), height);
    DrawTextInRect(band, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, aRightFooter);
    return *this;
}
