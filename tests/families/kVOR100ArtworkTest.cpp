// The composed kVOR100 plate as it is drawn: nominal values inside their module and clear of
// each other, and the same picture in librsvg as in our renderer.
#include "families/kVOR100/kVOR100Modules.h"
#include "model/Drawing.h"

#include "SvgRenderer.h"
#include "SvgScene.h"
#include "SvgTestSupport.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;

bool IsBelow(const SvgScene& aScene, int aNode, int aAncestor)
{
    for (int node = aNode; node >= 0; node = aScene.nodes().at(std::size_t(node)).parent)
        if (node == aAncestor)
            return true;
    return false;
}

int NodeOf(const SvgScene& aScene, const kvor::svg::SvgElement* aElement)
{
    for (std::size_t i = 0; i < aScene.nodes().size(); ++i)
        if (aScene.nodes()[i].element == aElement)
            return int(i);
    return -1;
}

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
        const int figure = NodeOf(*scene, plate.findUse(QStringLiteral("X1.figure")).get());
        ASSERT_GE(figure, 0);
        for (const SvgSceneItem& item : scene->items())
            if (item.kind == SvgSceneItem::Kind::Shape && item.visible && IsBelow(*scene, item.node, figure))
                outline |= item.bounds;

        QList<std::pair<QString, QRectF>> boxes;
        for (const auto& [id, text] : placed) {
            const int node = NodeOf(*scene, plate.findText(id).get());
            QRectF box;
            for (const SvgSceneItem& item : scene->items())
                if (item.visible && !item.bounds.isEmpty() && IsBelow(*scene, item.node, node))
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
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const char* code : {"kVOR100-V-Io-012", "kVOR100-A-U2-110", "kVOR100-4-IS-048", "kVOR100-S-I1-220", "kVOR100-S-i5-220"}) {
        TkVOR100Modules model;
        model.SetVersion(QString::fromLatin1(code));
        SvgDocument plate, symbol;
        Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
        for (const auto& [id, text] : Drawing::PlacedTexts(model, plate))
            TkVORModules::SVGSetText(plate, id, QStringLiteral("In=1 A"));
        const QString svgPath = scratch.filePath(QStringLiteral("plate.svg"));
        QFile file(svgPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plate.toSvgText());
        file.close();

        const QString pngPath = scratch.filePath(QStringLiteral("rsvg.png"));
        QProcess::execute(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QStringLiteral("600"), QStringLiteral("-o"), pngPath, svgPath});
        const QImage expected(pngPath);
        ASSERT_FALSE(expected.isNull()) << code;
        QImage actual(expected.size(), QImage::Format_ARGB32_Premultiplied);
        actual.fill(Qt::transparent);
        QPainter painter(&actual);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        kvor::svg::SvgRenderer::render(plate, painter,
                                       kvor::svg::SvgRenderer::viewTransform(plate, QRectF(actual.rect()), kvor::svg::SvgAspectRatio()));
        painter.end();

        const auto difference = kvor::svg::test::compareImages(expected, actual);
        EXPECT_LT(difference.meanPerChannel, 0.02) << code;
        EXPECT_LE(difference.largestGrossRegion, 12) << code;
    }
}

} // namespace
