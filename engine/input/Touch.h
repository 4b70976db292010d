#pragma once

#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

/// A finger on the frame, in design units.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
};

/// The fingers that did the same thing in the same step; never empty.
using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
