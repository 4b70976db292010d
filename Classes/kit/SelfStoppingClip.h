#pragma once

#include "Classes/kit/SoundAction.h"

namespace lullamoor {

/// An effect that may be asked for on every move of a finger and never overlaps itself.
class SelfStoppingClip : public Node {
public:
    bool isPlaying() const { return id_ != 0; }

    /// Starts the clip unless one is playing, and stops it when its time is up.
    void play(const Clip& clip) {
        if (isPlaying()) return;
        id_ = audio().playEffect(clip.file);
        after(clip.seconds, &SelfStoppingClip::stop);
    }

    /// The same for a short clip that repeats until its time is up.
    void loop(const Clip& clip) {
        if (isPlaying()) return;
        id_ = audio().loopEffect(clip.file);
        after(clip.seconds, &SelfStoppingClip::stop);
    }

    void stop() {
        cancel(&SelfStoppingClip::stop);
        audio().stopEffect(id_);
        id_ = 0;
    }

private:
    EffectId id_ = 0;
};

}  // namespace lullamoor
