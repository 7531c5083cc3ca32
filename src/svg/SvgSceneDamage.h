#pragma once

#include "SvgScene.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace kvor::svg {

// The parts of a drawing that look different in one scene than in another, in document
// space: the bounds of every painted item that only one of them holds. Items that both hold
// alike (geometry, place, paint, clip) paint the same pixels and leave no damage, whichever
// elements they come from. Nothing (std::nullopt) means that everything must be painted
// again: the drawing's rectangle or its aspect rule changed.
std::optional<std::vector<QRectF>> sceneDamage(const SvgScene& before, const SvgScene& after);

} // namespace kvor::svg
