#pragma once

#include "output/BandedRender.h"

class QIODevice;

// The samples a PNG file holds: colour with alpha, or grey with alpha for a picture whose every
// pixel is grey (red, green and blue alike), which gives deflate half the bytes.
enum class TPngPixels { Colour, Grey };

// A PNG image (8 bits a sample, alpha not premultiplied) written band by band. Each band's rows
// are deflated on its painting thread as deflate blocks of their own that end on a byte
// boundary, so the bands joined in order form the image's one zlib stream; its checksum is
// combined from theirs.
class TPngBandWriter : public BandedRender::TBandSink {
public:
    // The format the bands are painted in.
    static constexpr QImage::Format BandFormat = QImage::Format_ARGB32_Premultiplied;

    // Writes the signature and the header of an image of aSize whose pixels stand aDotsPerMetre
    // to the metre. Grey pixels keep only the red of what is painted.
    TPngBandWriter(QIODevice& aDevice, const QSize& aSize, double aDotsPerMetre, TPngPixels aPixels = TPngPixels::Colour);

    void Prepare(BandedRender::TImageBand& aBand) const override;
    // The band's image data; after the last band the end of the stream and of the file.
    void Write(BandedRender::TImageBand& aBand) override;

private:
    void WriteChunk(const char* aType, const QByteArray& aData);

    QIODevice& FDevice;
    QSize FSize;
    TPngPixels FPixels;
    unsigned long FChecksum;
    bool FStarted = false;
};
