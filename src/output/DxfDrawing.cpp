#include "output/DxfDrawing.h"

#include "output/DxfOutline.h"

#include "model/Identifiers.h"

#include "SvgScene.h"
#include "SvgValues.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace DxfDrawing {

using namespace kvor::svg;

namespace {

constexpr double kEpsilon = 1e-9;
const QString kTerminalFigure = QStringLiteral("terminal");
// An outline on the edge of a cover lies under the cover's own stroke.
constexpr double kCoverSlack = 1e-6;

bool IsNumber(const QString& aText)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(aText).hasMatch();
}

// Terminal numbers are the small bare numbers beside the terminals; larger numbers (rack
// positions) head their module.
constexpr double kLargestTerminalNumber = 2.5;

TLayer TextLayer(const SvgElement& aText, const QString& aContent, double aFontSize)
{
    const QString id = aText.id();
    if (id.isEmpty())
        return IsNumber(aContent) && aFontSize <= kLargestTerminalNumber ? TLayer::TerminalNumbers : TLayer::IONames;
    if (id == QLatin1StringView("version.kVOR") || id.contains(QLatin1StringView(".MN.")) ||
        id.contains(QLatin1StringView(".MT.")) || id.contains(QLatin1StringView(".XN.")))
        return TLayer::Headers;
    return TLayer::IONames;
}

bool IsModuleFigure(const QString& aId)
{
    return aId.startsWith(QLatin1StringView("module")) && aId.endsWith(QLatin1StringView(".figure"));
}

bool IsLed(const QString& aId)
{
    return aId.startsWith(QLatin1StringView("LED_")) || aId.startsWith(QLatin1StringView("STATE_"));
}

// Whether a figure can be a block: it holds no further use and no text, so every copy looks alike.
bool IsPlainFigure(const SvgElement& aElement)
{
    for (const auto& child : aElement.children()) {
        if (!child->isElement())
            continue;
        if (child->tagName() == QLatin1StringView("use") || child->tagName() == QLatin1StringView("text") ||
            !IsPlainFigure(*child))
            return false;
    }
    return true;
}

// A transform that only moves, turns and scales alike in both directions, as an INSERT can.
struct TPlacement {
    QPointF origin;
    double angle = 0.0;
    double scale = 1.0;
};

std::optional<TPlacement> PlacementOf(const QTransform& aTransform)
{
    const double scale = std::hypot(aTransform.m11(), aTransform.m12());
    if (scale < kEpsilon || aTransform.type() == QTransform::TxProject)
        return std::nullopt;
    const bool similar = std::abs(aTransform.m22() - aTransform.m11()) < 1e-6 * scale &&
                         std::abs(aTransform.m21() + aTransform.m12()) < 1e-6 * scale;
    if (!similar)
        return std::nullopt;
    return TPlacement{aTransform.map(QPointF()), std::atan2(aTransform.m12(), aTransform.m11()) * 180.0 / M_PI, scale};
}

int RgbOf(const QColor& aColor)
{
    return aColor.isValid() ? static_cast<int>(aColor.rgb() & 0xFFFFFF) : 0;
}

int LineWeightOf(double aWidth)
{
    return std::max(0, static_cast<int>(std::lround(aWidth * 100.0)));
}

// The radius of a circle, or of an ellipse with equal radii.
std::optional<double> CircleRadiusOf(const SvgElement& aElement)
{
    const auto length = [&aElement](const char* aName) {
        return parseLength(aElement.attribute(QLatin1String(aName))).value_or(0.0);
    };
    if (aElement.tagName() == QLatin1StringView("circle"))
        return length("r");
    if (aElement.tagName() == QLatin1StringView("ellipse") && length("rx") == length("ry"))
        return length("rx");
    return std::nullopt;
}

// Fills as light as this in every channel read as white: a CAD drawing has no opaque white.
constexpr int kLightestHatched = 0xEF;

bool IsHatched(const QColor& aFill)
{
    return aFill.isValid() && aFill.alpha() == 255 &&
           std::min({aFill.red(), aFill.green(), aFill.blue()}) <= kLightestHatched;
}

// Where a stroke starts in its dash pattern (dashes positive, gaps negative): the offset
// brought within one length of the pattern.
double StartInPattern(const std::vector<double>& aPattern, double aOffset)
{
    double total = 0.0;
    for (const double length : aPattern)
        total += std::abs(length);
    if (total <= 0.0)
        return 0.0;
    double start = std::fmod(aOffset, total);
    if (start < 0.0)
        start += total;
    return start < kEpsilon || total - start < kEpsilon ? 0.0 : start;
}

// The pattern begun aStart into it: the dash or gap where it starts is split between the ends.
std::vector<double> PatternFrom(const std::vector<double>& aPattern, double aStart)
{
    std::vector<double> rotated;
    std::vector<double> head;
    double start = 0.0;
    for (const double length : aPattern) {
        const double size = std::abs(length);
        const double sign = length < 0.0 ? -1.0 : 1.0;
        if (start + size <= aStart) {
            head.push_back(length);
        } else if (start >= aStart) {
            rotated.push_back(length);
        } else {
            rotated.push_back(sign * (start + size - aStart));
            if (aStart - start > kEpsilon)
                head.push_back(sign * (aStart - start));
        }
        start += size;
    }
    rotated.insert(rotated.end(), head.begin(), head.end());
    return rotated;
}

class TBuilder {
public:
    TBuilder(const SvgDocument& aDocument, const TAttributeSource& aAttributes)
        : FDocument(aDocument), FScene(SvgScene::of(aDocument)), FAttributes(aAttributes)
    {
        const QRectF box = FScene->viewBox();
        // Document space has y downward from the view box's top; the file has y upward from its bottom.
        FToFile = QTransform(1.0, 0.0, 0.0, -1.0, -box.left(), box.bottom());
        FDrawing.extent = QPointF(box.width(), box.height());
        if (const SvgSvgPtr root = aDocument.rootElement())
            CountUses(*root);
    }

    TDrawing Build()
    {
        const auto& items = FScene->items();
        FindCovers();
        FindAttributeTexts();
        std::set<int> textsDone;
        std::set<int> instancesDone;
        for (size_t index = 0; index < items.size(); ++index) {
            const SvgSceneItem& item = items[index];
            if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || IsCovered(index) || FClaimedTexts.contains(item.node))
                continue;
            const int instance = BlockInstanceOf(item.node);
            if (instance >= 0) {
                if (instancesDone.insert(instance).second)
                    AddInsert(instance);
                continue;
            }
            if (item.text) {
                if (textsDone.insert(item.node).second)
                    AddText(item, FToFile, LayerOfText(item), FDrawing.entities);
                continue;
            }
            AddShape(item, item.transform * FToFile, LayerOfShape(item.node), FDrawing.entities);
        }
        return std::move(FDrawing);
    }

private:
    void CountUses(const SvgElement& aElement)
    {
        for (const auto& child : aElement.children()) {
            if (!child->isElement())
                continue;
            if (child->tagName() == QLatin1StringView("use"))
                ++FUseCounts[static_cast<const SvgUseElement&>(*child).reference()];
            CountUses(*child);
        }
    }

    // A CAD drawing has no opaque fills, so what the drawing paints over (the blank cover under a
    // module two positions wide) would show through: such items stay out. Only large opaque
    // areas (module and plate outlines) are looked at as covers.
    struct TCover {
        size_t index;
        QRectF area;
    };

    void FindCovers()
    {
        constexpr double kSmallestCover = 100.0;  // square millimetres
        const auto& items = FScene->items();
        for (size_t index = 0; index < items.size(); ++index) {
            const SvgSceneItem& item = items[index];
            // Only upright rectangles: their bounding box is the area they fill.
            if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || item.text || !item.isFilled() ||
                item.fill.alpha() < 255 || item.transform.type() > QTransform::TxScale ||
                ElementOf(item.node).tagName() != QLatin1StringView("rect"))
                continue;
            const QRectF box = item.transform.mapRect(item.path.boundingRect());
            if (box.width() * box.height() >= kSmallestCover)
                FCovers.push_back({index, box});
        }
    }

    bool IsCovered(size_t aIndex) const
    {
        const SvgSceneItem& item = FScene->items()[aIndex];
        const QRectF drawn = item.transform.mapRect(item.text ? item.hitBox : item.path.controlPointRect());
        for (const TCover& cover : FCovers) {
            if (cover.index > aIndex && cover.area.adjusted(-kCoverSlack, -kCoverSlack, kCoverSlack, kCoverSlack).contains(drawn))
                return true;
        }
        return false;
    }

    // The slot whose figure ("X<n>.figure") a node is drawn in; 0 outside every slot.
    int SlotOf(int aNode) const
    {
        static const QRegularExpression slotFigure(QStringLiteral("^X(\\d+)\\.figure$"));
        for (int node = aNode; node >= 0; node = ParentOf(node)) {
            if (const auto match = slotFigure.match(ElementOf(node).id()); match.hasMatch())
                return match.captured(1).toInt();
        }
        return 0;
    }

    // The node that draws aElement nearest to aNode: of those drawing it, the one that shares the
    // deepest ancestor with aNode (a figure shared by two slots is drawn once in each).
    int NodeNear(const SvgElement* aElement, int aNode) const
    {
        std::set<int> ancestors;
        for (int node = aNode; node >= 0; node = ParentOf(node))
            ancestors.insert(node);
        int best = -1, bestDepth = -1;
        const auto& nodes = FScene->nodes();
        for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
            if (nodes[node].element != aElement)
                continue;
            int depth = 0;
            int shared = node;
            while (shared >= 0 && !ancestors.contains(shared))
                shared = ParentOf(shared);
            for (int up = shared; up >= 0; up = ParentOf(up))
                ++depth;
            if (depth > bestDepth) {
                best = node;
                bestDepth = depth;
            }
        }
        return best;
    }

    // Asks the attribute source for the values of every INSERT the drawing will hold, and keeps the
    // texts that show them out of model space.
    void FindAttributeTexts()
    {
        if (!FAttributes)
            return;
        const auto& items = FScene->items();
        for (size_t index = 0; index < items.size(); ++index) {
            const SvgSceneItem& item = items[index];
            if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || IsCovered(index))
                continue;
            const int instance = BlockInstanceOf(item.node);
            if (instance < 0 || FInstanceValues.contains(instance))
                continue;
            std::vector<std::pair<TAttributeValue, int>>& values = FInstanceValues[instance];
            for (TAttributeValue& value : FAttributes(ElementOf(instance), SlotOf(instance))) {
                const int textNode = value.shownBy ? NodeNear(value.shownBy, instance) : -1;
                if (textNode >= 0)
                    FClaimedTexts.insert(textNode);
                values.emplace_back(std::move(value), textNode);
            }
        }
    }

    // The attributes of an INSERT are data for CAD's extraction, hidden; a value the plate shows is
    // drawn as a text where it stood (added to aShownTexts), since not every CAD program draws
    // attributes, and a long one is cut there while its attribute keeps it whole.
    std::vector<TAttribute> AttributesOf(int aInstance, const TPlacement& aPlacement, std::vector<TEntity>& aShownTexts)
    {
        std::vector<TAttribute> attributes;
        const auto found = FInstanceValues.find(aInstance);
        if (found == FInstanceValues.end())
            return attributes;
        for (const auto& [value, textNode] : found->second) {
            TAttribute attribute;
            attribute.tag = value.tag;
            attribute.value = value.value;
            attribute.point = aPlacement.origin;
            attribute.height = kHiddenAttributeHeight;
            if (textNode >= 0) {
                for (const SvgSceneItem& item : FScene->items()) {
                    if (item.node == textNode && item.text && item.visible) {
                        AddText(item, FToFile, LayerOfText(item), aShownTexts);
                        break;
                    }
                }
            }
            attributes.push_back(std::move(attribute));
        }
        return attributes;
    }

    const SvgElement& ElementOf(int aNode) const { return *FScene->nodes().at(aNode).element; }
    int ParentOf(int aNode) const { return FScene->nodes().at(aNode).parent; }

    // The use node through which an item is painted when that use shows a block figure.
    int BlockInstanceOf(int aNode) const
    {
        for (int node = aNode; node >= 0; node = ParentOf(node)) {
            const SvgElement& element = ElementOf(node);
            if (element.tagName() != QLatin1StringView("use"))
                continue;
            const SvgElementPtr target = FDocument.findById(static_cast<const SvgUseElement&>(element).reference());
            if (!target)
                return -1;
            auto plain = FPlainFigures.find(target.get());
            if (plain == FPlainFigures.end())
                plain = FPlainFigures.emplace(target.get(), IsPlainFigure(*target)).first;
            const bool repeated = FUseCounts.value(target->id()) > 1;
            return repeated && plain->second && PlacementOf(BlockToFile(node)) ? node : -1;
        }
        return -1;
    }

    // The transform from the user space inside an element (for a use: of what it shows) to
    // document space.
    QTransform ContentTransform(int aNode) const
    {
        QTransform transform;
        for (int node = aNode; node >= 0; node = ParentOf(node)) {
            const SvgElement& element = ElementOf(node);
            QTransform own = parseTransform(element.attribute(QStringLiteral("transform")));
            if (element.tagName() == QLatin1StringView("use"))
                own = QTransform::fromTranslate(parseLength(element.attribute(QStringLiteral("x"))).value_or(0.0),
                                                parseLength(element.attribute(QStringLiteral("y"))).value_or(0.0)) *
                      own;
            transform = transform * own;
        }
        return transform;
    }

    // Blocks are drawn in the figure's own space turned y upward; an INSERT maps that to the file.
    QTransform BlockToFile(int aUseNode) const { return FlipY() * ContentTransform(aUseNode) * FToFile; }
    static QTransform FlipY() { return QTransform(1.0, 0.0, 0.0, -1.0, 0.0, 0.0); }

    void AddInsert(int aUseNode)
    {
        const auto& use = static_cast<const SvgUseElement&>(ElementOf(aUseNode));
        const QString block = use.reference();
        const TPlacement placement = *PlacementOf(BlockToFile(aUseNode));
        if (!FDrawing.blocks.contains(block))
            DefineBlock(block, aUseNode, ContentTransform(aUseNode).inverted());
        TEntity insert;
        insert.kind = TEntity::Kind::Insert;
        insert.layer = IsLed(block)                 ? TLayer::Leds
                       : IsModuleFigure(block)      ? TLayer::Modules
                       : block == kTerminalFigure ? TLayer::Terminals
                                                    : TLayer::Plate;
        insert.text = block;
        insert.point = placement.origin;
        insert.angle = placement.angle;
        insert.scale = placement.scale;
        std::vector<TEntity> shownTexts;
        insert.attributes = AttributesOf(aUseNode, placement, shownTexts);
        if (!insert.attributes.empty() && !FDrawing.attributeTags.contains(block)) {
            QStringList& tags = FDrawing.attributeTags[block];
            for (const TAttribute& attribute : insert.attributes)
                tags << attribute.tag;
        }
        FDrawing.entities.push_back(std::move(insert));
        std::move(shownTexts.begin(), shownTexts.end(), std::back_inserter(FDrawing.entities));
    }

    void DefineBlock(const QString& aBlock, int aUseNode, const QTransform& aDocumentToFigure)
    {
        std::vector<TEntity>& entities = FDrawing.blocks[aBlock];
        for (const SvgSceneItem& item : FScene->items()) {
            if (item.kind == SvgSceneItem::Kind::Shape && item.visible && !item.text && BelongsTo(item.node, aUseNode))
                AddShape(item, item.transform * aDocumentToFigure * FlipY(), TLayer::Block, entities);
        }
    }

    bool BelongsTo(int aNode, int aAncestor) const
    {
        for (int node = aNode; node >= 0; node = ParentOf(node)) {
            if (node == aAncestor)
                return true;
        }
        return false;
    }

    TLayer LayerOfShape(int aNode) const
    {
        for (int node = aNode; node >= 0; node = ParentOf(node)) {
            const QString id = ElementOf(node).id();
            if (IsLed(id))
                return TLayer::Leds;
            if (IsModuleFigure(id))
                return TLayer::Modules;
        }
        return TLayer::Plate;
    }

    TLayer LayerOfText(const SvgSceneItem& aItem) const
    {
        const SvgPlacedText& placed = *aItem.text;
        const double fontSize = placed.fontToUser.m11() * placed.font.pixelSize();
        return TextLayer(ElementOf(aItem.node), TextOf(aItem.node), fontSize);
    }

    // The characters of every run of a text element, in order.
    QString TextOf(int aNode) const
    {
        QString text;
        for (const SvgSceneItem& item : FScene->items()) {
            if (item.node == aNode && item.text)
                text += item.text->characters;
        }
        return text;
    }

    // The stroke as drawn; the scale is that of the shape to the file.
    TPen PenOf(const SvgSceneItem& aItem, const QTransform& aToFile)
    {
        const double scale = std::sqrt(std::abs(aToFile.determinant()));
        const double width = aItem.pen.widthF() * scale;
        return {RgbOf(aItem.pen.color()), LineWeightOf(width),
                LinetypeOf(aItem.dashPattern, StyleOf(aItem.node).strokeDashOffset, scale)};
    }

    // A dashed stroke's linetype. Equal patterns that start at the same place share one. CAD
    // programs draw a linetype they know by name with their own look of it, and some draw every
    // other name solid, so a pattern takes the free standard name of its shape (dots, dashes, dashes
    // with dots) whose length is nearest its own; a pattern left without one is named by its
    // lengths. The pattern and the offset are in the shape's units, aScale takes them to the file's.
    QString LinetypeOf(const QVector<double>& aDashPattern, double aOffset, double aScale)
    {
        if (aDashPattern.isEmpty())
            return {};
        std::vector<double> pattern;
        QStringList lengths;
        for (qsizetype i = 0; i < aDashPattern.size(); ++i) {
            pattern.push_back((i % 2 == 0 ? 1.0 : -1.0) * aDashPattern[i] * aScale);
            lengths << QString::number(aDashPattern[i] * aScale, 'g', 4);
        }
        QString key = QStringLiteral("DASH_") + lengths.join(QLatin1Char('_'));
        if (const double start = StartInPattern(pattern, aOffset * aScale); start > 0.0) {
            key += QStringLiteral("_FROM_") + QString::number(start, 'g', 4);
            pattern = PatternFrom(pattern, start);
        }
        if (const auto named = FLinetypeNames.constFind(key); named != FLinetypeNames.constEnd())
            return *named;
        const QString name = StandardLinetypeName(aDashPattern, aScale).value_or(key);
        FLinetypeNames.insert(key, name);
        FDrawing.linetypes.emplace(name, std::move(pattern));
        return name;
    }

    // The free standard linetype name nearest a dash pattern (in the shape's units, aScale to the file's).
    std::optional<QString> StandardLinetypeName(const QVector<double>& aDashPattern, double aScale) const
    {
        struct TStandard {
            const char* name;
            double length;  // of the standard pattern, in millimetres
        };
        static constexpr TStandard dots[] = {{"DOT2", 3.175}, {"DOT", 6.35}, {"DOTX2", 12.7}};
        static constexpr TStandard dashes[] = {{"DASHED2", 9.525}, {"DASHED", 19.05}, {"DASHEDX2", 38.1}};
        static constexpr TStandard dashDots[] = {{"DASHDOT2", 12.7}, {"DASHDOT", 25.4}, {"DASHDOTX2", 50.8}};
        double total = 0.0;
        for (const double length : aDashPattern)
            total += length * aScale;
        if (aDashPattern.size() % 2 != 0)
            total *= 2.0;
        // An odd list repeats once, so it has dashes and gaps alike.
        const qsizetype count = aDashPattern.size() % 2 == 0 ? aDashPattern.size() : 2 * aDashPattern.size();
        const auto dashAt = [&aDashPattern](qsizetype i) { return aDashPattern[i % aDashPattern.size()]; };
        bool anyDot = false, anyDash = false;
        for (qsizetype i = 0; i < count; i += 2) {
            const bool dot = dashAt(i) * aScale < 0.25 * total / static_cast<double>(count / 2);
            anyDot = anyDot || dot;
            anyDash = anyDash || !dot;
        }
        if (total <= 0.0)
            return std::nullopt;
        const std::span<const TStandard> family = !anyDash ? std::span<const TStandard>(dots)
                                                  : anyDot  ? std::span<const TStandard>(dashDots)
                                                            : std::span<const TStandard>(dashes);
        std::vector<TStandard> nearest(family.begin(), family.end());
        std::stable_sort(nearest.begin(), nearest.end(), [total](const TStandard& a, const TStandard& b) {
            return std::abs(std::log(a.length / total)) < std::abs(std::log(b.length / total));
        });
        for (const TStandard& standard : nearest) {
            const QString name = QString::fromLatin1(standard.name);
            if (!FDrawing.linetypes.contains(name))
                return name;
        }
        return std::nullopt;
    }

    bool IsCover(const SvgSceneItem& aItem) const
    {
        return std::any_of(FCovers.begin(), FCovers.end(),
                           [&](const TCover& aCover) { return &FScene->items()[aCover.index] == &aItem; });
    }

    void AddShape(const SvgSceneItem& aItem, const QTransform& aToFile, TLayer aLayer, std::vector<TEntity>& aEntities)
    {
        const bool hatched = IsHatched(aItem.fill) && !IsCover(aItem);
        if (!hatched && !aItem.isStroked())
            return;
        const SvgElement& element = ElementOf(aItem.node);
        const std::optional<double> radius = CircleRadiusOf(element);
        const std::optional<double> scale = RoundScaleOf(aToFile);
        const bool roundCircle = radius && *radius > 0.0 && scale;
        std::vector<TOutlinePart> outline;
        if (hatched || !roundCircle)
            outline = OutlineOf(element, aItem.path, aToFile);
        // The fill is painted first, the stroke over it.
        if (hatched)
            AddHatch(RgbOf(aItem.fill), outline, aLayer, aEntities);
        if (!aItem.isStroked())
            return;
        const TPen pen = PenOf(aItem, aToFile);
        if (roundCircle) {
            TEntity circle;
            circle.kind = TEntity::Kind::Circle;
            circle.layer = aLayer;
            circle.pen = pen;
            circle.point = aToFile.map(QPointF(parseLength(element.attribute(QStringLiteral("cx"))).value_or(0.0),
                                               parseLength(element.attribute(QStringLiteral("cy"))).value_or(0.0)));
            circle.radius = *radius * *scale;
            aEntities.push_back(std::move(circle));
            return;
        }
        for (TOutlinePart& part : outline) {
            TEntity entity;
            const bool straight = part.vertices.front().bulge == 0.0;
            entity.kind = part.vertices.size() == 2 && !part.closed && straight ? TEntity::Kind::Line
                                                                                 : TEntity::Kind::Polyline;
            entity.layer = aLayer;
            entity.pen = pen;
            entity.closed = part.closed;
            entity.vertices = std::move(part.vertices);
            aEntities.push_back(std::move(entity));
        }
    }

    static void AddHatch(int aRgb, const std::vector<TOutlinePart>& aOutline, TLayer aLayer,
                         std::vector<TEntity>& aEntities)
    {
        TEntity hatch;
        hatch.kind = TEntity::Kind::Hatch;
        hatch.layer = aLayer;
        hatch.pen = {aRgb, 0, QString()};
        // A fill closes every subpath; one that encloses nothing (a line) adds nothing.
        for (const TOutlinePart& part : aOutline) {
            if (part.vertices.size() > 2 || part.vertices.front().bulge != 0.0)
                hatch.loops.push_back(part.vertices);
        }
        if (!hatch.loops.empty())
            aEntities.push_back(std::move(hatch));
    }

    // A text as TEXT. A slot's text wider than the slot's module is drawn narrower to fit it, down
    // to kNarrowest of its width, and beyond that cut with an ellipsis.
    void AddText(const SvgSceneItem& aItem, const QTransform& aToFile, TLayer aLayer, std::vector<TEntity>& aEntities)
    {
        const QString content = TextOf(aItem.node);
        if (content.trimmed().isEmpty() || content.trimmed() == QString(QChar(0x00A0)))
            return;
        const SvgPlacedText& placed = *aItem.text;
        const QTransform fontToFile = placed.fontToUser * aItem.transform * aToFile;
        const auto placement = PlacementOf(FlipY() * fontToFile);
        if (!placement)
            return;
        const QFontMetricsF metrics(placed.font);
        const SvgComputedStyle anchor = StyleOf(aItem.node);
        TEntity text;
        text.kind = TEntity::Kind::Text;
        text.layer = aLayer;
        text.pen = {RgbOf(aItem.fill), 0, QString()};
        text.text = content;
        text.height = metrics.capHeight() * placement->scale;
        text.angle = placement->angle;
        // The anchor is where the drawing anchors the text, so that another font keeps its place.
        double along = 0.0;
        if (anchor.textAnchor == Qt::AlignHCenter) {
            text.align = TAlign::Centre;
            along = metrics.horizontalAdvance(content) / 2.0;
        } else if (anchor.textAnchor == Qt::AlignRight) {
            text.align = TAlign::Right;
            along = metrics.horizontalAdvance(content);
        }
        text.point = fontToFile.map(QPointF(along, 0.0));
        text.style = StyleFor(placed.font);
        FitIntoModule(aItem.node, metrics, placement->scale, text);
        aEntities.push_back(std::move(text));
    }

    // The narrowest a text is drawn to keep within its module, as a share of its width: narrower
    // letters are no longer read at a glance.
    static constexpr double kNarrowest = 0.6;
    // The room a fitted text leaves before its module's edge, in millimetres: not touching the outline.
    static constexpr double kEdgeClearance = 0.5;

    // Narrows or cuts a text to its module's width.
    void FitIntoModule(int aNode, const QFontMetricsF& aMetrics, double aScale, TEntity& aText)
    {
        if (std::abs(aText.angle) > 1e-6)
            return;
        const auto box = ModuleBoxOf(TextSlotOf(aNode));
        if (!box)
            return;
        const double x = aText.point.x();
        const double available = (aText.align == TAlign::Left     ? box->right() - x
                                  : aText.align == TAlign::Right ? x - box->left()
                                                                 : 2.0 * std::min(box->right() - x, x - box->left()))
                                 - kEdgeClearance;
        const double width = aMetrics.horizontalAdvance(aText.text) * aScale;
        if (available <= 0.0 || width <= available)
            return;
        aText.widthFactor = std::max(available / width, kNarrowest);
        if (available / width >= kNarrowest)
            return;
        const QString ellipsis(QStringLiteral("..."));
        QString cut = aText.text;
        while (!cut.isEmpty() && aMetrics.horizontalAdvance(cut + ellipsis) * aScale * kNarrowest > available)
            cut.chop(1);
        aText.text = cut.trimmed() + ellipsis;
    }

    // The slot whose placed text (a module's name, label or nominal value) a text is; 0 for another text.
    int TextSlotOf(int aNode) const
    {
        const Ids::TElementID element = Ids::TElementID::Parse(ElementOf(aNode).id());
        return element.IsPlacedText() ? element.slot : 0;
    }

    // The area a slot's module draws, in the file's space.
    std::optional<QRectF> ModuleBoxOf(int aSlot)
    {
        if (aSlot <= 0)
            return std::nullopt;
        if (FModuleBoxes.empty()) {
            FModuleBoxes[0] = QRectF();
            for (const SvgSceneItem& item : FScene->items()) {
                if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || item.text)
                    continue;
                if (const int slot = SlotOf(item.node); slot > 0) {
                    QRectF& box = FModuleBoxes[slot];
                    box = box.isNull() ? item.bounds : box.united(item.bounds);
                }
            }
        }
        const auto found = FModuleBoxes.find(aSlot);
        if (found == FModuleBoxes.end() || found->second.isEmpty())
            return std::nullopt;
        return FToFile.mapRect(found->second);
    }

    // The style in force on an element.
    SvgComputedStyle StyleOf(int aNode) const
    {
        std::vector<int> chain;
        for (int node = aNode; node >= 0; node = ParentOf(node))
            chain.push_back(node);
        SvgComputedStyle style;
        for (auto node = chain.rbegin(); node != chain.rend(); ++node)
            style = computeStyle(style, declaredStyleOf(ElementOf(*node)));
        return style;
    }

    QString StyleFor(const QFont& aFont)
    {
        const QString family = aFont.families().value(0, aFont.family());
        const bool bold = aFont.weight() >= QFont::DemiBold;
        QString name = family.toUpper().replace(QLatin1Char(' '), QLatin1Char('_'));
        if (bold)
            name += QLatin1StringView("_BOLD");
        if (!FDrawing.styles.contains(name))
            FDrawing.styles[name] = {name, FontFileOf(family, bold), family, bold};
        return name;
    }

    // The TrueType file a CAD program looks for; the families of the plate have their usual names.
    static QString FontFileOf(const QString& aFamily, bool aBold)
    {
        static const QHash<QString, std::pair<const char*, const char*>> files{
            {QStringLiteral("arial"), {"arial.ttf", "arialbd.ttf"}},
            {QStringLiteral("arial narrow"), {"arialn.ttf", "arialnb.ttf"}},
        };
        const auto found = files.constFind(aFamily.toLower());
        if (found != files.constEnd())
            return QString::fromLatin1(aBold ? found->second : found->first);
        return aFamily + QLatin1StringView(".ttf");
    }

    // An invisible attribute still has a height; that of the terminal numbers.
    static constexpr double kHiddenAttributeHeight = 1.5;

    const SvgDocument& FDocument;
    std::shared_ptr<const SvgScene> FScene;
    const TAttributeSource& FAttributes;
    std::map<int, std::vector<std::pair<TAttributeValue, int>>> FInstanceValues;  // by INSERT's use node: value and its text node
    std::set<int> FClaimedTexts;
    std::map<int, QRectF> FModuleBoxes;  // by slot, in document space
    QTransform FToFile;
    TDrawing FDrawing;
    mutable std::map<const SvgElement*, bool> FPlainFigures;
    QHash<QString, int> FUseCounts;  // uses of every referenced id
    QHash<QString, QString> FLinetypeNames;  // the linetype of each pattern and start, by its lengths
    std::vector<TCover> FCovers;     // in paint order
};

} // namespace

TDrawing Build(const SvgDocument& aDocument, const TAttributeSource& aAttributes)
{
    return TBuilder(aDocument, aAttributes).Build();
}

} // namespace DxfDrawing
