/*
 * Turns pointer positions in view coordinates into listener reports: each input maps the point
 * into document space, hit-tests it and compares the hit with the remembered hover and press hits.
 * pointerMove only updates hover, pointerPress records press_, and pointerRelease consumes press_
 * to decide on a click. Within one call, hover reports come first, then down or up, then click.
 */
#include "SvgEvents.h"

namespace kvor::svg {

QString listenerAttributeOf(SvgEventType type) {
    switch (type) {
    case SvgEventType::Click:
        return QStringLiteral("onclick");
    case SvgEventType::MouseDown:
        return QStringLiteral("onmousedown");
    case SvgEventType::MouseUp:
        return QStringLiteral("onmouseup");
    case SvgEventType::MouseOver:
        return QStringLiteral("onmouseover");
    case SvgEventType::MouseOut:
        return QStringLiteral("onmouseout");
    }
    // A value outside the cases falls out of the switch and gives an empty name.
    return QString();
}

// Changing documents forgets hover and press, so no later out or click report names an element of
// the previous document.
void SvgEventDispatcher::setDocument(const SvgDocument* document) {
    document_ = document;
    hover_ = SvgHit();
    press_ = SvgHit();
}

SvgHit SvgEventDispatcher::hitAt(const QPointF& viewPoint) const {
    if (!document_)
        return SvgHit();
    // A transform without an inverse, such as a zero scale, maps no view point back, so nothing is
    // hit.
    bool invertible = false;
    const QTransform viewToDocument = documentToView_.inverted(&invertible);
    if (!invertible)
        return SvgHit();
    return SvgHitTester::hitAt(*document_, viewToDocument.map(viewPoint));
}

void SvgEventDispatcher::dispatch(SvgEventType type, const SvgHit& hit, std::vector<SvgEventReport>& reports) {
    if (hit.isEmpty())
        return;
    const QString attribute = listenerAttributeOf(type);
    // Every element on the hit's path that has the attribute is reported, even when its value is
    // empty, in the order of the path.
    for (const SvgElementPtr& element : hit.path) {
        if (element->hasAttribute(attribute))
            reports.push_back({element->attribute(attribute), {type, hit.target(), element}});
    }
}

void SvgEventDispatcher::updateHover(const SvgHit& hit, std::vector<SvgEventReport>& reports) {
    if (hit == hover_)
        return;
    // The old hover is taken out before hover_ is replaced, so the out reports name the element
    // left and the over reports the one entered.
    const SvgHit left = std::move(hover_);
    hover_ = hit;
    dispatch(SvgEventType::MouseOut, left, reports);
    dispatch(SvgEventType::MouseOver, hover_, reports);
}

std::vector<SvgEventReport> SvgEventDispatcher::pointerMove(const QPointF& viewPoint) {
    std::vector<SvgEventReport> reports;
    updateHover(hitAt(viewPoint), reports);
    return reports;
}

std::vector<SvgEventReport> SvgEventDispatcher::pointerPress(const QPointF& viewPoint) {
    std::vector<SvgEventReport> reports;
    const SvgHit hit = hitAt(viewPoint);
    updateHover(hit, reports);
    // Recorded even when empty, so pressing on nothing and releasing on an element gives no click.
    press_ = hit;
    dispatch(SvgEventType::MouseDown, hit, reports);
    return reports;
}

std::vector<SvgEventReport> SvgEventDispatcher::pointerRelease(const QPointF& viewPoint) {
    std::vector<SvgEventReport> reports;
    const SvgHit hit = hitAt(viewPoint);
    updateHover(hit, reports);
    dispatch(SvgEventType::MouseUp, hit, reports);
    // press_ is consumed on every release, so a later release without a press never clicks.
    // Example: press on A, move to B, release on B gives down A, out A, over B and up B, but no
    // click.
    const SvgHit pressed = std::move(press_);
    press_ = SvgHit();
    if (!hit.isEmpty() && hit == pressed)
        dispatch(SvgEventType::Click, hit, reports);
    return reports;
}

std::vector<SvgEventReport> SvgEventDispatcher::pointerLeave() {
    std::vector<SvgEventReport> reports;
    updateHover(SvgHit(), reports);
    return reports;
}

} // namespace kvor::svg
