#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"
#include "tests/support/play/Toddler.h"

namespace lullamoor {
namespace {

using namespace testing;

using WholeGameTest = GameTest;

TEST_F(WholeGameTest, OneSittingFromAnEmptyFolderToThePillowFight) {
    for (int level = 1; level <= 12; ++level) {
        playLevel(player, level);
        ASSERT_EQ(player.storedLevel(), level + 1);
    }
}

/// Hands a level to a toddler somewhere along its way. LULLAMOOR_TODDLERS says how many try each level.
class ToddlerTest : public GameTest, public WithParamInterface<std::tuple<int, unsigned>> {
protected:
    void SetUp() override {
        engine::seedRandom(seed);
        player.openLevel(level);
        // The golden ratio spreads any number of seeds evenly over the level.
        const double share = std::fmod(seed * 0.618, 1.0);
        const double handOver = player.time() + share * kPlayingSeconds.at(level - 1);
        player.breakOffWhen([&] { return player.time() >= handOver; }, [&] { finishLevel(player, level); });
    }

    /// How long the game ran, kept in the report of --gtest_output, for tools/shake to add up.
    void TearDown() override {
        RecordProperty("gameSeconds", static_cast<int>(player.time()));
        GameTest::TearDown();
    }

    /// Roughly how long each play-through takes.
    static constexpr std::array kPlayingSeconds{12, 12, 18, 35, 35, 43, 60, 40, 30, 119, 100, 60};

    const int level = std::get<0>(GetParam());
    const unsigned seed = std::get<1>(GetParam());
    Toddler toddler{player, seed};
};

TEST_P(ToddlerTest, LeavesTheLevelFitToBeFinished) {
    toddler.touchAbout(5 + seed * 17 % 60);
    finishLevel(player, level);
    EXPECT_EQ(player.screen(), Player::kMap);
    EXPECT_EQ(player.storedLevel(), level + 1);
}

TEST_P(ToddlerTest, UnlocksOnlyTheLevelAfterTheOneBeingPlayed) {
    toddler.rampage(120);

    int playing = 0;
    for (const auto& [time, kind, text] : player.events()) {
        int stored = 0;
        std::sscanf(text.c_str(), "You Are in Level %d", &playing);
        if (kind == "store" && playing != 0 && std::sscanf(text.c_str(), "levelNoSeq %d", &stored) == 1) {
            EXPECT_EQ(stored, playing + 1) << "at " << time;
        }
    }
}

unsigned toddlers() {
    const char* wanted = std::getenv("LULLAMOOR_TODDLERS");
    return wanted ? std::stoul(wanted) : 2;
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerTest, Combine(Range(1, 13), Range(0u, toddlers())),
                         [](const auto& test) {
                             return engine::formatted("level%d_seed%u", std::get<0>(test.param),
                                                      std::get<1>(test.param));
                         });

}  // namespace
}  // namespace lullamoor
