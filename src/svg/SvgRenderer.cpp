#include "SvgRenderer.h"

#include "SvgError.h"
#include "SvgScene.h"
#include "SvgStrokeClip.h"
#include "SvgTiledFill.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainterPathStroker>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace kvor::svg {

namespace {
// Images of at least this many pixels are painted in parallel bands.
constexpr qint64 kBandedPixels = 2000 * 2000;
constexpr int kMaxBands = 4;

std::atomic<int> paintingThreadLimit{0};  // 0: every core

// A path of more points than this is painted by one thread: each thread that paints it holds an
// outline of its own, several times the path's size.
constexpr int kOneThreadPathPoints = 200000;

bool holdsHugePath(const SvgScene& scene) {
    return std::any_of(scene.items().cbegin(), scene.items().cend(), [](const SvgSceneItem& item) {
        return item.path.elementCount() > kOneThreadPathPoints || item.strokedPath().elementCount() > kOneThreadPathPoints;
    });
}
} // namespace

namespace {

// The most the images of the translucent groups open at one time may take, on all painting
// threads together.
constexpr qint64 kMaxLayerBytes = qint64(512) * 1024 * 1024;
std::atomic<qint64> layerBytesInUse{0};

// Group opacity: the layer's items are painted into an image of their own, which is
// then painted with the opacity.
struct Layer {
    QImage image;
    QPoint origin;
    double opacity = 1.0;
    std::unique_ptr<QPainter> painter;
};

class ScenePainter {
public:
    // outerClip, in device coordinates, is the clip the caller set: nothing is painted beyond it.
    ScenePainter(QPainter& painter, const QTransform& base, const QRectF& exposed, SvgTextOutput textOutput,
                 std::optional<QPainterPath> outerClip, SvgPathSharing paths, const QDeadlineTimer& deadline)
        : target_(painter), base_(base), exposed_(exposed), textOutput_(textOutput),
          deviceRect_(0.0, 0.0, painter.device()->width(), painter.device()->height()),
          outerClip_(std::move(outerClip)), paths_(paths), deadline_(deadline) {}
    ~ScenePainter() { layerBytesInUse.fetch_sub(layerBytes_); }
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    void paint(const SvgScene& scene) {
        for (const SvgSceneItem& item : scene.items()) {
            checkTime();
            switch (item.kind) {
            case SvgSceneItem::Kind::BeginLayer:
                beginLayer(item);
                break;
            case SvgSceneItem::Kind::EndLayer:
                endLayer();
                break;
            case SvgSceneItem::Kind::Shape:
                if (skipDepth_ == 0)
                    paintShape(item);
                break;
            }
        }
    }

private:
    // A drawing that takes longer than the caller allows is given up with a message, not
    // painted for minutes.
    void checkTime() const {
        if (deadline_.hasExpired())
            throw SvgTimeExceeded();
    }

    QPainter& current() { return layers_.empty() ? target_ : *layers_.back()->painter; }

    // Qt completes a path's data for its paint engines the first time the path is painted,
    // without a lock, and keeps it as long as the path lives: as much memory again as the
    // scene's paths. Copied paths share nothing with the scene and are gone once painted.
    QPainterPath forPainting(const QPainterPath& path) const {
        if (paths_ == SvgPathSharing::Shared)
            return path;
        QPainterPath copy;
        copy.setFillRule(path.fillRule());
        copy.addPath(path);
        return copy;
    }

    bool reachesExposed(const QRectF& documentRect) const {
        return exposed_.isEmpty() || base_.mapRect(documentRect).intersects(exposed_);
    }

    void beginLayer(const SvgSceneItem& item) {
        if (skipDepth_ > 0 || !reachesExposed(item.bounds)) {
            ++skipDepth_;
            return;
        }
        // Bounded by the device before rounding: geometry may reach far beyond it.
        QRectF wanted = base_.mapRect(item.bounds).adjusted(-1.0, -1.0, 1.0, 1.0).intersected(deviceRect_);
        if (!exposed_.isEmpty())
            wanted = wanted.intersected(exposed_);
        const QRect area = wanted.toAlignedRect();
        if (area.isEmpty()) {
            ++skipDepth_;
            return;
        }
        // Layers open at once are bounded: a document of deeply nested translucent groups is
        // refused with a message instead of taking the machine's memory (or painting nothing).
        const qint64 bytes = qint64(area.width()) * area.height() * 4;
        if (layerBytesInUse.fetch_add(bytes) + bytes > kMaxLayerBytes) {
            layerBytesInUse.fetch_sub(bytes);
            throw SvgError(QCoreApplication::translate("kvor::svg::SvgRenderer",
                                                       "Rysunek wymaga zbyt wielu obrazów pośrednich dla grup z przezroczystością (ponad %1 MB).")
                               .arg(kMaxLayerBytes / (1024 * 1024)));
        }
        layerBytes_ += bytes;
        // The painter keeps the image's address: the layer must not move.
        auto layer = std::make_unique<Layer>();
        layer->image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        if (layer->image.isNull())
            throw std::bad_alloc();
        layer->image.fill(Qt::transparent);
        layer->origin = area.topLeft();
        layer->opacity = item.opacity;
        const QPainter::RenderHints hints = current().renderHints();
        layer->painter = std::make_unique<QPainter>(&layer->image);
        layer->painter->setRenderHints(hints);
        layers_.push_back(std::move(layer));
        activeClip_ = nullptr;
        clipSet_ = false;
    }

    void endLayer() {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return;
        }
        const std::unique_ptr<Layer> layer = std::move(layers_.back());
        layers_.pop_back();
        const qint64 bytes = qint64(layer->image.width()) * layer->image.height() * 4;
        layerBytes_ -= bytes;
        layerBytesInUse.fetch_sub(bytes);
        layer->painter->end();
        QPainter& below = current();
        below.save();
        resetClip(below);
        below.resetTransform();
        below.setOpacity(below.opacity() * layer->opacity);
        below.drawImage(QPointF(layer->origin - (layers_.empty() ? QPoint() : layers_.back()->origin)), layer->image);
        below.restore();
        activeClip_ = nullptr;
        clipSet_ = false;
    }

    void applyClip(QPainter& painter, const SvgSceneItem& item) {
        if (clipSet_ && item.clip.get() == activeClip_)
            return;
        resetClip(painter);
        if (item.clip) {
            painter.setTransform(base_ * baseOffset(), false);
            painter.setClipPath(forPainting(*item.clip), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        activeClip_ = item.clip.get();
        clipSet_ = true;
    }

    // Back to the caller's clip on the target painter; a layer's own painter has none.
    void resetClip(QPainter& painter) const {
        if (&painter == &target_ && outerClip_) {
            painter.setTransform(QTransform(), false);
            painter.setClipPath(*outerClip_);
        } else {
            painter.setClipping(false);
        }
    }

    // Where the device of the whole picture begins, in the coordinates of the image being painted.
    QPoint gridOrigin() const { return layers_.empty() ? QPoint() : -layers_.back()->origin; }

    QTransform baseOffset() const {
        return layers_.empty() ? QTransform() : QTransform::fromTranslate(-layers_.back()->origin.x(), -layers_.back()->origin.y());
    }

    void paintShape(const SvgSceneItem& item) {
        if (!item.visible || !reachesExposed(item.bounds))
            return;
        const bool fills = item.isFilled() && item.fill.alpha() > 0;
        const bool strokes = item.isStroked() && item.pen.color().alpha() > 0;
        if (!fills && !strokes)
            return;
        QPainter& painter = current();
        applyClip(painter, item);
        const QTransform userToDevice = item.transform * base_ * baseOffset();
        if (fills) {
            if (item.text && textOutput_ == SvgTextOutput::Characters) {
                fillCharacters(painter, *item.text, userToDevice, item.fill);
            } else if (isRaster(painter) && fillsBetterInTiles(item.path, userToDevice, 0.0)) {
                fillInTiles(painter, devicePolygons(item.path, userToDevice), item.path.fillRule(), item.fill,
                            visibleRect().toAlignedRect(), gridOrigin(), [this] { checkTime(); });
            } else {
                painter.setTransform(userToDevice, false);
                painter.fillPath(forPainting(item.path), item.fill);
            }
        }
        if (strokes) {
            painter.setTransform(userToDevice, false);
            strokeShape(painter, item, userToDevice);
        }
    }

    // What the painter's device shows of the image being painted, in its own coordinates.
    QRectF visibleRect() const {
        if (!layers_.empty())
            return QRectF(layers_.back()->image.rect());
        return exposed_.isEmpty() ? deviceRect_ : deviceRect_.intersected(exposed_);
    }

    // A stroke that runs far beyond what is painted is cut to the visible area first, so that
    // its cost follows the visible part and not the whole length (dashes are already cut out of
    // the path, so they keep their places). Strokes that stay near the image are painted whole:
    // "near" is never less than a wide fixed margin, so that the small tiles of a zoomed view
    // paint a drawing's lines exactly as painting the whole view does.
    void strokeShape(QPainter& painter, const SvgSceneItem& item, const QTransform& userToDevice) {
        const QPainterPath& path = item.strokedPath();
        const QRectF visible = visibleRect();
        const double stretch = std::hypot(userToDevice.m11(), userToDevice.m12()) + std::hypot(userToDevice.m21(), userToDevice.m22());
        const double reach = item.pen.widthF() / 2.0 * std::max(1.5, item.pen.miterLimit()) * stretch + 2.0;
        const QRectF widened = visible.adjusted(-reach, -reach, reach, reach);
        const double near = std::max({visible.width(), visible.height(), 16384.0});
        if (widened.adjusted(-near, -near, near, near).contains(userToDevice.mapRect(path.controlPointRect()))) {
            strokeAnyPath(painter, forPainting(path), item.pen, userToDevice);
            return;
        }
        strokeAnyPath(painter, visibleStrokePieces(path, userToDevice, widened), item.pen, userToDevice);
    }

    // A stroke whose outline would cost Qt's rasteriser the square of its size (a long path that
    // crosses itself) has its outline filled square by square. Vector output keeps its paths.
    void strokeAnyPath(QPainter& painter, const QPainterPath& path, const QPen& pen, const QTransform& userToDevice) {
        if (!isRaster(painter) || !fillsBetterInTiles(path, userToDevice, pen.widthF())) {
            strokePath(painter, path, pen, userToDevice);
            return;
        }
        QPainterPathStroker stroker(pen);
        stroker.setCurveThreshold(0.25 / std::max(1e-9, std::sqrt(std::abs(userToDevice.determinant()))));
        std::vector<QPolygonF> outline = devicePolygons(stroker.createStroke(path), userToDevice);
        fillInTiles(painter, std::move(outline), Qt::WindingFill, pen.brush(), visibleRect().toAlignedRect(), gridOrigin(),
                    [this] { checkTime(); });
    }

    static bool isRaster(const QPainter& painter) { return painter.paintEngine()->type() == QPaintEngine::Raster; }

    static void strokePath(QPainter& painter, const QPainterPath& path, const QPen& pen, const QTransform& userToDevice) {
        if (const double scale = thinStrokeScale(painter, pen, userToDevice); scale > 0.0) {
            QPainterPathStroker stroker(pen);
            stroker.setCurveThreshold(0.25 / scale);
            painter.fillPath(stroker.createStroke(path), pen.brush());
        } else if (path.elementCount() == 2 && painter.paintEngine()->type() == QPaintEngine::Raster) {
            // On pixels, a lone straight segment would take the painter's quick line drawing,
            // whose antialiasing shifts with the edge of the area painted; its outline filled
            // comes out the same wherever the area begins, so a drawing painted in bands equals
            // the drawing painted whole. Vector output keeps its lines.
            painter.fillPath(QPainterPathStroker(pen).createStroke(path), pen.brush());
        } else {
            painter.strokePath(path, pen);
        }
    }

    // Qt draws a stroke at most a device pixel wide with its line drawer for hairlines, which
    // spreads a faded line over its neighbours; librsvg fills the stroke's outline. On a raster
    // image such strokes are filled as outlines too, so they cover what they really cover. The
    // scale from user space to device pixels when that applies, else 0.
    static double thinStrokeScale(const QPainter& painter, const QPen& pen, const QTransform& userToDevice) {
        if (painter.paintEngine()->type() != QPaintEngine::Raster || !painter.testRenderHint(QPainter::Antialiasing))
            return 0.0;
        const double scale = std::sqrt(std::abs(userToDevice.determinant()));
        return pen.widthF() * scale <= 1.0 ? scale : 0.0;
    }

    // Text takes the pen's colour; render() gives the painter its own pen back at the end.
    static void fillCharacters(QPainter& painter, const SvgPlacedText& text, const QTransform& userToDevice,
                               const QColor& colour) {
        painter.setTransform(text.fontToUser * userToDevice, false);
        painter.setFont(text.font);
        painter.setPen(colour);
        painter.drawText(QPointF(0.0, 0.0), text.characters);
    }

    QPainter& target_;
    QTransform base_;
    QRectF exposed_;
    SvgTextOutput textOutput_;
    QRectF deviceRect_;
    std::vector<std::unique_ptr<Layer>> layers_;
    qint64 layerBytes_ = 0;
    int skipDepth_ = 0;
    std::optional<QPainterPath> outerClip_;
    const QPainterPath* activeClip_ = nullptr;
    bool clipSet_ = false;
    SvgPathSharing paths_;
    QDeadlineTimer deadline_;
};

} // namespace

void SvgRenderer::render(const SvgDocument& document, QPainter& painter, const QTransform& documentToPainter,
                         const QRectF& exposed, SvgTextOutput textOutput, SvgPathSharing paths, QDeadlineTimer deadline) {
    const auto scene = SvgScene::of(document);
    painter.save();
    const QTransform base = documentToPainter * painter.worldTransform();
    QRectF exposedDevice;
    if (!exposed.isEmpty())
        exposedDevice = painter.worldTransform().mapRect(exposed);
    std::optional<QPainterPath> outerClip;
    if (painter.hasClipping())
        outerClip = painter.worldTransform().map(painter.clipPath());
    painter.resetTransform();
    // The painter's state comes back also when painting stops on a failure.
    struct Restore {
        QPainter& painter;
        ~Restore() { painter.restore(); }
    } restore{painter};
    ScenePainter(painter, base, exposedDevice, textOutput, std::move(outerClip), paths, deadline).paint(*scene);
}

QRectF SvgRenderer::documentRect(const SvgDocument& document) {
    return SvgScene::of(document)->viewBox();
}

QTransform SvgRenderer::viewTransform(const SvgDocument& document, const QRectF& viewport) {
    return viewTransform(document, viewport, SvgScene::of(document)->aspectRatio());
}

QTransform SvgRenderer::viewTransform(const SvgDocument& document, const QRectF& viewport,
                                      const SvgAspectRatio& aspect) {
    return viewBoxTransform(documentRect(document), viewport, aspect);
}

QSize SvgRenderer::fittedImageSize(const SvgDocument& document, const QSize& bound) {
    return fittedImageSize(SvgScene::of(document)->outerSize(), bound);
}

QSize SvgRenderer::fittedImageSize(const QSizeF& drawing, const QSize& bound) {
    if (!(drawing.width() > 0.0 && drawing.height() > 0.0) || !std::isfinite(drawing.width() / drawing.height()))
        return bound;
    // The side worked out is rounded up, in this order of operations: librsvg's image of the
    // same drawing has exactly this size, so the two can be laid over each other.
    const double heightAtWidth = bound.width() * drawing.height() / drawing.width();
    if (heightAtWidth > bound.height())
        return QSize(static_cast<int>(std::ceil(bound.height() * drawing.width() / drawing.height())), bound.height());
    return QSize(bound.width(), static_cast<int>(std::ceil(heightAtWidth)));
}

QRectF SvgRenderer::drawingViewport(const SvgDocument& document, const QSize& imageSize) {
    const QSizeF drawing = SvgScene::of(document)->outerSize();
    if (!(drawing.width() > 0.0 && drawing.height() > 0.0))
        return QRectF(QPointF(0.0, 0.0), QSizeF(imageSize));
    const double scale = std::min(imageSize.width() / drawing.width(), imageSize.height() / drawing.height());
    return QRectF(0.0, 0.0, drawing.width() * scale, drawing.height() * scale);
}

void SvgRenderer::renderToImage(const SvgDocument& document, QImage& image, QDeadlineTimer deadline) {
    if (image.isNull())
        return;
    const QSize fitted = fittedImageSize(document, image.size());
    if (fitted != image.size())
        image = image.copy(QRect(QPoint(0, 0), fitted));
    if (image.isNull())
        return;

    // Large images are painted in horizontal bands, one per core: each thread paints its rows
    // through a QImage of its own on the image's pixels, and the scene, built once beforehand,
    // is only read while painting. A drawing with a huge path is painted by one thread.
    const int bands = image.width() * static_cast<qint64>(image.height()) >= kBandedPixels && !holdsHugePath(*SvgScene::of(document))
                          ? std::min(paintingThreads(), kMaxBands)
                          : 1;
    prepareForThreads(document);
    uchar* const pixels = image.bits();
    // A failure on any thread (a refused or failed allocation) reaches the caller once all
    // threads are done; it must never end the program.
    std::vector<std::exception_ptr> failures(static_cast<size_t>(bands));
    const auto paintBand = [&](int band) {
        try {
            const int top = image.height() * band / bands;
            const int bottom = image.height() * (band + 1) / bands;
            QImage view(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
            renderRows(document, view, top, bottom - top, deadline);
        } catch (...) {
            failures[size_t(band)] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    for (int band = 1; band < bands; ++band)
        workers.emplace_back(paintBand, band);
    paintBand(0);
    for (std::thread& worker : workers)
        worker.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

int SvgRenderer::paintingThreads() {
    const int limit = paintingThreadLimit.load();
    return limit > 0 ? limit : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void SvgRenderer::setPaintingThreads(int threads) {
    paintingThreadLimit.store(std::max(1, threads));
}

void SvgRenderer::prepareForThreads(const SvgDocument& document) {
    // A path works out its bounds on first use and keeps them, without a lock: they are worked
    // out here, so that threads painting the scene afterwards only read its paths.
    for (const SvgSceneItem& item : SvgScene::of(document)->items()) {
        item.path.controlPointRect();
        if (item.clip)
            item.clip->controlPointRect();
        item.strokedPath().controlPointRect();
    }
}

void SvgRenderer::renderRows(const SvgDocument& document, QImage& image, int top, int rows, QDeadlineTimer deadline) {
    if (image.isNull() || rows <= 0)
        return;
    const QTransform transform = viewTransform(document, drawingViewport(document, image.size()));
    // A clip, not a smaller image: the painter places every edge the same way whichever rows
    // it paints only when it paints them at their own place.
    const QRect painted(0, top, image.width(), rows);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(painted);
    // Several threads may paint rows of the same scene.
    render(document, painter, transform, QRectF(painted), SvgTextOutput::Outlines, SvgPathSharing::Copied, deadline);
}

} // namespace kvor::svg
