#include "output/PdfExport.h"

#include "output/ExportMode.h"
#include "output/PdfFormatDocument.h"

#include "SvgRenderer.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace PdfExport {

namespace {

const int Resolution = 300; // page pixels per inch
const QString DefaultFont = QStringLiteral("Arial");
const QString TitleFont = QStringLiteral("Roboto");
const QString BodyFont = QStringLiteral("Roboto Condensed");
const double FontPoints = 10;
const double RackTabPos = 8; // mm, the rack family's description tabs
const double SmallHeaderHeight = 7.5; // mm, the header of every page after the first
// Below this height (mm) a plate's names get too small to read: a text that leaves less room
// under it gives the plate the page and continues on the following pages.
const double MinPlateHeight = 80;

// The one family whose drawing gets a landscape page of its own.
bool IsRackFamily(const TkVORModules& aModel)
{
    return aModel.kVORFamily().contains(QLatin1String("kVOR600"));
}

// Paints the plate into the picture's box: the box cut down to the drawing's aspect, the
// drawing fitted and centred in it, its texts kept as text.
TPicturePrinter::TRender PlateRenderer(TkVORModules& aModel, SvgDocument& aDrawing)
{
    return [&aModel, &aDrawing](TPictureCanvas& aCanvas) {
        const THiddenProjectView hidden(aModel, aDrawing);
        aCanvas.SetSize(kvor::svg::SvgRenderer::fittedImageSize(aDrawing, aCanvas.Size()));
        if (aCanvas.Size().isEmpty())
            return;
        const QRectF viewport(QPointF(0, 0), QSizeF(aCanvas.Size()));
        const kvor::svg::SvgAspectRatio centredFit;
        kvor::svg::SvgRenderer::render(aDrawing, aCanvas.Painter(),
                                       kvor::svg::SvgRenderer::viewTransform(aDrawing, viewport, centredFit), QRectF(),
                                       kvor::svg::SvgTextOutput::Characters);
    };
}

void PrintLines(TPdfFormatDocumentGDI& aPdf, const QStringList& aLines, bool aCalcOnly = false)
{
    for (const QString& line : aLines)
        aPdf.PrintLine(line, aCalcOnly);
}

// Text lines that never cross the bottom of the work rectangle: a line that would continues
// on a new page of the same orientation and margins, under the small header, in the body font.
// Those pages carry no footer and so no page number. A line taller than a whole page is
// printed on its fresh page as far as the page holds it.
class TFlowingText {
public:
    explicit TFlowingText(TPdfFormatDocumentGDI& aPdf) : FPdf(aPdf) {}

    void PrintLine(const QString& aLine = QString())
    {
        if (!FPdf.LineFits(aLine)) {
            NewPage();
            // An empty line only separates: a page break separates already.
            if (aLine.isEmpty())
                return;
        }
        FPdf.PrintLine(aLine);
    }

    void PrintLines(const QStringList& aLines)
    {
        for (const QString& line : aLines)
            PrintLine(line);
    }

private:
    void NewPage()
    {
        FPdf.NewPage();
        FPdf.LetterheadSmall(QString(), QString(), SmallHeaderHeight);
        FPdf.SetFont(BodyFont, FontPoints);
    }

    TPdfFormatDocumentGDI& FPdf;
};

// From the carriage to the work rectangle's right edge, down to aBottom; never of negative height.
QRect BoxFromCarriage(const TPdfFormatDocumentGDI& aPdf, int aBottom)
{
    const QPoint from = aPdf.Carriage();
    const QRect work = aPdf.WorkRect();
    return QRect(from.x(), from.y(), work.x() + work.width() - from.x(), qMax(0, aBottom - from.y()));
}

// Page 1 of a single-page family: the plate as large as the room above the text allows. When
// the text would squeeze the plate below its least readable height, the plate takes the rest
// of the page and the text follows it, onto further pages as needed.
void PrintPlateAndText(TPdfFormatDocumentGDI& aPdf, const QStringList& aText,
                       const TPicturePrinter::TRender& aPlate)
{
    const QPoint start = aPdf.Carriage();
    aPdf.PrintLine(QString(), true);
    PrintLines(aPdf, aText, true);
    aPdf.PrintLine(QString(), true);
    const int textHeight = aPdf.Carriage().y() - start.y();
    aPdf.SetCarriage(start);

    const QRect work = aPdf.WorkRect();
    const int workBottom = work.y() + work.height();
    const bool textLeavesPlateRoom = workBottom - textHeight - start.y() >= aPdf.mmToPixel(MinPlateHeight);
    QRect box = BoxFromCarriage(aPdf, textLeavesPlateRoom ? workBottom - textHeight : workBottom);
    aPdf.PrintPicture(box, aPlate, Qt::AlignHCenter | Qt::AlignTop);
    aPdf.SetCarriage(QPoint(box.x(), box.y() + box.height()));
    TFlowingText text(aPdf);
    text.PrintLine();
    text.PrintLines(aText);
}

// The rack family: the text from page 1 on, the plate alone on a last, landscape page whose
// footer counts the pages.
void PrintTextThenPlatePage(TPdfFormatDocumentGDI& aPdf, const QStringList& aText,
                            const TPicturePrinter::TRender& aPlate)
{
    aPdf.SetTabPos(RackTabPos);
    TFlowingText text(aPdf);
    text.PrintLine();
    text.PrintLine();
    text.PrintLines(aText);

    aPdf.SetDefaultPageOrientation(QPageLayout::Landscape);
    const int pageCount = aPdf.NewPage();
    aPdf.SetMargins(5, 7.5, 5, 5);
    aPdf.LetterheadSmall(QCoreApplication::translate("PdfExport", "Widok rozmieszczenia wejść i wyjść"),
                         QStringLiteral("%1/%1").arg(pageCount), SmallHeaderHeight);
    const QRect work = aPdf.WorkRect();
    QRect box = BoxFromCarriage(aPdf, work.y() + work.height());
    aPdf.PrintPicture(box, aPlate, Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

QStringList TextLines(const QString& aText)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = aText.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList CommentLines(const QString& aComment)
{
    QStringList lines = TextLines(aComment);
    const auto isBlank = [](const QString& aLine) {
        return std::all_of(aLine.cbegin(), aLine.cend(), [](QChar c) { return c.unicode() <= u' '; });
    };
    while (!lines.isEmpty() && isBlank(lines.last()))
        lines.removeLast();
    return lines;
}

bool ComposePdf(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aTitle, const QString& aComment,
                bool aPdfA1, const QString& aFileName)
{
    const TExportMode exportMode(aModel);
    aModel.SetTitle(aTitle);
    aModel.SetComment(aComment);

    TStrings description;
    aModel.GetFigDescription(aDrawing, description);
    const QStringList text = description.Texts() + CommentLines(aComment);

    TPdfFormatDocumentGDI pdf(Resolution, DefaultFont, FontPoints, Qt::black, Qt::black);
    pdf.SetPdfA1(aPdfA1);
    pdf.NewPage();
    pdf.Letterhead();
    pdf.PrintLine().PrintLine();
    pdf.SetFont(TitleFont, FontPoints);
    PrintLines(pdf, TextLines(aTitle));
    pdf.PrintLine();
    pdf.SetFont(BodyFont, FontPoints);

    const TPicturePrinter::TRender plate = PlateRenderer(aModel, aDrawing);
    if (IsRackFamily(aModel))
        PrintTextThenPlatePage(pdf, text, plate);
    else
        PrintPlateAndText(pdf, text, plate);
    return pdf.SaveToFile(aFileName);
}

} // namespace PdfExport
