#include "SvgTileCache.h"

#include "SvgRenderer.h"

#include <algorithm>
#include <cmath>

namespace kvor::svg {

namespace {

// Tiles kept beyond those just shown.
constexpr int kSpareTiles = 64;

} // namespace

void SvgTileCache::setGeometry(const QTransform& documentToContent, const QSize& contentSize, double devicePixelRatio,
                               const QColor& background) {
    if (documentToContent == documentToContent_ && contentSize == contentSize_ && devicePixelRatio == devicePixelRatio_
        && background == background_)
        return;
    documentToContent_ = documentToContent;
    contentSize_ = contentSize;
    devicePixelRatio_ = devicePixelRatio;
    background_ = background;
    clear();
}

void SvgTileCache::clear() {
    tiles_.clear();
}

void SvgTileCache::invalidate(const QRegion& contentArea) {
    for (auto tile = tiles_.begin(); tile != tiles_.end(); ++tile)
        tile->damaged += contentArea.intersected(tileRect(tile.key()));
}

QRect SvgTileCache::tileRect(const QPoint& index) const {
    return QRect(index.x() * kTileSize, index.y() * kTileSize, kTileSize, kTileSize);
}

QImage SvgTileCache::blankTile() const {
    const int side = static_cast<int>(std::ceil(kTileSize * devicePixelRatio_));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio_);
    image.fill(background_);
    return image;
}

void SvgTileCache::repaint(const SvgDocument& document, Tile& tile, const QPoint& index, const QRegion& area) const {
    QPainter painter(&tile.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-tileRect(index).topLeft());
    for (const QRect& part : area) {
        painter.setClipRect(part);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(part, background_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        SvgRenderer::render(document, painter, documentToContent_, QRectF(part).adjusted(-1.0, -1.0, 1.0, 1.0));
    }
}

void SvgTileCache::paint(const SvgDocument& document, QPainter& painter, const QRect& contentRect) {
    const QRect shown = contentRect.intersected(QRect(QPoint(0, 0), contentSize_));
    if (shown.isEmpty())
        return;
    const int firstColumn = shown.left() / kTileSize;
    const int lastColumn = shown.right() / kTileSize;
    const int firstRow = shown.top() / kTileSize;
    const int lastRow = shown.bottom() / kTileSize;

    // A new tile is wholly damaged. Only the damage that is shown is painted now, each piece
    // clipped in the tile's own place of the content plane: pixels painted in pieces at
    // different times are exactly those of a fresh paint.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QPoint index(column, row);
            Tile& tile = tiles_[index];
            if (tile.image.isNull()) {
                tile.image = blankTile();
                tile.damaged = QRegion(tileRect(index));
            }
            const QRegion due = tile.damaged.intersected(shown);
            if (!due.isEmpty()) {
                repaint(document, tile, index, due);
                tile.damaged -= due;
            }
        }
    }

    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            painter.drawImage(tileRect(QPoint(column, row)).topLeft(), tiles_[QPoint(column, row)].image);
    painter.restore();
    dropFarTiles(shown);
}

void SvgTileCache::dropFarTiles(const QRect& shown) {
    const int shownTiles = (shown.width() / kTileSize + 2) * (shown.height() / kTileSize + 2);
    const int keep = shownTiles + kSpareTiles;
    if (tiles_.size() <= keep)
        return;
    const QPoint centre = shown.center();
    std::vector<std::pair<qint64, QPoint>> byDistance;
    for (auto tile = tiles_.cbegin(); tile != tiles_.cend(); ++tile) {
        const QPoint offset = tileRect(tile.key()).center() - centre;
        byDistance.emplace_back(qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y(), tile.key());
    }
    std::sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = static_cast<size_t>(keep); i < byDistance.size(); ++i)
        tiles_.remove(byDistance[i].second);
}

} // namespace kvor::svg
