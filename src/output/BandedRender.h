#pragma once

#include "SvgDocument.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

// A large image is painted and written in horizontal bands, so that it is never held whole:
// the bands are painted (and prepared for writing) on every core and written in order.
namespace BandedRender {

// One band of the image, from row Top down.
struct TImageBand {
    int Top = 0;
    int Rows = 0;
    bool Last = false;
    QImage Pixels;
    // What the band's writer made of the pixels off the writing thread.
    QByteArray Encoded;
    quint32 Checksum = 0;
};

// Where the bands go.
class TBandSink {
public:
    virtual ~TBandSink() = default;
    // On a painting thread, right after the band was painted; bands come in any order and
    // at the same time, so this may touch nothing but the band. A sink that needs the pixels
    // no longer (it encoded them into Encoded) sets Pixels to a null image.
    virtual void Prepare(TImageBand& aBand) const = 0;
    // On the calling thread, band after band from the top.
    virtual void Write(TImageBand& aBand) = 0;
};

// Rows of one band: small enough that a few bands in flight per core stay a few megabytes,
// large enough that the drawing's scene is walked only some dozens of times.
inline constexpr int DefaultBandRows = 128;

// Paints aDrawing fitted and centred into an image of aSize (the drawing's aspect) band after
// band, each band of aFormat filled with aBackground first, and hands them to aSink. A failure
// of the sink or of painting stops every thread and reaches the caller.
void PaintInBands(const kvor::svg::SvgDocument& aDrawing, const QSize& aSize, QImage::Format aFormat, const QColor& aBackground,
                  TBandSink& aSink, int aBandRows = DefaultBandRows);

} // namespace BandedRender
