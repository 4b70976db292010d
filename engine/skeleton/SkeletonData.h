#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

/// What a skeleton file says. Angles are in degrees counter-clockwise; bones, slots and attachments refer to
/// each other by index.
struct SkeletonData {
    static constexpr int kNone = -1;

    /// How something stands in the space of the bone that carries it.
    struct Placement {
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return Transform::of(position, -rotation, scale); }
    };

    struct Bone {
        std::string name;
        int parent;  ///< Comes before the bone itself.
        Placement setup;
    };

    struct Attachment {
        std::string name;
        std::string region;
        Transform toBone;  ///< From a square of side 1 about the origin.
    };

    /// What a slot shows.
    struct Showing {
        int attachment = kNone;
        float opacity = 1;
    };

    struct Slot {
        std::string name;
        int bone;
        std::vector<Attachment> attachments;
        Showing setup;
    };

    /// Rotation and translation add to the setup pose; scale multiplies it.
    struct BoneMotion {
        Timeline<float> rotate;
        Timeline<Vec2> translate;
        Timeline<Vec2> scale;
    };

    struct SlotMotion {
        Timeline<int> attachment;
        Timeline<float> opacity;
    };

    struct Animation {
        std::string name;
        float duration;
        std::vector<BoneMotion> bones;  ///< One for each bone.
        std::vector<SlotMotion> slots;  ///< One for each slot.
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< From back to front.
    std::map<std::string, Animation> animations;
};

/// Nothing for a text that is no whole skeleton. Every index of the result is valid and every number modest.
std::optional<SkeletonData> parseSkeleton(std::string_view json);

}  // namespace engine
