/*
 * Helpers shared by the SVG tests: they start one Qt GUI application on the offscreen platform,
 * load and render documents, compare images with librsvg's rsvg-convert output, and look up scene
 * nodes. compareImages composites both images over white and reports three measures. The first is
 * the worst channel's mean difference, the second the worst 32 x 32 tile. The third is the largest
 * 8-connected region of pixels that still differ by more than 80 in some channel after 3 x 3
 * smoothing. For the librsvg comparison, a document is written to a temporary SVG file and
 * converted to PNG in a temporary directory. The result is compared with renderSvgFile at the same
 * longer side. The application object lives in a file-level pointer that a gtest environment
 * resets at teardown.
 */
#include "SvgTestSupport.h"

#include "SvgRenderFile.h"
#include "SvgRenderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kvor::svg::test {

namespace {

// Side of the square tiles for worstTile; tiles at the right and bottom edges may be narrower, and
// their area is computed to match.
constexpr int kTile = 32;

// Flattens alpha, so transparent and white pixels compare as equal and every later step reads
// plain RGB.
QImage overWhite(const QImage& image) {
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    return result;
}

// Each pixel replaced by the mean of its 3 x 3 neighbourhood.
QImage smoothed(const QImage& image) {
    // Near the borders the neighbourhood is clipped: n is 4 at a corner, 6 along an edge and 9
    // inside. Dividing by n keeps the mean unbiased; integer division truncates it.
    QImage result(image.size(), QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int sy = std::max(0, y - 1); sy <= std::min(height - 1, y + 1); ++sy) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
                for (int sx = std::max(0, x - 1); sx <= std::min(width - 1, x + 1); ++sx) {
                    const QRgb c = row[sx];
                    r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                }
            }
            out[x] = qRgb(r / n, g / n, b / n);
        }
    }
    return result;
}

// Size of the largest 8-connected group of marked pixels, found by a flood fill with an explicit
// stack rather than recursion. A pixel is marked seen when pushed, so it is counted once. No
// marked pixels gives 0. marked must hold width * height entries, row by row.
int largestRegion(const std::vector<bool>& marked, int width, int height) {
    std::vector<bool> seen(marked.size(), false);
    std::vector<int> stack;
    int largest = 0;
    for (int start = 0; start < width * height; ++start) {
        if (!marked[static_cast<size_t>(start)] || seen[static_cast<size_t>(start)])
            continue;
        int size = 0;
        stack.push_back(start);
        seen[static_cast<size_t>(start)] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            // Index decoding: at = y * width + x, so at 23 with width 10 gives x 3, y 2.
            const int x = at % width, y = at / width;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const auto next = static_cast<size_t>(ny * width + nx);
                    if (marked[next] && !seen[next]) {
                        seen[next] = true;
                        stack.push_back(static_cast<int>(next));
                    }
                }
            }
        }
        largest = std::max(largest, size);
    }
    return largest;
}

} // namespace

namespace {

// Null until ensureGuiApplication makes an application; that one is owned here.
std::unique_ptr<QGuiApplication> application;

// The application must go before the program's exit handlers run: Qt's own statics are
// gone by then.
class GuiApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override { application.reset(); }
};

// Initialising this namespace-scope constant registers the environment during static
// initialisation, so no test has to do it.
const ::testing::Environment* const registeredEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);  // gtest takes ownership

} // namespace

// If any application object already exists, including one created elsewhere, it is left as it is
// and not owned here.
void ensureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    // A platform already chosen through the environment wins; offscreen is set only when none is
    // given.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QGuiApplication keeps using argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "svg_tests";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QGuiApplication>(argc, argv);
}

QString fixturePath(const QString& name) {
    // KVOR_SVG_FIXTURES is a string literal joined with "/" at compile time.
    return QStringLiteral(KVOR_SVG_FIXTURES "/") + name;
}

void loadText(SvgDocument& document, const char* svg) {
    // On an exception the test is marked failed and this helper returns; the caller continues with
    // whatever the document holds.
    ASSERT_NO_THROW(document.loadFromData(QByteArray(svg)));
}

// Makes a square size x size image cleared to transparent and lets SvgRenderer::renderToImage draw
// into it.
QImage renderDocument(const SvgDocument& document, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    SvgRenderer::renderToImage(document, image);
    return image;
}

// Converts to non-premultiplied ARGB32 so the channels are unscaled, then blends each one as
// channel * a + 255 * (1 - a), rounded. Example: pure red at alpha 0.5 gives red 255 and green and
// blue 0 + 127.5 + 0.5 = 128, so (255,128,128).
QRgb pixelOverWhite(const QImage& image, int x, int y) {
    const QColor c = QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(x, y));
    const double a = c.alphaF();
    auto over = [a](int channel) { return static_cast<int>(channel * a + 255 * (1.0 - a) + 0.5); };
    return qRgb(over(c.red()), over(c.green()), over(c.blue()));
}

ImageDifference compareImages(const QImage& expected, const QImage& actual) {
    ImageDifference difference;
    // Images of different sizes count as wholly different: both means are 1 and every pixel counts
    // as one gross region. map stays null.
    if (expected.size() != actual.size()) {
        difference.meanPerChannel = 1.0;
        difference.worstTile = 1.0;
        difference.largestGrossRegion = expected.width() * expected.height();
        return difference;
    }
    const QImage a = overWhite(expected);
    const QImage b = overWhite(actual);
    const int width = a.width(), height = a.height();
    double sums[3] = {0, 0, 0};
    // Rounds up, so a width of 100 gives 4 tiles across, the last only 4 pixels wide.
    const int tilesAcross = (width + kTile - 1) / kTile;
    std::vector<double> tileSums(size_t(tilesAcross) * size_t((height + kTile - 1) / kTile), 0.0);
    for (int y = 0; y < height; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = rowA[x], q = rowB[x];
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)), db = std::abs(qBlue(p) - qBlue(q));
            sums[0] += dr;
            sums[1] += dg;
            sums[2] += db;
            // A tile accumulates each pixel's worst channel difference.
            tileSums[size_t(y / kTile) * size_t(tilesAcross) + size_t(x / kTile)] += std::max({dr, dg, db});
        }
    }
    const double pixels = static_cast<double>(width) * height * 255.0;
    // Takes the worst channel's total, not the average over channels, and divides by 255 per
    // pixel, giving a value in 0..1.
    difference.meanPerChannel = std::max({sums[0], sums[1], sums[2]}) / pixels;
    for (size_t tile = 0; tile < tileSums.size(); ++tile) {
        const int left = int(tile % size_t(tilesAcross)) * kTile, top = int(tile / size_t(tilesAcross)) * kTile;
        // An edge tile's area counts only its real pixels: with width 100, the tile at left 96
        // spans 4 columns.
        const double area = double(std::min(kTile, width - left)) * std::min(kTile, height - top) * 255.0;
        difference.worstTile = std::max(difference.worstTile, tileSums[tile] / area);
    }

    // Smoothing spreads a lone pixel's difference over its neighbours. One pixel off by 255 in a
    // uniform area becomes 255 / 9 = 28 at most, below kGross, so only differences that span
    // several neighbouring pixels are marked gross.
    const QImage sa = smoothed(a), sb = smoothed(b);
    std::vector<bool> gross(static_cast<size_t>(width) * size_t(height), false);
    // The map starts as the actual image over white; gross pixels are then painted red.
    difference.map = b.copy();
    constexpr int kGross = 80;
    for (int y = 0; y < height; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(sa.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(sb.constScanLine(y));
        auto* mapRow = reinterpret_cast<QRgb*>(difference.map.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = rowA[x], q = rowB[x];
            if (std::abs(qRed(p) - qRed(q)) > kGross || std::abs(qGreen(p) - qGreen(q)) > kGross ||
                std::abs(qBlue(p) - qBlue(q)) > kGross) {
                gross[static_cast<size_t>(y) * size_t(width) + size_t(x)] = true;
                mapRow[x] = qRgb(255, 0, 0);
            }
        }
    }
    difference.largestGrossRegion = largestRegion(gross, a.width(), a.height());
    return difference;
}

bool haveLibrsvg() {
    return !QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty();
}

QImage librsvgImageOfFile(const QString& svgPath, int longerSide) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QImage();
    const QString pngPath = scratch.filePath(QStringLiteral("librsvg.png"));
    // -w first; a drawing taller than wide is drawn again by its height.
    for (const char* side : {"-w", "-h"}) {
        // The exit status is not checked; success is judged by the size of the PNG read back.
        QProcess::execute(QStringLiteral("rsvg-convert"),
                          {QLatin1StringView(side), QString::number(longerSide), QStringLiteral("-o"), pngPath, svgPath});
        // Read only once it has the size wanted: the other side of a narrow drawing may be too
        // long an image to read.
        const QSize size = QImageReader(pngPath).size();
        // Trace: a 200 x 100 drawing with longerSide 400 comes out 400 x 200 from -w, and its
        // longer side matches. A 100 x 200 drawing comes out 400 x 800 from -w, so -h is tried and
        // gives 200 x 400. With no readable PNG the size is invalid and loading gives a null image
        // at once.
        if (!size.isValid() || std::max(size.width(), size.height()) == longerSide)
            return QImage(pngPath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Both attempts gave the wrong longer side.
    return QImage();
}

// When rsvg-convert draws nothing, the test is marked failed and a maximal difference is returned.
// In aggregate order that is mean 1, largest region 0, worst tile 1 and a null map.
ImageDifference compareFileWithLibrsvg(const QString& svgPath, int longerSide) {
    const QImage expected = librsvgImageOfFile(svgPath, longerSide);
    EXPECT_FALSE(expected.isNull()) << "rsvg-convert drew nothing";
    if (expected.isNull())
        return ImageDifference{1.0, 0, 1.0, QImage()};
    return compareImages(expected, renderSvgFile(svgPath, longerSide));
}

ImageDifference compareWithLibrsvg(const SvgDocument& document, int longerSide) {
    QTemporaryDir scratch;
    const QString svgPath = scratch.filePath(QStringLiteral("drawing.svg"));
    QFile file(svgPath);
    // The file is opened only when the temporary directory is valid; a write of zero bytes still
    // counts as written.
    const bool written = scratch.isValid() && file.open(QIODevice::WriteOnly) && file.write(document.toSvgText()) >= 0;
    EXPECT_TRUE(written) << "the drawing's SVG could not be written";
    if (!written)
        return ImageDifference{1.0, 0, 1.0, QImage()};
    // Closing flushes QFile's buffer, so rsvg-convert reads the whole text.
    file.close();
    return compareFileWithLibrsvg(svgPath, longerSide);
}

// Index of the first scene node whose element matches, found by a linear scan.
int sceneNodeOf(const SvgScene& scene, const SvgElement* element) {
    for (std::size_t i = 0; i < scene.nodes().size(); ++i)
        if (scene.nodes()[i].element == element)
            return int(i);
    return -1;
}

// Follows parent links from node until a negative parent is reached. The starting node counts as
// inside itself, and a node of -1 gives false at once.
bool sceneNodeIsBelow(const SvgScene& scene, int node, int ancestor) {
    for (; node >= 0; node = scene.nodes().at(std::size_t(node)).parent)
        if (node == ancestor)
            return true;
    return false;
}

} // namespace kvor::svg::test
