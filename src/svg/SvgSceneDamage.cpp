/*
 * Finds the document-space rectangles that differ between two scenes. Each scene is first reduced
 * to its visible shapes, each paired with the product of the layer opacities around it. The old
 * shapes are indexed by a hash of some of their paint fields. Each new shape then claims one
 * unclaimed old shape that paints alike; if none is found, its bounds are damage. Old shapes left
 * unclaimed add their bounds too. A change of view box or aspect rule returns nullopt instead,
 * which asks for a full repaint.
 */
#include "SvgSceneDamage.h"

#include <QHash>

#include <unordered_map>

namespace kvor::svg {

namespace {

// One painted item with the opacity of the layers around it, which it is painted through.
struct PaintedItem {
    const SvgSceneItem* item = nullptr;
    double layerOpacity = 1.0;
};

// The stack starts at 1.0, so top-level shapes get full opacity, and each layer multiplies into
// it: a 0.5 layer inside a 0.4 layer gives 0.2. The base entry is never popped, even by an
// unbalanced EndLayer. Hidden shapes are dropped, so hiding a shape counts as removing it.
std::vector<PaintedItem> paintedItems(const SvgScene& scene) {
    std::vector<PaintedItem> painted;
    painted.reserve(scene.items().size());
    std::vector<double> opacities{1.0};
    for (const SvgSceneItem& item : scene.items()) {
        switch (item.kind) {
        case SvgSceneItem::Kind::BeginLayer:
            opacities.push_back(opacities.back() * item.opacity);
            break;
        case SvgSceneItem::Kind::EndLayer:
            if (opacities.size() > 1)
                opacities.pop_back();
            break;
        case SvgSceneItem::Kind::Shape:
            if (item.visible)
                painted.push_back({&item, opacities.back()});
            break;
        }
    }
    return painted;
}

// Every field hashed here is also compared by paintsAlike, so shapes that paint alike always share
// a key. The key only narrows the candidates; path, transform, clip and text are left to the full
// comparison.
size_t keyOf(const PaintedItem& painted) {
    const SvgSceneItem& item = *painted.item;
    const QRectF& bounds = item.bounds;
    return qHashMulti(0, bounds.x(), bounds.y(), bounds.width(), bounds.height(), item.fill.rgba(),
                      item.pen.color().rgba(), item.pen.widthF(), painted.layerOpacity);
}

// The same shared pointer, or both null, is the cheap case; otherwise the two clip paths are
// compared by value.
bool sameClip(const SvgSceneItem& a, const SvgSceneItem& b) {
    if (a.clip == b.clip)
        return true;
    return a.clip && b.clip && *a.clip == *b.clip;
}

bool sameText(const SvgSceneItem& a, const SvgSceneItem& b) {
    if (a.text.has_value() != b.text.has_value())
        return false;
    return !a.text || (a.text->characters == b.text->characters && a.text->font == b.text->font
                       && a.text->fontToUser == b.text->fontToUser);
}

// Point by point, without the bounding rectangles that QPainterPath's own comparison computes.
bool samePath(const QPainterPath& a, const QPainterPath& b) {
    if (a.fillRule() != b.fillRule() || a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element p = a.elementAt(i);
        const QPainterPath::Element q = b.elementAt(i);
        if (p.type != q.type || p.x != q.x || p.y != q.y)
            return false;
    }
    return true;
}

// Geometry is compared as given: the same outline drawn through a different transform or path
// counts as different.
bool paintsAlike(const PaintedItem& a, const PaintedItem& b) {
    const SvgSceneItem& x = *a.item;
    const SvgSceneItem& y = *b.item;
    if (a.layerOpacity != b.layerOpacity || x.bounds != y.bounds || x.transform != y.transform || x.fill != y.fill
        || x.pen != y.pen || !sameClip(x, y) || !sameText(x, y))
        return false;
    // A text's glyphs follow from its characters, font and placement, compared above.
    if (x.text)
        return true;
    // Dashes are cut out of the path by its dash pattern, which the pen no longer carries.
    return samePath(x.path, y.path) && x.dashes.has_value() == y.dashes.has_value()
        && (!x.dashes || samePath(*x.dashes, *y.dashes));
}

} // namespace

std::optional<std::vector<QRectF>> sceneDamage(const SvgScene& before, const SvgScene& after) {
    const SvgAspectRatio aspectBefore = before.aspectRatio();
    const SvgAspectRatio aspectAfter = after.aspectRatio();
    if (before.viewBox() != after.viewBox() || aspectBefore.x != aspectAfter.x || aspectBefore.y != aspectAfter.y
        || aspectBefore.slice != aspectAfter.slice)
        return std::nullopt;

    const std::vector<PaintedItem> old = paintedItems(before);
    const std::vector<PaintedItem> now = paintedItems(after);
    std::unordered_multimap<size_t, size_t> oldByKey;
    oldByKey.reserve(old.size());
    for (size_t i = 0; i < old.size(); ++i)
        oldByKey.emplace(keyOf(old[i]), i);

    // Each old shape can be claimed once. So if one old square becomes two identical new squares,
    // the second square still counts as damage.
    std::vector<bool> oldMatched(old.size(), false);
    std::vector<QRectF> damage;
    for (const PaintedItem& item : now) {
        bool matched = false;
        const auto [first, last] = oldByKey.equal_range(keyOf(item));
        for (auto candidate = first; candidate != last; ++candidate) {
            if (!oldMatched[candidate->second] && paintsAlike(old[candidate->second], item)) {
                oldMatched[candidate->second] = true;
                matched = true;
                break;
            }
        }
        if (!matched)
            damage.push_back(item.item->bounds);
    }
    // An old shape left unclaimed is gone from the new scene, and the pixels it covered must be
    // painted again.
    for (size_t i = 0; i < old.size(); ++i) {
        if (!oldMatched[i])
            damage.push_back(old[i].item->bounds);
    }
    return damage;
}

} // namespace kvor::svg
