#pragma once

#include "SvgDocument.h"
#include "SvgHitTester.h"

#include <QPointF>
#include <QString>
#include <QTransform>

#include <vector>

namespace kvor::svg {

enum class SvgEventType { Click, MouseDown, MouseUp, MouseOver, MouseOut };

// The attribute that holds a listener for the event type ("onclick", "onmousedown", ...).
QString listenerAttributeOf(SvgEventType type);

struct SvgEvent {
    SvgEventType type = SvgEventType::Click;
    SvgElementPtr target;         // the innermost element under the pointer
    SvgElementPtr currentTarget;  // the element that carries the listener
};

// One listener to tell: the value of its attribute and the event.
struct SvgEventReport {
    QString value;
    SvgEvent event;
};

// Turns pointer input into the events of a document's listeners, without any window:
// every element from the target up to the outer element that carries a listener for
// the event is reported, the target's own first. A release is reported before the
// click it completes, and a click only when press and release hit the same element.
class SvgEventDispatcher {
public:
    void setDocument(const SvgDocument* document);
    // Maps document space into the view coordinates that the pointer reports.
    void setViewTransform(const QTransform& documentToView) { documentToView_ = documentToView; }

    std::vector<SvgEventReport> pointerMove(const QPointF& viewPoint);
    std::vector<SvgEventReport> pointerPress(const QPointF& viewPoint);
    std::vector<SvgEventReport> pointerRelease(const QPointF& viewPoint);
    // The pointer left the view: what it was over is left too.
    std::vector<SvgEventReport> pointerLeave();

private:
    SvgHit hitAt(const QPointF& viewPoint) const;
    // Out of the element left and over the element entered, when they differ.
    void updateHover(const SvgHit& hit, std::vector<SvgEventReport>& reports);
    static void dispatch(SvgEventType type, const SvgHit& hit, std::vector<SvgEventReport>& reports);

    const SvgDocument* document_ = nullptr;
    QTransform documentToView_;
    SvgHit hover_;
    SvgHit press_;
};

} // namespace kvor::svg
