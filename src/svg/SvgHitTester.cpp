/*
 * Finds the topmost shape under a document point and the chain of elements that holds it. Scene
 * items are tested from last to first, each against its bounds, its clip and then its own path in
 * local coordinates. The first hit item's scene node is followed through its parents to build the
 * hit's path.
 */
#include "SvgHitTester.h"

#include "SvgScene.h"

namespace kvor::svg {

namespace {

bool itemContains(const SvgSceneItem& item, const QPointF& documentPoint) {
    if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || !item.bounds.contains(documentPoint))
        return false;
    if (item.clip && !item.clip->contains(documentPoint))
        return false;
    bool invertible = false;
    const QTransform inverse = item.transform.inverted(&invertible);
    // A transform that cannot be inverted squashes the shape flat, so it has no area to hit.
    if (!invertible)
        return false;
    const QPointF local = inverse.map(documentPoint);
    if (item.hitByBox)
        return item.hitBox.contains(local);
    return (item.isFilled() && item.path.contains(local)) ||
           (item.isStroked() && item.strokeOutline().contains(local));
}

} // namespace

SvgHit SvgHitTester::hitAt(const SvgDocument& document, const QPointF& documentPoint) {
    const auto scene = SvgScene::of(document);
    const auto& items = scene->items();
    // Later items are painted over earlier ones, so the first containing item from the back is the
    // one on top.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!itemContains(*item, documentPoint))
            continue;
        SvgHit hit;
        const auto& nodes = scene->nodes();
        // The scene only reads the document; a hit hands out the elements themselves.
        for (int node = item->node; node >= 0; node = nodes[static_cast<size_t>(node)].parent)
            hit.path.push_back(std::const_pointer_cast<SvgElement>(nodes[static_cast<size_t>(node)].element->shared_from_this()));
        return hit;
    }
    return SvgHit();
}

} // namespace kvor::svg
