#include "output/PngBandWriter.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

// zlib's own default effort: the bands are compressed on every core at once, and it keeps the
// file as small as the platform encoder's.
constexpr int DeflateLevel = 6;

// The first row of a band is written unfiltered, every further row as its difference from the
// row above (the "up" filter): the drawings are flat colours whose rows mostly repeat the one
// above, which deflates to about three quarters of the unfiltered size in the same time. A
// band's first row has no row above within the band, and bands are compressed independently.
constexpr char FilterNone = 0;
constexpr char FilterUp = 2;

// Deflate's output is gathered in pieces of this size, so that a band takes what it compresses
// to rather than the worst case of its size.
constexpr size_t OutputPiece = 64 * 1024;

// Rows that repeat the row above (most of a drawing: the paper between its lines) filter to
// zeros. Deflate's lazy matching still hashes every byte of them; its run-length strategy codes
// them as repeats of the byte before at a fraction of the work and no larger. The stream
// switches to it for each stretch of repeated rows and back for the rows that differ, which
// keep the lazy matching that makes their part small. A switch ends a deflate block: at the
// drawings' few switches per band that costs far less than it saves.
enum class TRowKind { Differs, Repeats };

// Deflates one band's filtered rows as raw deflate blocks, choosing the strategy by the kind of
// each row, and keeps what it made.
class TRowDeflater {
public:
    TRowDeflater()
    {
        if (deflateInit2(&FStream, DeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~TRowDeflater() { deflateEnd(&FStream); }
    TRowDeflater(const TRowDeflater&) = delete;
    TRowDeflater& operator=(const TRowDeflater&) = delete;

    void Row(const Bytef* aBytes, uInt aLength, TRowKind aKind)
    {
        if (aKind != FKind) {
            // deflateParams changes the strategy once the block so far is flushed whole.
            Deflate(nullptr, 0, Z_BLOCK);
            if (deflateParams(&FStream, DeflateLevel, aKind == TRowKind::Repeats ? Z_RLE : Z_DEFAULT_STRATEGY) != Z_OK)
                throw std::bad_alloc();
            FKind = aKind;
        }
        Deflate(aBytes, aLength, Z_NO_FLUSH);
    }

    // All but the last band end with an empty stored block, which leaves the stream open and on
    // a byte boundary.
    QByteArray Finish(bool aLast)
    {
        Deflate(nullptr, 0, aLast ? Z_FINISH : Z_SYNC_FLUSH);
        // Deflate has all the room it asks for, so anything but a complete stream is its fault.
        if (aLast && FResult != Z_STREAM_END)
            throw std::bad_alloc();
        // Bands wait for their turn to be written: only what deflate made stays taken meanwhile.
        FOut.squeeze();
        return std::move(FOut);
    }

private:
    void Deflate(const Bytef* aBytes, uInt aLength, int aFlush)
    {
        FStream.next_in = const_cast<Bytef*>(aBytes);
        FStream.avail_in = aLength;
        do {
            FStream.next_out = FPiece;
            FStream.avail_out = uInt(sizeof FPiece);
            FResult = deflate(&FStream, aFlush);
            if (FResult == Z_STREAM_ERROR)
                throw std::bad_alloc();
            FOut.append(reinterpret_cast<const char*>(FPiece), qsizetype(sizeof FPiece - FStream.avail_out));
        } while (FResult != Z_STREAM_END && (FStream.avail_out == 0 || FStream.avail_in != 0));
    }

    z_stream FStream{};
    TRowKind FKind = TRowKind::Differs;
    int FResult = Z_OK;
    QByteArray FOut;
    Bytef FPiece[OutputPiece];
};

int BytesPerPixel(TPngPixels aPixels)
{
    return aPixels == TPngPixels::Grey ? 2 : 4;
}

// The row of premultiplied pixels in the file's pixel format, with straight alpha: bytes R G B A,
// or grey and alpha.
void StraightRow(const QRgb* aPixels, int aWidth, TPngPixels aSamples, Bytef* aBytes)
{
    const auto straight = [](QRgb aPixel) {
        const int alpha = qAlpha(aPixel);
        return alpha == 255 || alpha == 0 ? aPixel : qUnpremultiply(aPixel);
    };
    if (aSamples == TPngPixels::Grey) {
        for (int x = 0; x < aWidth; ++x) {
            const QRgb pixel = straight(aPixels[x]);
            aBytes[2 * x] = Bytef(qRed(pixel));
            aBytes[2 * x + 1] = Bytef(qAlpha(pixel));
        }
        return;
    }
    for (int x = 0; x < aWidth; ++x) {
        const QRgb pixel = straight(aPixels[x]);
        aBytes[4 * x] = Bytef(qRed(pixel));
        aBytes[4 * x + 1] = Bytef(qGreen(pixel));
        aBytes[4 * x + 2] = Bytef(qBlue(pixel));
        aBytes[4 * x + 3] = Bytef(qAlpha(pixel));
    }
}

// The band's rows deflated as the PNG image data has them, each after its filter byte.
// aChecksum becomes the Adler-32 of the bytes deflated. Each row is turned into the file's
// pixel format on its own, so no copy of the band is made; a row equal to the one above is not
// turned at all, as its filtered bytes are zeros.
QByteArray DeflatedRows(const QImage& aPixels, TPngPixels aSamples, bool aLast, quint32& aChecksum)
{
    const int width = aPixels.width();
    const uInt length = uInt(width) * uInt(BytesPerPixel(aSamples));
    TRowDeflater deflater;
    uLong checksum = adler32(0, nullptr, 0);
    // The row in the file's pixel format, the one above it, and the filtered row that deflate
    // takes; a repeated row is the filter byte and zeros.
    std::vector<Bytef> row(length + 1), above(length + 1), filtered(length + 1), repeated(length + 1, 0);
    repeated[0] = FilterUp;
    const uLong repeatedChecksum = adler32(adler32(0, nullptr, 0), repeated.data(), length + 1);
    for (int y = 0; y < aPixels.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(aPixels.constScanLine(y));
        if (y > 0 && std::memcmp(pixels, aPixels.constScanLine(y - 1), size_t(width) * sizeof(QRgb)) == 0) {
            checksum = adler32_combine(checksum, repeatedChecksum, z_off_t(length + 1));
            deflater.Row(repeated.data(), length + 1, TRowKind::Repeats);
            continue;
        }
        StraightRow(pixels, width, aSamples, row.data() + 1);
        if (y == 0) {
            row[0] = FilterNone;
            filtered.swap(row);
        } else {
            filtered[0] = FilterUp;
            for (uInt i = 1; i <= length; ++i)
                filtered[i] = Bytef(row[i] - above[i]);
        }
        checksum = adler32(checksum, filtered.data(), length + 1);
        deflater.Row(filtered.data(), length + 1, TRowKind::Differs);
        if (y == 0)
            filtered.swap(row);
        above.swap(row);
    }
    aChecksum = quint32(checksum);
    return deflater.Finish(aLast);
}

// The two bytes that open a zlib stream: deflate with a 32 KiB window, the effort level as
// zlib itself states it, and the check bits that make the pair a multiple of 31.
QByteArray ZlibHeader()
{
    const int effort = DeflateLevel < 2 ? 0 : DeflateLevel < 6 ? 1 : DeflateLevel == 6 ? 2 : 3;
    const int method = 0x78;
    int flags = effort << 6;
    flags += (31 - (method * 256 + flags) % 31) % 31;
    const char header[] = {char(method), char(flags)};
    return QByteArray(header, 2);
}

QByteArray BigEndian32(quint32 aValue)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(aValue, bytes.data());
    return bytes;
}

} // namespace

TPngBandWriter::TPngBandWriter(QIODevice& aDevice, const QSize& aSize, double aDotsPerMetre, TPngPixels aPixels)
    : FDevice(aDevice), FSize(aSize), FPixels(aPixels), FChecksum(adler32(0, nullptr, 0))
{
    FDevice.write("\x89PNG\r\n\x1a\n", 8);
    // Width, height, 8 bits per sample, grey with alpha or colour with alpha, deflate, filter
    // method 0, no interlace.
    QByteArray header = BigEndian32(quint32(aSize.width())) + BigEndian32(quint32(aSize.height()));
    header.append('\x08');
    header.append(aPixels == TPngPixels::Grey ? '\x04' : '\x06');
    header.append("\x00\x00\x00", 3);
    WriteChunk("IHDR", header);
    // The resolution in dots per metre, so that the image measures the drawing's real size.
    const auto dotsPerMetre = static_cast<quint32>(std::lround(aDotsPerMetre));
    QByteArray resolution = BigEndian32(dotsPerMetre) + BigEndian32(dotsPerMetre);
    resolution.append('\x01');
    WriteChunk("pHYs", resolution);
}

void TPngBandWriter::Prepare(BandedRender::TImageBand& aBand) const
{
    aBand.Encoded = DeflatedRows(aBand.Pixels, FPixels, aBand.Last, aBand.Checksum);
    aBand.Pixels = QImage();
}

void TPngBandWriter::Write(BandedRender::TImageBand& aBand)
{
    QByteArray data;
    if (!FStarted) {
        data.append(ZlibHeader());
        FStarted = true;
    }
    data.append(aBand.Encoded);
    aBand.Encoded.clear();
    const qint64 filteredLength = qint64(aBand.Rows) * (qint64(FSize.width()) * BytesPerPixel(FPixels) + 1);
    FChecksum = adler32_combine(FChecksum, aBand.Checksum, z_off_t(filteredLength));
    if (aBand.Last)
        data.append(BigEndian32(quint32(FChecksum)));
    WriteChunk("IDAT", data);
    if (aBand.Last)
        WriteChunk("IEND", QByteArray());
}

void TPngBandWriter::WriteChunk(const char* aType, const QByteArray& aData)
{
    FDevice.write(BigEndian32(quint32(aData.size())));
    const QByteArray typeAndData = QByteArray(aType, 4) + aData;
    FDevice.write(typeAndData);
    FDevice.write(BigEndian32(quint32(crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), size_t(typeAndData.size())))));
}
