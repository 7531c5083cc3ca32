// Strokes that run far beyond the image are cut to what is visible before stroking: the picture
// must stay the one the whole stroke gives, dashes in place and corners joined.
#include "SvgDash.h"
#include "SvgStrokeClip.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kvor::svg;

namespace {

constexpr int kSize = 300;

QImage Painted(const std::function<void(QPainter&)>& aPaint)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    aPaint(painter);
    return image;
}

// Pixels whose channels differ by more than a rounding step.
int DifferentPixels(const QImage& aOne, const QImage& aOther)
{
    int different = 0;
    for (int y = 0; y < aOne.height(); ++y)
        for (int x = 0; x < aOne.width(); ++x) {
            const QRgb a = aOne.pixel(x, y);
            const QRgb b = aOther.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8)
                ++different;
        }
    return different;
}

QPainterPath ZigZag(double aReach)
{
    QPainterPath path(QPointF(-aReach, 5));
    for (int i = 1; i < 40; ++i)
        path.lineTo(i % 2 ? aReach : -aReach, 5 + i * 7.3);
    return path;
}

TEST(SvgStrokeClip, CutStrokesPaintWhatTheWholeStrokePaints)
{
    QPainterPath closed;
    closed.addPolygon(QPolygonF({QPointF(40, 40), QPointF(5000, 90), QPointF(250, 260), QPointF(-3000, 200)}));
    closed.closeSubpath();
    QPainterPath curve(QPointF(-2000, 150));
    curve.cubicTo(QPointF(100, -400), QPointF(200, 700), QPointF(4000, 120));
    // Dashes come to the stroker already cut out of the path, stroked with a solid pen.
    const QPainterPath dashedZigZag = dashedPath(ZigZag(3000), {6.0, 3.75}, 1.9);
    const QPen thin(Qt::black, 1.5);
    const QPen solid(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QTransform turned;
    turned.translate(150, 150).rotate(17).scale(1.3, 0.8).translate(-150, -150);
    const struct {
        const char* name;
        QPainterPath path;
        QPen pen;
        QTransform transform;
    } cases[] = {
        {"solid zig-zag", ZigZag(3000), solid, QTransform()},
        {"dashed zig-zag", dashedZigZag, thin, QTransform()},
        {"dashed zig-zag, turned and stretched", dashedZigZag, thin, turned},
        {"closed, first corner visible", closed, solid, QTransform()},
        {"curve", curve, solid, turned},
    };
    const QRectF visible = QRectF(0, 0, kSize, kSize).adjusted(-20, -20, 20, 20);
    for (const auto& c : cases) {
        const QImage whole = Painted([&](QPainter& aPainter) {
            aPainter.setTransform(c.transform);
            aPainter.strokePath(c.path, c.pen);
        });
        const QPainterPath pieces = visibleStrokePieces(c.path, c.transform, visible);
        ASSERT_FALSE(pieces.isEmpty()) << c.name;
        const QImage cut = Painted([&](QPainter& aPainter) {
            aPainter.setTransform(c.transform);
            aPainter.strokePath(pieces, c.pen);
        });
        EXPECT_LT(DifferentPixels(whole, cut), kSize) << c.name;
        // Only the visible part is kept: no piece reaches far beyond the image.
        EXPECT_TRUE(visible.adjusted(-1, -1, 1, 1).contains(c.transform.map(pieces).boundingRect())) << c.name;
    }
}

TEST(SvgStrokeClip, NothingVisibleGivesNoPieces)
{
    QPainterPath away(QPointF(-500, -500));
    away.lineTo(-400, -300);
    EXPECT_TRUE(visibleStrokePieces(away, QTransform(), QRectF(0, 0, 100, 100)).isEmpty());
    EXPECT_TRUE(visibleStrokePieces(ZigZag(300), QTransform(0, 0, 0, 0, 0, 0), QRectF(0, 0, 100, 100)).isEmpty())
        << "a transform without inverse shows nothing";
}

} // namespace
