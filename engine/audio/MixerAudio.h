#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine {

/// Plays through SDL2_mixer; there is one at a time. Without a device it says so once and stays silent.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::string assetFolder);
    ~MixerAudio() override;

    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void playMusic(const std::string& file) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

private:
    struct Device;

    EffectId startEffect(const std::string& file, bool loop) override;

    /// The device is opened for the first sound, so that the first picture does not wait for it.
    bool openDevice();
    void applyVolumes();

    std::string assetFolder_;
    std::unique_ptr<Device> device_;
    bool triedToOpen_ = false;
    EffectId lastEffect_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
