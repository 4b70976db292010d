/*
 * Plays queued animations in turn, with a clock that counts from the start of the front one.
 */
#include "engine/skeleton/Track.h"

#include <cmath>

#include "engine/action/Time.h"

namespace engine {
namespace {

/// An idle cycle that queues a little faster than it plays must not pile up all afternoon.
constexpr std::size_t kLongestQueue = 64;

}  // namespace

bool Track::queue(const Animation& animation, bool loop) {
    const bool startsNow = !playing_;
    // A finished animation stays in front to hold its final pose until this drops it.
    if (startsNow) clear();
    // The front one is playing, so the longest waiting one goes.
    if (entries_.size() == kLongestQueue) entries_.erase(entries_.begin() + 1);
    entries_.push_back({&animation, loop});
    playing_ = true;
    return startsNow;
}

bool Track::advance(double seconds) {
    if (!playing_) return false;
    time_ += seconds;

    bool changed = false;
    for (; entries_.size() > 1 && hasReached(time_, current()->duration); changed = true) {
        // The surplus carries over: 1.1 seconds into a duration of 1 starts the next at 0.1.
        time_ = std::max(time_ - current()->duration, 0.0);
        entries_.pop_front();
    }
    if (const double duration = current()->duration; hasReached(time_, duration)) {
        // A loop of no length ends at once, as fmod by 0 would give no number.
        playing_ = entries_.front().loops && duration > 0;
        time_ = playing_ ? std::fmod(std::max(time_, duration), duration) : duration;
    }
    return changed;
}

}  // namespace engine
