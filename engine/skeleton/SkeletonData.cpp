/*
 * Reads a skeleton from JSON, completely or not at all. Small readers each fetch and check one
 * kind of member, and larger ones build bones, slots and animations from them. Anything
 * unacceptable throws, and the one public function turns that into an empty result. Names become
 * indices during the reading, so bones must be read before slots, and both before animations. The
 * JSON pointers passed around are borrowed from the root, which stays alive until the reading
 * ends.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr double kLargestNumber = 1e6;

/// Of bones, slots, animations or a slot's attachments. Each animation has room for every bone and slot.
constexpr std::size_t kMostOfAKind = 512;

// The empty name stands for a key that gives no ease, since an absent text reads as empty.
constexpr std::pair<std::string_view, Ease> kEases[]{{"", Ease::Linear},   {"linear", Ease::Linear},
                                                     {"step", Ease::Step}, {"in", Ease::In},
                                                     {"out", Ease::Out},   {"inOut", Ease::InOut}};

/// Thrown from anywhere in the reading; it never leaves this file.
struct Malformed {};

// Throwing lets nested readers be used as plain expressions, with no error to pass up at each
// level.
void require(bool condition) {
    if (!condition) throw Malformed{};
}

/// Null when the member is absent or null.
json_t* member(json_t* object, const char* key) {
    // A null pointer is refused here too, which is how a text that is no JSON object fails: its
    // root is null.
    require(json_is_object(object));
    json_t* value = json_object_get(object, key);
    return json_is_null(value) ? nullptr : value;
}

float number(json_t* object, const char* key, float fallback = 0) {
    const json_t* value = member(object, key);
    if (!value) return fallback;
    // The limit holds for both signs. A member of the wrong type, such as "5" in quotes, is
    // refused and does not fall back.
    require(json_is_number(value) && std::abs(json_number_value(value)) <= kLargestNumber);
    return static_cast<float>(json_number_value(value));
}

// The fallback serves both axes, so a scale key that gives only x = 2 reads as (2, 1) when the
// fallback is 1.
Vec2 point(json_t* object, float fallback = 0) {
    return {number(object, "x", fallback), number(object, "y", fallback)};
}

float opacity(json_t* object, const char* key) {
    // Values a little outside are pulled in, so 1.5 becomes 1, but one beyond the general limit on
    // numbers is still refused.
    return std::clamp(number(object, key, 1), 0.f, 1.f);
}

std::string text(json_t* object, const char* key) {
    const json_t* value = member(object, key);
    require(!value || json_is_string(value));
    return value ? json_string_value(value) : "";
}

// An absent list reads as an empty one, since Jansson gives a null array the size 0. The length is
// not limited here; callers that need a limit check it themselves.
std::vector<json_t*> items(json_t* object, const char* key) {
    json_t* array = member(object, key);
    require(!array || json_is_array(array));
    std::vector<json_t*> found;
    for (std::size_t i = 0; i < json_array_size(array); ++i) found.push_back(json_array_get(array, i));
    return found;
}

// An absent table gives no entries. Unlike a list, a table that is too large is refused right
// here.
std::vector<std::pair<std::string, json_t*>> entries(json_t* object, const char* key) {
    json_t* table = member(object, key);
    require(!table || (json_is_object(table) && json_object_size(table) <= kMostOfAKind));
    std::vector<std::pair<std::string, json_t*>> found;
    for (void* entry = json_object_iter(table); entry; entry = json_object_iter_next(table, entry)) {
        found.emplace_back(json_object_iter_key(entry), json_object_iter_value(entry));
    }
    return found;
}

template <class Named>
int indexOf(const std::vector<Named>& list, const std::string& name) {
    // With duplicate names the first one is found; an unknown name rejects the whole skeleton.
    const auto found = std::ranges::find(list, name, &Named::name);
    require(found != list.end());
    return static_cast<int>(found - list.begin());
}

template <class Named>
int indexOrNone(const std::vector<Named>& list, const std::string& name) {
    // An empty or absent name is a valid way to say none, while a misspelt one still fails.
    return name.empty() ? SkeletonData::kNone : indexOf(list, name);
}

Ease readEase(json_t* key) {
    const std::string name = text(key, "ease");
    for (const auto& [known, ease] : kEases) {
        if (name == known) return ease;
    }
    throw Malformed{};
}

// The type of the timeline's values is whatever readValue returns, so one reader serves angles,
// points, indices and opacities.
template <class ReadValue>
auto readTimeline(json_t* motion, const char* name, ReadValue readValue) {
    Timeline<decltype(readValue(motion))> timeline;
    for (json_t* key : items(motion, name)) {
        const float time = number(key, "time");
        // The lookup in a timeline is a binary search and relies on this order. Equal times are
        // allowed and make a jump: of two keys at 1.0, the second holds from 1.0 on.
        require(timeline.keys.empty() || time >= timeline.keys.back().time);
        timeline.keys.push_back({time, readValue(key), readEase(key)});
    }
    return timeline;
}

SkeletonData::Bone readBone(json_t* bone, const SkeletonData& skeleton) {
    return {text(bone, "name"),
            indexOrNone(skeleton.bones, text(bone, "parent")),
            {point(bone), number(bone, "rotation"), {number(bone, "scaleX", 1), number(bone, "scaleY", 1)}}};
}

SkeletonData::Slot readSlot(json_t* source, const SkeletonData& skeleton) {
    SkeletonData::Slot slot{text(source, "name"), indexOf(skeleton.bones, text(source, "bone"))};
    for (const auto& [name, part] : entries(source, "attachments")) {
        // The size serves as the scale of a unit square: width 30 and height 20 stretch it to 30
        // by 20 about its centre.
        const SkeletonData::Placement placement{
            point(part), number(part, "rotation"), {number(part, "width"), number(part, "height")}};
        slot.attachments.push_back({name, text(part, "region"), placement.transform()});
    }
    // The attachments must be complete by now, since the one shown at first is looked up among
    // them.
    slot.setup = {indexOrNone(slot.attachments, text(source, "attachment")), opacity(source, "opacity")};
    return slot;
}

SkeletonData::BoneMotion readBoneMotion(json_t* motion) {
    return {readTimeline(motion, "rotate", [](json_t* key) { return number(key, "angle"); }),
            readTimeline(motion, "translate", [](json_t* key) { return point(key); }),
            readTimeline(motion, "scale", [](json_t* key) { return point(key, 1); })};
}

SkeletonData::SlotMotion readSlotMotion(json_t* motion, const SkeletonData::Slot& slot) {
    return {readTimeline(motion, "attachment",
                         [&](json_t* key) { return indexOrNone(slot.attachments, text(key, "name")); }),
            readTimeline(motion, "opacity", [](json_t* key) { return opacity(key, "value"); })};
}

SkeletonData::Animation readAnimation(const std::string& name, json_t* source, const SkeletonData& skeleton) {
    SkeletonData::Animation animation{name, number(source, "duration")};
    require(animation.duration >= 0);
    // Bones and slots that the animation does not mention keep empty timelines, which yield the
    // setup pose. The full size also lets the player index them without a check.
    animation.bones.resize(skeleton.bones.size());
    animation.slots.resize(skeleton.slots.size());
    for (const auto& [bone, motion] : entries(source, "bones")) {
        animation.bones[indexOf(skeleton.bones, bone)] = readBoneMotion(motion);
    }
    for (const auto& [slot, motion] : entries(source, "slots")) {
        const int index = indexOf(skeleton.slots, slot);
        animation.slots[index] = readSlotMotion(motion, skeleton.slots[index]);
    }
    return animation;
}

SkeletonData readSkeleton(json_t* root) {
    const auto bones = items(root, "bones");
    const auto slots = items(root, "slots");
    // At least one bone is required, so a skeleton that was read successfully is never without
    // bones.
    require(!bones.empty() && bones.size() <= kMostOfAKind && slots.size() <= kMostOfAKind);

    SkeletonData skeleton;
    // Each bone is read before it is appended, so it cannot find itself as its parent.
    for (json_t* bone : bones) skeleton.bones.push_back(readBone(bone, skeleton));
    for (json_t* slot : slots) skeleton.slots.push_back(readSlot(slot, skeleton));
    for (const auto& [name, animation] : entries(root, "animations")) {
        skeleton.animations.emplace(name, readAnimation(name, animation, skeleton));
    }
    return skeleton;
}

}  // namespace

std::optional<SkeletonData> parseSkeleton(std::string_view json) {
    try {
        // The temporary root lives until the end of this statement, which outlasts every borrowed
        // pointer; the result holds its own copies of the names.
        return readSkeleton(parseJsonObject(json).get());
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace engine
