#pragma once

#include "output/PdfPicture.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include <memory>

class TTextWidths;

// Text-format flags of cells and text boxes: Qt's alignment flags together with
// Qt::TextSingleLine and Qt::TextWordWrap. 0 is the empty set.
using TTextFormat = int;

// Font style flags of SetFont.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

// Frame edges; none given means the whole rectangle.
enum TFrameEdge { feLeft = 1, feTop = 2, feRight = 4, feBottom = 8 };
using TFrameEdges = int;

// A rectangle in PDF points, y upwards from the page's bottom edge.
struct TPdfRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The state of the table being printed.
struct TTableStyle {
    friend class TPdfFormatDocumentGDI;

    int BaseRowHeight = 0;
    bool InsideLine = true;
    bool OutsideLine = true;
    TTextFormat TextFormat = Qt::AlignHCenter;
    QList<double> ColsWidth;       // mm
    QList<TTextFormat> ColsFormat;

    bool Active() const { return FActive; }
    int RowHeight() const { return FRowHeight; }
    int RowWidth() const { return FRowWidth; }
    int CurrentCol() const { return FCurrentCol; }

private:
    bool FActive = false;
    int FInsideSpaceX = 0;
    int FInsideSpaceY = 0;
    int FInsideLineWidth = 0;
    int FOutsideLineWidth = 0;
    int FLeft = 0;
    int FTop = 0;
    int FRowHeight = 0;
    int FRowWidth = 0;
    QList<int> FColsEnds;
    int FCurrentCol = 0;
};

// A paged document composed like on a typewriter: a carriage moves over the page as text,
// tables, lines and pictures are printed. Measures are millimetres or page pixels at the
// resolution given to the constructor. Pages go to a PDF writer in the order they are added;
// the file is written by SaveToFile.
class TPdfFormatDocumentGDI {
public:
    TPdfFormatDocumentGDI(int aDPI, const QString& aFontName, double aFontSizePt, const QColor& aFontColor,
                          const QColor& aPenColor);
    // The same pages drawn on a printer (or its preview) instead of a PDF writer. The pages keep
    // the document's resolution as their unit and are scaled to the printer's, so that the
    // printout has the true size; a page whose orientation differs from the printer's paper is
    // turned a quarter to fit it. The printer keeps its own paper; the writer switches do nothing.
    TPdfFormatDocumentGDI(QPagedPaintDevice& aPrinter, int aDPI, const QString& aFontName, double aFontSizePt,
                          const QColor& aFontColor, const QColor& aPenColor);
    ~TPdfFormatDocumentGDI();
    TPdfFormatDocumentGDI(const TPdfFormatDocumentGDI&) = delete;
    TPdfFormatDocumentGDI& operator=(const TPdfFormatDocumentGDI&) = delete;

    // Writer switches; PDF/A-1b only before the first page. Every font is embedded as a subset.
    void SetPdfA1(bool aPdfA1);
    bool PdfA1() const { return FPdfA1; }
    void SetTitle(const QString& aTitle);
    void SetCreator(const QString& aCreator);
    void SetDefaultPaperSize(const QPageSize& aSize) { FPaperSize = aSize; }
    void SetDefaultPageOrientation(QPageLayout::Orientation aOrientation) { FOrientation = aOrientation; }
    // Without text the pages are laid out as usual but no text is drawn on them: for a
    // composition that only counts its pages.
    void SetTextDrawn(bool aDrawn) { FTextDrawn = aDrawn; }
    // Texts measured by either document are known to both from now on (same text, same widths).
    void ShareTextWidths(const TPdfFormatDocumentGDI& aOther) { FTextWidths = aOther.FTextWidths; }

    // Pages. Each page starts with the default font, the margins' work rectangle and the
    // carriage at its top-left. Returns the page number (1 for the first page).
    int AddPage();
    int NewPage() { return AddPage(); }
    int PageCount() const { return FPageNo; }
    // Adds a page but draws on aPreviewCanvas, with the new page's size for the work rectangle.
    int PreviewPage(QPainter& aPreviewCanvas);
    void SetDrawCanvas(QPainter* aCanvas);
    QPainter* Canvas() const { return FCanvas; }
    QSize PageSizePixels() const { return FPageSize; }

    // The PDF as written so far (nothing on a printer); finishes the document (no page can be
    // added afterwards).
    QByteArray Finish();
    // Finishes the document and writes it to aFileName through a temporary file; false when
    // the file cannot be written, and then aError (when given) holds why.
    bool SaveToFile(const QString& aFileName, QString* aError = nullptr);

    // Measures.
    int ScreenLogPixels() const { return FDPI; }
    int mmToPixel(double aValue) const;
    // Page pixels to PDF points, y upwards from the page's bottom.
    TPdfRect RectToPdfRect(const QRect& aRect) const;
    int CalcCurrentLineHeight() const;
    void SetMargins(double aLeft, double aTop, double aRight, double aBottom);
    QMargins Margins() const { return FMargins; }
    QRect WorkRect() const { return FWorkRect; }
    QRect ClipRect() const { return FClipRect; }
    void ResetWorkRect();

    // Fonts. Heights come from points at the document's resolution.
    void SetFont(const QString& aFontName, double aSizePt);
    void SetFont(const QString& aFontName, double aSizePt, TFontStyles aStyle);
    void SetFont(const QString& aFontName, double aSizePt, const QColor& aColor, TFontStyles aStyle);
    QFont CanvasFont() const { return FFont; }
    QColor CanvasFontColor() const { return FFontColor; }
    int CurrentFontHeight() const { return FCurrentFontHeight; }
    int CurrentLineHeight() const { return FCurrentLineHeight; }
    double Interline() const { return FInterline; }
    void SetInterline(double aInterline);
    double TabPos() const;
    void SetTabPos(double aMM);

    // The carriage.
    QPoint Carriage() const { return FCarriage; }
    TPdfFormatDocumentGDI& SetCarriage(const QPoint& aCarriage);
    TPdfFormatDocumentGDI& MoveTo(double aX);
    TPdfFormatDocumentGDI& MoveTo(double aX, double aY);
    TPdfFormatDocumentGDI& Offset(int aDX, int aDY);
    TPdfFormatDocumentGDI& Offset(double aDX, double aDY);
    TPdfFormatDocumentGDI& Feed(double aDY);
    TPdfFormatDocumentGDI& Center();
    TPdfFormatDocumentGDI& Quarter(int aNo);
    TPdfFormatDocumentGDI& Tab();
    TPdfFormatDocumentGDI& Space();

    // Text with mark-up in a column aColWidth mm wide from the carriage; a negative width
    // lets the lines run to the work rectangle's right edge. aRect receives the union of the printed lines' rectangles; with aCalcOnly the
    // carriage moves as when printing but nothing is drawn.
    TPdfFormatDocumentGDI& Print(const QString& aText, double aColWidth, QRect& aRect, bool aCalcOnly);
    TPdfFormatDocumentGDI& Print(const QString& aText, double aColWidth, QRect& aRect);
    TPdfFormatDocumentGDI& Print(const QString& aText, double aColWidth, bool aCalcOnly);
    TPdfFormatDocumentGDI& Print(const QString& aText, double aColWidth);
    TPdfFormatDocumentGDI& Print(const QString& aText, QRect& aRect, bool aCalcOnly);
    TPdfFormatDocumentGDI& Print(const QString& aText, QRect& aRect);
    TPdfFormatDocumentGDI& Print(const QString& aText, bool aCalcOnly);
    TPdfFormatDocumentGDI& Print(const QString& aText);
    // Print, then the carriage to the left margin one line pitch lower.
    TPdfFormatDocumentGDI& PrintLine(const QString& aText = QString(), bool aCalcOnly = false);
    // Where printed text (not a text box) would pass the work rectangle's bottom, aPageBreak
    // adds the next page with its letterhead and the text goes on at its top. Empty: the text
    // runs on below the work rectangle, unseen.
    void SetPageBreak(std::function<void()> aPageBreak) { FPageBreak = std::move(aPageBreak); }
    // Goes on on the next page through the page break, in the font of the moment.
    void BreakPage();
    // Whether PrintLine(aText) from the carriage stays above the work rectangle's bottom: every
    // wrapped line and the line pitch after the last. Measures only; the carriage stays.
    bool LineFits(const QString& aText);
    // Without mark-up, centred / right-aligned across the work rectangle, then a new line.
    TPdfFormatDocumentGDI& CenterText(const QString& aText);
    TPdfFormatDocumentGDI& RightText(const QString& aText);
    TPdfFormatDocumentGDI& Check(bool aState);

    // Framed text boxes. A negative width or height sizes the box to the text plus the
    // inner spacing; an inner spacing of 0 means the font's external leading.
    TPdfFormatDocumentGDI& PrintTextBox(const QString& aText, int aWidth, int aHeight, TTextFormat aTextFormat,
                                        int aFrameWidth, int aInsideSpaceX, int aInsideSpaceY);
    TPdfFormatDocumentGDI& PrintTextBox(const QString& aText, double aWidth, double aHeight, TTextFormat aTextFormat,
                                        double aFrameWidth, double aInsideSpaceX, double aInsideSpaceY);

    // The lines of aText flowed from the carriage (the wrapping of Print), one rectangle per
    // line; aOffsets, when given, moves the carriage at the start of each line it has an
    // entry for.
    QList<QRect> FlowText(const QString& aText, int aColWidth, const QStringList& aDropTags, bool aCalcOnly,
                          const QList<QPoint>* aOffsets = nullptr);

    // Tables.
    TTableStyle& TableStyle() { return FTableStyle; }
    TPdfFormatDocumentGDI& BeginTable();
    TPdfFormatDocumentGDI& BeginRow();
    TPdfFormatDocumentGDI& Cell(const QString& aText, double aWidth, TTextFormat aTextFormat, bool aLast);
    TPdfFormatDocumentGDI& Cell(const QString& aText, double aWidth, TTextFormat aTextFormat);
    TPdfFormatDocumentGDI& Cell(const QString& aText, double aWidth, bool aLast);
    TPdfFormatDocumentGDI& Cell(const QString& aText, double aWidth);
    TPdfFormatDocumentGDI& Cell(const QString& aText);
    TPdfFormatDocumentGDI& EndTable();

    // Lines and frames in the default pen's colour.
    TPdfFormatDocumentGDI& Line(int aX, int aY, int aDX, int aDY, int aWidth);
    TPdfFormatDocumentGDI& Line(int aX, int aY, double aDX, double aDY, int aWidth);
    TPdfFormatDocumentGDI& Line(double aX, double aY, double aDX, double aDY, int aWidth);
    TPdfFormatDocumentGDI& Line(double aX, double aY, double aDX, double aDY, double aWidth);
    TPdfFormatDocumentGDI& HorzLine(int aY, int aWidth);
    TPdfFormatDocumentGDI& HorzLine(int aY, double aWidth);
    TPdfFormatDocumentGDI& HorzLine(double aY, double aWidth);
    TPdfFormatDocumentGDI& Frame(const QRect& aRect, int aWidth, TFrameEdges aEdges = 0);
    TPdfFormatDocumentGDI& Frame(const QRect& aRect, double aWidth, TFrameEdges aEdges = 0);

    // Letterhead. aHeaderHeight 0: full header, > 0: small header of that height (mm), < 0:
    // none. aFooterHeight < 0: no footer; otherwise the registration footer when both texts
    // are empty, else the two-text footer.
    TPdfFormatDocumentGDI& Letterhead();
    TPdfFormatDocumentGDI& Letterhead(double aHeaderHeight, double aFooterHeight, const QString& aLeftFooter,
                                      const QString& aRightFooter);
    TPdfFormatDocumentGDI& LetterheadSmall(const QString& aLeftFooter, const QString& aRightFooter,
                                           double aHeaderHeight);
    // aRightFooter right-aligned in a band at the page's bottom inside the margins; leaves
    // the canvas with the footer font.
    TPdfFormatDocumentGDI& PrintPageNumber(const QString& aRightFooter, double aFooterHeight);

    // A bitmap rendered by aDoRender at aRect's pixel size, aligned in aRect; aRect becomes
    // the rectangle covered.
    TPdfFormatDocumentGDI& PrintBitmap(QRect& aRect, const TBitmapPrinter::TRender& aDoRender,
                                       Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignTop);
    // The same arithmetic for a picture painted as vector graphics through the page's painter.
    TPdfFormatDocumentGDI& PrintPicture(QRect& aRect, const TPicturePrinter::TRender& aDoRender,
                                        Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignTop);

private:
    struct TFlowState;

    QPaintDevice* MetricsDevice() const;
    QFontMetrics Metrics() const;
    QFontMetrics Metrics(const QFont& aFont) const;
    int TextHeight(const QFont& aFont) const;
    void RequireCanvas(const char* aAssertion) const;
    void ApplyFont(const QString& aFontName, double aSizePt, const QColor& aColor, TFontStyles aStyle);
    void SetCanvasFontPixels(const QString& aFontName, int aPixels, const QColor& aColor, TFontStyles aStyle);
    void RestoreDefaultFont();
    int NextTabStop(int aX) const;
    int PreviousTabStop(int aX) const;
    void DrawPiece(const QString& aText, const QPoint& aAt);
    void DrawTextInRect(const QRect& aRect, int aFlags, const QString& aText);
    void DrawLine(const QPoint& aFrom, const QPoint& aTo, int aWidth);
    // aGluedWidth: the width of the text that follows aText without a blank (see GluedWidth);
    // aInWord: aText continues a word that the text before it began.
    void PlaceToken(TFlowState& aState, const QString& aText, int aGluedWidth, bool aInWord);
    // For each token from aFrom on to the first blank, line break or tab: the width of the tokens
    // from it to there, in the fonts their tags give, what must stay on one line with the word
    // before it. Entry i belongs to token aFrom + i.
    QList<int> GluedWidths(const QStringList& aTokens, qsizetype aFrom) const;
    void ApplyTag(TFlowState& aState, int aTag);
    void NewFlowLine(TFlowState& aState);
    void ChangeFontHeight(int aPixels);
    void PrintHeader();
    void PrintSmallHeader(double aHeight);
    void PrintCompanyFooter();
    void PrintFooter(const QString& aLeftFooter, const QString& aRightFooter);
    void UseLetterheadFont(double aPoints);
    void PrintLogo(const QRect& aBox);
    void FinishLetterhead();
    void ShrinkWorkRectBottom(int aBandTop);
    // A new page of the printer's: the canvas scaled from the document's resolution to the
    // printer's and turned when the page and the paper differ in orientation.
    void PlacePrinterPage();

    int FDPI;
    QBuffer FOutput;
    std::unique_ptr<QPdfWriter> FWriter;
    // The device the pages go to: the PDF writer, or the printer given to the constructor.
    QPagedPaintDevice* FDevice = nullptr;
    std::unique_ptr<QPainter> FPagePainter;
    bool FFinished = false;
    bool FPdfA1 = false;
    QPageSize FPaperSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation FOrientation = QPageLayout::Portrait;
    QSize FPageSize;

    QPainter* FCanvas = nullptr;
    int FPageNo = 0;
    QPoint FCarriage;
    QMargins FMargins;
    QRect FWorkRect;
    QRect FClipRect;
    QColor FDefaultPenColor;
    QString FDefaultFontName;
    double FDefaultFontSize;
    QColor FDefaultFontColor;
    QFont FFont;
    QColor FFontColor;
    int FCurrentFontHeight = 0;
    int FCurrentLineHeight = 0;
    int FDefaultTabs = 0;
    double FInterline = 1.0;
    TTableStyle FTableStyle;
    std::function<void()> FPageBreak;
    bool FTextDrawn = true;
    std::shared_ptr<TTextWidths> FTextWidths;
};
