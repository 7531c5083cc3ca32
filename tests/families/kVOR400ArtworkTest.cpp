// The composed kVOR400 plate as it is drawn: every placed text stays inside its module's
// outline and clear of every other text, for every module of the catalogue.
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Drawing.h"

#include "SvgRenderer.h"
#include "SvgScene.h"
#include "SvgTestSupport.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;

// One drawn text: its id, the slot taken from that id, and the union of the bounds of the shapes
// drawn for it.
struct PlacedText {
    QString id;
    int slot;
    QRectF box;
};

// Whether scene node aNode lies below aAncestor in the instance tree.
class kVOR400Artwork : public ::testing::Test {
protected:
    // Composes the code and checks the drawn texts of every slot.
    void Check(Layout400::Style aStyle, const QString& aCode, const Drawing::TNumbering& aNumbering)
    {
        // The model is built for the numbering style. The code must validate, or the fatal assert
        // ends Check for this code.
        TkVOR400Modules model(aStyle);
        model.SetVersion(aCode);
        ASSERT_EQ(model.Version(), aCode);
        SvgDocument plate, symbol;
        // Composes with the given numbering, and with no offered list and no stored changes.
        Drawing::Compose(model, plate, symbol, nullptr, aNumbering, nullptr);
        const auto scene = SvgScene::of(plate);

        QHash<int, QRectF> outlines;
        // A slot's outline is the union of the bounds of every visible shape drawn below its
        // "X<slot>.figure" use. A negative node means the use was not found in the scene.
        for (int slot = 1; slot <= 7; ++slot) {
            const int figure = kvor::svg::test::sceneNodeOf(*scene, plate.findUse(QStringLiteral("X%1.figure").arg(slot)).get());
            ASSERT_GE(figure, 0) << "slot " << slot;
            for (const SvgSceneItem& item : scene->items())
                if (item.kind == SvgSceneItem::Kind::Shape && item.visible && kvor::svg::test::sceneNodeIsBelow(*scene, item.node, figure))
                    outlines[slot] |= item.bounds;
        }

        // A K module spreads over the empty slot on its left and covers what that slot shows.
        QList<int> covered;
        // A K module in slot 3, 4 or 5 covers the slot numbered one higher, so a K in slot 4
        // excludes slot 5's texts.
        for (int slot = 3; slot <= 5; ++slot)
            if (model.ModuleID(slot) == QLatin1StringView("module.IO.K"))
                covered.append(slot + 1);

        QHash<QString, PlacedText> texts;
        for (const SvgSceneItem& item : scene->items()) {
            // Only visible shapes with a scene node and a non-empty box can be glyphs of a placed
            // text.
            if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || item.node < 0 || item.bounds.isEmpty())
                continue;
            const auto* element = scene->nodes().at(std::size_t(item.node)).element;
            // Walks up from the shape to the nearest enclosing text element; the result is null
            // when the shape lies in no text.
            for (; element && element->kind() != kvor::svg::SvgElementKind::Text; element = element->parentNode()) {
            }
            // Only slot texts count: their ids start with 'X'. Texts in a covered slot are left
            // out.
            if (!element || !element->id().startsWith(QLatin1Char('X')) || covered.contains(Ids::SlotNumberOf(element->id())))
                continue;
            PlacedText& text = texts[element->id()];
            text.id = element->id();
            text.slot = Ids::SlotNumberOf(text.id);
            // A text drawn as several shapes gets one box covering all of them.
            text.box |= item.bounds;
        }
        int written = 0;
        // The model's placed texts with non-empty content outside covered slots must match the
        // distinct drawn ids one for one.
        for (const auto& [id, text] : Drawing::PlacedTexts(model, plate))
            written += !text.isEmpty() && !covered.contains(Ids::SlotNumberOf(id)) ? 1 : 0;
        EXPECT_EQ(texts.size(), written) << "every placed text is drawn (blank ones keep their place) in " << aCode.toStdString();

        const QList<PlacedText> list = texts.values();
        for (const PlacedText& text : list) {
            // Every text must lie wholly inside its own slot's outline.
            EXPECT_TRUE(outlines.value(text.slot).contains(text.box))
                << text.id.toStdString() << " runs off its module in " << aCode.toStdString();
            for (const PlacedText& other : list)
                if (other.id < text.id && other.box.intersects(text.box))
                    ADD_FAILURE() << text.id.toStdString() << " overlaps " << other.id.toStdString() << " in "
                                  << aCode.toStdString();
        }
    }
};

TEST_F(kVOR400Artwork, EveryModuleFitsItsOutlineInBothNumberingStyles)
{
    // The two numberings differ in their first field and in the values for the four middle slots.
    // Each modern code is composed under both.
    const Drawing::TNumbering io{0, {1, 1, 10, 10, 10, 10, 1}, {1, 1, 10, 10, 10, 10, 1}};
    const Drawing::TNumbering weWy{1, {1, 1, 88, 88, 88, 88, 1}, {1, 1, 88, 88, 88, 88, 1}};
    // Together these codes place every module of the catalogue, K in each slot where it has room.
    const QStringList modern{
        QStringLiteral("kVOR400-P-ABCD-XP-AXXXX-1X-2222"), QStringLiteral("kVOR400-S-EFGX-YP-BXXXX-2X-2222"),
        QStringLiteral("kVOR400-X-PRXK-XZ-CXXXX-4X-2222"), QStringLiteral("kVOR400-P-SXKA-YZ-KXXXX-11-2222"),
        QStringLiteral("kVOR400-P-TUWX-FP-GXXXX-22-2222"), QStringLiteral("kVOR400-P-XKXX-IP-ZXXXX-44-2222"),
        QStringLiteral("kVOR400-P-XXXX-IF-DXXXX-12-2222"), QStringLiteral("kVOR400-P-XXXX-FF-EXXXX-14-2222"),
        QStringLiteral("kVOR400-P-XXXX-XF-FXXXX-24-2222"), QStringLiteral("kVOR400-P-XXXX-YF-SXXXX-24-2222"),
        QStringLiteral("kVOR400-P-XXXX-JX-XXXXX-24-2222"),
    };
    for (const QString& code : modern) {
        Check(Layout400::sv2, code, io);
        Check(Layout400::sv2, code, weWy);
    }
    // The sv1 codes are checked with the first numbering only.
    for (const char* code : {"kVOR400-P-XXXX-XP-XXX-024-220", "kVOR400-P-XXXX-XP-XXX-110-220", "kVOR400-P-XXXX-XP-XXX-220-220"})
        Check(Layout400::sv1, QString::fromLatin1(code), io);
}

// The composed plate, written out as SVG, looks the same in librsvg as in our renderer.
TEST(kVOR400Fidelity, ComposedPlatesMatchLibrsvg)
{
    // Skips instead of failing when the converter is not installed.
    if (!kvor::svg::test::haveLibrsvg())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    const struct {
        Layout400::Style style;
        const char* code;
    } codes[] = {{Layout400::sv2, "kVOR400-S-XKAT-YF-B1577-24-2122"}, {Layout400::sv2, "kVOR400-P-ABCD-JX-D1577-12-1111"},
                 {Layout400::sv1, "kVOR400-P-WRSE-XZ-K13-110-024"}};
    for (const auto& c : codes) {
        TkVOR400Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.code));
        SvgDocument plate, symbol;
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
        const auto difference = kvor::svg::test::compareWithLibrsvg(plate, 1114);
        // The mean difference per channel must stay below 0.02, and no gross region may exceed 12.
        EXPECT_LT(difference.meanPerChannel, 0.02) << c.code;
        EXPECT_LE(difference.largestGrossRegion, 12) << c.code;
    }
}

} // namespace
