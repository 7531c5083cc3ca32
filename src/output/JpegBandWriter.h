#pragma once

#include "output/BandedRender.h"

#include <memory>

class QIODevice;

// A JPEG image written band by band through the encoder's row interface, with the encoder's
// default settings (quality 75), the file stating its resolution in dots per inch or per centimetre, whichever states it closer.
class TJpegBandWriter : public BandedRender::TBandSink {
public:
    // The format the bands are painted in: opaque, so the background shows where nothing is drawn.
    static constexpr QImage::Format BandFormat = QImage::Format_RGB32;

    // Starts the image of aSize, whose pixels stand aDotsPerMetre to the metre, on aDevice.
    TJpegBandWriter(QIODevice& aDevice, const QSize& aSize, double aDotsPerMetre);
    ~TJpegBandWriter() override;
    TJpegBandWriter(const TJpegBandWriter&) = delete;
    TJpegBandWriter& operator=(const TJpegBandWriter&) = delete;

    // The encoder takes the painted rows as they are.
    void Prepare(BandedRender::TImageBand&) const override {}
    // The band's rows; after the last band the end of the image.
    void Write(BandedRender::TImageBand& aBand) override;

private:
    struct TEncoder;
    std::unique_ptr<TEncoder> FEncoder;
};
