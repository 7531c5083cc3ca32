#pragma once

#include "SvgDocument.h"

#include <QPointF>

#include <vector>

namespace kvor::svg {

// What lies under a point: the innermost painted element and the way from it up to
// the outer element. Through a use instance the way runs from the referenced content
// to the use element and on up; hidden elements are never hit.
struct SvgHit {
    std::vector<SvgElementPtr> path;  // target first, outer element last; empty: no hit

    bool isEmpty() const { return path.empty(); }
    SvgElementPtr target() const { return path.empty() ? nullptr : path.front(); }
    // Hits of the same element through the same use instances are the same hit.
    bool operator==(const SvgHit& other) const { return path == other.path; }
};

class SvgHitTester {
public:
    // Point in document (view box) space; shapes are hit on their fill or stroke when
    // painted (a fill of zero opacity counts), texts on their glyph cells.
    static SvgHit hitAt(const SvgDocument& document, const QPointF& documentPoint);
};

} // namespace kvor::svg
