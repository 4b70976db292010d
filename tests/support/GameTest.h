#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/play/Player.h"

namespace lullamoor {

/// The real game on its real assets. The test fails if any asset was missing or the engine complained.
class GameTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(player.events("missing"), testing::IsEmpty());
        EXPECT_THAT(player.events("log"), testing::Each(testing::Not(testing::StartsWith("Assert failed"))));
    }

    TemporaryFolder data;  ///< The game's writable directory.
    Player player{{.dataFolder = data.path()}};
};

}  // namespace lullamoor
