/*
 * Plays particle emitters built from generated plist texts and checks them by the area they light,
 * their number and their draw calls. plist fills in defaults, addEmitter writes the text to an
 * asset and places an emitter at (300, 300), and host.wait lets it run. Reading the format is also
 * tested alone, through parseEmitter. Expected values follow from 60 steps a second.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/math/Random.h"
#include "tests/engine/Checks.h"

namespace lullamoor {
namespace {

using namespace engine;

using Fields = std::map<std::string, std::string>;

/// Ten still white squares a second that live for a second, unless `fields` says otherwise.
std::string plist(Fields fields = {}, const std::string& moreEntries = "") {
    // merge leaves keys that are already present alone, so the caller's values win over these
    // defaults.
    fields.merge(Fields{{"maxParticles", "10"},
                        {"duration", "-1"},
                        {"particleLifespan", "1"},
                        {"startParticleSize", "10"},
                        {"finishParticleSize", "10"}});
    std::string text =
        "<?xml version='1.0'?><plist><dict><key>textureFileName</key><string>square.png</string>";
    // Any text may stand as the number, which lets tests write malformed ones. Entries of another
    // type come in through moreEntries.
    for (const auto& [key, value] : fields) text += "<key>" + key + "</key>\n<real>" + value + "</real>";
    return text + moreEntries + "</dict></plist>";
}

class ParticleEmitterTest : public EngineTest {
protected:
    ParticleEmitterTest() { writePicture("square.png", 8, 8); }

    Ptr<ParticleEmitter> addEmitter(const Fields& fields = {}, const std::string& moreEntries = "") {
        writeAsset("test.plist", plist(fields, moreEntries));
        return scene().add<ParticleEmitter>(0, "test.plist", Vec2{300, 300});
    }
};

TEST_F(ParticleEmitterTest, ShowsInItsFirstStepAndLeavesItsParticlesBehind) {
    const auto emitter = addEmitter();
    emitter->setScale(2);
    host.step();
    // Size 10 at scale 2 is 20, centred on 300.
    EXPECT_THAT(litArea(host.shot()), IsBox(290, 290, 20, 20));
    emitter->setPosition({500, 300});
    host.wait(0.5);
    // Old particles stay around 300 while new ones appear around 500, so the light reaches from
    // 290 to 510.
    EXPECT_THAT(litArea(host.shot()), IsBox(290, 290, 220, 20));
    // One in the first step and five more in the half second after it.
    EXPECT_EQ(emitter->particleCount(), 6);
    EXPECT_EQ(drawCallsOfAFrame(host), 1);
}

TEST_F(ParticleEmitterTest, ParticlesFlyFallGrowAndChangeColourAndMirrorWithTheEmitter) {
    const auto emitter = addEmitter({{"maxParticles", "1"},
                                     {"particleLifespan", "2"},
                                     {"angle", "90"},
                                     {"speed", "100"},
                                     {"gravityx", "120"},
                                     {"finishParticleSize", "30"},
                                     {"finishColorGreen", "0"},
                                     {"finishColorAlpha", "0"}});
    // The particle is born in the first step, so after 61 it is one second old, half its life.
    host.wait(61 / 60.0);
    const Image frame = host.shot();
    // Size is halfway from 10 to 30. It has risen 100 to y 400. Gravity raises the speed before
    // each move, so x gains 120 * (1 + 2 + ... + 60) / 3600 = 61, not 60, and the left edge is 361
    // - 10.
    EXPECT_THAT(litArea(frame), IsBox(351, 390, 20, 20));
    // Green and alpha are both at one half, so green shows at a quarter and red and blue at half.
    EXPECT_THAT(pixelAt(frame, {360, 400}), LooksLike(Pixel{128, 64, 128, 255}));
    emitter->setScale({-1, 1});
    // Mirrored about x 300: the right edge 371 becomes the left edge 600 - 371 = 229.
    EXPECT_THAT(litArea(host.shot()), IsBox(229, 390, 20, 20));
}

TEST_F(ParticleEmitterTest, AdditiveParticlesAddUp) {
    addEmitter({{"startColorAlpha", "0.25"}, {"finishColorAlpha", "0.25"}}, "<key>additive</key><true/>");
    host.wait(0.25);
    // By now three particles lie on one spot, born at about 0, 0.1 and 0.2 s, and each adds 64.
    EXPECT_THAT(pixelAt(host.shot(), {300, 300}), LooksLike(Pixel{192, 192, 192, 255}));
}

TEST_F(ParticleEmitterTest, AStoppedEmitterLetsTheLivingFinishAndCanBeRestarted) {
    // This rate would give 16 particles a step, but maxParticles holds the number at 10. All are
    // born in the first step and so end together after about one second.
    const auto emitter = addEmitter({{"emissionRate", "1000"}});
    host.wait(0.5);
    EXPECT_EQ(emitter->particleCount(), 10);
    emitter->stop();
    host.wait(0.4);
    // 0.9 s have passed, and stopping has not cut the particles' lives short.
    EXPECT_FALSE(emitter->isFinished());
    host.wait(0.2);
    EXPECT_TRUE(emitter->isFinished());
    EXPECT_EQ(drawCallsOfAFrame(host), 0);
    emitter->restart();
    host.step();
    EXPECT_EQ(emitter->particleCount(), 10);
}

TEST_F(ParticleEmitterTest, ABurstThrowsEverythingAndMayThenRemoveItself) {
    // 0.15 * 66.6 is 9.99, just under ten, yet the tenth particle must come out as well.
    const auto emitter = addEmitter({{"duration", "0.15"}, {"emissionRate", "66.6"}});
    emitter->removeWhenFinished();
    host.wait(1);
    EXPECT_EQ(emitter->particleCount(), 10);
    // The last particle was born within the first 0.15 s or so, and by 1.2 s it has died and the
    // emitter has left the scene.
    host.wait(0.2);
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(ParticleEmitterTest, ScattersWithinItsVarianceAndTheSameWayForTheSameSeed) {
    const auto emitter = addEmitter({{"maxParticles", "500"}, {"sourcePositionVariancex", "100"}});
    const auto play = [&](std::uint32_t seed) {
        // Seeding has to come before the restart, so that the first particle already draws from
        // the new sequence.
        seedRandom(seed);
        emitter->restart();
        host.wait(0.5);
        return litArea(host.shot());
    };
    const Rect scattered = play(5);
    // Centres lie between 200 and 400, and half a square reaches 5 beyond. Chance seldom hits the
    // very ends, hence the tolerance. There is no scatter in y, so the height stays 10.
    EXPECT_NEAR(scattered.x, 200, 5);
    EXPECT_NEAR(scattered.right(), 400, 5);
    EXPECT_EQ(scattered.height, 10);

    const Image first = host.shot();
    play(5);
    // Whole pictures are compared, since different scatters could fill the same box.
    EXPECT_TRUE(host.shot() == first);
}

TEST(EmitterDataTest, RefusesTruncatedAndAbsurdFiles) {
    const std::string whole = plist();
    // Without this, the refusals below would prove nothing, as a parser that refuses everything
    // would pass.
    ASSERT_TRUE(parseEmitter(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(parseEmitter(whole.substr(0, length))) << length;
    }
    // Besides values out of range, these include one too large for a float, one with text after
    // the number and an empty one.
    for (const auto& [key, value] : std::vector<Fields::value_type>{{"maxParticles", "0"},
                                                                    {"maxParticles", "999999"},
                                                                    {"maxParticles", "nan"},
                                                                    {"particleLifespan", "0"},
                                                                    {"emissionRate", "-3"},
                                                                    {"speed", "inf"},
                                                                    {"speed", "1e99"},
                                                                    {"speed", "3 knots"},
                                                                    {"angle", ""}}) {
        EXPECT_FALSE(parseEmitter(plist({{key, value}}))) << key << " " << value;
    }
}

TEST_F(ParticleEmitterTest, AnUnusableFileIsReportedOnceAndEmitsNothing) {
    writeAsset("broken.plist", "<plist><dict>");
    for (const char* name : {"absent.plist", "broken.plist", "broken.plist"}) {
        const auto emitter = scene().add<ParticleEmitter>(0, name);
        host.step();
        host.draw();
        // An emitter without usable data counts as finished from the start, so code that waits for
        // its end does not hang.
        EXPECT_TRUE(emitter->isFinished());
    }
    EXPECT_THAT(host.events("missing"), ElementsAre("absent.plist", "broken.plist"));
}

}  // namespace
}  // namespace lullamoor
