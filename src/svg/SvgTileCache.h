#pragma once

#include "SvgDocument.h"
#include "SvgRenderer.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <optional>

namespace kvor::svg {

// The pixels of one document painted at one scale, kept in square tiles of the content plane
// (the drawing at that scale, its top-left corner at 0, 0). Pixels are painted when they are
// first shown; afterwards only the parts marked damaged are painted again, and moving the view
// only moves tiles. Tiles far from what was shown last are dropped to bound the memory.
//
// When the scale changes (a zoom step, a fitted view resized), the tiles of the old scale stay
// as a backdrop: a tile first shown at the new scale is made from it, scaled, and painted
// properly afterwards, a few tiles at a time (paintPending), so that a zoom answers at once
// however large the drawing is, and the editor keeps answering while the view sharpens.
class SvgTileCache {
public:
    static constexpr int kTileSize = 256;

    // Where the document lies in the content plane, the device pixel ratio of the tiles and the
    // colour under the drawing. A change of any of them drops every tile.
    // A change of the scale alone keeps the old tiles as the backdrop.
    void setGeometry(const QTransform& documentToContent, const QSize& contentSize, double devicePixelRatio,
                     const QColor& background);
    void clear();
    // The content rectangles will be painted again before they are next shown. The backdrop
    // no longer shows the document as it is, so it goes.
    void invalidate(const QRegion& contentArea);

    // Paints the part of the content plane inside contentRect with the painter, whose
    // coordinates are content pixels; tiles that are damaged are painted first, and so are
    // missing tiles unless the backdrop stands in for them.
    void paint(const SvgDocument& document, QPainter& painter, const QRect& contentRect);

    // Whether a tile inside contentRect shows the backdrop scaled.
    bool hasPending(const QRect& contentRect) const;
    const QTransform& documentToContent() const { return documentToContent_; }
    // Paints tiles inside contentRect that show the backdrop, nearest its centre first, until
    // budgetMs milliseconds are spent (at least one tile); the content pixels painted.
    QRegion paintPending(const SvgDocument& document, const QRect& contentRect, int budgetMs);

private:
    struct Tile {
        QImage image;          // null until first shown
        QRegion damaged;       // content pixels to paint before they are shown
        bool pending = false;  // shows the backdrop scaled, until painted properly
    };
    // The tiles of an earlier scale, shown scaled where the present scale has none yet.
    struct Backdrop {
        QHash<QPoint, Tile> tiles;
        QTransform documentToContent;
    };

    QRect tileRect(const QPoint& index) const;
    QImage blankTile() const;
    // Paints area (content pixels, inside the tile at index) into the tile's image, each of its
    // rectangles clipped.
    void repaint(const SvgDocument& document, QImage& image, const QPoint& index, const QRegion& area,
                 SvgPathSharing paths) const;
    void dropFarTiles(const QRect& shown);
    // The indexes of the tiles that cover a content rectangle.
    QRect tileSpan(const QRect& contentRect) const;
    void scaleFromBackdrop(Tile& tile, const QPoint& index) const;

    QTransform documentToContent_;
    QSize contentSize_;
    double devicePixelRatio_ = 1.0;
    QColor background_ = Qt::white;
    QHash<QPoint, Tile> tiles_;
    std::optional<Backdrop> backdrop_;
};

} // namespace kvor::svg
