/*
 * Turns a document's element tree into a flat, ordered list of paint items, built once per
 * document and kept on the root element's cache. SvgSceneBuilder walks the tree depth first and
 * carries a Context holding the transform, computed style, clip and node index built up so far.
 * Each shape or text run becomes an item with its path, fill, pen, dashes, document-space
 * transform, clip and bounds. A group with opacity below one is bracketed by BeginLayer and
 * EndLayer items. Derived per-element data (declared style, transform, geometry, text layout) is
 * cached through dataOf, so building again skips the parsing.
 */
#include "SvgScene.h"

#include "SvgDash.h"
#include "SvgPathData.h"
#include "SvgStyle.h"
#include "SvgTextLayout.h"

#include <QCoreApplication>
#include <QPainterPathStroker>

#include <algorithm>

namespace kvor::svg {

namespace {

// Bounds that keep malformed or hostile documents finite: how deep use instances may
// nest, how many elements one scene may visit in all and how many points one shape may have.
constexpr int kMaxUseDepth = 24;
// Counts every element node that buildElement is called with, including elements visited again
// through use; text and other non-element nodes do not count. Once the limit is passed, the
// remaining elements are skipped and no problem is recorded.
constexpr int kMaxVisits = 100000;
// Compared with QPainterPath::elementCount in addShape, so the control points of curves count as
// well.
constexpr int kMaxShapePoints = 2000000;

// Chooses how buildElement treats a tag; any tag that is not in roleOf's table (for example
// clipPath, or symbol unless reached through use) is skipped together with everything inside it.
enum class ElementRole { Container, Use, Shape, Text, NotRendered };

ElementRole roleOf(const QString& tag) {
    // Built once on first use. The lookup is case-sensitive, so "G" or "Rect" gets NotRendered.
    static const QHash<QString, ElementRole> roles{
        {QStringLiteral("g"), ElementRole::Container},        {QStringLiteral("svg"), ElementRole::Container},
        {QStringLiteral("a"), ElementRole::Container},        {QStringLiteral("use"), ElementRole::Use},
        {QStringLiteral("rect"), ElementRole::Shape},         {QStringLiteral("circle"), ElementRole::Shape},
        {QStringLiteral("ellipse"), ElementRole::Shape},      {QStringLiteral("line"), ElementRole::Shape},
        {QStringLiteral("polyline"), ElementRole::Shape},     {QStringLiteral("polygon"), ElementRole::Shape},
        {QStringLiteral("path"), ElementRole::Shape},         {QStringLiteral("text"), ElementRole::Text},
    };
    return roles.value(tag, ElementRole::NotRendered);
}

double lengthAttribute(const SvgElement& element, const char* name, double fallback = 0.0) {
    // The fallback is used whenever parseLength yields no value for the attribute.
    return parseLength(element.attribute(QLatin1String(name))).value_or(fallback);
}

// Unknown tags, circles with r <= 0 and ellipses with a radius <= 0 give an empty path, and
// addShape drops empty paths.
QPainterPath shapeGeometry(const SvgElement& element) {
    QPainterPath path;
    const QString& tag = element.tagName();
    if (tag == QLatin1String("path")) {
        path = parsePathData(element.attribute(QStringLiteral("d"))).path;
    } else if (tag == QLatin1String("rect")) {
        SvgPainterPathSink sink;
        traceRect(element, sink);
        path = std::move(sink.path);
    } else if (tag == QLatin1String("circle")) {
        const double r = lengthAttribute(element, "r");
        if (r > 0.0)
            path.addEllipse(QPointF(lengthAttribute(element, "cx"), lengthAttribute(element, "cy")), r, r);
    } else if (tag == QLatin1String("ellipse")) {
        const double rx = lengthAttribute(element, "rx");
        const double ry = lengthAttribute(element, "ry");
        if (rx > 0.0 && ry > 0.0)
            path.addEllipse(QPointF(lengthAttribute(element, "cx"), lengthAttribute(element, "cy")), rx, ry);
    } else if (tag == QLatin1String("line")) {
        path.moveTo(lengthAttribute(element, "x1"), lengthAttribute(element, "y1"));
        path.lineTo(lengthAttribute(element, "x2"), lengthAttribute(element, "y2"));
    } else if (tag == QLatin1String("polyline") || tag == QLatin1String("polygon")) {
        const std::vector<double> values = parseNumberList(element.attribute(QStringLiteral("points")));
        // Reads the numbers in pairs and ignores a trailing odd one: "0 0 10 0 10" gives
        // moveTo(0,0) then lineTo(10,0), because at i = 4 the test 5 < 5 fails.
        for (size_t i = 0; i + 1 < values.size(); i += 2) {
            if (i == 0)
                path.moveTo(values[0], values[1]);
            else
                path.lineTo(values[i], values[i + 1]);
        }
        // A single point (one moveTo) is left unclosed.
        if (tag == QLatin1String("polygon") && path.elementCount() > 1)
            path.closeSubpath();
    }
    return path;
}

// The style values that addText compares before reusing a cached layout; if any of them differs,
// the text is laid out again.
struct TextKey {
    QStringList fontFamily;
    double fontSize = 0.0;
    int fontWeight = 0;
    bool fontItalic = false;
    Qt::Alignment textAnchor;

    static TextKey of(const SvgComputedStyle& style) {
        return {style.fontFamily, style.fontSize, style.fontWeight, style.fontItalic, style.textAnchor};
    }
    bool operator==(const TextKey&) const = default;
};

// What the scene derives from one element, kept until the element changes.
struct ElementData : SvgElementCache {
    SvgDeclaredStyle declared;
    QTransform transform;
    // Filled on first need by geometryOf and then reused.
    std::optional<QPainterPath> geometry;
    // The style key that textLayout was made with; when empty, no layout has been made yet.
    std::optional<TextKey> textKey;
    SvgTextLayout textLayout;
    std::shared_ptr<const SvgScene> scene;  // on the outer element only
};

// Reuses the element's cache if it is an ElementData. Otherwise it parses the declared style and
// transform once and installs a new ElementData, replacing any other kind of cache. The returned
// reference lives as long as the element keeps that cache.
ElementData& dataOf(const SvgElement& element) {
    if (auto* data = dynamic_cast<ElementData*>(element.cache()))
        return *data;
    auto data = std::make_unique<ElementData>();
    data->declared = declaredStyleOf(element);
    data->transform = parseTransform(element.attribute(QStringLiteral("transform")));
    ElementData& result = *data;
    element.setCache(std::move(data));
    return result;
}

const QPainterPath& geometryOf(const SvgElement& element, ElementData& data) {
    // The shape is traced only once per cached ElementData, however many times it is built or
    // used.
    if (!data.geometry)
        data.geometry = shapeGeometry(element);
    return *data.geometry;
}

// Works on its own copy, so the cached geometry keeps its fill rule. Skipping setFillRule when the
// rule already matches leaves Qt's implicitly shared path data undetached.
QPainterPath withFillRule(QPainterPath path, Qt::FillRule rule) {
    if (path.fillRule() != rule)
        path.setFillRule(rule);
    return path;
}

QPen penFor(const SvgComputedStyle& style) {
    const QColor color = style.resolve(style.stroke, style.strokeOpacity);
    // No valid stroke colour, or a width of zero or less, gives NoPen, so isStroked is false and
    // no dashes or outline are made.
    if (!color.isValid() || style.strokeWidth <= 0.0)
        return QPen(Qt::NoPen);
    // Dashes are cut out of the path in user units (dashedPath): Qt's own dash patterns count
    // in pen widths, at least one device pixel, and do not restart at every subpath.
    QPen pen(QBrush(color), style.strokeWidth, Qt::SolidLine, style.strokeLineCap, style.strokeLineJoin);
    pen.setMiterLimit(style.strokeMiterLimit);
    return pen;
}

QRectF strokedBounds(const QPainterPath& path, const QPen& pen) {
    // controlPointRect is cheap and always contains the curve, because curves stay inside their
    // control points.
    QRectF bounds = path.controlPointRect();
    if (pen.style() != Qt::NoPen) {
        // Half the pen width times the larger of 1.5 and the miter limit, so miter corners up to
        // that limit stay inside. Width 4 with miter limit 4 reaches 8; width 2 with limit 1
        // reaches 1.5.
        const double reach = pen.widthF() / 2.0 * std::max(1.5, pen.miterLimit());
        bounds.adjust(-reach, -reach, reach, reach);
    }
    return bounds;
}

} // namespace

const QPainterPath& SvgSceneItem::strokeOutline() const {
    // Outlined once with the item's pen and kept, so later hit tests or paints reuse it.
    if (!strokeOutline_) {
        QPainterPathStroker stroker(pen);
        strokeOutline_ = stroker.createStroke(strokedPath());
    }
    return *strokeOutline_;
}

// Used once per scene: it fills scene_ directly, and open_, useDepth_ and visits_ hold only for
// that one build.
class SvgSceneBuilder {
public:
    SvgSceneBuilder(const SvgDocument& document, SvgScene& scene) : document_(document), scene_(scene) {}

    void build(const SvgSvgElement& root) {
        // Contexts hold pointers to styles in the callers' stack frames, so a style lives only
        // while buildElement is recursing below it.
        const SvgComputedStyle initial;
        Context context{QTransform(), &initial, nullptr, -1};
        // The items are built before the view box is chosen, because drawnBounds falls back to
        // their bounds.
        buildElement(root, context);
        const QString viewBoxText = root.attribute(QStringLiteral("viewBox"));
        const auto viewBox = parseViewBox(viewBoxText);
        // Reported only when the viewBox text is not blank and does not parse; the text is cut to
        // 80 characters in the message.
        if (!viewBox && !viewBoxText.trimmed().isEmpty())
            scene_.problems_.append(QCoreApplication::translate("kvor::svg::SvgScene",
                                                                "viewBox \"%1\" nie wyznacza obszaru rysunku (potrzebne są cztery liczby, szerokość i wysokość większe od zera)")
                                        .arg(viewBoxText.left(80)));
        const auto width = parseLength(root.attribute(QStringLiteral("width")));
        const auto height = parseLength(root.attribute(QStringLiteral("height")));
        // Order of precedence: a valid viewBox, then a positive width and height, then the bounds
        // of what is drawn.
        if (viewBox)
            scene_.viewBox_ = *viewBox;
        else if (width && height && *width > 0.0 && *height > 0.0)
            scene_.viewBox_ = QRectF(0.0, 0.0, *width, *height);
        else
            scene_.viewBox_ = drawnBounds();
        // Parsed again with parseImageLength, because the outer size is measured in image units,
        // while 256 reads user lengths.
        const auto outerWidth = parseImageLength(root.attribute(QStringLiteral("width")));
        const auto outerHeight = parseImageLength(root.attribute(QStringLiteral("height")));
        if (outerWidth && outerHeight && *outerWidth > 0.0 && *outerHeight > 0.0)
            scene_.outerSize_ = QSizeF(*outerWidth, *outerHeight);
        else
            scene_.outerSize_ = QSizeF(imageLength(scene_.viewBox_.width(), {}).value_or(0.0),
                                       imageLength(scene_.viewBox_.height(), {}).value_or(0.0));
        scene_.aspect_ = parsePreserveAspectRatio(root.attribute(QStringLiteral("preserveAspectRatio")));
    }

private:
    // node indexes scene_.nodes_ and is -1 above the root. clip is shared by every item under it
    // and is in document space.
    struct Context {
        QTransform transform;
        const SvgComputedStyle* style = nullptr;
        std::shared_ptr<const QPainterPath> clip;
        int node = -1;
    };

    QRectF drawnBounds() const {
        QRectF bounds;
        // Only Shape items count. The first bounds are taken as they are, because a null rectangle
        // is not united.
        for (const auto& item : scene_.items_) {
            if (item.kind == SvgSceneItem::Kind::Shape)
                bounds = bounds.isNull() ? item.bounds : bounds.united(item.bounds);
        }
        // Nothing drawn gives a 100 by 100 box from the origin.
        return bounds.isEmpty() ? QRectF(0.0, 0.0, 100.0, 100.0) : bounds;
    }

    bool isOpen(const SvgElement* element) const {
        // open_ holds the chain of elements being built, from the root down to the current one, so
        // this is a linear search of that ancestry.
        return std::find(open_.begin(), open_.end(), element) != open_.end();
    }

    int addNode(const SvgElement& element, int parent) {
        // The node's index becomes item.node for every item built beneath it.
        scene_.nodes_.push_back({&element, parent});
        return static_cast<int>(scene_.nodes_.size()) - 1;
    }

    void buildElement(const SvgElement& element, const Context& parent, bool reachedThroughUse = false) {
        // Non-element nodes return before the visit count is raised.
        if (!element.isElement() || ++visits_ > kMaxVisits)
            return;
        ElementRole role = roleOf(element.tagName());
        // A symbol is drawn only as the direct target of a use; its children are built without
        // reachedThroughUse, so a symbol nested inside it is skipped.
        if (reachedThroughUse && element.tagName() == QLatin1String("symbol"))
            role = ElementRole::Container;
        if (role == ElementRole::NotRendered)
            return;
        ElementData& data = dataOf(element);
        const SvgComputedStyle style = computeStyle(*parent.style, data.declared);
        if (style.displayNone)
            return;

        // The node is added before the clip check, so an element that is clipped away still has a
        // node but no items. In Qt's row-vector order, local maps to parent and then to document:
        // translate(10,0) inside scale(2) takes (1,0) to (11,0) and then to (22,0).
        Context context{data.transform * parent.transform, &style, parent.clip, addNode(element, parent.node)};
        if (!style.clipPathId.isEmpty()) {
            context.clip = clipFor(style.clipPathId, context.transform, parent.clip);
            // A clip with no area hides the element and all its children.
            if (context.clip && context.clip->isEmpty())
                return;
        }
        // Pushed only after the early returns, so each push is matched by the pop at the end.
        open_.push_back(&element);
        const size_t layerStart = scene_.items_.size();
        // The BeginLayer's bounds stay unset until closeLayer has seen what the layer holds.
        if (style.opacity < 1.0) {
            SvgSceneItem begin;
            begin.kind = SvgSceneItem::Kind::BeginLayer;
            begin.opacity = style.opacity;
            scene_.items_.push_back(std::move(begin));
        }
        switch (role) {
        case ElementRole::Container:
            for (const auto& child : element.children())
                buildElement(*child, context);
            break;
        case ElementRole::Use:
            buildUse(static_cast<const SvgUseElement&>(element), context);
            break;
        case ElementRole::Shape:
            addShape(geometryOf(element, data), style, context);
            break;
        case ElementRole::Text:
            addText(element, data, style, context);
            break;
        case ElementRole::NotRendered:
            break;
        }
        if (style.opacity < 1.0)
            closeLayer(layerStart);
        open_.pop_back();
    }

    // Bounds are the union of everything after the BeginLayer; nested EndLayer items have null
    // bounds and add nothing.
    void closeLayer(size_t layerStart) {
        std::vector<SvgSceneItem>& items = scene_.items_;
        QRectF bounds;
        for (size_t i = layerStart + 1; i < items.size(); ++i)
            bounds = bounds.isNull() ? items[i].bounds : bounds.united(items[i].bounds);
        if (bounds.isNull()) {
            // A layer with nothing visible is removed together with its BeginLayer, as though the
            // group were never there.
            items.resize(layerStart);
            return;
        }
        // A layer that holds nothing but one inner layer paints exactly what one layer of both
        // opacities paints: the two become one, so that nested groups cost one image, not one each.
        if (items[layerStart + 1].kind == SvgSceneItem::Kind::BeginLayer && endOfLayer(layerStart + 1) == items.size() - 1) {
            // Opacities multiply: an outer 0.5 around an inner 0.4 becomes one layer of 0.2. The
            // inner EndLayer is the last item, so pop_back removes it before the inner BeginLayer
            // is erased.
            items[layerStart].opacity *= items[layerStart + 1].opacity;
            items.pop_back();
            items.erase(items.begin() + std::ptrdiff_t(layerStart) + 1);
        }
        items[layerStart].bounds = bounds;
        SvgSceneItem end;
        end.kind = SvgSceneItem::Kind::EndLayer;
        items.push_back(std::move(end));
    }

    // The EndLayer item that closes the layer begun at aBegin.
    size_t endOfLayer(size_t aBegin) const {
        // Counts layer depth from aBegin. For B B x E E starting at 0, it returns 4. An unbalanced
        // list returns the size.
        int depth = 0;
        for (size_t i = aBegin; i < scene_.items_.size(); ++i) {
            if (scene_.items_[i].kind == SvgSceneItem::Kind::BeginLayer)
                ++depth;
            else if (scene_.items_[i].kind == SvgSceneItem::Kind::EndLayer && --depth == 0)
                return i;
        }
        return scene_.items_.size();
    }

    // The context is taken by value, so the x and y offset applies only to the target.
    void buildUse(const SvgUseElement& use, Context context) {
        const SvgElementPtr target = document_.findById(use.reference());
        if (!target)
            return;
        // A use that reaches back into what is being drawn would never end.
        if (isOpen(target.get()) || useDepth_ >= kMaxUseDepth) {
            const QString reference = use.reference().left(80);
            if (scene_.problems_.isEmpty())
                scene_.problems_.append(
                    isOpen(target.get())
                        ? QCoreApplication::translate("kvor::svg::SvgScene", "element use odwołuje się do \"%1\", w którym sam się znajduje").arg(reference)
                        : QCoreApplication::translate("kvor::svg::SvgScene", "odwołania use (\"%1\") zagnieżdżone głębiej niż %2 poziomy")
                              .arg(reference)
                              .arg(kMaxUseDepth));
            return;
        }
        // Put in front of the context transform, which already holds the use's own transform
        // attribute, so x and y shift the target inside that transform.
        context.transform = QTransform::fromTranslate(lengthAttribute(use, "x"), lengthAttribute(use, "y")) *
                            context.transform;
        // Counts only the current chain of nested uses, because it is lowered again when the
        // target is done.
        ++useDepth_;
        buildElement(*target, context, true);
        --useDepth_;
    }

    void addShape(const QPainterPath& geometry, const SvgComputedStyle& style, const Context& context) {
        if (geometry.isEmpty())
            return;
        // Painting a path takes several times its size again (flattened, outlined, cut): a path
        // beyond this many points would take more memory than a picture may.
        if (geometry.elementCount() > kMaxShapePoints) {
            if (scene_.problems_.isEmpty())
                scene_.problems_.append(QCoreApplication::translate("kvor::svg::SvgScene", "ścieżka ma %1 punktów, więcej niż %2, które można narysować")
                                            .arg(geometry.elementCount())
                                            .arg(kMaxShapePoints));
            return;
        }
        SvgSceneItem item;
        // The style's fill rule decides how overlapping subpaths fill.
        item.path = withFillRule(geometry, style.fillRule);
        item.fill = style.resolve(style.fill, style.fillOpacity);
        item.pen = penFor(style);
        addItem(std::move(item), style, context);
    }

    void addText(const SvgElement& text, ElementData& data, const SvgComputedStyle& style, const Context& context) {
        const TextKey key = TextKey::of(style);
        // The layout is redone only when the element has none yet or its font key has changed; the
        // spans' styles come from their cached declared styles.
        if (!data.textKey || !(*data.textKey == key)) {
            data.textLayout = layoutText(text, style, [](const SvgElement& span, const SvgComputedStyle& parent) {
                return computeStyle(parent, dataOf(span).declared);
            });
            data.textKey = key;
        }
        for (const SvgTextRun& run : data.textLayout.runs) {
            // Each run may come from a tspan with its own fill and stroke, so its style is worked
            // out again here.
            const SvgComputedStyle runStyle = styleWithin(text, *run.source, style);
            SvgSceneItem item;
            item.path = withFillRule(run.glyphs, Qt::WindingFill);
            item.fill = runStyle.resolve(runStyle.fill, runStyle.fillOpacity);
            item.pen = penFor(runStyle);
            // Every run of the text answers hits over the whole text's glyph box, not just its own
            // glyphs.
            item.hitByBox = true;
            item.hitBox = data.textLayout.glyphBox;
            item.text = run.placed;
            addItem(std::move(item), runStyle, context);
        }
    }

    // The style of a tspan, found by applying the styles from the text element down.
    static SvgComputedStyle styleWithin(const SvgElement& text, const SvgElement& source, const SvgComputedStyle& textStyle) {
        std::vector<const SvgElement*> chain;
        // Collects the path from source up to, but not including, text. If source is the text
        // itself, the chain is empty and textStyle is returned.
        for (const SvgElement* element = &source; element && element != &text; element = element->parentNode())
            chain.push_back(element);
        SvgComputedStyle style = textStyle;
        for (auto element = chain.rbegin(); element != chain.rend(); ++element)
            style = computeStyle(style, dataOf(**element).declared);
        return style;
    }

    void addItem(SvgSceneItem item, const SvgComputedStyle& style, const Context& context) {
        // Items that neither fill nor stroke are dropped, so they take up no bounds.
        if (!item.isFilled() && !item.isStroked())
            return;
        if (item.isStroked()) {
            // Dashes are cut in user units before the transform, so they scale with the drawing.
            item.dashPattern = dashPatternOf(style.strokeDashArray);
            if (!item.dashPattern.isEmpty())
                item.dashes = dashedPath(item.path, item.dashPattern, style.strokeDashOffset);
        }
        item.transform = context.transform;
        item.visible = style.visible;
        item.clip = context.clip;
        item.node = context.node;
        // Text items cover their whole glyph box as well, so the box counts toward both hits and
        // bounds.
        QRectF local = strokedBounds(item.path, item.pen);
        if (item.hitByBox)
            local = local.united(item.hitBox);
        item.bounds = item.transform.mapRect(local);
        if (item.clip)
            item.bounds = item.bounds.intersected(item.clip->boundingRect());
        scene_.items_.push_back(std::move(item));
    }

    // The clip area of a clipPath element in document space, within the clip in force.
    std::shared_ptr<const QPainterPath> clipFor(const QString& id, const QTransform& userToDocument,
                                                const std::shared_ptr<const QPainterPath>& outer) {
        // An unknown id, or an id naming some other element, leaves the enclosing clip as it was.
        const SvgElementPtr clipPath = document_.findById(id);
        if (!clipPath || clipPath->tagName() != QLatin1String("clipPath"))
            return outer;
        const ElementData& clipData = dataOf(*clipPath);
        // The clip's style comes from the initial style and the clipPath's own declarations, not
        // from the element that refers to it.
        const SvgComputedStyle clipStyle = computeStyle(SvgComputedStyle(), clipData.declared);
        QPainterPath area;
        area.setFillRule(Qt::WindingFill);
        for (const auto& child : clipPath->children())
            addClipChild(*child, clipStyle, QTransform(), area, 0);
        // The pieces are in the clipPath's local space: first its own transform, then the
        // referring element's user-to-document transform.
        area = (clipData.transform * userToDocument).map(area);
        if (outer)
            area = outer->intersected(area);
        return std::make_shared<const QPainterPath>(std::move(area));
    }

    // Only shapes, text and one level of use add area; containers inside a clipPath add nothing.
    void addClipChild(const SvgElement& element, const SvgComputedStyle& parentStyle, const QTransform& parentTransform,
                      QPainterPath& area, int useDepth) {
        if (!element.isElement())
            return;
        const ElementRole role = roleOf(element.tagName());
        ElementData& data = dataOf(element);
        const SvgComputedStyle style = computeStyle(parentStyle, data.declared);
        if (style.displayNone)
            return;
        const QTransform transform = data.transform * parentTransform;
        QPainterPath piece;
        if (role == ElementRole::Shape) {
            // A shape hidden by visibility adds no area; clip-rule, not fill-rule, decides how it
            // fills.
            if (!style.visible)
                return;
            piece = withFillRule(geometryOf(element, data), style.clipRule);
        } else if (role == ElementRole::Text) {
            // Laid out afresh each time without the element's layout cache.
            const SvgTextLayout layout = layoutText(element, style, [](const SvgElement& span, const SvgComputedStyle& p) {
                return computeStyle(p, dataOf(span).declared);
            });
            for (const SvgTextRun& run : layout.runs)
                piece.addPath(run.glyphs);
            piece.setFillRule(Qt::WindingFill);
        } else if (role == ElementRole::Use && useDepth == 0) {
            const SvgElementPtr target = document_.findById(static_cast<const SvgUseElement&>(element).reference());
            if (target && roleOf(target->tagName()) != ElementRole::Container) {
                const QTransform offset =
                    QTransform::fromTranslate(lengthAttribute(element, "x"), lengthAttribute(element, "y"));
                addClipChild(*target, style, offset * transform, area, useDepth + 1);
            }
            return;
        } else {
            return;
        }
        // The first piece is taken as it is; later ones are united, so overlapping pieces add up.
        area = area.isEmpty() ? transform.map(piece) : area.united(transform.map(piece));
    }

    const SvgDocument& document_;
    SvgScene& scene_;
    std::vector<const SvgElement*> open_;
    int useDepth_ = 0;
    int visits_ = 0;
};

// Only Shape items are checked; layer items always pass. Channels are compared exactly at 16 bits,
// alpha is ignored, and 128,128,129 is not grey.
bool SvgScene::paintsOnlyGrey() const {
    const auto grey = [](const QColor& colour) {
        const QRgba64 rgb = colour.rgba64();
        return rgb.red() == rgb.green() && rgb.green() == rgb.blue();
    };
    return std::all_of(items_.cbegin(), items_.cend(), [&](const SvgSceneItem& item) {
        return item.kind != SvgSceneItem::Kind::Shape
               || ((!item.isFilled() || grey(item.fill)) && (!item.isStroked() || grey(item.pen.color())));
    });
}

// A document without a root shares one empty scene. Otherwise the first call builds the scene, and
// later calls return it until the root's cache is replaced.
std::shared_ptr<const SvgScene> SvgScene::of(const SvgDocument& document) {
    const SvgSvgPtr root = document.rootElement();
    if (!root) {
        static const auto empty = std::make_shared<const SvgScene>();
        return empty;
    }
    ElementData& rootData = dataOf(*root);
    if (!rootData.scene) {
        auto scene = std::make_shared<SvgScene>();
        SvgSceneBuilder(document, *scene).build(*root);
        rootData.scene = std::move(scene);
    }
    return rootData.scene;
}

} // namespace kvor::svg
