/*
 * Plays animations on a tree of bones and draws the pictures that its slots carry. Each update
 * advances the track, samples the timelines into every bone's local placement, and then chains
 * those placements from parent to child into skeleton space. Slots get their attachment and
 * opacity from the same track. Drawing and measuring both walk the posed slots through one shared
 * visitor. The bones and slots here run parallel to those of the shared, constant data, so one
 * index serves both.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/action/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/storage/SharedAsset.h"

namespace engine {
namespace {

using Placement = SkeletonData::Placement;

/// A new animation grows out of the pose before it for this long, so that nothing snaps.
constexpr int kFadeSteps = 6;
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

// Turns the short way round. From 350 to 10 degrees the remainder of -340 is 20, so halfway gives
// 10 - 20 * 0.5 = 0, not 180. Counting back from the target makes a fraction of 1 end exactly on
// its angle.
Placement between(const Placement& from, const Placement& to, float fraction) {
    const float shortestTurn = std::remainder(to.rotation - from.rotation, 360.f);
    return {glm::mix(from.position, to.position, fraction), to.rotation - shortestTurn * (1 - fraction),
            glm::mix(from.scale, to.scale, fraction)};
}

/// Scales multiply along a chain of bones, and must not reach infinity whatever the file says.
Vec2 bounded(Vec2 scale) {
    return glm::clamp(scale, -1e6f, 1e6f);
}

}  // namespace

// The slots must exist before their sources are looked up, and the bones are placed at once so
// that the setup pose can be drawn and measured before any animation is queued.
Skeleton::Skeleton(const std::string& json, const std::string& atlas, Vec2 position)
    : name_(json), data_(sharedAsset(json, parseSkeleton)) {
    for (const auto& bone : data_->bones) bones_.push_back({bone.setup});
    for (const auto& slot : data_->slots) slots_.push_back({slot.setup});
    findSources(atlas);
    placeBones();
    setPosition(position);
}

void Skeleton::findSources(const std::string& atlasName) {
    const auto atlas = sharedAsset(atlasName, parseAtlas);
    if (atlas->page.empty()) return;
    page_ = textureCache().get(atlas->page);

    for (std::size_t i = 0; i < slots_.size(); ++i) {
        for (const auto& attachment : data_->slots[i].attachments) {
            // A source is added even for a region that the atlas lacks, because sources are
            // indexed by attachment and a gap would shift all later ones.
            Rect& source = slots_[i].sources.emplace_back();
            if (const auto region = atlas->regions.find(attachment.region); region != atlas->regions.end()) {
                source = region->second;
                // Flips from counting down to counting up: on a page 100 high, a region whose
                // lower edge lies 30 below the top gets y = 70.
                source.y = page_->size().y - source.top();
            } else {
                reportMissing(atlasName + ": " + attachment.region);
            }
        }
    }
}

void Skeleton::queue(const std::string& animation, bool loop) {
    if (bones_.empty()) return;  // The whole file has been reported already.
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end()) return reportMissing(name_ + ": " + animation);
    // While another animation plays, this one only waits in the track and the pose is left alone.
    if (!track_.queue(found->second, loop)) return;

    // Before the first update there is no motion to continue, so the first animation shows its own
    // pose at once. Later ones start from the present pose, which also covers a track that was
    // cleared in between.
    if (hasMoved_) beginFade();
    poseBones();
    poseSlots();
    setUpdating(true);
}

std::string Skeleton::currentAnimation() const {
    return track_.current() ? track_.current()->name : "";
}

void Skeleton::setSlotsToSetupPose() {
    if (track_.isPlaying()) return;
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].showing = data_->slots[i].setup;
}

std::optional<BonePose> Skeleton::bone(const std::string& name) const {
    const auto found = std::ranges::find(data_->bones, name, &SkeletonData::Bone::name);
    if (found == data_->bones.end()) return std::nullopt;
    // Both lists have the same order, so the position found in the data is also that of the posed
    // bone.
    const Bone& posed = bones_[found - data_->bones.begin()];
    return BonePose{posed.toSkeleton.origin, posed.worldScale, posed.local.rotation};
}

void Skeleton::update() {
    if (!track_.current()) return setUpdating(false);
    hasMoved_ = true;

    // Read before advancing, so that the step on which the last animation ends still poses the
    // slots at its final time.
    const bool wasPlaying = track_.isPlaying();
    // A fade begun here loses its first step on the next line, so this update already shows one
    // sixth of the way. Fades count updates, not animation time, so a time scale of 0 does not
    // hold them up.
    if (track_.advance(kStepSeconds * timeScale_)) beginFade();
    if (fadeStepsLeft_ > 0) --fadeStepsLeft_;
    poseBones();
    // Once the animation has ended the slots are left alone, even while a fade finishes, so a
    // return to their setup pose lasts.
    if (wasPlaying) poseSlots();
    setUpdating(track_.isPlaying() || fadeStepsLeft_ > 0);
}

void Skeleton::beginFade() {
    // Takes the pose as shown, even in the middle of an earlier fade, so an interrupted fade does
    // not jump either.
    for (Bone& bone : bones_) bone.fadingFrom = bone.local;
    fadeStepsLeft_ = kFadeSteps;
}

// Needs a current animation, which both callers make sure of. With 5 of 6 steps left the pose is
// 1/6 of the way to the keyed one; with none left it is exactly the keyed one.
void Skeleton::poseBones() {
    const auto time = static_cast<float>(track_.time());
    const float faded = 1 - static_cast<float>(fadeStepsLeft_) / kFadeSteps;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Placement& setup = data_->bones[i].setup;
        const auto& motion = track_.current()->bones[i];
        const Placement keyed{setup.position + motion.translate.at(time, {0, 0}),
                              setup.rotation + motion.rotate.at(time, 0),
                              setup.scale * motion.scale.at(time, {1, 1})};
        bones_[i].local = fadeStepsLeft_ > 0 ? between(bones_[i].fadingFrom, keyed, faded) : keyed;
    }
    placeBones();
}

void Skeleton::poseSlots() {
    const auto time = static_cast<float>(track_.time());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto& setup = data_->slots[i].setup;
        const auto& motion = track_.current()->slots[i];
        // An attachment is an index and cannot be blended, so it switches at its key. The slack
        // lets a key count as reached when the summed steps fall just short of it. Slots take no
        // part in fades.
        slots_[i].showing = {
            motion.attachment.latest(time + static_cast<float>(kTimeSlack), setup.attachment),
            motion.opacity.at(time, setup.opacity)};
    }
}

void Skeleton::placeBones() {
    // One pass is enough, since a parent comes before its children and is already in skeleton
    // space when they need it.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        bone.toSkeleton = bone.local.transform();
        bone.worldScale = bone.local.scale;
        if (const int parent = data_->bones[i].parent; parent != SkeletonData::kNone) {
            const Transform whole = bones_[parent].toSkeleton * bone.toSkeleton;
            bone.toSkeleton = {bounded(whole.xAxis), bounded(whole.yAxis), whole.origin};
            bone.worldScale = bounded(bones_[parent].worldScale * bone.worldScale);
        }
    }
}

void Skeleton::forEachPart(const auto& visitPart) const {
    // Without a page the slots have no sources, and the indexing below would run past their end.
    if (!page_) return;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto [attachment, opacity] = slots_[i].showing;
        if (attachment == SkeletonData::kNone || opacity <= 0) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        // The attachment's transform takes the unit square to the bone, and the bone's takes it on
        // to the skeleton. Slots are visited in list order, so later ones are drawn over earlier
        // ones.
        visitPart(slots_[i].sources[attachment],
                  bones_[slot.bone].toSkeleton * slot.attachments[attachment].toBone, opacity);
    }
}

Rect Skeleton::contentRect() const {
    // Stays empty until the first visible part, so that a default rectangle at the origin does not
    // stretch the box.
    std::optional<Rect> box;
    forEachPart([&](const Rect&, const Transform& toSkeleton, float) {
        const Rect part = toSkeleton.apply(kUnitSquare);
        box = box ? box->united(part) : part;
    });
    return box.value_or(Rect{});
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) const {
    forEachPart([&](const Rect& source, const Transform& toSkeleton, float partOpacity) {
        // The part's opacity scales the node's: 0.5 of 200 gives 100.
        const auto shown = static_cast<int>(std::lround(partOpacity * static_cast<float>(opacity())));
        renderer.drawPicture(*page_, source, kUnitSquare, toWorld * toSkeleton, Pixel::of(color(), shown));
    });
}

}  // namespace engine
