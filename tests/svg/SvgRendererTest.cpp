/*
 * Tests the renderer on its own terms. It covers image sizing and placement, painting in bands
 * against one painter, sub-pixel stroke coverage, and inheritance, display, visibility, use,
 * clipping, transforms and dashes through single-pixel probes. It also covers updates after
 * document edits, cycles and fan-out through use, group opacity over huge geometry, and text drawn
 * as characters against text drawn as outlines. Most tests load a document and render it through
 * renderDocument or SvgRenderer directly. They then read pixels composited over white, or compare
 * whole images with compareImages.
 */
#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace kvor::svg;
using namespace kvor::svg::test;

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kBlue = 0xff0000ff;

// SetUp sets up the GUI application before any test renders.
class SvgRendererTest : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }

    // The colour (over white) at a point of the document, rendered at 4 pixels a unit.
    static QRgb colourAt(const SvgDocument& document, double x, double y) {
        // A fresh image is rendered at 4 pixels a unit on each call, so it reflects edits made
        // since the last call. With a 0 0 40 40 view box the image is 160 pixels, and the point
        // (5,5) is read at pixel (20,20) after the box's origin is subtracted.
        const QRectF box = SvgRenderer::documentRect(document);
        const QImage image = renderDocument(document, static_cast<int>(std::max(box.width(), box.height()) * 4));
        return pixelOverWhite(image, static_cast<int>((x - box.x()) * 4), static_cast<int>((y - box.y()) * 4));
    }
};

TEST_F(SvgRendererTest, ImageIsCutToTheDrawingsAspectAndNeverGrows) {
    struct Case {
        const char* viewBox;
        QSize bound;
        QSize fitted;
    };
    // The fitted size keeps the view box's aspect and stays within the bound, with the side that
    // does not touch the bound rounded up. For 220 by 245 in 4800, the width is 4800 * 220 / 245 =
    // 4310.2, giving 4311. For 431 by 404 it is 4499.3, giving 4500. A view box origin of 5 5 does
    // not change the size.
    for (const Case& c : {Case{"0 0 220 245", {4800, 4800}, {4311, 4800}}, Case{"0 0 431 404", {4800, 4800}, {4800, 4500}},
                          Case{"0 0 100 50", {300, 100}, {200, 100}}, Case{"0 0 100 50", {100, 300}, {100, 50}},
                          Case{"5 5 100 50", {200, 100}, {200, 100}}}) {
        SvgDocument document;
        document.loadFromData(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='") + c.viewBox + "'/>");
        EXPECT_EQ(SvgRenderer::fittedImageSize(document, c.bound), c.fitted) << c.viewBox;
    }
}

TEST_F(SvgRendererTest, RendersFittedAndCentredOverWhatTheImageHolds) {
    SvgDocument document;
    loadText(document, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 10 100 50">
        <rect x="10" y="10" width="50" height="25" fill="#f00"/></svg>)");
    // The image is filled blue beforehand, and rendering replaces it with a 200 by 100 image. The
    // red rect covers the view box's top-left quarter, pixels 0 to 100 by 0 to 50, and outside it
    // the blue remains, because the renderer draws over the image's content without clearing it.
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    SvgRenderer::renderToImage(document, image);
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixel(5, 5), kRed);       // the drawing's top-left quarter
    EXPECT_EQ(image.pixel(95, 45), kRed);
    EXPECT_EQ(image.pixel(105, 55), kBlue);   // the image's own content shows through
    EXPECT_EQ(image.pixel(195, 95), kBlue);
}

TEST_F(SvgRendererTest, LargeImagesPaintedInBandsMatchOnePainter) {
    // Shapes and text cross the band edges of a 2400-pixel image (one band per core).
    SvgDocument document;
    loadText(document, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <circle cx="50" cy="50" r="30" fill="#20a040" stroke="#000" stroke-width="0.7"/>
        <path d="M5 5 L95 95 M95 5 L5 95" stroke="#e03030" stroke-width="0.5"/>
        <text x="50" y="51" font-size="6" text-anchor="middle" font-family="Liberation Sans">I101 O205 We_an12</text></svg>)");
    // renderToImage on this 2400-pixel image is compared with a single painter using the same
    // render hints and the same view transform.
    QImage banded(2400, 2400, QImage::Format_ARGB32_Premultiplied);
    banded.fill(Qt::transparent);
    SvgRenderer::renderToImage(document, banded);

    QImage single(2400, 2400, QImage::Format_ARGB32_Premultiplied);
    single.fill(Qt::transparent);
    QPainter painter(&single);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    SvgRenderer::render(document, painter, SvgRenderer::viewTransform(document, QRectF(single.rect()), SvgAspectRatio()));
    painter.end();

    // The band edges must leave no visible seam: no gross region at all, and a mean per-channel
    // difference under 0.001.
    const ImageDifference difference = compareImages(single, banded);
    EXPECT_LT(difference.meanPerChannel, 0.001);
    EXPECT_EQ(difference.largestGrossRegion, 0);
}

// A stroke half a pixel wide covers half of the one pixel row it lies in, and nothing of its
// neighbours, as librsvg draws it.
TEST_F(SvgRendererTest, AStrokeThinnerThanAPixelCoversWhatItCovers) {
    SvgDocument document;
    loadText(document, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
        <line x1="0" y1="20.0625" x2="40" y2="20.0625" stroke="#000" stroke-width="0.125"/></svg>)");
    // The line spans y from 20.0 to 20.125 units, which is pixels 80.0 to 80.5 at 4 pixels a unit.
    const QImage image = renderDocument(document, 160);  // 4 pixels a unit: the line fills half of row 80
    // The rows above and below must stay pure white, and row 80 must be mid grey within 3, so no
    // coverage spreads to the neighbouring rows.
    EXPECT_EQ(qGray(pixelOverWhite(image, 60, 79)), 255);
    EXPECT_NEAR(qGray(pixelOverWhite(image, 60, 80)), 128, 3);
    EXPECT_EQ(qGray(pixelOverWhite(image, 60, 81)), 255);
}

struct PixelCase {
    const char* name;
    const char* body;      // inside <svg viewBox="0 0 40 40">
    // The probe is given in user units and is read through colourAt, over white.
    QPointF probe;
    QRgb expected;
};

class RenderedPixel : public SvgRendererTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(RenderedPixel, HasTheExpectedColour) {
    SvgDocument document;
    const QByteArray svg = QByteArray("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                      "viewBox='0 0 40 40'>") + GetParam().body + "</svg>";
    loadText(document, svg.constData());
    EXPECT_EQ(colourAt(document, GetParam().probe.x(), GetParam().probe.y()), GetParam().expected);
}

// Dashes of 4 and gaps of 4 stay in user units at either stroke width: x = 2 and 18 fall in
// dashes, and x = 6 and 14 in gaps. An offset of 2 makes the pattern dash 0 to 2, gap 2 to 6, dash
// 6 to 10, so x = 3 is white and x = 7 is red. If the pattern ran on from the first, 4-unit
// subpath, the second subpath would start at phase 4, inside a gap, and x = 1 would be white. An
// invalid opacity still leaves the green rect fully opaque.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderedPixel,
    ::testing::Values(
        PixelCase{"FillInheritedFromGroup", "<g fill='#0f0'><rect width='20' height='20'/></g>", {5, 5}, kGreen},
        PixelCase{"StyleBeatsAttribute", "<rect width='20' height='20' fill='#f00' style='fill:#00f'/>", {5, 5}, kBlue},
        PixelCase{"DefaultFillIsBlack", "<rect width='20' height='20'/>", {5, 5}, 0xff000000},
        PixelCase{"CurrentColor", "<g color='#0f0'><rect width='20' height='20' fill='currentColor'/></g>", {5, 5}, kGreen},
        PixelCase{"DisplayNoneOnGroup", "<g display='none'><rect width='20' height='20' fill='#f00'/></g>", {5, 5}, kWhite},
        PixelCase{"DisplayNoneNotOverriddenByChild",
                  "<g style='display:none'><rect width='20' height='20' fill='#f00' display='inline'/></g>", {5, 5}, kWhite},
        PixelCase{"DisplayNoneOnUse", "<defs><rect id='r' width='20' height='20' fill='#f00'/></defs>"
                                      "<use xlink:href='#r' display='none'/>", {5, 5}, kWhite},
        PixelCase{"DisplayNoneInDefsContentReachedThroughUse",
                  "<defs><g id='m'><rect width='20' height='20' fill='#0f0'/><rect width='10' height='10' fill='#f00' "
                  "display='none'/></g></defs><use xlink:href='#m'/>", {5, 5}, kGreen},
        PixelCase{"DisplayNoneOnTheReferencedElement",
                  "<defs><rect id='r' width='20' height='20' fill='#f00' display='none'/></defs><use xlink:href='#r'/>",
                  {5, 5}, kWhite},
        PixelCase{"UseOffsetAndInheritedFill", "<defs><rect id='r' width='10' height='10'/></defs>"
                                               "<use href='#r' x='20' y='20' fill='#00f'/>", {25, 25}, kBlue},
        PixelCase{"UseOffsetLeavesTheOrigin", "<defs><rect id='r' width='10' height='10'/></defs>"
                                              "<use href='#r' x='20' y='20' fill='#00f'/>", {5, 5}, kWhite},
        PixelCase{"DefsAreNotDrawn", "<defs><rect width='40' height='40' fill='#f00'/></defs>", {5, 5}, kWhite},
        PixelCase{"UnknownElementsAreNotDrawn", "<foo><rect width='40' height='40' fill='#f00'/></foo>", {5, 5}, kWhite},
        PixelCase{"VisibilityHiddenChildVisible",
                  "<g visibility='hidden'><rect width='40' height='40' fill='#f00'/>"
                  "<rect width='10' height='10' fill='#0f0' visibility='visible'/></g>", {5, 5}, kGreen},
        PixelCase{"ClipPathCutsAway", "<clipPath id='c'><rect width='10' height='10'/></clipPath>"
                                      "<rect width='40' height='40' fill='#f00' clip-path='url(#c)'/>", {20, 20}, kWhite},
        PixelCase{"ClipPathKeepsInside", "<clipPath id='c'><rect width='10' height='10'/></clipPath>"
                                         "<rect width='40' height='40' fill='#f00' clip-path='url(#c)'/>", {5, 5}, kRed},
        PixelCase{"MissingClipPathIsIgnored", "<rect width='40' height='40' fill='#f00' clip-path='url(#none)'/>",
                  {20, 20}, kRed},
        PixelCase{"TransformOnGroupAndShape", "<g transform='translate(20 0)'><rect width='10' height='10' "
                                              "transform='scale(2)' fill='#00f'/></g>", {35, 15}, kBlue},
        PixelCase{"BadPathDataDrawsWhatCameBefore", "<path d='M0 0 H20 V20 H0 Z L' fill='#0f0'/>", {5, 5}, kGreen},
        // Dash lengths count in user units whatever the stroke width; every subpath starts the
        // pattern anew, shifted by the offset.
        PixelCase{"DashOfAThinStroke", "<line x1='0' y1='20' x2='40' y2='20' stroke='#f00' stroke-width='0.5' "
                                       "stroke-dasharray='4 4'/>", {2, 20}, kRed},
        PixelCase{"GapOfAThinStroke", "<line x1='0' y1='20' x2='40' y2='20' stroke='#f00' stroke-width='0.5' "
                                      "stroke-dasharray='4 4'/>", {6, 20}, kWhite},
        PixelCase{"GapOfAWideStroke", "<line x1='0' y1='20' x2='40' y2='20' stroke='#f00' stroke-width='4' "
                                      "stroke-dasharray='4 4'/>", {14, 20}, kWhite},
        PixelCase{"DashOfAWideStroke", "<line x1='0' y1='20' x2='40' y2='20' stroke='#f00' stroke-width='4' "
                                       "stroke-dasharray='4 4'/>", {18, 20}, kRed},
        PixelCase{"DashOffsetShiftsThePattern", "<line x1='0' y1='20' x2='40' y2='20' stroke='#f00' stroke-width='1' "
                                                "stroke-dasharray='4 4' stroke-dashoffset='2'/>", {3, 20}, kWhite},
        PixelCase{"DashOffsetInStyle", "<line x1='0' y1='20' x2='40' y2='20' stroke='#f00' stroke-width='1' "
                                       "style='stroke-dasharray:4 4;stroke-dashoffset:2'/>", {7, 20}, kRed},
        PixelCase{"DashesRestartAtEverySubpath", "<path d='M0 10 H4 M0 30 H40' stroke='#f00' stroke-width='1' "
                                                 "stroke-dasharray='3 3'/>", {1, 30}, kRed},
        PixelCase{"BadNumbersAreSkipped", "<rect width='abc' height='20' fill='#f00'/>"
                                          "<rect width='20' height='20' fill='#0f0' opacity='x'/>", {5, 5}, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

// Each colourAt renders afresh, so every edit must show at once: an attribute changed on a
// referenced element, a use pointed at another element, and display set on a plain element.
TEST_F(SvgRendererTest, ChangesShowInTheNextRenderingIncludingThroughUse) {
    SvgDocument document;
    loadText(document, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 40 40">
        <defs><rect id="r" width="10" height="10" fill="#f00"/><rect id="g" width="10" height="10" fill="#0f0"/></defs>
        <use id="u" xlink:href="#r"/><rect id="plain" x="20" width="10" height="10" fill="#f00"/></svg>)");
    EXPECT_EQ(colourAt(document, 5, 5), kRed);
    document.findById(QStringLiteral("r"))->setAttribute(QStringLiteral("fill"), QStringLiteral("#00f"));
    EXPECT_EQ(colourAt(document, 5, 5), kBlue);
    // The use now refers to the green rect, so the same point turns from blue to green.
    document.findUse(QStringLiteral("u"))->setReference(QStringLiteral("g"));
    EXPECT_EQ(colourAt(document, 5, 5), kGreen);
    document.findById(QStringLiteral("plain"))->setAttribute(QStringLiteral("display"), QStringLiteral("none"));
    EXPECT_EQ(colourAt(document, 25, 5), kWhite);
}

// How many pixels of a rendered text are inked: a measure of its length.
int inkedPixels(const SvgDocument& document) {
    // A pixel counts as inked when its alpha exceeds 128, at 400 pixels on the longer side, so
    // larger glyphs and longer strings both raise the count.
    const QImage image = renderDocument(document, 400);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return inked;
}

TEST_F(SvgRendererTest, TextFollowsItsContentAndItsInheritedFont) {
    SvgDocument document;
    loadText(document, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 20">
        <g id="g" font-family="Arial" font-size="8"><text id="t" x="2" y="12">ABC</text></g></svg>)");
    const int short_ = inkedPixels(document);
    document.findText(QStringLiteral("t"))->setText(QStringLiteral("ABCABC"));
    const int longer = inkedPixels(document);
    // Doubling the text must raise the count by more than half. Halving the font size on the
    // enclosing group must then bring it under two thirds, which shows that the text inherits
    // font-size from the group.
    EXPECT_GT(longer, short_ * 3 / 2);
    document.findById(QStringLiteral("g"))->setAttribute(QStringLiteral("font-size"), QStringLiteral("4"));
    EXPECT_LT(inkedPixels(document), longer * 2 / 3);
}

TEST_F(SvgRendererTest, CyclesAndFanOutEndQuickly) {
    QByteArray fanOut = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><defs><rect id='l0' width='1' height='1'/>";
    // Each of 12 levels holds 10 uses of the level below, so drawing l12 naively would expand to
    // 10^12 unit rects. A self-referencing group, a pair of uses referring to each other, and a
    // use referring to itself are added as well.
    for (int level = 1; level <= 12; ++level) {
        fanOut += "<g id='l" + QByteArray::number(level) + "'>";
        for (int i = 0; i < 10; ++i)
            fanOut += "<use href='#l" + QByteArray::number(level - 1) + "'/>";
        fanOut += "</g>";
    }
    fanOut += "</defs><use href='#l12'/>"
              "<g id='self'><use href='#self'/></g>"
              "<use id='a' href='#b'/><use id='b' href='#a'/>"
              "<use id='me' href='#me'/></svg>";
    SvgDocument document;
    document.loadFromData(fanOut);
    QElapsedTimer timer;
    timer.start();
    const QImage image = renderDocument(document, 100);
    EXPECT_FALSE(image.isNull());
    // The render must produce an image and finish within 20000 ms.
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST_F(SvgRendererTest, GroupOpacityOverHugeGeometryStaysWithinTheImage) {
    SvgDocument document;
    loadText(document, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
        <g opacity="0.5"><path d="M0 0 H1e6 V1e6 Z" fill="#f00"/></g></svg>)");
    // The 1e6-unit path goes far past the 40 by 40 image, which must still come out at 40 by 40.
    const QImage image = renderDocument(document, 40);
    ASSERT_EQ(image.size(), QSize(40, 40));
    const QRgb halfRed = pixelOverWhite(image, 30, 2);
    EXPECT_EQ(qRed(halfRed), 255);
    // Opacity 0.5 of red over white leaves green at about 128. If the opacity were applied twice,
    // alpha would be 0.25 and green would be 255 * 0.75, about 191.
    EXPECT_NEAR(qGreen(halfRed), 128, 2);  // the group's opacity applied once
}

// Texts in several fonts, weights and sizes, placed by each anchor, in tspans and under a
// rotation: whatever the layout moves, text drawn as characters must move alike.
const char* const kTextSample = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60">
    <text x="4" y="10" font-family="Liberation Sans Narrow" font-size="6">I101 O205 We_an12</text>
    <text x="60" y="22" font-family="Roboto" font-size="7" text-anchor="middle">Zażółć <tspan font-weight="bold"
        fill="#c00000">gęślą</tspan> jaźń</text>
    <text x="116" y="34" font-family="Liberation Sans" font-size="5" text-anchor="end">U<tspan dy="1.5"
        font-size="3.5">L1</tspan><tspan dy="-1.5"> = 100 V</tspan></text>
    <g transform="translate(20 50) rotate(-8)"><text font-family="Roboto Condensed" font-size="6">X11 IA1</text></g>
    </svg>)svg";

// Renders the document into a transparent 1200 by 600 image with antialiasing. Two calls differ
// only in textOutput, so their images can be compared directly.
QImage renderedWith(const SvgDocument& document, SvgTextOutput textOutput) {
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    SvgRenderer::render(document, painter, SvgRenderer::viewTransform(document, QRectF(image.rect())), QRectF(),
                        textOutput);
    return image;
}

TEST_F(SvgRendererTest, TextAsCharactersCoversItsOutlines) {
    SvgDocument document;
    loadText(document, kTextSample);
    const QImage outlines = renderedWith(document, SvgTextOutput::Outlines);
    const QImage characters = renderedWith(document, SvgTextOutput::Characters);
    // Characters must cover their outlines almost exactly: no gross region, and a mean per-channel
    // difference under 0.002.
    const ImageDifference difference = compareImages(outlines, characters);
    EXPECT_LT(difference.meanPerChannel, 0.002);
    EXPECT_EQ(difference.largestGrossRegion, 0);

    // The comparison sees a misplaced run: the middle text moved by half a glyph's width.
    SvgDocument shifted;
    QByteArray moved(kTextSample);
    // Moving the middle text's anchor x from 60 to 61.5 must produce at least one gross region,
    // which shows that the comparison above can detect misplaced text.
    moved.replace("x=\"60\"", "x=\"61.5\"");
    loadText(shifted, moved.constData());
    EXPECT_GT(compareImages(outlines, renderedWith(shifted, SvgTextOutput::Characters)).largestGrossRegion, 0);
}

// The text that pdftotext finds in a one-page PDF of the document.
QString pdfText(const SvgDocument& document, SvgTextOutput textOutput) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&writer);
        SvgRenderer::render(document, painter,
                            SvgRenderer::viewTransform(document, QRectF(0, 0, writer.width(), writer.height())),
                            QRectF(), textOutput);
    }
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("text.pdf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf.data()) == pdf.data().size());
    file.close();
    QProcess process;
    // The "-" argument makes pdftotext write the extracted text to standard output, and the
    // process is given up to 30 s to finish.
    process.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(SvgRendererTest, TextAsCharactersIsTextInAPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not on PATH; scripts/install-deps.sh installs it";
    SvgDocument document;
    loadText(document, kTextSample);
    const QString characters = pdfText(document, SvgTextOutput::Characters);
    // Tspans are expected to come out joined with their surrounding text, as in "UL1 = 100".
    for (const char* expected : {"I101 O205 We_an12", "Zażółć gęślą jaźń", "X11 IA1", "UL1 = 100"})
        EXPECT_TRUE(characters.contains(QString::fromUtf8(expected))) << expected << " not in: " << characters.toStdString();
    // With outlines the PDF must hold no extractable text at all, apart from the whitespace that
    // trimmed removes.
    EXPECT_EQ(pdfText(document, SvgTextOutput::Outlines).trimmed(), QString());
}

} // namespace
