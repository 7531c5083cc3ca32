#pragma once

#include "SvgDocument.h"
#include "SvgValues.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <stdexcept>

namespace kvor::svg {

// How text reaches the painter: as glyph outlines (the same at every zoom and on every
// device), or as characters in their font, which a PDF keeps as searchable, embedded text.
// Both place every glyph alike.
enum class SvgTextOutput { Outlines, Characters };

// How the scene's paths reach the painter: shared, so that each keeps what Qt works out the
// first time it is painted (quicker when painted again), or as copies of their own, which
// threads painting one document at once need (see prepareForThreads) and which leave nothing
// behind.
enum class SvgPathSharing { Shared, Copied };

// Raised when painting a picture takes longer than its caller allows; the caller, who set the
// limit, says so in its own words.
class SvgTimeExceeded : public std::runtime_error {
public:
    SvgTimeExceeded() : std::runtime_error("painting took longer than allowed") {}
};

// Paints documents with QPainter.
class SvgRenderer {
public:
    // The drawing's own rectangle (outer view box, else its width and height).
    static QRectF documentRect(const SvgDocument& document);

    // The transform from document space into the viewport, by the document's own
    // preserveAspectRatio.
    static QTransform viewTransform(const SvgDocument& document, const QRectF& viewport);
    // The same with the aspect rule given (views fit with xMidYMid meet).
    static QTransform viewTransform(const SvgDocument& document, const QRectF& viewport, const SvgAspectRatio& aspect);

    // Paints the document with the painter's present state, through the transform from
    // document space to the painter's coordinates. Only items that reach exposed (in
    // painter coordinates) are painted; an empty rectangle paints everything. Painting past the
    // deadline stops with SvgTimeExceeded.
    static void render(const SvgDocument& document, QPainter& painter, const QTransform& documentToPainter,
                       const QRectF& exposed = QRectF(), SvgTextOutput textOutput = SvgTextOutput::Outlines,
                       SvgPathSharing paths = SvgPathSharing::Shared,
                       QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // The size that an image of the bound size is cut down to by renderToImage: the drawing's
    // outer size scaled to reach the bound on one side, the other side rounded up.
    static QSize fittedImageSize(const SvgDocument& document, const QSize& bound);
    // The same for a drawing of the given outer size (user units at 96 per inch).
    static QSize fittedImageSize(const QSizeF& drawing, const QSize& bound);
    // Where the drawing lies in an image of imageSize: its outer size scaled as large as fits,
    // from the top left corner. In an image of fittedImageSize it reaches the bound exactly and
    // leaves less than a pixel free on the side rounded up, where librsvg leaves it too.
    static QRectF drawingViewport(const SvgDocument& document, const QSize& imageSize);

    // Cuts the image down to the drawing's aspect ratio (one side keeps its size, the
    // image never grows) and paints the whole drawing into it, in its drawingViewport, over
    // what the image holds. Antialiased. Painting past the deadline stops with SvgTimeExceeded.
    static void renderToImage(const SvgDocument& document, QImage& image,
                              QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // Paints the rows top to top + rows - 1 of the whole drawing, in its drawingViewport of
    // image, over what they hold, and touches no other pixel: threads may paint different
    // rows of one image's pixels at once, each through its own QImage on them, once the
    // document is prepared for threads (prepareForThreads). Rows painted so equal the image
    // painted whole.
    static void renderRows(const SvgDocument& document, QImage& image, int top, int rows,
                           QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Builds the scene and works out what each path keeps about itself, before several threads
    // paint the document at once (renderRows on bands of one image, or render with copied
    // paths).
    static void prepareForThreads(const SvgDocument& document);

    // How many threads paint one large image: every core unless the process was told to use
    // fewer (a batch whose items already keep the cores busy paints each image on one).
    static int paintingThreads();
    static void setPaintingThreads(int threads);
};

} // namespace kvor::svg
