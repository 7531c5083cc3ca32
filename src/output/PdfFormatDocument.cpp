/*
 * Lays out paged output in pixels at FDPI, either into an in-memory PDF through a QPdfWriter it
 * owns or onto a caller's paged device. AddPage opens each page and resets the default font, the
 * work rectangle (the page less the margins) and the carriage, where the next text or picture
 * starts; the carriage, tab, line and frame calls work in that page space. Drawing needs a canvas,
 * so it goes between the first AddPage or PreviewPage and Finish, whose bytes SaveToFile stores.
 */
#include "output/PdfFormatDocument.h"

#include "document/SafeFileSave.h"
#include "model/Errors.h"
#include "output/PdfPrefixWidths.h"
#include "output/PdfUnits.h"


using PdfUnits::RoundHalfEven;

// Pages go into the buffer FOutput at FDPI; default tabs are 7 mm and margins 25, 10, 20 and 5 mm
// (left, top, right, bottom).
TPdfFormatDocumentGDI::TPdfFormatDocumentGDI(int aDPI, const QString& aFontName, double aFontSizePt,
                                             const QColor& aFontColor, const QColor& aPenColor)
    : FDPI(aDPI), FDefaultPenColor(aPenColor), FDefaultFontName(aFontName), FDefaultFontSize(aFontSizePt),
      FDefaultFontColor(aFontColor), FTextWidths(std::make_shared<TTextWidths>())
{
    FOutput.open(QIODevice::WriteOnly);
    FWriter = std::make_unique<QPdfWriter>(&FOutput);
    FWriter->setResolution(FDPI);
    FWriter->setCreator(QStringLiteral("vemra"));
    FDevice = FWriter.get();
    FDefaultTabs = mmToPixel(7.0);
    FMargins = QMargins(mmToPixel(25.0), mmToPixel(10.0), mmToPixel(20.0), mmToPixel(5.0));
    // Points become pixels as DPI × pt / 72: 300 dpi and 10 pt give 41.67, so 42 px.
    SetCanvasFontPixels(FDefaultFontName, RoundHalfEven(FDPI * FDefaultFontSize / 72.0), FDefaultFontColor, 0);
}

// There is no writer here: FOutput stays unopened, the metadata setters do nothing, and
// PlacePrinterPage maps each page onto the paper.
TPdfFormatDocumentGDI::TPdfFormatDocumentGDI(QPagedPaintDevice& aPrinter, int aDPI, const QString& aFontName,
                                             double aFontSizePt, const QColor& aFontColor, const QColor& aPenColor)
    : FDPI(aDPI), FDevice(&aPrinter), FDefaultPenColor(aPenColor), FDefaultFontName(aFontName),
      FDefaultFontSize(aFontSizePt), FDefaultFontColor(aFontColor), FTextWidths(std::make_shared<TTextWidths>())
{
    FDefaultTabs = mmToPixel(7.0);
    FMargins = QMargins(mmToPixel(25.0), mmToPixel(10.0), mmToPixel(20.0), mmToPixel(5.0));
    SetCanvasFontPixels(FDefaultFontName, RoundHalfEven(FDPI * FDefaultFontSize / 72.0), FDefaultFontColor, 0);
}

TPdfFormatDocumentGDI::~TPdfFormatDocumentGDI()
{
    if (FPagePainter && FPagePainter->isActive())
        FPagePainter->end();
}

void TPdfFormatDocumentGDI::SetPdfA1(bool aPdfA1)
{
    KvAssert(FPageNo == 0, "TPdfFormatDocumentGDI.SetPdfA1: pages added");
    FPdfA1 = aPdfA1;
    if (FWriter)
        FWriter->setPdfVersion(aPdfA1 ? QPagedPaintDevice::PdfVersion_A1b : QPagedPaintDevice::PdfVersion_1_4);
}

void TPdfFormatDocumentGDI::SetTitle(const QString& aTitle)
{
    if (FWriter)
        FWriter->setTitle(aTitle);
}

void TPdfFormatDocumentGDI::SetCreator(const QString& aCreator)
{
    if (FWriter)
        FWriter->setCreator(aCreator);
}

int TPdfFormatDocumentGDI::AddPage()
{
    KvAssert(!FFinished, "TPdfFormatDocumentGDI.AddPage: document finished");
    // Zero margins make the layout's full rectangle the page's coordinate space, with its origin
    // at the page's top-left corner.
    const QPageLayout layout(FPaperSize, FOrientation, QMarginsF(0, 0, 0, 0));
    // A printer's paper is the user's choice: the page is fitted onto it, not the paper changed.
    if (FWriter)
        FWriter->setPageLayout(layout);
    // The first page starts the painter on the device; each later one asks the device for a new
    // page under the same painter.
    if (FPagePainter)
        FDevice->newPage();
    else
        FPagePainter = std::make_unique<QPainter>(FDevice);
    FPageSize = layout.fullRectPixels(FDPI).size();
    if (!FWriter)
        PlacePrinterPage();
    // Pages count from 1; SetDrawCanvas restores the default font, so no font carries over from
    // the previous page.
    ++FPageNo;
    FPagePainter->setBrush(Qt::NoBrush);
    SetDrawCanvas(FPagePainter.get());
    ResetWorkRect();
    return FPageNo;
}

// Maps page pixels onto the printer: back from the printable area to the paper's corner, turned a
// quarter when page and paper orientations differ, then scaled by printer DPI over FDPI.
void TPdfFormatDocumentGDI::PlacePrinterPage()
{
    QPainter& painter = *FPagePainter;
    const QPageLayout paper = FDevice->pageLayout();
    const int dpi = FDevice->logicalDpiX();
    const QRect full = paper.fullRectPixels(dpi);
    painter.resetTransform();
    // The painter starts at the printable area unless the printer draws on the full page.
    if (paper.mode() != QPageLayout::FullPageMode)
        painter.translate(-paper.paintRectPixels(dpi).topLeft());
    const bool pageLandscape = FPageSize.width() > FPageSize.height();
    const bool paperLandscape = full.width() > full.height();
    // A landscape page on portrait paper turns 90° and shifts right by the paper's width, so its
    // top-left corner lands at the paper's top-right.
    if (pageLandscape != paperLandscape) {
        painter.translate(full.width(), 0);
        painter.rotate(90);
    }
    // A 600 dpi printer under FDPI 300 gets a scale of 2, so 300 page pixels still span an inch.
    painter.scale(double(dpi) / FDPI, double(FDevice->logicalDpiY()) / FDPI);
}

// The page is added to the device, but drawing goes to aPreviewCanvas, whose own device
// MetricsDevice then measures text against.
int TPdfFormatDocumentGDI::PreviewPage(QPainter& aPreviewCanvas)
{
    AddPage();
    SetDrawCanvas(&aPreviewCanvas);
    ResetWorkRect();
    return FPageNo;
}

void TPdfFormatDocumentGDI::SetDrawCanvas(QPainter* aCanvas)
{
    FCanvas = aCanvas;
    RestoreDefaultFont();
}

// Repeated calls only return the bytes; a document without pages gets one empty page. Afterwards
// FCanvas is null, so drawing asserts, and AddPage asserts too.
QByteArray TPdfFormatDocumentGDI::Finish()
{
    if (!FFinished) {
        if (!FPagePainter)
            AddPage();
        FPagePainter->end();
        FCanvas = nullptr;
        FFinished = true;
    }
    return FOutput.data();
}

bool TPdfFormatDocumentGDI::SaveToFile(const QString& aFileName, QString* aError)
{
    // Only EkVORFileError becomes false and a message; any other exception from the save
    // propagates.
    const QByteArray pdf = Finish();
    try {
        SaveBytesSafely(aFileName, pdf);
    } catch (const EkVORFileError& error) {
        if (aError)
            *aError = error.Message();
        return false;
    }
    return true;
}

int TPdfFormatDocumentGDI::mmToPixel(double aValue) const
{
    return RoundHalfEven(aValue * FDPI / 25.4);
}

// PDF points are 1/72 in with y rising from the page's bottom, so y is flipped against the page
// height: on a 3508 px page at 300 dpi, a top of 0 maps to 3508 × 0.24 = 841.92 pt.
TPdfRect TPdfFormatDocumentGDI::RectToPdfRect(const QRect& aRect) const
{
    const double scale = 72.0 / FDPI;
    const int pageHeight = FPageSize.height();
    return {aRect.left() * scale, (pageHeight - aRect.top()) * scale, (aRect.x() + aRect.width()) * scale,
            (pageHeight - aRect.y() - aRect.height()) * scale};
}

void TPdfFormatDocumentGDI::SetMargins(double aLeft, double aTop, double aRight, double aBottom)
{
    FMargins = QMargins(mmToPixel(aLeft), mmToPixel(aTop), mmToPixel(aRight), mmToPixel(aBottom));
    // This also returns the carriage to the work rectangle's top-left, so margins are set before
    // printing on the page.
    ResetWorkRect();
}

void TPdfFormatDocumentGDI::ResetWorkRect()
{
    FWorkRect = QRect(QPoint(0, 0), FPageSize).marginsRemoved(FMargins);
    if (FPageSize.isEmpty())
        FWorkRect = QRect();
    FCarriage = QPoint(FMargins.left(), FMargins.top());
    FClipRect = FWorkRect;
}

// ---- Fonts

QPaintDevice* TPdfFormatDocumentGDI::MetricsDevice() const
{
    // Text is measured on the device being painted, so a preview measures with its own device;
    // with no canvas, it is measured on the output device.
    return FCanvas ? FCanvas->device() : FDevice;
}

QFontMetrics TPdfFormatDocumentGDI::Metrics(const QFont& aFont) const
{
    return QFontMetrics(aFont, MetricsDevice());
}

QFontMetrics TPdfFormatDocumentGDI::Metrics() const
{
    return Metrics(FFont);
}

int TPdfFormatDocumentGDI::TextHeight(const QFont& aFont) const
{
    const QFontMetrics metrics = Metrics(aFont);
    return metrics.ascent() + metrics.descent();
}

int TPdfFormatDocumentGDI::CalcCurrentLineHeight() const
{
    const QFontMetrics metrics = Metrics();
    // Ascent plus descent plus a non-negative leading, times FInterline: 39, 9 and 2 give 50 px,
    // or 75 at an interline of 1.5.
    const int externalLeading = qMax(0, metrics.leading());
    return RoundHalfEven((metrics.ascent() + metrics.descent() + externalLeading) * FInterline);
}

void TPdfFormatDocumentGDI::SetCanvasFontPixels(const QString& aFontName, int aPixels, const QColor& aColor,
                                                TFontStyles aStyle)
{
    FFont = QFont(aFontName);
    FFont.setPixelSize(qMax(1, aPixels));
    FFont.setHintingPreference(QFont::PreferNoHinting);
    FFont.setBold(aStyle & fsBold);
    FFont.setItalic(aStyle & fsItalic);
    FFont.setUnderline(aStyle & fsUnderline);
    FFont.setStrikeOut(aStyle & fsStrikeOut);
    FFontColor = aColor;
    FCurrentFontHeight = qMax(1, aPixels);
    FCurrentLineHeight = CalcCurrentLineHeight();
}

void TPdfFormatDocumentGDI::RestoreDefaultFont()
{
    SetCanvasFontPixels(FDefaultFontName, RoundHalfEven(FDPI * FDefaultFontSize / 72.0), FDefaultFontColor, 0);
}

void TPdfFormatDocumentGDI::ApplyFont(const QString& aFontName, double aSizePt, const QColor& aColor,
                                      TFontStyles aStyle)
{
    // Fonts are set only while a canvas is open; the next page's SetDrawCanvas replaces them with
    // the default.
    KvAssert(FCanvas != nullptr, "TPdfFormatDocumentGDI.SetFont: FCanvas=nil");
    SetCanvasFontPixels(aFontName, RoundHalfEven(FDPI * aSizePt / 72.0), aColor, aStyle);
}

void TPdfFormatDocumentGDI::SetFont(const QString& aFontName, double aSizePt)
{
    ApplyFont(aFontName, aSizePt, FDefaultFontColor, 0);
}

void TPdfFormatDocumentGDI::SetFont(const QString& aFontName, double aSizePt, TFontStyles aStyle)
{
    ApplyFont(aFontName, aSizePt, FDefaultFontColor, aStyle);
}

void TPdfFormatDocumentGDI::SetFont(const QString& aFontName, double aSizePt, const QColor& aColor,
                                    TFontStyles aStyle)
{
    ApplyFont(aFontName, aSizePt, aColor, aStyle);
}

void TPdfFormatDocumentGDI::SetInterline(double aInterline)
{
    if (aInterline == FInterline)
        return;
    FInterline = aInterline;
    FCurrentLineHeight = CalcCurrentLineHeight();
}

double TPdfFormatDocumentGDI::TabPos() const
{
    // This is read back from the rounded pixel step: SetTabPos(7) at 300 dpi stores 83 px,
    // reported as 83 × 25.4 / 300 = 7.03 mm.
    return FDefaultTabs * 25.4 / FDPI;
}

void TPdfFormatDocumentGDI::SetTabPos(double aMM)
{
    FDefaultTabs = mmToPixel(aMM);
}

// ---- Carriage

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::SetCarriage(const QPoint& aCarriage)
{
    FCarriage = aCarriage;
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::MoveTo(double aX)
{
    FCarriage.setX(FWorkRect.left() + mmToPixel(aX));
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::MoveTo(double aX, double aY)
{
    FCarriage = QPoint(FWorkRect.left() + mmToPixel(aX), FWorkRect.top() + mmToPixel(aY));
    return *this;
}

// The int overload moves by pixels, the double one by millimetres: Offset(2, 0) moves 2 px,
// Offset(2.0, 0.0) moves 24 px at 300 dpi.
TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Offset(int aDX, int aDY)
{
    FCarriage += QPoint(aDX, aDY);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Offset(double aDX, double aDY)
{
    FCarriage += QPoint(mmToPixel(aDX), mmToPixel(aDY));
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Feed(double aDY)
{
    FCarriage.ry() += mmToPixel(aDY);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Center()
{
    FCarriage.setX(FWorkRect.left() + FWorkRect.width() / 2);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Quarter(int aNo)
{
    FCarriage.setX(FWorkRect.left() + PdfUnits::MulDiv(FWorkRect.width(), aNo, 4));
    return *this;
}

// Stops lie at the work rectangle's left edge plus multiples of FDefaultTabs, and the result is
// the first stop right of aX: with left 295 and step 83, 300 goes to 378 and 378 to 461. A
// carriage left of the edge goes to the edge; a stop at or past the right edge leaves aX
// unchanged.
int TPdfFormatDocumentGDI::NextTabStop(int aX) const
{
    const int left = FWorkRect.left();
    if (FDefaultTabs <= 0)
        return aX;
    const int k = aX < left ? 0 : (aX - left) / FDefaultTabs + 1;
    const int stop = left + k * FDefaultTabs;
    return stop < FWorkRect.x() + FWorkRect.width() ? stop : aX;
}

// The last stop strictly left of aX, capped at the last stop inside the work rectangle: with left
// 295 and step 83, 378 gives 295 and 379 gives 378.
int TPdfFormatDocumentGDI::PreviousTabStop(int aX) const
{
    const int left = FWorkRect.left();
    if (aX <= left || FDefaultTabs <= 0)
        return left;
    const int lastInside = qMax(0, (FWorkRect.width() - 1) / FDefaultTabs);
    const int k = qMin((aX - left - 1) / FDefaultTabs, lastInside);
    return left + k * FDefaultTabs;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Tab()
{
    FCarriage.setX(NextTabStop(FCarriage.x()));
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Space()
{
    return Print(QStringLiteral(" "));
}

// ---- Drawing primitives

void TPdfFormatDocumentGDI::RequireCanvas(const char* aAssertion) const
{
    KvAssert(FCanvas != nullptr, aAssertion);
}

// aAt is the line's top, so the baseline is one ascent below it. With FTextDrawn off nothing is
// painted, but a canvas is still required, so a layout can be measured without text.
void TPdfFormatDocumentGDI::DrawPiece(const QString& aText, const QPoint& aAt)
{
    RequireCanvas("TPdfFormatDocumentGDI.Print: FCanvas=nil");
    if (!FTextDrawn)
        return;
    FCanvas->setFont(FFont);
    FCanvas->setPen(FFontColor);
    FCanvas->drawText(QPoint(aAt.x(), aAt.y() + Metrics().ascent()), aText);
}

void TPdfFormatDocumentGDI::DrawTextInRect(const QRect& aRect, int aFlags, const QString& aText)
{
    RequireCanvas("TPdfFormatDocumentGDI.DrawText: FCanvas=nil");
    if (!FTextDrawn)
        return;
    FCanvas->setFont(FFont);
    FCanvas->setPen(FFontColor);
    FCanvas->drawText(aRect, aFlags, aText);
}

// The width is at least 1 px; flat caps end the line exactly at its points, whatever FTextDrawn
// says.
void TPdfFormatDocumentGDI::DrawLine(const QPoint& aFrom, const QPoint& aTo, int aWidth)
{
    RequireCanvas("TPdfFormatDocumentGDI.Line: FCanvas=nil");
    FCanvas->setPen(QPen(FDefaultPenColor, qMax(1, aWidth), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    FCanvas->drawLine(aFrom, aTo);
}

// ---- Lines and frames

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Line(int aX, int aY, int aDX, int aDY, int aWidth)
{
    DrawLine(QPoint(aX, aY), QPoint(aX + aDX, aY + aDY), aWidth);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Line(int aX, int aY, double aDX, double aDY, int aWidth)
{
    return Line(aX, aY, mmToPixel(aDX), mmToPixel(aDY), aWidth);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Line(double aX, double aY, double aDX, double aDY, int aWidth)
{
    // Double coordinates are millimetres from the work rectangle's top-left corner, not page
    // pixels.
    return Line(FWorkRect.left() + mmToPixel(aX), FWorkRect.top() + mmToPixel(aY), mmToPixel(aDX), mmToPixel(aDY),
                aWidth);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Line(double aX, double aY, double aDX, double aDY, double aWidth)
{
    return Line(aX, aY, aDX, aDY, mmToPixel(aWidth));
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::HorzLine(int aY, int aWidth)
{
    DrawLine(QPoint(FWorkRect.left(), aY), QPoint(FWorkRect.x() + FWorkRect.width(), aY), aWidth);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::HorzLine(int aY, double aWidth)
{
    return HorzLine(aY, mmToPixel(aWidth));
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::HorzLine(double aY, double aWidth)
{
    // Here aY is millimetres from the page's top, unlike Line's work-rectangle offsets.
    return HorzLine(mmToPixel(aY), mmToPixel(aWidth));
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Frame(const QRect& aRect, int aWidth, TFrameEdges aEdges)
{
    const int left = aRect.x();
    const int top = aRect.y();
    // Right and bottom are x + width and y + height, one past QRect's right(): QRect(10, 10, 100,
    // 50) is framed from 10 to 110 across.
    const int right = aRect.x() + aRect.width();
    const int bottom = aRect.y() + aRect.height();
    // With no edges chosen, the whole rectangle is drawn at once with square caps, so its corners
    // close; chosen edges are drawn as separate flat-capped lines.
    if (aEdges == 0) {
        RequireCanvas("TPdfFormatDocumentGDI.Frame: FCanvas=nil");
        FCanvas->setPen(QPen(FDefaultPenColor, qMax(1, aWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        FCanvas->setBrush(Qt::NoBrush);
        FCanvas->drawRect(QRectF(left, top, aRect.width(), aRect.height()));
        return *this;
    }
    if (aEdges & feLeft)
        DrawLine(QPoint(left, top), QPoint(left, bottom), aWidth);
    if (aEdges & feTop)
        DrawLine(QPoint(left, top), QPoint(right, top), aWidth);
    if (aEdges & feRight)
        DrawLine(QPoint(right, top), QPoint(right, bottom), aWidth);
    if (aEdges & feBottom)
        DrawLine(QPoint(left, bottom), QPoint(right, bottom), aWidth);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Frame(const QRect& aRect, double aWidth, TFrameEdges aEdges)
{
    return Frame(aRect, mmToPixel(aWidth), aEdges);
}

// ---- Pictures

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::PrintBitmap(QRect& aRect, const TBitmapPrinter::TRender& aDoRender,
                                                          Qt::Alignment aAlign)
{
    RequireCanvas("TPdfFormatDocumentGDI.PrintBitmap: FCanvas=nil");
    TBitmapPrinter printer;
    printer.SetOnRender(aDoRender);
    // aRect is replaced with the rectangle the printer returns, so callers can place what follows
    // below it.
    aRect = printer.PrintToRect(*FCanvas, aRect, false, aAlign);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::PrintPicture(QRect& aRect, const TPicturePrinter::TRender& aDoRender,
                                                           Qt::Alignment aAlign)
{
    RequireCanvas("TPdfFormatDocumentGDI.PrintPicture: FCanvas=nil");
    TPicturePrinter printer;
    printer.SetOnRender(aDoRender);
    aRect = printer.PrintToRect(*FCanvas, aRect, aAlign);
    return *this;
}
