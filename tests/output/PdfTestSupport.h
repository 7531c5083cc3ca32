#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Reading the composer's PDF with the poppler tools, as a person checking the file would.
namespace PdfTestSupport {

// One word of the page text with its box in PDF points (y down from the page's top).
struct TWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Runs a poppler tool as `aTool aArguments FILE aAfterFile` on aPdf written to a temporary
// FILE, and returns its standard output.
QString RunTool(const QString& aTool, const QStringList& aArguments, const QByteArray& aPdf,
                const QStringList& aAfterFile = {});
// The words of page aPage (from 1) with their boxes.
QList<TWord> Words(const QByteArray& aPdf, int aPage = 1);
// The plain text of the whole document.
QString Text(const QByteArray& aPdf);
// The rows of pdffonts: one per font, the table's columns split at blanks.
QList<QStringList> Fonts(const QByteArray& aPdf);
// Page aPage (from 1) as pdftoppm rasterises it at aDpi, as a person would see it.
QImage PageImage(const QByteArray& aPdf, int aPage, int aDpi);
// The first word whose text equals aText; fails the test when there is none.
TWord FindWord(const QList<TWord>& aWords, const QString& aText);

// Page pixels at 300 per inch to PDF points.
inline double Points(int aPixels) { return aPixels * 72.0 / 300.0; }

} // namespace PdfTestSupport
