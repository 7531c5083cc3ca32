// The files a user gets against librsvg's picture of the same drawing: `vemra-cli export` writes
// the SVG, its PNG and `vemra-cli render` of that SVG; `rsvg-convert` draws the SVG at the same
// longer side. Both of ours must have librsvg's pixel size exactly and show the same picture to
// within a fraction of a percent on the whole, and nowhere much worse.
#include "CliTestSupport.h"
#include "SvgTestSupport.h"
#include "app/cli/CliDrawing.h"
#include "families/kVORFamilies.h"
#include "model/Drawing.h"

#include "../families/kVOR600TestRacks.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr double kMeanGoal = 0.005;
constexpr double kTileGoal = 0.05;

struct DrawingCase {
    const char* name;
    const char* family;  // with an empty code: the family's default drawing
    const char* code;    // empty and no rack: the family's default
    bool catalogueRack = false;  // a kVOR600 rack with every module of the catalogue
    int size = 1600;
};

void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name << " at " << c.size; }

// librsvg's picture with the longer side aSize long: -w first, -h when the drawing is taller.
QImage DrawnByLibrsvg(const QString& aSvg, const QString& aPng, int aSize)
{
    for (const char* side : {"-w", "-h"}) {
        QProcess::execute(QStringLiteral("rsvg-convert"), {QLatin1StringView(side), QString::number(aSize), QStringLiteral("-o"), aPng, aSvg});
        // Read only once it has the size wanted: the other side of a narrow drawing may be too
        // long an image to read.
        const QSize size = QImageReader(aPng).size();
        if (!size.isValid() || std::max(size.width(), size.height()) == aSize)
            return QImage(aPng);
    }
    return QImage();
}

// The source of the drawing on vemra-cli's command line: a code, or a saved document of the rack.
QStringList SourceOf(const DrawingCase& aCase, const QDir& aFolder)
{
    if (!aCase.catalogueRack) {
        const QString code = *aCase.code ? QString::fromLatin1(aCase.code)
                                         : TkVORFamilies::CreateInstance(QString::fromLatin1(aCase.family), 0)->Version();
        return {code};
    }
    Cli::TCliDrawing drawing;
    drawing.model = kVOR600TestRacks::CatalogueRack();
    drawing.model->SetStyleVersion(1);
    drawing.model->SetEditMode(true);
    Drawing::Compose(*drawing.model, drawing.plate, drawing.symbol, nullptr, std::nullopt, nullptr);
    const QString document = aFolder.filePath(QStringLiteral("rack.xml"));
    Cli::WriteDrawingFile(drawing, Cli::TDrawingFile::Xml, document, 0, false);
    return {QStringLiteral("--doc"), document};
}

void ExpectSamePicture(const QImage& aLibrsvg, const QImage& aOurs, const QString& aKeepAs)
{
    ASSERT_FALSE(aOurs.isNull());
    ASSERT_EQ(aOurs.size(), aLibrsvg.size());
    const auto difference = kvor::svg::test::compareImages(aLibrsvg.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                                           aOurs.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    if (difference.meanPerChannel >= kMeanGoal || difference.worstTile >= kTileGoal) {
        const QString keep = QDir::temp().filePath(aKeepAs);
        aLibrsvg.save(keep + QStringLiteral("-librsvg.png"));
        aOurs.save(keep + QStringLiteral("-ours.png"));
        difference.map.save(keep + QStringLiteral("-diff.png"));
    }
    EXPECT_LT(difference.meanPerChannel, kMeanGoal);
    EXPECT_LT(difference.worstTile, kTileGoal);
}

class ShippedImageFidelity : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(ShippedImageFidelity, ExportAndRenderMatchLibrsvg)
{
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    const DrawingCase& c = GetParam();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir folder(scratch.path());
    const QStringList source = SourceOf(c, folder);
    const QString size = QString::number(c.size);
    const QString svg = folder.filePath(QStringLiteral("drawing.svg"));
    const QString exported = folder.filePath(QStringLiteral("exported.png"));
    const QString rendered = folder.filePath(QStringLiteral("rendered.png"));
    const QStringList exportSvg = QStringList{QStringLiteral("export")} + source + QStringList{QStringLiteral("-o"), svg};
    const QStringList exportPng =
        QStringList{QStringLiteral("export")} + source + QStringList{QStringLiteral("-o"), exported, QStringLiteral("--size"), size};
    for (const QStringList& args : {exportSvg, exportPng, QStringList{QStringLiteral("render"), svg, QStringLiteral("-o"), rendered,
                                                                      QStringLiteral("--size"), size}}) {
        const CliProcess::Result run = CliProcess::Run(args, 120);
        ASSERT_EQ(run.exit, 0) << args.join(QLatin1Char(' ')).toStdString() << ": " << run.err.toStdString();
    }
    const QImage librsvg = DrawnByLibrsvg(svg, folder.filePath(QStringLiteral("librsvg.png")), c.size);
    ASSERT_FALSE(librsvg.isNull()) << "rsvg-convert drew nothing";

    const QString keep = QStringLiteral("shipped-fidelity-%1-%2").arg(QLatin1StringView(c.name)).arg(c.size);
    {
        SCOPED_TRACE("vemra-cli export -o x.png");
        ExpectSamePicture(librsvg, QImage(exported), keep + QStringLiteral("-export"));
    }
    {
        SCOPED_TRACE("vemra-cli render x.svg");
        ExpectSamePicture(librsvg, QImage(rendered), keep + QStringLiteral("-render"));
    }
}

std::vector<DrawingCase> Cases()
{
    const DrawingCase drawings[] = {
        {"kVOR100_default", "kVOR100", ""},
        {"kVOR100_equipped", "kVOR100", "kVOR100-S-I5-220"},
        {"kVOR200_default", "kVOR200", ""},
        {"kVOR200_equipped", "kVOR200", "kVOR200-T77-T-4"},
        {"kVOR300_default", "kVOR300", ""},
        {"kVOR300_equipped", "kVOR300", "kVOR300-D71-110"},
        {"kVOR400_default", "kVOR400", ""},
        {"kVOR400_equipped", "kVOR400", "kVOR400-S-XKAT-YF-B1577-24-2122"},
        {"kVOR600_default", "kVOR600", ""},
        {"kVOR600_equipped", "kVOR600", "", true},
    };
    std::vector<DrawingCase> all(std::begin(drawings), std::end(drawings));
    // At the export's full size the comparison takes seconds a drawing: the equipped plates
    // of the smallest, the largest and the rack family stand for the rest.
    for (const DrawingCase& drawing : drawings) {
        const std::string name = drawing.name;
        if (name == "kVOR100_equipped" || name == "kVOR400_equipped" || name == "kVOR600_equipped") {
            DrawingCase large = drawing;
            large.size = 4800;
            all.push_back(large);
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ShippedImageFidelity, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.param.size); });

} // namespace
