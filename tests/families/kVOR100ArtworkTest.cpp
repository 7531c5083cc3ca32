// The composed kVOR100 plate as it is drawn: nominal values inside their module and clear of
// each other, and the same picture in librsvg as in our renderer.
#include "families/kVOR100/kVOR100Modules.h"
#include "model/Drawing.h"

#include "SvgRenderer.h"
#include "SvgScene.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;

// Every analog module with nominal values, given a value as long as a user would write.
TEST(kVOR100Artwork, NominalValuesStayInsideTheirModule)
{
    for (const char* code : {"kVOR100-S-I1-220", "kVOR100-4-I5-024", "kVOR100-A-U1-110", "kVOR100-S-U2-220"}) {
        TkVOR100Modules model;
        model.SetVersion(QString::fromLatin1(code));
        ASSERT_EQ(model.Version(), QLatin1StringView(code));
        SvgDocument plate, symbol;
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
        const auto placed = Drawing::PlacedTexts(model, plate);
        ASSERT_FALSE(placed.isEmpty()) << code;
        for (const auto& [id, text] : placed)
            TkVORModules::SVGSetText(plate, id, QStringLiteral("In=5 A"));
        const auto scene = SvgScene::of(plate);

        QRectF outline;
        const int figure = kvor::svg::test::sceneNodeOf(*scene, plate.findUse(QStringLiteral("X1.figure")).get());
        ASSERT_GE(figure, 0);
        for (const SvgSceneItem& item : scene->items())
            if (item.kind == SvgSceneItem::Kind::Shape && item.visible && kvor::svg::test::sceneNodeIsBelow(*scene, item.node, figure))
                outline |= item.bounds;

        QList<std::pair<QString, QRectF>> boxes;
        for (const auto& [id, text] : placed) {
            const int node = kvor::svg::test::sceneNodeOf(*scene, plate.findText(id).get());
            QRectF box;
            for (const SvgSceneItem& item : scene->items())
                if (item.visible && !item.bounds.isEmpty() && kvor::svg::test::sceneNodeIsBelow(*scene, item.node, node))
                    box |= item.bounds;
            EXPECT_FALSE(box.isEmpty()) << id.toStdString() << " is not drawn in " << code;
            EXPECT_TRUE(outline.contains(box)) << id.toStdString() << " runs off its module in " << code;
            for (const auto& [otherID, otherBox] : boxes)
                EXPECT_FALSE(otherBox.intersects(box)) << id.toStdString() << " overlaps " << otherID.toStdString();
            boxes.append({id, box});
        }
    }
}

// The composed plate, written out as SVG, looks the same in librsvg as in our renderer.
TEST(kVOR100Fidelity, ComposedPlatesMatchLibrsvg)
{
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    for (const char* code : {"kVOR100-V-Io-012", "kVOR100-A-U2-110", "kVOR100-4-IS-048", "kVOR100-S-I1-220", "kVOR100-S-i5-220"}) {
        TkVOR100Modules model;
        model.SetVersion(QString::fromLatin1(code));
        SvgDocument plate, symbol;
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
        for (const auto& [id, text] : Drawing::PlacedTexts(model, plate))
            TkVORModules::SVGSetText(plate, id, QStringLiteral("In=1 A"));
        const auto difference = kvor::svg::test::compareWithLibrsvg(plate, 1640);
        EXPECT_LT(difference.meanPerChannel, 0.02) << code;
        EXPECT_LE(difference.largestGrossRegion, 12) << code;
    }
}

} // namespace
