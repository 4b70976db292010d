/*
 * Plays generated clips through the mixer and judges the result by reading back the samples it
 * wrote. A test makes its clips, starts or stops sounds by id, and calls settlesAt, which polls
 * the growing output until its newest stretch holds the expected sum. Exact counts and comparisons
 * of samples then show whether a clip was cut short, clicked or left a gap.
 */
#include "engine/audio/MixerAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "engine/audio/ClipCache.h"
#include "engine/storage/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace testing;

using Samples = std::vector<std::int16_t>;

/// The real mixer, playing into a file. Most clips hold one level, so the sum tells which of them sound.
class MixerAudioTest : public Test {
protected:
    MixerAudioTest() {
        // These must be set before the first sound, which is what opens the device. The audio
        // member is built before this body runs, but has not opened anything yet.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
        // The disk driver waits this many milliseconds between buffers, in place of the time they
        // would take to play.
        setenv("SDL_DISKAUDIODELAY", "3", 1);
    }
    // The environment belongs to the process, so the driver would otherwise carry over to later
    // tests.
    ~MixerAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // The samples go to the encoder as raw 16-bit data. With the default encoder they are
    // interleaved, left and right in turn. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void makeClip(const std::string& name, const Samples& samples,
                  const std::string& encoder = "sox -V1 -t s16 -r 44100 -c 2") {
        ASSERT_TRUE(writeFileSafely(folder / "raw",
                                    {reinterpret_cast<const char*>(samples.data()), 2 * samples.size()}));
        ASSERT_EQ(std::system((encoder + " '" + folder / "raw" + "' '" + folder / name + "'").c_str()), 0);
    }
    // 4410 stereo frames are a tenth of a second at 44100 Hz.
    void makeLevel(const std::string& name, std::int16_t level) { makeClip(name, Samples(2 * 4410, level)); }

    /// The left side of all that has been played.
    Samples heard() const {
        const std::string bytes = readFile(folder / "heard").value_or("");
        // A frame is four bytes, two for each side. The division drops a frame that is only half
        // written, since the mixer may still be adding to the file.
        Samples left(bytes.size() / 4);
        for (std::size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], &bytes[4 * i], 2);
        return left;
    }

    /// Waits for sound that was mixed after this call, and for it to hold the level.
    bool settlesAt(int level) const {
        constexpr std::size_t kHeld = 4096;
        const std::size_t before = heard().size();
        return eventually([&] {
            const Samples all = heard();
            // More than 8192 new frames must come, and only the last 4096 are judged. Sound mixed
            // just before the call, or still fading after it, therefore falls outside the judged
            // stretch.
            return all.size() > before + 2 * kHeld &&
                   std::all_of(all.end() - kHeld, all.end(), [level](int sample) { return sample == level; });
        });
    }

    static int largestStep(const Samples& samples, std::size_t from) {
        int largest = 0;
        for (std::size_t i = from + 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }

    CapturedLog log;
    TemporaryFolder folder;
    MixerAudio audio{folder.path()};
};

TEST_F(MixerAudioTest, AnIdStopsItsOwnEffectOnlyEvenWhenItsChannelIsUsedAgain) {
    makeLevel("a.wav", 1000);
    makeLevel("b.wav", 200);
    const EffectId ended = audio.playEffect("a.wav");
    ASSERT_TRUE(settlesAt(0));
    // The clip sounded once, whole and at its exact level: one left sample for each of its 4410
    // frames.
    EXPECT_EQ(std::ranges::count(heard(), 1000), 4410);

    std::set<EffectId> ids{0, ended};
    const EffectId loud = audio.loopEffect("a.wav");
    for (int i = 0; i < 100; ++i) ids.insert(audio.playEffect("b.wav"));  // More than there are channels.
    audio.loopEffect("b.wav");
    // 0, the ended id and 100 new ones make 102 only if no id was given twice. Stopping all of
    // these must spare both loops, which leaves 1000 + 200.
    EXPECT_THAT(ids, AllOf(SizeIs(102), Not(Contains(loud))));
    for (const EffectId id : ids) audio.stopEffect(id);
    ASSERT_TRUE(settlesAt(1200));

    audio.stopEffect(loud);
    ASSERT_TRUE(settlesAt(200));
    audio.stopAllEffects();
    ASSERT_TRUE(settlesAt(0));
}

TEST_F(MixerAudioTest, AStoppedEffectFadesWithoutAClick) {
    makeLevel("a.wav", 20000);
    const EffectId id = audio.loopEffect("a.wav");
    ASSERT_TRUE(settlesAt(20000));
    // The last sample before the stop, so that the first step of the fade is measured too.
    const std::size_t from = heard().size() - 1;
    audio.stopEffect(id);
    ASSERT_TRUE(settlesAt(0));
    // A hard stop would be one step of 20000. With steps below 100, the way down takes more than
    // 200 samples.
    EXPECT_LT(largestStep(heard(), from), 100);
}

TEST_F(MixerAudioTest, EffectsAndMusicHaveTheirOwnVolumeAndPause) {
    makeLevel("effect.wav", 1024);
    makeLevel("music.wav", 256);
    audio.setMusicVolume(0.5f);  // Before the device is open.
    // Volume is held to 1 at most: the effect sounds at its own 1024, and the music at half of
    // 256.
    audio.setEffectsVolume(7);
    audio.playMusic("music.wav");
    const EffectId first = audio.loopEffect("effect.wav");
    ASSERT_TRUE(settlesAt(1024 + 128));

    audio.pauseAllEffects();
    ASSERT_TRUE(settlesAt(128));
    audio.loopEffect("effect.wav");  // A pause holds only what was playing.
    audio.pauseMusic();
    ASSERT_TRUE(settlesAt(1024));

    audio.setEffectsVolume(0.25f);
    audio.resumeAllEffects();
    // Both loops sound again, each at a quarter of 1024.
    ASSERT_TRUE(settlesAt(2 * 256));
    audio.pauseAllEffects();
    // Stopped while paused, the first loop must not return with the resume. One effect at 256 and
    // the music at 128 remain.
    audio.stopEffect(first);
    audio.resumeAllEffects();
    audio.resumeMusic();
    ASSERT_TRUE(settlesAt(256 + 128));

    audio.pauseMusic();
    audio.setMusicVolume(1);
    // Newly started music is not held by the earlier pause.
    audio.playMusic("music.wav");
    ASSERT_TRUE(settlesAt(256 + 256));
}

TEST_F(MixerAudioTest, AnMp3LoopsWithoutAGapAsMusicAndAsAnEffect) {
    // MP3 frames hold 1152 samples, and 10000 is no multiple of that, so the encoder has to pad.
    // The padding must be cut off again at the seam.
    constexpr int kLength = 10000;
    Samples wave(kLength);
    for (int i = 0; i < kLength; ++i)
        wave[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * i / 100));
    makeClip("loop.mp3", wave, "lame --quiet -r -s 44.1 -m m -b 128");

    // With nothing added or lost at the seam, each pass is the one before it, sample for sample.
    const auto expectExactPasses = [&] {
        const std::size_t before = heard().size();
        ASSERT_TRUE(eventually([&] { return heard().size() > before + 6 * kLength; }));
        const Samples all = heard();
        // Silence would also repeat exactly, so first make sure that the wave is there. Its peak
        // of 8000 may shrink a little in the encoding.
        EXPECT_GT(*std::max_element(all.end() - kLength, all.end()), 7000);
        // The last two passes are compared with the two that end one pass earlier. A single sample
        // too many or too few would shift the wave beyond the tolerance of 2.
        EXPECT_TRUE(std::equal(all.end() - 2 * kLength, all.end(), all.end() - 3 * kLength,
                               [](int a, int b) { return std::abs(a - b) <= 2; }));
    };
    audio.playMusic("loop.mp3");
    expectExactPasses();
    // Otherwise music and effect would sound together, and the effect's own seam could not be
    // judged.
    audio.pauseMusic();
    audio.loopEffect("loop.mp3");
    expectExactPasses();
}

TEST_F(MixerAudioTest, MissingAndMalformedFilesAreReportedOnce) {
    ASSERT_TRUE(writeFileSafely(folder / "noise.mp3", "ID3 and then no sound at all"));
    ASSERT_TRUE(writeFileSafely(folder / "empty.mp3", ""));
    for (const char* file : {"absent.mp3", "noise.mp3", "empty.mp3", "absent.mp3"})
        audio.stopEffect(audio.loopEffect(file));
    // noise.mp3 has already failed as an effect, and its failure as music adds no second report.
    for (const char* file : {"noise.mp3", "no tune.mp3"}) audio.playMusic(file);
    EXPECT_THAT(log.missing, ElementsAre("absent.mp3", "noise.mp3", "empty.mp3", "no tune.mp3"));
}

TEST_F(MixerAudioTest, WithNoDeviceItSaysSoOnceAndGoesOn) {
    // No sound has been played yet, so the driver chosen here is the one that gets opened, and
    // opening it fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio.playMusic("tune.mp3");
    const EffectId first = audio.playEffect("a.mp3");
    // Ids stay distinct and nonzero without a device, so callers need no special case. The absent
    // files are not reported either.
    EXPECT_THAT(audio.loopEffect("a.mp3"), AllOf(Ne(first), Ne(0u)));
    audio.stopEffect(first);
    audio.pauseAllEffects();
    audio.setMusicVolume(0);
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("no audio device")));
    EXPECT_THAT(log.missing, IsEmpty());
}

TEST_F(MixerAudioTest, TheCacheForgetsTheClipThatWentUnusedLongest) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) makeLevel(name, 1);
    audio.playEffect("a.wav");  // Opens the mixer.

    // Room for exactly two clips of 4410 frames at 4 bytes each.
    ClipCache roomForTwo(2 * 4410 * 4);
    // Weak pointers let the test watch a clip without keeping it alive.
    const std::weak_ptr a = roomForTwo.load(folder / "a.wav");
    const std::weak_ptr b = roomForTwo.load(folder / "b.wav");
    // This finds the cached clip and also makes it the latest used, so c.wav pushes out b.wav,
    // although a.wav was loaded first.
    EXPECT_EQ(roomForTwo.load(folder / "a.wav"), a.lock());
    roomForTwo.load(folder / "c.wav");
    EXPECT_FALSE(a.expired());
    EXPECT_TRUE(b.expired());
}

}  // namespace
}  // namespace lullamoor
