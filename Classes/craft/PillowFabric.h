#pragma once

#include <algorithm>
#include <array>

#include "Classes/shell/Globals.h"

// What pillow making hands over to the pillow fight.

namespace lullamoor {

struct PillowFabric {
    const char* cloth;
    const char* pillow;
};

inline constexpr std::array kPillowFabrics{
    PillowFabric{"Pillow1_cutTexture (1).png", "Pilow_Fight_Pillow1.png"},
    PillowFabric{"Pillow2_cutTexture (2).png", "Pilow_Fight_Pillow2.png"},
    PillowFabric{"Pillow3_cutTexture (3).png", "Pilow_Fight_Pillow3.png"},
};

/// The first fabric until one has been chosen.
inline const PillowFabric& chosenFabric() {
    return kPillowFabrics[std::clamp<int>(pilow_no, 1, kPillowFabrics.size()) - 1];
}

/// The child's drawing, in the writable directory.
inline constexpr const char* kPillowDrawing = "Image_Save.png";

}  // namespace lullamoor
