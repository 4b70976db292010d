#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <span>
#include <tuple>
#include <utility>

#include "engine/audio/ClipCache.h"
#include "engine/log/Log.h"
#include "engine/log/MutedStandardError.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;

/// About three minutes of sound: more than any one level uses.
constexpr std::size_t kCacheBytes = 32 << 20;

/// Too short to be heard as a fade, long enough to take the click out of a cut.
constexpr int kFadeFrames = kSampleRate * 8 / 1000;

/// By then the device has asked for another buffer or two, and the fade is over.
constexpr int kReleaseMilliseconds = 150;

using Frame = std::array<Sint16, 2>;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// One of the mixer's channels and the effect that was last started on it.
class Channel {
public:
    explicit Channel(int number) : number_(number) {}

    EffectId effect() const { return effect_; }

    /// The least is given up first: an idle channel, a fading one, then the oldest clip that does not loop.
    auto worth() const {
        const bool playing = Mix_Playing(number_) != 0;
        return std::tuple(playing, !stopping_, loops_, effect_);
    }

    void play(EffectId effect, ClipCache::Clip clip, bool loops) {
        Mix_HaltChannel(number_);
        Mix_UnregisterAllEffects(number_);
        effect_ = effect;
        clip_ = std::move(clip);
        loops_ = loops;
        stopping_ = false;
        fadeLeft_ = kFadeFrames;
        Mix_RegisterEffect(number_, fadeIfStopping, nullptr, this);
        Mix_PlayChannel(number_, clip_.get(), loops ? kForEver : 0);
    }

    void stop() {
        if (stopping_.exchange(true)) return;
        if (Mix_Paused(number_)) {
            Mix_HaltChannel(number_);
        } else {
            Mix_ExpireChannel(number_, kReleaseMilliseconds);
        }
    }

    void pause() {
        if (!stopping_) Mix_Pause(number_);
    }

private:
    /// Runs on the audio thread. The mixer's own fade changes the volume once a buffer, which still clicks.
    static void fadeIfStopping(int, void* samples, int bytes, void* self) {
        Channel& channel = *static_cast<Channel*>(self);
        if (!channel.stopping_) return;
        for (Frame& frame : std::span(static_cast<Frame*>(samples), bytes / sizeof(Frame))) {
            for (Sint16& sample : frame)
                sample = static_cast<Sint16>(sample * channel.fadeLeft_ / kFadeFrames);
            if (channel.fadeLeft_ > 0) --channel.fadeLeft_;
        }
    }

    int number_;
    EffectId effect_ = 0;
    ClipCache::Clip clip_;
    bool loops_ = false;
    std::atomic<bool> stopping_ = true;
    int fadeLeft_ = 0;
};

bool openMixer() {
    const MutedStandardError muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, std::tuple_size_v<Frame>, kBufferFrames, nullptr,
                               0) == 0;
}

}  // namespace

/// All that exists only while the mixer is open.
struct MixerAudio::Device {
    Device() {
        Mix_AllocateChannels(kChannelCount);
        for (int number = 0; number < kChannelCount; ++number) channels.emplace_back(number);
    }
    ~Device() { Mix_HaltChannel(kEveryChannel); }

    ClipCache clips{kCacheBytes};
    std::deque<Channel> channels;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

MixerAudio::MixerAudio(std::string assetFolder) : assetFolder_(std::move(assetFolder) + "/") {}

MixerAudio::~MixerAudio() {
    if (device_) {
        device_.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (triedToOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::openDevice() {
    if (std::exchange(triedToOpen_, true)) return device_ != nullptr;
    if (!openMixer()) {
        logError("no audio device, so the game is silent (%s)", SDL_GetError());
        return false;
    }
    device_ = std::make_unique<Device>();
    applyVolumes();
    return true;
}

void MixerAudio::applyVolumes() {
    if (!device_) return;
    Mix_Volume(kEveryChannel, mixerVolume(effectsVolume_));
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

EffectId MixerAudio::startEffect(const std::string& file, bool loop) {
    const EffectId id = ++lastEffect_;
    if (!openDevice()) return id;
    if (const auto clip = device_->clips.load(assetFolder_ + file)) {
        std::ranges::min_element(device_->channels, {}, &Channel::worth)->play(id, clip, loop);
    } else {
        reportMissing(file);
    }
    return id;
}

void MixerAudio::stopEffect(EffectId id) {
    if (!device_) return;
    const auto channel = std::ranges::find(device_->channels, id, &Channel::effect);
    if (channel != device_->channels.end()) channel->stop();
}

void MixerAudio::stopAllEffects() {
    if (device_) std::ranges::for_each(device_->channels, &Channel::stop);
}

void MixerAudio::pauseAllEffects() {
    if (device_) std::ranges::for_each(device_->channels, &Channel::pause);
}

void MixerAudio::resumeAllEffects() {
    if (device_) Mix_Resume(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    applyVolumes();
}

void MixerAudio::playMusic(const std::string& file) {
    if (!openDevice()) return;
    device_->music.reset(Mix_LoadMUS((assetFolder_ + file).c_str()));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), kForEver) != 0) reportMissing(file);
    Mix_ResumeMusic();  // The mixer would keep the last track's pause for this one.
}

void MixerAudio::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (device_) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    applyVolumes();
}

}  // namespace engine
