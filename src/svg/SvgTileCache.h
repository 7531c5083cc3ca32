#pragma once

#include "SvgDocument.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTransform>

namespace kvor::svg {

// The pixels of one document painted at one scale, kept in square tiles of the content plane
// (the drawing at that scale, its top-left corner at 0, 0). Pixels are painted when they are
// first shown; afterwards only the parts marked damaged are painted again, and moving the view
// only moves tiles. Tiles far from what was shown last are dropped to bound the memory.
class SvgTileCache {
public:
    static constexpr int kTileSize = 256;

    // Where the document lies in the content plane, the device pixel ratio of the tiles and the
    // colour under the drawing. A change of any of them drops every tile.
    void setGeometry(const QTransform& documentToContent, const QSize& contentSize, double devicePixelRatio,
                     const QColor& background);
    void clear();
    // The content rectangles will be painted again before they are next shown.
    void invalidate(const QRegion& contentArea);

    // Paints the part of the content plane inside contentRect with the painter, whose
    // coordinates are content pixels; tiles that are missing or damaged are painted first.
    void paint(const SvgDocument& document, QPainter& painter, const QRect& contentRect);

private:
    struct Tile {
        QImage image;     // null until first shown
        QRegion damaged;  // content pixels to paint before they are shown
    };

    QRect tileRect(const QPoint& index) const;
    QImage blankTile() const;
    // Paints area (content pixels, inside the tile) again, each of its rectangles clipped.
    void repaint(const SvgDocument& document, Tile& tile, const QPoint& index, const QRegion& area) const;
    void dropFarTiles(const QRect& shown);

    QTransform documentToContent_;
    QSize contentSize_;
    double devicePixelRatio_ = 1.0;
    QColor background_ = Qt::white;
    QHash<QPoint, Tile> tiles_;
};

} // namespace kvor::svg
