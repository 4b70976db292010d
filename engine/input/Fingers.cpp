/*
 * Queues finger events and hands them over as sets of one phase, each taken as a run from the
 * front so that their order holds. The map of fingers that are down filters out events that make
 * no sense and supplies each touch's previous location.
 */
#include "engine/input/Fingers.h"

#include <algorithm>
#include <utility>

namespace engine {

void Fingers::deliver(const Receiver& receiver) {
    bool moved = false;
    while (!waiting_.empty()) {
        const TouchPhase phase = waiting_.front().phase;
        // A second run of moves stays queued and ends the step: of Began, Moved, Ended, Moved, the
        // first three go out now.
        if (phase == TouchPhase::Moved && std::exchange(moved, true)) return;
        if (const Touches touches = takeSet(phase); !touches.empty()) receiver(phase, touches);
    }
}

void Fingers::cancelAll(const Receiver& receiver) {
    while (!waiting_.empty()) deliver(receiver);
    for (const auto& [id, location] : down_) push(TouchPhase::Cancelled, id, location);
    deliver(receiver);
}

Touches Fingers::takeSet(TouchPhase phase) {
    Touches touches;
    for (; !waiting_.empty() && waiting_.front().phase == phase; waiting_.pop_front()) {
        const Event& event = waiting_.front();
        // A finger cannot come down twice, nor move or lift without having come down.
        if (down_.contains(event.id) == (phase == TouchPhase::Began)) continue;

        Vec2& location = down_.try_emplace(event.id, event.location).first->second;
        // Several moves of one finger merge: from 0 to 5 to 9 gives previous 0 and location 9.
        if (const auto earlier = std::ranges::find(touches, event.id, &Touch::id); earlier != touches.end()) {
            earlier->location = event.location;
        } else {
            touches.push_back({event.id, event.location, location});
        }
        location = event.location;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) down_.erase(event.id);
    }
    std::ranges::sort(touches, {}, &Touch::id);
    return touches;
}

}  // namespace engine
