#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/input/Touch.h"

namespace engine {

/// Turns the host's stream of finger events into sets of touches, with at most one set of moves a step.
class Fingers {
public:
    using Receiver = std::function<void(TouchPhase, const Touches&)>;

    void push(TouchPhase phase, int id, Vec2 location) { waiting_.push_back({phase, id, location}); }

    /// Hands over what belongs to this step; the rest waits for the next.
    void deliver(const Receiver& receiver);

    /// Hands over everything that waits, then cancels the fingers that are still down.
    void cancelAll(const Receiver& receiver);

    /// Nothing more is heard of the fingers that are down now.
    void forget() { down_.clear(); }

private:
    struct Event {
        TouchPhase phase;
        int id;
        Vec2 location;
    };

    Touches takeSet(TouchPhase phase);

    std::deque<Event> waiting_;
    std::map<int, Vec2> down_;
};

}  // namespace engine
