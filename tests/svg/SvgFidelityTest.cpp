/*
 * Renders each SVG fixture and each template in the templates folder with the project's renderer
 * and compares the result with librsvg's picture of the same file. A test fails when the mean
 * per-channel difference reaches 0.02 or a gross region grows past 12. One parameterised suite is
 * instantiated twice, once over a fixed fixture list and once over the templates folder, and each
 * test is named after its file. Every test is skipped when rsvg-convert is not on PATH. A further
 * test checks that the comparison itself notices one missing shape.
 */
#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

using namespace kvor::svg;
using namespace kvor::svg::test;

namespace {

// Both renderers draw at this longer side in pixels. A drawing elongated enough that its shorter
// side would fall under kMinShorterSide pixels is drawn larger instead.
constexpr int kLongerSide = 800;
constexpr int kMinShorterSide = 300;

// Each test takes one SVG path. SetUp sets up the GUI application before any rendering and skips
// the test when librsvg's converter cannot be found.
class RendererFidelity : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ensureGuiApplication();
        if (!haveLibrsvg())
            GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    }
};

// `vemra-cli render` of the file beside rsvg-convert's picture of it, at the same longer side.
TEST_P(RendererFidelity, MatchesLibrsvg) {
    const QString svg = QString::fromStdString(GetParam());
    SvgDocument document;
    document.loadFromFile(svg);
    // Narrow strips are compared at a size that gives them some height: at a few dozen
    // pixels, glyph rasterising alone would dominate the difference.
    const QRectF drawing = SvgRenderer::documentRect(document);
    const double elongation = std::max(drawing.width(), drawing.height()) / std::min(drawing.width(), drawing.height());
    // For a drawing 1000 by 100 the elongation is 10, so longerSide is max(800, ceil(300 * 10)) =
    // 3000 and the strip is 300 pixels tall. For 220 by 245 the elongation is about 1.11, 300 *
    // 1.11 is about 334, and 800 stays.
    const int longerSide = std::max(kLongerSide, static_cast<int>(std::ceil(kMinShorterSide * elongation)));

    const ImageDifference difference = compareFileWithLibrsvg(svg, longerSide);
    // RecordProperty writes both measures into the test's report even when it passes, so drift
    // below the limits can still be followed.
    RecordProperty("meanPerChannel", std::to_string(difference.meanPerChannel));
    RecordProperty("largestGrossRegion", difference.largestGrossRegion);
    // The difference map is saved only when one of the two limits checked below is crossed. It is
    // named after the file, so failures of several files in one run do not overwrite each other.
    if ((difference.meanPerChannel >= 0.02 || difference.largestGrossRegion > 12) && !difference.map.isNull())
        difference.map.save(QDir::temp().filePath(QStringLiteral("svg-fidelity-%1-diff.png").arg(QFileInfo(svg).completeBaseName())));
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

// Test names may hold only letters, digits and underscores. For "use-nested.v2.svg",
// completeBaseName drops only the last suffix, giving "use-nested.v2", which becomes
// "use_nested_v2".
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
    const QImage complete = renderDocument(document, kLongerSide);
    // The last child of the root is taken as a group, and its first child is removed. The document
    // is then rendered again at the same size.
    const SvgElementPtr lastGroup = document.rootElement()->child(document.rootElement()->childCount() - 1);
    lastGroup->removeChild(lastGroup->child(0));
    const ImageDifference difference = compareImages(complete, renderDocument(document, kLongerSide));
    EXPECT_GT(difference.largestGrossRegion, 12);
    // Two identical images must give no gross region at all, so the limit of 12 is not met by
    // noise alone.
    EXPECT_EQ(compareImages(complete, complete).largestGrossRegion, 0);
}

} // namespace
