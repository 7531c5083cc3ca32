#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace kvor::svg;
using namespace kvor::svg::test;

namespace {

constexpr int kWidth = 800;

class RendererFidelity : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ensureGuiApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    }
};

QImage renderWithLibrsvg(const QString& svgPath, const QString& pngPath) {
    QProcess process;
    process.start(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("-w"), QString::number(kWidth), QStringLiteral("-o"), pngPath, svgPath});
    process.waitForFinished(60000);
    return QImage(pngPath);
}

TEST_P(RendererFidelity, MatchesLibrsvg) {
    const QString svg = fixturePath(QString::fromLatin1(GetParam()));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QImage expected = renderWithLibrsvg(svg, scratch.filePath(QStringLiteral("expected.png")));
    ASSERT_FALSE(expected.isNull()) << "rsvg-convert failed on " << svg.toStdString();

    SvgDocument document;
    document.loadFromFile(svg);
    QImage actual(kWidth, kWidth, QImage::Format_ARGB32_Premultiplied);
    actual.fill(Qt::transparent);
    SvgRenderer::renderToImage(document, actual);

    const ImageDifference difference = compareImages(expected, actual);
    RecordProperty("meanPerChannel", std::to_string(difference.meanPerChannel));
    RecordProperty("largestGrossRegion", difference.largestGrossRegion);
    if (difference.meanPerChannel >= 0.02 || difference.largestGrossRegion > 12) {
        const QString keep = QDir::temp().filePath(QStringLiteral("svg-fidelity-") + QString::fromLatin1(GetParam()));
        expected.save(keep + QStringLiteral("-librsvg.png"));
        actual.save(keep + QStringLiteral("-ours.png"));
        difference.map.save(keep + QStringLiteral("-diff.png"));
    }
    EXPECT_EQ(expected.size(), actual.size());
    EXPECT_LT(difference.meanPerChannel, 0.02);
    EXPECT_LE(difference.largestGrossRegion, 12);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RendererFidelity,
                         ::testing::Values("paths.svg", "transforms.svg", "use_nested.svg", "display_none.svg",
                                           "text_anchor.svg", "clip_paths.svg", "shapes_styles.svg"),
                         [](const auto& info) { return QString::fromLatin1(info.param).section(QLatin1Char('.'), 0, 0).toStdString(); });

} // namespace
