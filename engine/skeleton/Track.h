#pragma once

#include <deque>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// The animations that a skeleton plays one after another, and how far it has got.
class Track {
public:
    using Animation = SkeletonData::Animation;

    /// Returns whether the animation starts at once, as it does unless another is playing.
    bool queue(const Animation& animation, bool loop);
    void clear() { *this = {}; }

    /// Returns whether another animation took over.
    bool advance(double seconds);

    /// The animation that plays, or the last one if that has finished; null on an empty track.
    const Animation* current() const { return entries_.empty() ? nullptr : entries_.front().animation; }
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }

private:
    struct Entry {
        const Animation* animation;
        bool loops;
    };

    std::deque<Entry> entries_;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
