// The streamed image export: PNG and JPEG painted and encoded band by band equal the image
// painted whole, on every family; the PNG stream is sound to the last checksum; a failure on
// any thread ends the export with nothing left at the target.
#include "families/kVORFamilies.h"
#include "model/Drawing.h"
#include "model/Errors.h"
#include "output/BandedRender.h"
#include "output/ExportMode.h"
#include "output/ImageExport.h"
#include "output/JpegBandWriter.h"
#include "output/PngBandWriter.h"

#include "SvgRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <zlib.h>

#include <ostream>
#include <stdexcept>

namespace {

using kvor::svg::SvgRenderer;

struct TComposed {
    std::unique_ptr<TkVORModules> model;
    SvgDocument plate;
    SvgDocument symbol;
};

std::unique_ptr<TComposed> Compose(const QString& aCode)
{
    QString family;
    int style = 0;
    if (!TkVORFamilies::ValidateVersion(aCode, nullptr, family, style))
        return nullptr;
    auto composed = std::make_unique<TComposed>();
    composed->model = TkVORFamilies::CreateInstance(family, style);
    composed->model->SetVersion(aCode);
    composed->model->SetEditMode(true);
    Drawing::Compose(*composed->model, composed->plate, composed->symbol, nullptr, std::nullopt, nullptr);
    return composed;
}

// The plate as the export paints it, but with one painter over the whole image.
QImage PaintedWhole(TComposed& aComposed, const QSize& aSize, QImage::Format aFormat, const QColor& aBackground)
{
    const TExportMode exportMode(*aComposed.model);
    const THiddenProjectView hidden(*aComposed.model, aComposed.plate);
    QImage image(aSize, aFormat);
    image.fill(aBackground);
    SvgRenderer::renderRows(aComposed.plate, image, 0, aSize.height());
    return image;
}

// The largest difference of any channel of any pixel, and where it is; images of different
// sizes differ by 256.
struct Difference {
    int largest = 0;
    QPoint where;
    QRgb first = 0;
    QRgb second = 0;
};

std::ostream& operator<<(std::ostream& aStream, const Difference& aDifference)
{
    return aStream << aDifference.largest << " at " << aDifference.where.x() << "," << aDifference.where.y() << " (" << std::hex
                   << aDifference.first << " against " << aDifference.second << std::dec << ")";
}

Difference LargestDifference(const QImage& aFirst, const QImage& aSecond)
{
    if (aFirst.size() != aSecond.size())
        return {256, {}, 0, 0};
    const QImage first = aFirst.convertToFormat(QImage::Format_RGBA8888);
    const QImage second = aSecond.convertToFormat(QImage::Format_RGBA8888);
    Difference difference;
    for (int y = 0; y < first.height(); ++y) {
        const uchar* a = first.constScanLine(y);
        const uchar* b = second.constScanLine(y);
        for (int i = 0; i < first.width() * 4; ++i) {
            const int channel = std::abs(int(a[i]) - int(b[i]));
            if (channel > difference.largest)
                difference = {channel, QPoint(i / 4, y), aFirst.pixel(i / 4, y), aSecond.pixel(i / 4, y)};
        }
    }
    return difference;
}

QByteArray Encoded(const QImage& aImage, const char* aFormat)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    aImage.save(&buffer, aFormat);
    return bytes;
}

qint64 FileSize(const QString& aFileName)
{
    return QFileInfo(aFileName).size();
}

struct FamilyCase {
    const char* code;
    int size;
    QSize expected;
    double widthMm;  // the plate's real width
};

class StreamedExport : public ::testing::TestWithParam<FamilyCase> {
protected:
    QTemporaryDir FScratch;
};

// The images of the whole-image path (one painter over a transparent or white image, the
// platform's encoder) and of the banded path differ by no more than one level per channel,
// and the PNG is no more than a tenth larger.
TEST_P(StreamedExport, EqualsTheImagePaintedWhole)
{
    const FamilyCase& c = GetParam();
    const auto composed = Compose(QString::fromLatin1(c.code));
    ASSERT_TRUE(composed);
    TkVORModules& model = *composed->model;

    const QString png = ImageExport::WritePngImage(model, composed->plate, FScratch.filePath(QStringLiteral("plate")), c.size);
    EXPECT_EQ(png, FScratch.filePath(QStringLiteral("plate.png")));
    const QImage banded(png);
    ASSERT_EQ(banded.size(), c.expected);
    EXPECT_TRUE(banded.hasAlphaChannel());
    // The resolution the file states gives the plate its real size.
    EXPECT_NEAR(c.widthMm, banded.width() * 1000.0 / banded.dotsPerMeterX(), 0.001 * c.widthMm);
    EXPECT_EQ(banded.dotsPerMeterX(), banded.dotsPerMeterY());
    const QImage whole = PaintedWhole(*composed, c.expected, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    EXPECT_LE(LargestDifference(banded, whole).largest, 1) << LargestDifference(banded, whole);
    const QByteArray today = Encoded(whole, "PNG");
    EXPECT_LE(double(FileSize(png)), 1.10 * double(today.size())) << FileSize(png) << " bytes against " << today.size();

    const QString jpg = ImageExport::WriteJpegImage(model, composed->plate, FScratch.filePath(QStringLiteral("plate.png")), c.size);
    EXPECT_EQ(jpg, FScratch.filePath(QStringLiteral("plate.jpg")));
    const QImage bandedJpeg(jpg);
    ASSERT_EQ(bandedJpeg.size(), c.expected);
    EXPECT_NEAR(c.widthMm, bandedJpeg.width() * 1000.0 / bandedJpeg.dotsPerMeterX(), 0.005 * c.widthMm);
    const QImage wholeJpeg = QImage::fromData(
        Encoded(PaintedWhole(*composed, c.expected, QImage::Format_RGB32, Qt::white), "JPEG"), "JPEG");
    EXPECT_LE(LargestDifference(bandedJpeg, wholeJpeg).largest, 1) << LargestDifference(bandedJpeg, wholeJpeg);

    EXPECT_TRUE(model.EditMode()) << "the editing state comes back";
    EXPECT_EQ(QDir(FScratch.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, StreamedExport,
                         ::testing::Values(FamilyCase{"kVOR100-S-I5-220", 1500, {550, 1500}, 70.0},
                                           FamilyCase{"kVOR200-A5X-220", 1500, {576, 1500}, 72.5},
                                           FamilyCase{"kVOR300-C51-220", 1500, {471, 1500}, 72.5},
                                           FamilyCase{"kVOR400-S-XKAT-YF-B1577-24-2122", 4800, {4311, 4800}, 220.0},
                                           FamilyCase{"kVOR600-W-002-02-15XXXXXXXXX-X-22", 4800, {4800, 3046}, 431.0}));

// The chunks of a PNG file, each checked against its CRC.
struct Chunk {
    QByteArray type;
    QByteArray data;
};

QList<Chunk> Chunks(const QByteArray& aFile)
{
    QList<Chunk> chunks;
    EXPECT_TRUE(aFile.startsWith("\x89PNG\r\n\x1a\n"));
    qsizetype at = 8;
    while (at + 12 <= aFile.size()) {
        const quint32 length = qFromBigEndian<quint32>(aFile.constData() + at);
        const QByteArray typeAndData = aFile.mid(at + 4, qsizetype(length) + 4);
        const quint32 crc = qFromBigEndian<quint32>(aFile.constData() + at + 8 + length);
        EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size())));
        chunks.append({typeAndData.left(4), typeAndData.mid(4)});
        at += 12 + qsizetype(length);
    }
    EXPECT_EQ(at, aFile.size());
    return chunks;
}

struct BandCase {
    QSize size;
    int bandRows;
};

// Colours, a lone line, a translucent fill and text.
const QByteArray ColouredDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 60">
    <rect x="5" y="5" width="90" height="50" fill="#fff" stroke="#000" stroke-width="0.8"/>
    <circle cx="30" cy="30" r="18" fill="#2a6" fill-opacity="0.5"/>
    <path d="M5 55 L95 5" stroke="#c33" stroke-width="0.6"/>
    <text x="60" y="34" font-size="9" font-family="Liberation Sans">X1 We 12</text></svg>)";

class PngBands : public ::testing::TestWithParam<BandCase> {};

// However the rows fall into bands (one row each, uneven last band, one band for all), the
// image data is one zlib stream whose length and checksum hold, and it decodes to the
// image painted whole.
TEST_P(PngBands, FormOneSoundStream)
{
    const BandCase& c = GetParam();
    SvgDocument drawing;
    drawing.loadFromData(ColouredDrawing);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    TPngBandWriter writer(buffer, c.size, 3780.0);
    BandedRender::PaintInBands(drawing, c.size, TPngBandWriter::BandFormat, Qt::transparent, writer, c.bandRows);

    const QList<Chunk> chunks = Chunks(file);
    ASSERT_GE(chunks.size(), 3);
    EXPECT_EQ(chunks.first().type, "IHDR");
    EXPECT_EQ(chunks.last().type, "IEND");
    QByteArray stream;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT")
            stream += chunk.data;
    const uLong expected = uLong(c.size.height()) * (uLong(c.size.width()) * 4 + 1);
    QByteArray rows(qsizetype(expected) + 1, '\0');
    uLongf length = uLongf(rows.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &length, reinterpret_cast<const Bytef*>(stream.constData()),
                         uLong(stream.size())),
              Z_OK)
        << "the stream ends with the right checksum";
    EXPECT_EQ(length, expected);

    QImage whole(c.size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    SvgRenderer::renderRows(drawing, whole, 0, c.size.height());
    const QImage decoded = QImage::fromData(file, "PNG");
    EXPECT_LE(LargestDifference(decoded, whole).largest, 1) << LargestDifference(decoded, whole);
}

INSTANTIATE_TEST_SUITE_P(RowSplits, PngBands,
                         ::testing::Values(BandCase{{50, 30}, 1}, BandCase{{500, 300}, 7}, BandCase{{500, 300}, 300},
                                           BandCase{{500, 300}, 1000}, BandCase{{1, 1}, 128}, BandCase{{1200, 720}, 128}));

// Greys only: lines, a translucent area, a translucent group and text.
const QByteArray GreyDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 60">
    <rect x="5" y="5" width="90" height="50" fill="#fff" stroke="#000" stroke-width="0.8"/>
    <circle cx="30" cy="30" r="18" fill="#777" fill-opacity="0.5"/>
    <g opacity="0.6"><path d="M5 55 L95 5" stroke="#333" stroke-width="0.6"/></g>
    <text x="60" y="34" font-size="9" font-family="Liberation Sans" fill="#222">X1 We 12</text></svg>)";

// A drawing that paints greys only is written as grey with alpha (half the bytes to compress),
// any colour keeps the file in colour; either decodes to the image painted whole.
TEST(PngSamples, GreyDrawingsAreWrittenAsGreyAndColouredOnesInColour)
{
    const struct {
        const char* name;
        QByteArray svg;
        char colourType;
    } cases[] = {{"grey", GreyDrawing, 4}, {"coloured", ColouredDrawing, 6}};
    for (const auto& c : cases) {
        SvgDocument drawing;
        drawing.loadFromData(c.svg);
        QTemporaryDir scratch;
        const QString name = ImageExport::WriteImage(drawing, scratch.filePath(QStringLiteral("drawing")), 900,
                                                     ImageExport::TImageType::Png);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QList<Chunk> chunks = Chunks(file.readAll());
        ASSERT_FALSE(chunks.isEmpty()) << c.name;
        ASSERT_EQ(chunks.first().type, "IHDR") << c.name;
        EXPECT_EQ(chunks.first().data.at(9), c.colourType) << c.name;

        const QImage decoded(name);
        ASSERT_FALSE(decoded.isNull()) << c.name;
        QImage whole(decoded.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        SvgRenderer::renderRows(drawing, whole, 0, whole.height());
        EXPECT_LE(LargestDifference(decoded, whole).largest, 1) << c.name << ": " << LargestDifference(decoded, whole);
    }
}

// The JPEG written band by band is the platform encoder's JPEG of the image painted whole.
TEST(JpegBands, EqualTheEncodingOfTheWholeImage)
{
    SvgDocument drawing;
    drawing.loadFromData(ColouredDrawing);
    const QSize size(500, 300);
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(Qt::white);
    SvgRenderer::renderRows(drawing, whole, 0, size.height());
    const QImage expected = QImage::fromData(Encoded(whole, "JPEG"), "JPEG");
    for (const int bandRows : {7, 128, 300}) {
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        {
            TJpegBandWriter writer(buffer, size, 3780.0);
            BandedRender::PaintInBands(drawing, size, TJpegBandWriter::BandFormat, Qt::white, writer, bandRows);
        }
        const QImage decoded = QImage::fromData(file, "JPEG");
        EXPECT_LE(LargestDifference(decoded, expected).largest, 1) << bandRows << ": " << LargestDifference(decoded, expected);
    }
}

// A sink that fails at one band, while writing or while preparing on a painting thread.
class FailingSink : public BandedRender::TBandSink {
public:
    FailingSink(int aFailingTop, bool aInPrepare) : FFailingTop(aFailingTop), FInPrepare(aInPrepare) {}
    void Prepare(BandedRender::TImageBand& aBand) const override
    {
        if (FInPrepare && aBand.Top == FFailingTop)
            throw std::runtime_error("prepare failed");
    }
    void Write(BandedRender::TImageBand& aBand) override
    {
        EXPECT_EQ(aBand.Top, FNextTop) << "bands are written in order";
        FNextTop += aBand.Rows;
        if (!FInPrepare && aBand.Top == FFailingTop)
            throw std::runtime_error("write failed");
    }
    int FNextTop = 0;

private:
    int FFailingTop;
    bool FInPrepare;
};

TEST(PaintInBands, AFailureOnAnyThreadStopsThePaintingAndReachesTheCaller)
{
    SvgDocument drawing;
    drawing.loadFromData(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)");
    for (const bool inPrepare : {false, true}) {
        FailingSink sink(40, inPrepare);
        EXPECT_THROW(BandedRender::PaintInBands(drawing, QSize(100, 100), QImage::Format_RGB32, Qt::white, sink, 10),
                     std::runtime_error)
            << inPrepare;
        EXPECT_LE(sink.FNextTop, 50) << "nothing is written after the failing band";
    }
    FailingSink whole(-1, false);
    BandedRender::PaintInBands(drawing, QSize(100, 100), QImage::Format_RGB32, Qt::white, whole, 10);
    EXPECT_EQ(whole.FNextTop, 100);
}

TEST(StreamedExportFailure, AnUnwritableTargetRaisesAndLeavesNothing)
{
    QTemporaryDir scratch;
    const auto composed = Compose(QStringLiteral("kVOR300-C51-220"));
    ASSERT_TRUE(composed);
    const QString missingFolder = scratch.filePath(QStringLiteral("missing/plate.png"));
    try {
        ImageExport::WritePngImage(*composed->model, composed->plate, missingFolder, 300);
        ADD_FAILURE() << "an image was written into a missing folder";
    } catch (const EkVORError& error) {
        // The safe writer's message: the file and the system's reason.
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Nie można utworzyć pliku %1.").arg(missingFolder)))
            << error.Message().toStdString();
    }
    EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
