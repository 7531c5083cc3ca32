#include "output/JpegBandWriter.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int Quality = 75;
// The resolution the platform's encoder states.
constexpr size_t BufferSize = 64 * 1024;

// The painted pixels as the encoder reads them: 0xffRRGGBB words in memory order.
constexpr J_COLOR_SPACE PixelLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

} // namespace

// The encoder's state. A fault of the encoder jumps back to the guarded call (the library
// would otherwise end the program); the encoded bytes go to the device through a buffer.
struct TJpegBandWriter::TEncoder {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    jmp_buf faultReturn{};
    char faultMessage[JMSG_LENGTH_MAX]{};
    jpeg_destination_mgr destination{};
    QIODevice* device = nullptr;
    std::vector<JOCTET> buffer = std::vector<JOCTET>(BufferSize);

    static TEncoder& Of(j_common_ptr aInfo) { return *static_cast<TEncoder*>(aInfo->client_data); }

    static void Fault(j_common_ptr aInfo)
    {
        TEncoder& encoder = Of(aInfo);
        aInfo->err->format_message(aInfo, encoder.faultMessage);
        std::longjmp(encoder.faultReturn, 1);
    }

    static void Start(j_compress_ptr aInfo)
    {
        TEncoder& encoder = Of(reinterpret_cast<j_common_ptr>(aInfo));
        encoder.destination.next_output_byte = encoder.buffer.data();
        encoder.destination.free_in_buffer = encoder.buffer.size();
    }

    // Write errors stay with the device, whose owner checks it when the file is finished.
    static boolean Flush(j_compress_ptr aInfo)
    {
        TEncoder& encoder = Of(reinterpret_cast<j_common_ptr>(aInfo));
        encoder.device->write(reinterpret_cast<const char*>(encoder.buffer.data()), qint64(encoder.buffer.size()));
        Start(aInfo);
        return TRUE;
    }

    static void Finish(j_compress_ptr aInfo)
    {
        TEncoder& encoder = Of(reinterpret_cast<j_common_ptr>(aInfo));
        const size_t used = encoder.buffer.size() - encoder.destination.free_in_buffer;
        encoder.device->write(reinterpret_cast<const char*>(encoder.buffer.data()), qint64(used));
    }

    // Runs aCall, which must hold no object with a destructor, and raises the encoder's fault.
    template <typename Call> void Guarded(const Call& aCall)
    {
        if (setjmp(faultReturn) == 0) {
            aCall();
            return;
        }
        throw EkVORError(FormatMsg(QCoreApplication::translate("ImageExport", "Błąd kodera JPEG: %s"),
                                   {QString::fromLocal8Bit(faultMessage)}));
    }
};

namespace {

// The file states its density as a whole number of dots per inch (unit 1) or per centimetre
// (unit 2); the one that comes closer to the real density is taken.
struct TDensity {
    UINT8 unit;
    UINT16 dots;
};

TDensity DensityOf(double aDotsPerMetre)
{
    TDensity best{1, 1};
    double bestError = -1.0;
    for (const auto& [unit, perMetre] : {std::pair<UINT8, double>{1, 1000.0 / 25.4}, {2, 100.0}}) {
        const double exact = aDotsPerMetre / perMetre;
        const auto dots = static_cast<UINT16>(std::clamp(std::lround(exact), 1L, 65535L));
        const double error = std::abs(dots - exact) / std::max(exact, 1.0);
        if (bestError < 0.0 || error < bestError) {
            best = {unit, dots};
            bestError = error;
        }
    }
    return best;
}

} // namespace

TJpegBandWriter::TJpegBandWriter(QIODevice& aDevice, const QSize& aSize, double aDotsPerMetre) : FEncoder(std::make_unique<TEncoder>())
{
    TEncoder& encoder = *FEncoder;
    encoder.device = &aDevice;
    encoder.info.err = jpeg_std_error(&encoder.errors);
    encoder.errors.error_exit = &TEncoder::Fault;
    encoder.info.client_data = &encoder;
    encoder.destination.init_destination = &TEncoder::Start;
    encoder.destination.empty_output_buffer = &TEncoder::Flush;
    encoder.destination.term_destination = &TEncoder::Finish;
    jpeg_compress_struct& info = encoder.info;
    encoder.Guarded([&] { jpeg_create_compress(&info); });
    info.client_data = &encoder;
    info.dest = &encoder.destination;
    info.image_width = JDIMENSION(aSize.width());
    info.image_height = JDIMENSION(aSize.height());
    info.input_components = 4;
    info.in_color_space = PixelLayout;
    encoder.Guarded([&] {
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, Quality, TRUE);
        const TDensity density = DensityOf(aDotsPerMetre);
        info.density_unit = density.unit;
        info.X_density = density.dots;
        info.Y_density = density.dots;
        jpeg_start_compress(&info, TRUE);
    });
}

TJpegBandWriter::~TJpegBandWriter()
{
    jpeg_destroy_compress(&FEncoder->info);
}

void TJpegBandWriter::Write(BandedRender::TImageBand& aBand)
{
    std::vector<JSAMPROW> rows(size_t(aBand.Pixels.height()));
    for (int y = 0; y < aBand.Pixels.height(); ++y)
        rows[size_t(y)] = aBand.Pixels.scanLine(y);
    jpeg_compress_struct& info = FEncoder->info;
    FEncoder->Guarded([&] {
        JDIMENSION done = 0;
        while (done < rows.size())
            done += jpeg_write_scanlines(&info, rows.data() + done, JDIMENSION(rows.size() - done));
        if (aBand.Last)
            jpeg_finish_compress(&info);
    });
}
