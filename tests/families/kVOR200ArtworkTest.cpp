// The composed kVOR200 plate as it is drawn: every placed text stays inside its module's outline
// and clear of the others, also under long user names, and librsvg draws the same picture.
#include "families/kVOR200/kVOR200Modules.h"
#include "model/Drawing.h"

#include "SvgRenderer.h"
#include "SvgScene.h"
#include "SvgTestSupport.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;

// Composes the code, optionally renames every I/O text to a name of eight characters, and
// checks the drawn texts of both slots.
void CheckTextsFit(Layout200::Style aStyle, const QString& aCode, bool aLongNames)
{
    // The version is compared exactly, so each code must already be in the model's own spelling.
    TkVOR200Modules model(aStyle);
    model.SetVersion(aCode);
    ASSERT_EQ(model.Version(), aCode);
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    // Texts whose id ends in "const" keep their template text. Every other text becomes "Wyl_Q12"
    // plus one digit taken from the id length modulo 10, which makes eight characters; an id of 23
    // characters gives "Wyl_Q123".
    if (aLongNames)
        for (const auto& [id, text] : Drawing::PlacedTexts(model, plate))
            if (!id.endsWith(QLatin1StringView("const")))
                TkVORModules::SVGSetText(plate, id, QStringLiteral("Wyl_Q12%1").arg(id.size() % 10));
    const auto scene = SvgScene::of(plate);

    // A slot's outline is the union of the bounds of all visible shapes drawn below that slot's
    // figure use.
    QHash<int, QRectF> outlines;
    for (int slot = 1; slot <= 2; ++slot) {
        const int figure = kvor::svg::test::sceneNodeOf(*scene, plate.findUse(QStringLiteral("X%1.figure").arg(slot)).get());
        ASSERT_GE(figure, 0) << "slot " << slot;
        for (const SvgSceneItem& item : scene->items())
            if (item.kind == SvgSceneItem::Kind::Shape && item.visible && kvor::svg::test::sceneNodeIsBelow(*scene, item.node, figure))
                outlines[slot] |= item.bounds;
    }
    QHash<QString, QRectF> texts;
    // For each visible, non-empty shape, the loop climbs the parent chain to the nearest text
    // element. Ids starting with "X" belong to slot texts, and their glyph bounds are merged per
    // id.
    for (const SvgSceneItem& item : scene->items()) {
        if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || item.node < 0 || item.bounds.isEmpty())
            continue;
        const auto* element = scene->nodes().at(std::size_t(item.node)).element;
        for (; element && element->kind() != kvor::svg::SvgElementKind::Text; element = element->parentNode()) {
        }
        if (element && element->id().startsWith(QLatin1Char('X')))
            texts[element->id()] |= item.bounds;
    }
    // A placed text that draws nothing visible would leave this count short.
    EXPECT_EQ(texts.size(), Drawing::PlacedTexts(model, plate).size()) << "every placed text is drawn in " << aCode.toStdString();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // The slot number taken from the text id selects the outline that must contain the text.
        EXPECT_TRUE(outlines.value(Ids::SlotNumberOf(it.key())).contains(it.value()))
            << it.key().toStdString() << " runs off its module in " << aCode.toStdString();
        // Comparing only pairs where the other key is smaller reports each overlapping pair once.
        for (auto other = texts.cbegin(); other != texts.cend(); ++other)
            if (other.key() < it.key() && other.value().intersects(it.value()))
                ADD_FAILURE() << it.key().toStdString() << " overlaps " << other.key().toStdString() << " in " << aCode.toStdString();
    }
}

// Every modern code is checked with template names and again with long names. The sv1 layout is
// checked once, with long names.
TEST(kVOR200Artwork, EveryModuleKeepsItsTextsInsideItsOutline)
{
    // Together these codes place every module of the catalogue.
    const QStringList modern{
        QStringLiteral("kVOR200-A5X-A-2"), QStringLiteral("kVOR200-BX4-B-1"), QStringLiteral("kVOR200-C11-A-4"),
        QStringLiteral("kVOR200-D54-B-5"), QStringLiteral("kVOR200-E51-A-6"), QStringLiteral("kVOR200-F51-B-2"),
        QStringLiteral("kVOR200-G14-A-2"), QStringLiteral("kVOR200-HX4-B-2"), QStringLiteral("kVOR200-T77-T-4"),
        QStringLiteral("kVOR200-SPZ-S-2"),
    };
    for (const QString& code : modern)
        for (const bool longNames : {false, true})
            CheckTextsFit(Layout200::sv2, code, longNames);
    CheckTextsFit(Layout200::sv1, QStringLiteral("kVOR200-A5X-220"), true);
}

// The composed plate, written out as SVG, looks the same in librsvg as in our renderer.
TEST(kVOR200Fidelity, ComposedPlatesMatchLibrsvg)
{
    // Without rsvg-convert there is no reference picture, so the test is skipped rather than
    // failed.
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    const struct {
        Layout200::Style style;
        const char* code;
    } codes[] = {{Layout200::sv2, "kVOR200-A5X-A-2"}, {Layout200::sv2, "kVOR200-T77-T-4"}, {Layout200::sv1, "kVOR200-D14-110"}};
    for (const auto& c : codes) {
        TkVOR200Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.code));
        SvgDocument plate, symbol;
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
        // Switches the plate to the view that shows both, then compares it.
        model.SVGSwitchToViewBoth(plate);
        const auto difference = kvor::svg::test::compareWithLibrsvg(plate, 1000);
        // Both the mean per-channel difference and the largest differing region must stay under
        // their limits for each code.
        EXPECT_LT(difference.meanPerChannel, 0.02) << c.code;
        EXPECT_LE(difference.largestGrossRegion, 12) << c.code;
    }
}

} // namespace
