#include "host/desktop/Pointers.h"

#include <algorithm>

namespace lullamoor {

using namespace engine;

namespace {

/// Close enough for both fingers to land on the sticker under the pointer.
constexpr Vec2 kFirstReach{20, 0};

/// Fingers that start so close double their distance in no time, so they go slower than the pointer.
constexpr float kPinchGearing = 0.25f;

/// Fingers that met or crossed would make a sticker jump in size and flip over.
constexpr float kLeastReach = 4;

}  // namespace

void Pointers::press(Pointer pointer, Vec2 point) {
    if (pinch_ || fingers_.contains(pointer) || (!multiTouch_ && !fingers_.empty())) return;
    const int id = freeId();
    fingers_[pointer] = {id, point};
    receiver_(TouchPhase::Began, id, point);
}

void Pointers::pinch(Pointer pointer, Vec2 point) {
    if (pinch_ || !fingers_.empty()) return;
    pinch_ = Pinch{pointer, point, kFirstReach};
    report(TouchPhase::Began, *pinch_);
}

void Pointers::move(Pointer pointer, Vec2 point) {
    if (pinch_ && pinch_->pointer == pointer) {
        pinch_->reach = kFirstReach + (point - pinch_->centre) * kPinchGearing;
        pinch_->reach.x = std::max(pinch_->reach.x, kLeastReach);
        report(TouchPhase::Moved, *pinch_);
    } else if (const auto held = fingers_.find(pointer); held != fingers_.end()) {
        // A screen also reports changes of pressure, and the scenes that count moves must not count those.
        Finger& finger = held->second;
        if (std::exchange(finger.point, point) != point) receiver_(TouchPhase::Moved, finger.id, point);
    }
}

void Pointers::release(Pointer pointer) {
    if (pinch_ && pinch_->pointer == pointer) {
        report(TouchPhase::Ended, *pinch_);
        pinch_.reset();
    } else if (const auto lifted = fingers_.extract(pointer)) {
        receiver_(TouchPhase::Ended, lifted.mapped().id, lifted.mapped().point);
    }
}

void Pointers::forget() {
    fingers_.clear();
    pinch_.reset();
}

int Pointers::freeId() const {
    int id = 0;
    while (std::ranges::any_of(fingers_, [&id](const auto& held) { return held.second.id == id; })) ++id;
    return id;
}

void Pointers::report(TouchPhase phase, const Pinch& pinch) const {
    receiver_(phase, 0, pinch.centre + pinch.reach);
    receiver_(phase, 1, pinch.centre - pinch.reach);
}

}  // namespace lullamoor
