// The composed kVOR300 plate as it is drawn: librsvg and our renderer agree, and a plate with
// the I/O module D shows exactly module C's column, on screen and in the exported SVG file.
#include "families/kVOR300/kVOR300Modules.h"
#include "model/Drawing.h"
#include "output/SvgExport.h"

#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int ImageWidth = 1000;
// The plate 72.5 x 231 at that width.
constexpr int ImageHeight = 3187;

struct Composed {
    TkVOR300Modules model;
    SvgDocument plate;
    SvgDocument symbol;
};

std::unique_ptr<Composed> Compose(const char* aCode)
{
    auto composed = std::make_unique<Composed>();
    composed->model.SetVersion(QString::fromLatin1(aCode));
    EXPECT_EQ(composed->model.Version(), QString::fromLatin1(aCode));
    Drawing::Compose(composed->model, composed->plate, composed->symbol, nullptr, std::nullopt, nullptr);
    return composed;
}

QImage RenderLibrsvg(const QString& aSvgPath, const QString& aPngPath)
{
    QProcess::execute(QStringLiteral("rsvg-convert"),
                      {QStringLiteral("-w"), QString::number(ImageWidth), QStringLiteral("-o"), aPngPath, aSvgPath});
    return QImage(aPngPath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The I/O column of the plate (slot 2, left of the analog module), in image pixels.
QRect IOColumn(const SvgDocument& aPlate, const QImage& aImage)
{
    const QTransform toImage =
        kvor::svg::SvgRenderer::viewTransform(aPlate, QRectF(aImage.rect()), kvor::svg::SvgAspectRatio());
    // From the plate's left edge to just before the analog module, below the version band.
    const QPointF topLeft = toImage.map(QPointF(1.5, 15.5));
    const QPointF bottomRight = toImage.map(QPointF(33, 229));
    return QRectF(topLeft, bottomRight).toAlignedRect();
}

TEST(kVOR300Fidelity, ComposedPlatesMatchLibrsvg)
{
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    for (const char* code : {"kVOR300-C51-220", "kVOR300-D71-110", "kVOR300-AL4-024"}) {
        const auto composed = Compose(code);
        const auto difference = kvor::svg::test::compareWithLibrsvg(composed->plate, ImageHeight);
        EXPECT_LT(difference.meanPerChannel, 0.02) << code;
        EXPECT_LE(difference.largestGrossRegion, 12) << code;
    }
}

TEST(kVOR300Artwork, IOModuleDDrawsModuleCsColumn)
{
    const auto withC = Compose("kVOR300-C51-220");
    const auto withD = Compose("kVOR300-D51-220");
    const int height = 2310; // ten pixels a unit
    const QImage c = kvor::svg::test::renderDocument(withC->plate, height);
    const QImage d = kvor::svg::test::renderDocument(withD->plate, height);
    const QRect column = IOColumn(withC->plate, c);
    const auto same = kvor::svg::test::compareImages(c.copy(column), d.copy(column));
    EXPECT_LT(same.meanPerChannel, 0.001);
    EXPECT_EQ(same.largestGrossRegion, 0);
    // The analog modules differ, so the comparison is not blind.
    const auto whole = kvor::svg::test::compareImages(c, d);
    EXPECT_GT(whole.largestGrossRegion, 100);
}

TEST(kVOR300Artwork, ExportedFileWithIOModuleDShowsModuleCsTexts)
{
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QImage columns[2];
    const char* codes[2] = {"kVOR300-C71-110", "kVOR300-D71-110"};
    for (int i = 0; i < 2; ++i) {
        const auto composed = Compose(codes[i]);
        const QString svgPath = scratch.filePath(QStringLiteral("export%1.svg").arg(i));
        SvgExport::DoExportToXML(composed->model, composed->plate, svgPath);
        const QImage image = RenderLibrsvg(svgPath, scratch.filePath(QStringLiteral("export%1.png").arg(i)));
        ASSERT_FALSE(image.isNull()) << codes[i];
        columns[i] = image.copy(IOColumn(composed->plate, image));
    }
    const auto same = kvor::svg::test::compareImages(columns[0], columns[1]);
    EXPECT_LT(same.meanPerChannel, 0.001);
    EXPECT_EQ(same.largestGrossRegion, 0);
}

} // namespace
