#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. Ids are never 0 and never used twice.
using EffectId = std::uint32_t;

/// Sound effects and one music track, by asset name. Volumes start at 1; more than 1 counts as 1.
class Audio {
public:
    virtual ~Audio() = default;

    EffectId playEffect(const std::string& file) { return startEffect(file, false); }
    EffectId loopEffect(const std::string& file) { return startEffect(file, true); }

    /// Harmless for 0 and for an effect that has ended.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Loops the track from its beginning, at the volume last set.
    virtual void playMusic(const std::string& file) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

private:
    virtual EffectId startEffect(const std::string& file, bool loop) = 0;
};

/// The running game's audio.
Audio& audio();

}  // namespace engine
