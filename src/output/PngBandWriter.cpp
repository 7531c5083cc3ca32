#include "output/PngBandWriter.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr int BytesPerPixel = 4;

// The deflate effort: the bands are many and compressed at once, so a quick level keeps the
// encoder behind the painting while the filters below keep the file as small as the default.
constexpr int DeflateLevel = 3;

// The row filters of the PNG format.
enum Filter : quint8 { FilterNone = 0, FilterSub = 1, FilterUp = 2, FilterAverage = 3, FilterPaeth = 4 };

quint8 Paeth(int aLeft, int aAbove, int aAboveLeft)
{
    const int estimate = aLeft + aAbove - aAboveLeft;
    const int toLeft = std::abs(estimate - aLeft);
    const int toAbove = std::abs(estimate - aAbove);
    const int toAboveLeft = std::abs(estimate - aAboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return quint8(aLeft);
    return quint8(toAbove <= toAboveLeft ? aAbove : aAboveLeft);
}

// aRow filtered with aFilter against aAbove (the unfiltered row above, zeros for the first).
// The first pixel has no left neighbour, which counts as zero.
void FilterRow(Filter aFilter, const quint8* aRow, const quint8* aAbove, int aLength, quint8* aOut)
{
    const int first = std::min(BytesPerPixel, aLength);
    switch (aFilter) {
    case FilterNone:
        std::copy(aRow, aRow + aLength, aOut);
        break;
    case FilterSub:
        std::copy(aRow, aRow + first, aOut);
        for (int i = first; i < aLength; ++i)
            aOut[i] = quint8(aRow[i] - aRow[i - BytesPerPixel]);
        break;
    case FilterUp:
        for (int i = 0; i < aLength; ++i)
            aOut[i] = quint8(aRow[i] - aAbove[i]);
        break;
    case FilterAverage:
        for (int i = 0; i < first; ++i)
            aOut[i] = quint8(aRow[i] - aAbove[i] / 2);
        for (int i = first; i < aLength; ++i)
            aOut[i] = quint8(aRow[i] - (aRow[i - BytesPerPixel] + aAbove[i]) / 2);
        break;
    case FilterPaeth:
        for (int i = 0; i < first; ++i)
            aOut[i] = quint8(aRow[i] - aAbove[i]);
        for (int i = first; i < aLength; ++i)
            aOut[i] = quint8(aRow[i] - Paeth(aRow[i - BytesPerPixel], aAbove[i], aAbove[i - BytesPerPixel]));
        break;
    }
}

// The usual measure of how well a filtered row will compress: the sum of its bytes taken as
// signed distances from zero.
long Cost(const quint8* aFiltered, int aLength)
{
    long sum = 0;
    for (int i = 0; i < aLength; ++i)
        sum += std::abs(static_cast<qint8>(aFiltered[i]));
    return sum;
}

// The band's rows, each with the filter that suits it best, as the PNG image data has them.
QByteArray FilteredRows(const QImage& aPixels, const QByteArray& aZeroRow)
{
    const int length = aPixels.width() * BytesPerPixel;
    QByteArray filtered(qsizetype(aPixels.height()) * (length + 1), Qt::Uninitialized);
    QByteArray trial(length, Qt::Uninitialized);
    auto* out = reinterpret_cast<quint8*>(filtered.data());
    auto* candidate = reinterpret_cast<quint8*>(trial.data());
    for (int y = 0; y < aPixels.height(); ++y) {
        const quint8* row = aPixels.constScanLine(y);
        // A band's first row has no row above it in the band: it is filtered as the first row
        // of an image, which keeps every band independent of the others.
        const quint8* above = y > 0 ? aPixels.constScanLine(y - 1) : reinterpret_cast<const quint8*>(aZeroRow.constData());
        *out = FilterNone;
        FilterRow(FilterNone, row, above, length, out + 1);
        long best = Cost(out + 1, length);
        for (const Filter filter : {FilterUp, FilterSub, FilterAverage, FilterPaeth}) {
            if (best == 0)
                break;
            FilterRow(filter, row, above, length, candidate);
            const long cost = Cost(candidate, length);
            if (cost < best) {
                best = cost;
                *out = filter;
                std::copy(candidate, candidate + length, out + 1);
            }
        }
        out += length + 1;
    }
    return filtered;
}

// aData as raw deflate blocks; all but the last band end with an empty stored block, which
// leaves the stream open and on a byte boundary.
QByteArray Deflated(const QByteArray& aData, bool aLast)
{
    z_stream stream{};
    if (deflateInit2(&stream, DeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    QByteArray out(qsizetype(deflateBound(&stream, uLong(aData.size())) + 16), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.constData()));
    stream.avail_in = uInt(aData.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, aLast ? Z_FINISH : Z_SYNC_FLUSH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (result != (aLast ? Z_STREAM_END : Z_OK) || stream.avail_in != 0)
        throw std::bad_alloc();
    out.truncate(qsizetype(written));
    return out;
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

TPngBandWriter::TPngBandWriter(QIODevice& aDevice, const QSize& aSize)
    : FDevice(aDevice), FSize(aSize), FChecksum(adler32(0, nullptr, 0))
{
    FDevice.write("\x89PNG\r\n\x1a\n", 8);
    // Width, height, 8 bits per sample, colour with alpha, deflate, adaptive filters, no interlace.
    QByteArray header = BigEndian32(quint32(aSize.width())) + BigEndian32(quint32(aSize.height()));
    header.append("\x08\x06\x00\x00\x00", 5);
    WriteChunk("IHDR", header);
}

void TPngBandWriter::Prepare(BandedRender::TImageBand& aBand) const
{
    const QImage pixels = aBand.Pixels.convertToFormat(QImage::Format_RGBA8888);
    aBand.Pixels = QImage();
    const QByteArray filtered = FilteredRows(pixels, QByteArray(pixels.width() * BytesPerPixel, '\0'));
    aBand.Checksum = quint32(adler32_z(1, reinterpret_cast<const Bytef*>(filtered.constData()), size_t(filtered.size())));
    aBand.Encoded = Deflated(filtered, aBand.Last);
    aBand.Encoded.squeeze();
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
    const qint64 filteredLength = qint64(aBand.Rows) * (qint64(FSize.width()) * BytesPerPixel + 1);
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
