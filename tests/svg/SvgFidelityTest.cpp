#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

using namespace kvor::svg;
using namespace kvor::svg::test;

namespace {

constexpr int kWidth = 800;
constexpr int kMinHeight = 300;

class RendererFidelity : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ensureGuiApplication();
        if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    }
};

QImage renderWithLibrsvg(const QString& svgPath, const QString& pngPath, int width) {
    QProcess process;
    process.start(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("-w"), QString::number(width), QStringLiteral("-o"), pngPath, svgPath});
    process.waitForFinished(60000);
    return QImage(pngPath);
}

TEST_P(RendererFidelity, MatchesLibrsvg) {
    const QString svg = QString::fromStdString(GetParam());
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    SvgDocument document;
    document.loadFromFile(svg);
    // Narrow strips are compared at a width that gives them some height: at a few dozen
    // pixels, glyph rasterising alone would dominate the difference.
    const QRectF drawing = SvgRenderer::documentRect(document);
    const int width = std::max(kWidth, static_cast<int>(std::ceil(kMinHeight * drawing.width() / drawing.height())));
    const QImage expected = renderWithLibrsvg(svg, scratch.filePath(QStringLiteral("expected.png")), width);
    ASSERT_FALSE(expected.isNull()) << "rsvg-convert failed on " << svg.toStdString();

    // Painted into librsvg's own image size, placed as rsvg-convert places it.
    const QImage actual = renderLikeLibrsvg(document, expected.size(), width);

    const ImageDifference difference = compareImages(expected, actual);
    RecordProperty("meanPerChannel", std::to_string(difference.meanPerChannel));
    RecordProperty("largestGrossRegion", difference.largestGrossRegion);
    if (difference.meanPerChannel >= 0.02 || difference.largestGrossRegion > 12) {
        const QString keep = QDir::temp().filePath(QStringLiteral("svg-fidelity-") + QFileInfo(svg).completeBaseName());
        expected.save(keep + QStringLiteral("-librsvg.png"));
        actual.save(keep + QStringLiteral("-ours.png"));
        difference.map.save(keep + QStringLiteral("-diff.png"));
    }
    EXPECT_LT(difference.meanPerChannel, 0.02);
    EXPECT_LE(difference.largestGrossRegion, 12);
}

std::vector<std::string> fixtures() {
    std::vector<std::string> paths;
    for (const char* name : {"paths.svg", "transforms.svg", "use_nested.svg", "display_none.svg", "text_anchor.svg",
                             "clip_paths.svg", "shapes_styles.svg"})
        paths.push_back(fixturePath(QString::fromLatin1(name)).toStdString());
    return paths;
}

// Every template the program carries.
std::vector<std::string> templates() {
    std::vector<std::string> paths;
    const QDir folder(QStringLiteral(KVOR_TEMPLATES_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        paths.push_back(folder.filePath(name).toStdString());
    return paths;
}

std::string testNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RendererFidelity, ::testing::ValuesIn(fixtures()), testNameOf);
INSTANTIATE_TEST_SUITE_P(Templates, RendererFidelity, ::testing::ValuesIn(templates()), testNameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RendererFidelity);

} // namespace

namespace {

// The comparison itself must see a real fault: one small shape missing.
TEST(ImageComparison, FlagsAMissingShape) {
    ensureGuiApplication();
    SvgDocument document;
    document.loadFromFile(fixturePath(QStringLiteral("shapes_styles.svg")));
    const QImage complete = renderDocument(document, kWidth);
    const SvgElementPtr lastGroup = document.rootElement()->child(document.rootElement()->childCount() - 1);
    lastGroup->removeChild(lastGroup->child(0));
    const ImageDifference difference = compareImages(complete, renderDocument(document, kWidth));
    EXPECT_GT(difference.largestGrossRegion, 12);
    EXPECT_EQ(compareImages(complete, complete).largestGrossRegion, 0);
}

} // namespace
