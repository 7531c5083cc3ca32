// The composed kVOR600 rack as it is drawn: every placed text of every module of the catalogue
// stays inside its module and clear of the other texts, and librsvg draws the same picture.
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "model/Identifiers.h"

#include "SvgRenderer.h"
#include "SvgScene.h"
#include "SvgTestSupport.h"
#include "kVOR600TestRacks.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;

// One drawn text element: its id, the slot number parsed from that id, and the union of the bounds
// of every shape drawn for it.
struct DrawnText {
    QString id;
    int slot = 0;
    QRectF box;
};

TEST(kVOR600Artwork, EveryModuleKeepsItsTextsInsideItsOutlineAndApart)
{
    const auto model = kVOR600TestRacks::CatalogueRack();
    model->SetEditMode(true);
    model->SetStyleVersion(int(TkVOR600Subrack::rack3));
    SvgDocument plate, symbol;
    Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);
    const auto scene = SvgScene::of(plate);

    // The outline of each occupied slot is the union of all visible shapes below its figure node;
    // empty positions get no entry.
    QHash<int, QRectF> outlines;
    int slot = 0;
    while (model->GetNextSlot(slot)) {
        if (model->ModuleID(slot) == QLatin1StringView(Rack600::EmptyModule))
            continue;
        // A negative node means the figure use was not found in the scene.
        const int figure = kvor::svg::test::sceneNodeOf(*scene, plate.findUse(QStringLiteral("X%1.figure").arg(slot)).get());
        ASSERT_GE(figure, 0) << slot;
        for (const SvgSceneItem& item : scene->items())
            if (item.kind == SvgSceneItem::Kind::Shape && item.visible && kvor::svg::test::sceneNodeIsBelow(*scene, item.node, figure))
                outlines[slot] |= item.bounds;
    }

    // Shapes are grouped by their nearest Text ancestor, and each text's glyph boxes are merged.
    // Only ids starting with X, which carry a slot number, are kept.
    QHash<QString, DrawnText> texts;
    for (const SvgSceneItem& item : scene->items()) {
        if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || item.node < 0 || item.bounds.isEmpty())
            continue;
        const auto* element = scene->nodes().at(std::size_t(item.node)).element;
        // Climbs from the shape's element until a Text element is found, leaving null if there is
        // none.
        for (; element && element->kind() != kvor::svg::SvgElementKind::Text; element = element->parentNode()) {
        }
        if (!element || !element->id().startsWith(QLatin1Char('X')))
            continue;
        DrawnText& text = texts[element->id()];
        text.id = element->id();
        text.slot = Ids::SlotNumberOf(text.id);
        text.box |= item.bounds;
    }
    // Only non-empty placed texts count, since a blank text draws no shape and so never enters the
    // map.
    int written = 0;
    for (const auto& [id, text] : Drawing::PlacedTexts(*model, plate))
        written += text.isEmpty() ? 0 : 1;
    ASSERT_GT(written, 200);
    EXPECT_EQ(texts.size(), written) << "every placed text is drawn, blank ones keep their place";

    const QList<DrawnText> list = texts.values();
    for (const DrawnText& text : list) {
        // value() gives an empty rectangle for a slot without an outline. That rectangle contains
        // nothing, so a text on such a slot fails too.
        EXPECT_TRUE(outlines.value(text.slot).contains(text.box)) << text.id.toStdString() << " runs off its module";
        // Comparing only with ids below text.id checks each pair once.
        for (const DrawnText& other : list)
            if (other.id < text.id && other.box.intersects(text.box))
                ADD_FAILURE() << text.id.toStdString() << " overlaps " << other.id.toStdString();
    }
}

// The composed rack written out as SVG looks the same in librsvg as in our renderer, with two
// subracks and with three.
TEST(kVOR600Fidelity, ComposedRacksMatchLibrsvg)
{
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    for (const auto rack : {TkVOR600Subrack::rack2, TkVOR600Subrack::rack3}) {
        // Two subracks use a new default model; three use the catalogue rack.
        const auto model = rack == TkVOR600Subrack::rack2 ? std::make_unique<TkVOR600Modules>() : kVOR600TestRacks::CatalogueRack();
        model->SetEditMode(true);
        model->SetStyleVersion(int(rack));
        SvgDocument plate, symbol;
        Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);
        // Two subracks show a drawing 431 x 273.45, three the whole 431 x 404.
        const QRectF drawing = kvor::svg::SvgRenderer::documentRect(plate);
        // 431 / 273.45 ≈ 1.576 and 431 / 404 ≈ 1.067.
        const double aspect = rack == TkVOR600Subrack::rack2 ? 431 / 273.45 : 431.0 / 404;
        EXPECT_NEAR(drawing.width() / drawing.height(), aspect, 0.01);
        // The plate is drawn by both renderers with the argument 1400. The mean difference per
        // channel must stay below 0.02 and the largest region of gross difference at 12 or less.
        const auto difference = kvor::svg::test::compareWithLibrsvg(plate, 1400);
        EXPECT_LT(difference.meanPerChannel, 0.02) << int(rack);
        EXPECT_LE(difference.largestGrossRegion, 12) << int(rack);
    }
}

} // namespace
