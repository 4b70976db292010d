#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// Plays an effect and lasts a fixed time; a clip that is still playing when it stops is cut off.
class SoundAction : public CopyableAction<SoundAction> {
public:
    SoundAction(std::string file, float seconds) : CopyableAction(seconds), file_(std::move(file)) {}

    const std::string& getFileName() const { return file_; }
    EffectId getID() const { return id_; }

    void start(Playback&) override { id_ = audio().playEffect(file_); }
    void stop(Playback&) override { audio().stopEffect(id_); }

private:
    std::string file_;
    EffectId id_ = 0;
};

/// A voice line or sound cue with the time that a scene gives it.
struct Clip {
    const char* file;
    float seconds;
};

inline constexpr Clip kButtonClick{"Other button.mp3", 0.18f};
inline constexpr Clip kSparkle{"particle.mp3", 1.67f};

inline Action say(const Clip& clip) {
    return SoundAction(clip.file, clip.seconds);
}

}  // namespace lullamoor
