// The plate of every family, as it starts and fully equipped, drawn by our renderer and by
// librsvg from the same SVG at the export sizes: the same picture to within a fraction of a
// percent on the whole, and nowhere much worse.
#include "families/kVORFamilies.h"
#include "model/Drawing.h"

#include "SvgRenderer.h"
#include "SvgTestSupport.h"
#include "kVOR600TestRacks.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A plate fails when either the mean difference or the worst tile reaches its goal; the values are
// compared as fractions, so 0.005 is half a percent.
constexpr double kMeanGoal = 0.005;
constexpr double kTileGoal = 0.05;

struct PlateCase {
    const char* name;
    const char* family;
    int styleVersion;
    const char* code;  // empty: the family's default, or the rack below
    // When set, this builds the model instead of the family factory, and the style version is
    // still applied to it afterwards.
    std::function<std::unique_ptr<TkVORModules>()> rack;
};

struct SizedCase {
    PlateCase plate;
    int size;  // the longer side in pixels
};

// Googletest prints a failing parameter through this, so a failure names the plate and its size
// instead of raw bytes.
void PrintTo(const SizedCase& c, std::ostream* os) { *os << c.plate.name << " at " << c.size; }

class PlateFidelity : public ::testing::TestWithParam<SizedCase> {};

TEST_P(PlateFidelity, MatchesLibrsvg) {
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    const PlateCase& c = GetParam().plate;
    std::unique_ptr<TkVORModules> model =
        c.rack ? c.rack() : TkVORFamilies::CreateInstance(QString::fromLatin1(c.family), c.styleVersion);
    model->SetStyleVersion(c.styleVersion);
    // A case with an empty code keeps the model as it was created; a given code has to read back
    // exactly as written.
    if (*c.code) {
        model->SetVersion(QString::fromLatin1(c.code));
        ASSERT_EQ(model->Version(), QString::fromLatin1(c.code));
    }
    SvgDocument plate, symbol;
    Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);
    const QRectF drawing = kvor::svg::SvgRenderer::documentRect(plate);
    // The plate's longer side is handed to librsvg as the size, so a wide plate at 1600 gets 1600
    // pixels of width and a proportional height.
    const auto side = drawing.width() >= drawing.height() ? kvor::svg::test::LibrsvgSide::Width : kvor::svg::test::LibrsvgSide::Height;
    const QImage expected = kvor::svg::test::renderWithLibrsvg(plate, GetParam().size, side);
    ASSERT_FALSE(expected.isNull()) << "rsvg-convert drew nothing";
    // Our renderer draws at librsvg's exact image size, so the comparison can go pixel by pixel
    // without any rescaling.
    const QImage actual = kvor::svg::test::renderLikeLibrsvg(plate, expected.size(), GetParam().size, side);
    const auto difference = kvor::svg::test::compareImages(expected, actual);
    RecordProperty("meanPerChannel", std::to_string(difference.meanPerChannel));
    RecordProperty("worstTile", std::to_string(difference.worstTile));
    // Only a failing case leaves the librsvg image, our image and the difference map in the
    // temporary directory, named by plate and size.
    if (difference.meanPerChannel >= kMeanGoal || difference.worstTile >= kTileGoal) {
        const QString keep = QDir::temp().filePath(QStringLiteral("plate-fidelity-%1-%2").arg(QString::fromLatin1(c.name)).arg(GetParam().size));
        expected.save(keep + QStringLiteral("-librsvg.png"));
        actual.save(keep + QStringLiteral("-ours.png"));
        difference.map.save(keep + QStringLiteral("-diff.png"));
    }
    EXPECT_LT(difference.meanPerChannel, kMeanGoal);
    EXPECT_LT(difference.worstTile, kTileGoal);
}

std::vector<SizedCase> cases() {
    const PlateCase plates[] = {
        {"kVOR100_default", "kVOR100", 0, "", nullptr},
        {"kVOR100_equipped", "kVOR100", 0, "kVOR100-A-U1-110", nullptr},
        {"kVOR200_default", "kVOR200", 0, "", nullptr},
        {"kVOR200_equipped", "kVOR200", 0, "kVOR200-T77-T-4", nullptr},
        {"kVOR300_default", "kVOR300", 0, "", nullptr},
        {"kVOR300_equipped", "kVOR300", 0, "kVOR300-D71-110", nullptr},
        {"kVOR400_default", "kVOR400", 0, "", nullptr},
        {"kVOR400_equipped", "kVOR400", 0, "kVOR400-P-ABCD-JX-D1577-12-1111", nullptr},
        {"kVOR600_default", "kVOR600", 0, "", nullptr},
        {"kVOR600_equipped", "kVOR600", 1, "", [] { return std::unique_ptr<TkVORModules>(kVOR600TestRacks::CatalogueRack()); }},
    };
    std::vector<SizedCase> all;
    // Ten plates at two sizes each give twenty cases.
    for (int size : {1600, 4800})
        for (const PlateCase& plate : plates)
            all.push_back({plate, size});
    return all;
}

// The test names join the plate name and the size, for example kVOR100_default_1600, which uses
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryFamily, PlateFidelity, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.plate.name) + "_" + std::to_string(info.param.size);
});

} // namespace
