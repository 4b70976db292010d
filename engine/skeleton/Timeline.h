#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The shape of the way from one key to the next.
enum class Ease { Linear, Step, In, Out, InOut };

constexpr float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
    }
    return t;
}

/// A value that changes over time, given by keys in order of time.
template <class Value>
struct Timeline {
    struct Key {
        float time;
        Value value;
        Ease ease;
    };

    std::vector<Key> keys;

    /// Between keys the value is eased from one to the next; beyond them the nearest holds.
    Value at(float time, Value withoutKeys) const {
        if (keys.empty()) return withoutKeys;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return last.value +
               (next->value - last.value) * eased(last.ease, (time - last.time) / (next->time - last.time));
    }

    /// The value of the last key that has been reached.
    Value latest(float time, Value beforeFirst) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        return next == keys.begin() ? beforeFirst : next[-1].value;
    }
};

}  // namespace engine
