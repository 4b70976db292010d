#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Track.h"

namespace engine {

/// A bone as it stands now. "World" is the skeleton's own space; the angle is counter-clockwise.
struct BonePose {
    Vec2 worldPosition;
    Vec2 worldScale;
    float localRotation;
};

/// A figure of pictures on bones, with its root at its position. It has no content size; its bounding box is
/// that of its posed parts.
class Skeleton : public Node {
public:
    Skeleton(const std::string& json, const std::string& atlas, Vec2 position = {0, 0});

    /// The name of the json file.
    const std::string& name() const { return name_; }

    /// The animation starts when the one before it ends, or ends a pass if it loops; with none playing, at
    /// once. The last one holds its final pose.
    void queue(const std::string& animation, bool loop = false);

    /// The pose stays as it is.
    void clearTrack() { track_.clear(); }

    /// The animation that plays or holds its final pose; empty on an empty track.
    std::string currentAnimation() const;
    bool isPlaying() const { return track_.isPlaying(); }

    /// Has no effect on what a playing animation shows.
    void setSlotsToSetupPose();
    void setTimeScale(float scale) { timeScale_ = std::max(0.f, scale); }

    std::optional<BonePose> bone(const std::string& name) const;

protected:
    Rect contentRect() const override;
    void update() override;
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Bone {
        SkeletonData::Placement local;
        SkeletonData::Placement fadingFrom;
        Transform toSkeleton;
        Vec2 worldScale;
    };

    struct Slot {
        SkeletonData::Showing showing;
        std::vector<Rect> sources;  ///< For each attachment, its part of the page.
    };

    void findSources(const std::string& atlasName);
    void beginFade();
    void poseBones();
    void poseSlots();
    void placeBones();
    void forEachPart(const auto& visitPart) const;

    std::string name_;
    Ptr<const SkeletonData> data_;
    Ptr<Texture> page_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    Track track_;
    float timeScale_ = 1;
    int fadeStepsLeft_ = 0;
    bool hasMoved_ = false;
};

}  // namespace engine
