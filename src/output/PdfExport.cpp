#include "output/PdfExport.h"

#include "output/ExportMode.h"
#include "output/PdfFormatDocument.h"
#include "output/PdfMarkup.h"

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

// A rack's drawing gets a landscape page of its own.
bool IsRackFamily(const TkVORModules& aModel)
{
    return aModel.IsRack();
}

// Paints the plate into the picture's box: the box cut down to the drawing's aspect, the
// drawing fitted and centred in it, its texts kept as text. Without aDraw the box is only cut,
// for a composition that counts the pages.
TPicturePrinter::TRender PlateRenderer(TkVORModules& aModel, SvgDocument& aDrawing, bool aDraw)
{
    return [&aModel, &aDrawing, aDraw](TPictureCanvas& aCanvas) {
        aCanvas.SetSize(kvor::svg::SvgRenderer::fittedImageSize(aDrawing, aCanvas.Size()));
        if (aCanvas.Size().isEmpty() || !aDraw)
            return;
        const THiddenProjectView hidden(aModel, aDrawing);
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

// The numbers of the pages after the first: "n/N" once the count is known, a stand-in of the
// same height while the pages are counted.
class TPageNumbers {
public:
    explicit TPageNumbers(int aPageCount) : FPageCount(aPageCount) {}
    QString Of(int aPage) const { return FPageCount > 0 ? QStringLiteral("%1/%2").arg(aPage).arg(FPageCount) : QStringLiteral("0/0"); }

private:
    int FPageCount;
};

// Text lines that never cross the bottom of the work rectangle: a line that would, and a
// paragraph that runs past it, go on on a new page of the same orientation and margins, under
// the small header, with the page number in the footer, in the font of the moment.
class TFlowingText {
public:
    TFlowingText(TPdfFormatDocumentGDI& aPdf, const TPageNumbers& aNumbers) : FPdf(aPdf)
    {
        FPdf.SetPageBreak([this, &aNumbers] {
            const int page = FPdf.NewPage();
            FPdf.LetterheadSmall(QString(), aNumbers.Of(page), SmallHeaderHeight);
        });
    }
    ~TFlowingText() { FPdf.SetPageBreak({}); }
    TFlowingText(const TFlowingText&) = delete;
    TFlowingText& operator=(const TFlowingText&) = delete;

    void PrintLine(const QString& aLine = QString())
    {
        const QRect work = FPdf.WorkRect();
        if (FPdf.Carriage().y() + FPdf.CurrentLineHeight() > work.y() + work.height()) {
            FPdf.BreakPage();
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
    TPdfFormatDocumentGDI& FPdf;
};

// From the carriage to the work rectangle's right edge, down to aBottom; never of negative height.
QRect BoxFromCarriage(const TPdfFormatDocumentGDI& aPdf, int aBottom)
{
    const QPoint from = aPdf.Carriage();
    const QRect work = aPdf.WorkRect();
    return QRect(from.x(), from.y(), work.x() + work.width() - from.x(), qMax(0, aBottom - from.y()));
}

int WorkBottom(const TPdfFormatDocumentGDI& aPdf)
{
    return aPdf.WorkRect().y() + aPdf.WorkRect().height();
}

// A single-page family: the plate as large as the room above the text allows. When the text
// would squeeze the plate below its least readable height, the plate takes the rest of the
// page (a page of its own when a long title left too little) and the text follows it.
void PrintPlateAndText(TPdfFormatDocumentGDI& aPdf, TFlowingText& aFlow, const QStringList& aText,
                       const TPicturePrinter::TRender& aPlate)
{
    const int minPlateHeight = aPdf.mmToPixel(MinPlateHeight);
    if (WorkBottom(aPdf) - aPdf.Carriage().y() < minPlateHeight)
        aPdf.BreakPage();
    const QPoint start = aPdf.Carriage();
    aPdf.PrintLine(QString(), true);
    PrintLines(aPdf, aText, true);
    aPdf.PrintLine(QString(), true);
    const int textHeight = aPdf.Carriage().y() - start.y();
    aPdf.SetCarriage(start);

    const int workBottom = WorkBottom(aPdf);
    const bool textLeavesPlateRoom = workBottom - textHeight - start.y() >= minPlateHeight;
    QRect box = BoxFromCarriage(aPdf, textLeavesPlateRoom ? workBottom - textHeight : workBottom);
    aPdf.PrintPicture(box, aPlate, Qt::AlignHCenter | Qt::AlignTop);
    aPdf.SetCarriage(QPoint(box.x(), box.y() + box.height()));
    aFlow.PrintLine();
    aFlow.PrintLines(aText);
}

// The rack family: the text from page 1 on, the plate alone on a last, landscape page.
void PrintTextThenPlatePage(TPdfFormatDocumentGDI& aPdf, TFlowingText& aFlow, const QStringList& aText,
                            const TPicturePrinter::TRender& aPlate, const TPageNumbers& aNumbers)
{
    aPdf.SetTabPos(RackTabPos);
    aFlow.PrintLine();
    aFlow.PrintLine();
    aFlow.PrintLines(aText);

    aPdf.SetDefaultPageOrientation(QPageLayout::Landscape);
    const int page = aPdf.NewPage();
    aPdf.SetMargins(5, 7.5, 5, 5);
    aPdf.LetterheadSmall(QCoreApplication::translate("PdfExport", "Widok rozmieszczenia wejść i wyjść"), aNumbers.Of(page),
                         SmallHeaderHeight);
    const QRect work = aPdf.WorkRect();
    QRect box = BoxFromCarriage(aPdf, work.y() + work.height());
    aPdf.PrintPicture(box, aPlate, Qt::AlignHCenter | Qt::AlignTop);
}

// The whole document on aPdf; the number of its pages.
int ComposePages(TPdfFormatDocumentGDI& aPdf, TkVORModules& aModel, SvgDocument& aDrawing, const QStringList& aTitle,
                 const QStringList& aText, int aPageCount)
{
    const TPageNumbers numbers(aPageCount);
    aPdf.NewPage();
    aPdf.Letterhead();
    TFlowingText flow(aPdf, numbers);
    flow.PrintLine();
    flow.PrintLine();
    aPdf.SetFont(TitleFont, FontPoints);
    flow.PrintLines(aTitle);
    flow.PrintLine();
    aPdf.SetFont(BodyFont, FontPoints);

    const TPicturePrinter::TRender plate = PlateRenderer(aModel, aDrawing, aPageCount > 0);
    if (IsRackFamily(aModel))
        PrintTextThenPlatePage(aPdf, flow, aText, plate, numbers);
    else
        PrintPlateAndText(aPdf, flow, aText, plate);
    return aPdf.PageCount();
}

// The document's title for its metadata: the title's text without mark-up, else the code.
QString MetadataTitle(const QStringList& aTitle, const QString& aCode)
{
    QStringList lines;
    for (const QString& line : aTitle) {
        QString text;
        for (const QString& token : PdfMarkup::SplitMarkup(line))
            if (PdfMarkup::TagOf(token) == PdfMarkup::TTag::None)
                text += PdfMarkup::DecodeEntities(token);
        lines.append(text);
    }
    const QString title = lines.join(QLatin1Char(' ')).simplified();
    return title.isEmpty() ? aCode : title;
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

namespace {

// What the pages say: the title's lines, then the family's description and the comment.
struct TContent {
    QStringList title;
    QStringList text;
};

TContent ContentOf(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aTitle, const QString& aComment)
{
    aModel.SetTitle(aTitle);
    aModel.SetComment(aComment);
    TStrings description;
    aModel.GetFigDescription(aDrawing, description);
    return {TextLines(aTitle), description.Texts() + CommentLines(aComment)};
}

// The pages are counted first, so that every page after the first can carry "n/N". The count
// draws no text, and what it measured aFinal (the document composed next) need not measure again.
int CountPages(TkVORModules& aModel, SvgDocument& aDrawing, const TContent& aContent, bool aPdfA1,
               const TPdfFormatDocumentGDI& aFinal)
{
    TPdfFormatDocumentGDI counting(Resolution, DefaultFont, FontPoints, Qt::black, Qt::black);
    counting.SetPdfA1(aPdfA1);
    counting.SetTextDrawn(false);
    counting.ShareTextWidths(aFinal);
    return ComposePages(counting, aModel, aDrawing, aContent.title, aContent.text, 0);
}

} // namespace

bool ComposePdf(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aTitle, const QString& aComment,
                bool aPdfA1, const QString& aFileName, QString* aError)
{
    const TExportMode exportMode(aModel);
    const TContent content = ContentOf(aModel, aDrawing, aTitle, aComment);
    TPdfFormatDocumentGDI pdf(Resolution, DefaultFont, FontPoints, Qt::black, Qt::black);
    const int pageCount = CountPages(aModel, aDrawing, content, aPdfA1, pdf);
    pdf.SetPdfA1(aPdfA1);
    pdf.SetTitle(MetadataTitle(content.title, aModel.Version()));
    ComposePages(pdf, aModel, aDrawing, content.title, content.text, pageCount);
    return pdf.SaveToFile(aFileName, aError);
}

int PrintPages(TkVORModules& aModel, SvgDocument& aDrawing, const QString& aTitle, const QString& aComment,
               QPagedPaintDevice& aPrinter)
{
    const TExportMode exportMode(aModel);
    const TContent content = ContentOf(aModel, aDrawing, aTitle, aComment);
    TPdfFormatDocumentGDI printout(aPrinter, Resolution, DefaultFont, FontPoints, Qt::black, Qt::black);
    const int pageCount = CountPages(aModel, aDrawing, content, false, printout);
    ComposePages(printout, aModel, aDrawing, content.title, content.text, pageCount);
    printout.Finish();
    return pageCount;
}

} // namespace PdfExport
