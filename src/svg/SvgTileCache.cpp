/*
 * Keeps the document's pixels at one scale as square tiles keyed by grid index, and paints a
 * tile's damaged pixels only when they come into view. Until setGeometry gives a content size,
 * paint shows nothing. When only the scale changes, setGeometry turns the current tiles into the
 * backdrop. paint then makes each new tile from that backdrop and marks it pending, and
 * paintPending replaces pending tiles in timed batches, several threads at once, dropping the
 * backdrop when its rectangle has none left. invalidate adds damage only to tiles that already
 * exist, and dropFarTiles bounds the hash after every paint.
 */
#include "SvgTileCache.h"

#include "SvgRenderer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace kvor::svg {

namespace {

// Tiles kept beyond those just shown.
constexpr int kSpareTiles = 64;

} // namespace

void SvgTileCache::setGeometry(const QTransform& documentToContent, const QSize& contentSize, double devicePixelRatio,
                               const QColor& background) {
    // The comparison is exact, so a repeated call with the same geometry keeps the tiles and the
    // backdrop.
    if (documentToContent == documentToContent_ && contentSize == contentSize_ && devicePixelRatio == devicePixelRatio_
        && background == background_)
        return;
    // This holds whenever the ratio and background match, so a change of content size or of
    // translation alone also turns the tiles into a backdrop.
    const bool scaleOnly = devicePixelRatio == devicePixelRatio_ && background == background_;
    // Tiles of a scale left before they were all painted show less than the backdrop they
    // were made from: that backdrop stays.
    const bool sharp = std::none_of(tiles_.cbegin(), tiles_.cend(), [](const Tile& tile) { return tile.pending; });
    // Fully painted tiles replace any backdrop. Tiles still pending replace it only when there is
    // none, so after two quick zoom steps the older sharp backdrop stays and the half-made tiles
    // are thrown away below. A new ratio or background drops the backdrop, because its pixels
    // would have the wrong size or the wrong colour under them.
    if (scaleOnly && !tiles_.isEmpty() && (sharp || !backdrop_))
        backdrop_ = Backdrop{std::move(tiles_), documentToContent_};
    else if (!scaleOnly)
        backdrop_.reset();
    // After the move the hash is in an unspecified state; clearing it makes it empty in every
    // case.
    tiles_.clear();
    documentToContent_ = documentToContent;
    contentSize_ = contentSize;
    devicePixelRatio_ = devicePixelRatio;
    background_ = background;
}

void SvgTileCache::clear() {
    tiles_.clear();
    backdrop_.reset();
}

void SvgTileCache::invalidate(const QRegion& contentArea) {
    if (contentArea.isEmpty())
        return;
    // Scaled tiles already made are painted properly in time, and what changed in them now.
    backdrop_.reset();
    // Only tiles already in the hash take damage. A tile made later starts wholly damaged in
    // paint, and with the backdrop gone none is made scaled.
    for (auto tile = tiles_.begin(); tile != tiles_.end(); ++tile)
        tile->damaged += contentArea.intersected(tileRect(tile.key()));
}

QRect SvgTileCache::tileRect(const QPoint& index) const {
    // Index (2, -1) gives the rectangle at (512, -256), 256 by 256. Backdrop spans can hold
    // negative indexes.
    return QRect(index.x() * kTileSize, index.y() * kTileSize, kTileSize, kTileSize);
}

QImage SvgTileCache::blankTile() const {
    // The side is rounded up: a ratio of 1.5 gives 384 device pixels and 1.25 gives 320. The
    // image's ratio keeps painter coordinates at 256 content pixels per side.
    const int side = static_cast<int>(std::ceil(kTileSize * devicePixelRatio_));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio_);
    image.fill(background_);
    return image;
}

void SvgTileCache::repaint(const SvgDocument& document, QImage& image, const QPoint& index, const QRegion& area,
                           SvgPathSharing paths) const {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Content coordinates land inside the tile's image: in tile (1, 0), content x 300 falls at 44.
    painter.translate(-tileRect(index).topLeft());
    for (const QRect& part : area) {
        painter.setClipRect(part);
        // Source mode replaces the old pixels, alpha included, so a translucent background does
        // not build up over repeated paints of the same part.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(part, background_);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The rectangle passed to render is one pixel wider on each side than the clip, and the
        // clip alone bounds what reaches the image.
        SvgRenderer::render(document, painter, documentToContent_, QRectF(part).adjusted(-1.0, -1.0, 1.0, 1.0),
                            SvgTextOutput::Outlines, paths);
    }
}

QRect SvgTileCache::tileSpan(const QRect& contentRect) const {
    // Once clipped to the content plane no coordinate is negative, so integer division rounds
    // down. right() is inclusive: a content width of 512 gives columns 0 and 1, not 2.
    const QRect shown = contentRect.intersected(QRect(QPoint(0, 0), contentSize_));
    if (shown.isEmpty())
        return {};
    return QRect(QPoint(shown.left() / kTileSize, shown.top() / kTileSize),
                 QPoint(shown.right() / kTileSize, shown.bottom() / kTileSize));
}

void SvgTileCache::scaleFromBackdrop(Tile& tile, const QPoint& index) const {
    tile.image = blankTile();
    // The damage is cleared because paintPending repaints the whole tile anyway.
    tile.damaged = QRegion();
    tile.pending = true;
    QPainter painter(&tile.image);
    painter.translate(-tileRect(index).topLeft());
    // From the backdrop's content plane to this one. Nearest pixels: the tile is shown only
    // until it is painted properly, and scaling must cost next to nothing.
    const QTransform oldToNew = backdrop_->documentToContent.inverted() * documentToContent_;
    painter.setWorldTransform(oldToNew, true);
    // This is the tile's area in the old content plane. Floor rather than division is used because
    // that area can start left of or above the old origin: -10 gives column -1, not 0. Old tiles
    // that are missing or were never painted leave the background showing.
    const QRect wanted = oldToNew.inverted().mapRect(QRectF(tileRect(index))).toAlignedRect();
    const QRect span(QPoint(std::floor(double(wanted.left()) / kTileSize), std::floor(double(wanted.top()) / kTileSize)),
                     QPoint(std::floor(double(wanted.right()) / kTileSize), std::floor(double(wanted.bottom()) / kTileSize)));
    for (int row = span.top(); row <= span.bottom(); ++row)
        for (int column = span.left(); column <= span.right(); ++column) {
            const auto old = backdrop_->tiles.constFind(QPoint(column, row));
            if (old != backdrop_->tiles.constEnd() && !old->image.isNull())
                painter.drawImage(tileRect(old.key()).topLeft(), old->image);
        }
}

void SvgTileCache::paint(const SvgDocument& document, QPainter& painter, const QRect& contentRect) {
    const QRect shown = contentRect.intersected(QRect(QPoint(0, 0), contentSize_));
    const QRect span = tileSpan(shown);
    if (span.isEmpty())
        return;

    // A new tile is wholly damaged, unless the backdrop stands in for it until it is painted.
    // Only the damage that is shown is painted now, each piece clipped in the tile's own place
    // of the content plane: pixels painted in pieces at different times are exactly those of a
    // fresh paint.
    for (int row = span.top(); row <= span.bottom(); ++row) {
        for (int column = span.left(); column <= span.right(); ++column) {
            const QPoint index(column, row);
            // operator[] inserts a default tile, so after this loop every tile in the span exists,
            // as the drawing loop below relies on.
            Tile& tile = tiles_[index];
            if (tile.image.isNull()) {
                if (backdrop_) {
                    scaleFromBackdrop(tile, index);
                    continue;
                }
                tile.image = blankTile();
                tile.damaged = QRegion(tileRect(index));
            }
            // Damage outside the shown rectangle waits until it is shown.
            const QRegion due = tile.damaged.intersected(shown);
            if (!due.isEmpty()) {
                repaint(document, tile.image, index, due, SvgPathSharing::Shared);
                tile.damaged -= due;
            }
        }
    }

    painter.save();
    // The clip keeps out the parts of the edge tiles that lie beyond the shown rectangle or the
    // content size.
    painter.setClipRect(shown, Qt::IntersectClip);
    for (int row = span.top(); row <= span.bottom(); ++row)
        for (int column = span.left(); column <= span.right(); ++column)
            painter.drawImage(tileRect(QPoint(column, row)).topLeft(), tiles_[QPoint(column, row)].image);
    painter.restore();
    // Dropping happens after drawing. The tiles just shown are nearest the centre, so they are
    // kept.
    dropFarTiles(shown);
}

bool SvgTileCache::hasPending(const QRect& contentRect) const {
    // An empty span makes no loop run and gives false. A tile missing from the hash counts as
    // pending.
    const QRect span = tileSpan(contentRect);
    for (int row = span.top(); row <= span.bottom(); ++row)
        for (int column = span.left(); column <= span.right(); ++column) {
            const auto tile = tiles_.constFind(QPoint(column, row));
            if (tile == tiles_.constEnd() || tile->pending)
                return true;
        }
    return false;
}

QRegion SvgTileCache::paintPending(const SvgDocument& document, const QRect& contentRect, int budgetMs) {
    const QRect span = tileSpan(contentRect);
    const QPoint centre = contentRect.center();
    std::vector<std::pair<qint64, QPoint>> pending;
    for (int row = span.top(); row <= span.bottom(); ++row)
        for (int column = span.left(); column <= span.right(); ++column) {
            const QPoint index(column, row);
            const auto tile = tiles_.constFind(index);
            if (tile == tiles_.constEnd() || !tile->pending)
                continue;
            const QPoint offset = tileRect(index).center() - centre;
            // The squared distance is held in 64 bits: an offset of 50 000 pixels squares to
            // 2.5e9, past the range of int.
            pending.emplace_back(qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y(), index);
        }
    std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // A few tiles at a time, one per core, each painted into an image of its own.
    const size_t threads = size_t(std::max(1, SvgRenderer::paintingThreads()));
    if (threads > 1)
        SvgRenderer::prepareForThreads(document);
    QElapsedTimer clock;
    clock.start();
    QRegion painted;
    // The first batch always runs, even with a budget of 0. Time is checked only between batches,
    // so the last batch can overrun the budget.
    for (size_t first = 0; first < pending.size() && (first == 0 || clock.elapsed() < budgetMs); first += threads) {
        const size_t count = std::min(threads, pending.size() - first);
        std::vector<QImage> images(count);
        for (QImage& image : images)
            image = blankTile();
        // Each thread writes only its own image. Paths are Copied when several tiles are painted
        // together and Shared when only one is.
        const auto paintOne = [&](size_t k) {
            repaint(document, images[k], pending[first + k].second, QRegion(tileRect(pending[first + k].second)),
                    count > 1 ? SvgPathSharing::Copied : SvgPathSharing::Shared);
        };
        std::vector<std::thread> helpers;
        for (size_t k = 1; k < count; ++k)
            helpers.emplace_back(paintOne, k);
        // The calling thread paints the first image while the helpers paint the rest.
        paintOne(0);
        for (std::thread& helper : helpers)
            helper.join();
        for (size_t k = 0; k < count; ++k) {
            const QPoint index = pending[first + k].second;
            // The whole tile is painted again, so damage marked while it was pending is covered,
            // and clearing it is correct.
            tiles_[index] = Tile{std::move(images[k]), QRegion(), false};
            painted += tileRect(index);
        }
    }
    // Tiles that are pending outside contentRect keep their scaled image, and a later paintPending
    // can repaint them without the backdrop.
    if (!hasPending(contentRect))
        backdrop_.reset();
    return painted;
}

void SvgTileCache::dropFarTiles(const QRect& shown) {
    // The 2 added to each side covers partly shown tiles at both edges. A view of 1000 by 600
    // keeps (3 + 2) × (2 + 2) = 20 tiles, plus 64, which makes 84.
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
