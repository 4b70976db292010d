#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The small square at a point that a dragged thing has to touch.
constexpr Rect dropTarget(Vec2 point) {
    return {point.x, point.y, 5, 5};
}

}  // namespace lullamoor
