/*
 * Checks that settings survive restarts, damaged files, a full disk and a process killed while
 * saving. Each test works on one JSON file in a temporary folder, and opening a second Settings on
 * the same path stands for a restart. Captured log lines show whether trouble was reported, and
 * how often. The last test covers the reading function underneath, which must refuse whatever is
 * not an ordinary file.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <cmath>
#include <csignal>

#include "engine/storage/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace testing;

/// A disk that is full after a few bytes of any file. Unlike permissions, this stops root too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 8 bytes. The hard one stays, since a process without
        // privileges could not raise it again in the destructor.
        const rlimit few{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Going over the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write fail with an error instead. As an initializer this runs before the constructor's
    // body sets the limit.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class SettingsTest : public Test {
protected:
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    void store(std::string_view text) { ASSERT_TRUE(writeFileSafely(path, text)); }

    CapturedLog log;
    TemporaryFolder folder;
    std::string path = folder / "settings.json";
};

TEST_F(SettingsTest, WhatWasFlushedSurvivesARestartAndUnknownKeysAreKept) {
    store(R"({"theHosts": {"own": [1, "two"]}})");
    Settings first(path);
    first.setInt("level", -7);
    first.setBool("on", true);
    first.setFloat("ratio", 0.1f);
    first.flush();
    // Set after the flush, so the second instance must not find it in the file.
    first.setInt("unflushed", 1);

    const Settings second(path);
    EXPECT_EQ(second.getInt("level"), -7);
    EXPECT_TRUE(second.getBool("on"));
    EXPECT_EQ(second.getFloat("ratio"), 0.1f);
    EXPECT_EQ(second.getInt("unflushed"), 0);
    EXPECT_THAT(readFile(path), Optional(AllOf(HasSubstr("theHosts"), HasSubstr("two"))));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SettingsTest, OddValuesReadAsSomethingSensible) {
    store(R"({"text": "5", "huge": 1e300, "low": -99999999999, "null": null})");
    const Settings settings(path);
    EXPECT_EQ(settings.getInt("text"), 0);
    // Numbers beyond the range of an int are clamped to its ends, while text that looks like a
    // number is not converted and reads as 0.
    EXPECT_EQ(settings.getInt("huge"), INT_MAX);
    EXPECT_EQ(settings.getInt("low"), INT_MIN);
    // 1e300 doesn't fit in a float, where a plain conversion could give infinity.
    EXPECT_TRUE(std::isfinite(settings.getFloat("huge")));
    EXPECT_FALSE(settings.getBool("null"));
}

TEST_F(SettingsTest, EveryUnreadableFileIsSetAsideReportedAndReplaced) {
    // A cut object, an empty file, JSON that isn't an object, binary bytes, and nesting deep
    // enough to exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::string> broken{R"({"level": 4)", "", "[4]", std::string("\0\xff", 2),
                                          std::string(100'000, '[')};
    for (const std::string& text : broken) {
        store(text);
        Settings fresh(path);
        EXPECT_EQ(fresh.getInt("level"), 0);
        fresh.setInt("level", 1);
        fresh.flush();
        EXPECT_EQ(Settings(path).getInt("level"), 1);
    }

    std::vector<std::string> aside;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        if (file.path() != path) aside.push_back(readFile(file.path()).value());
    }
    // All the broken texts must still be there, so a file set aside may not overwrite an earlier
    // one.
    EXPECT_THAT(aside, UnorderedElementsAreArray(broken));
    EXPECT_THAT(log.errors, AllOf(SizeIs(broken.size()), Each(HasSubstr("unreadable"))));
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndTheNextFlushMakesUpForIt) {
    store(R"({"level": 4})");
    Settings settings(path);
    std::vector<std::string> stored;
    settings.observeFlushes([&](const auto& key, const auto& value) { stored.push_back(key + "=" + value); });
    settings.setInt("level", 5);
    {
        // The disk is full only within this block. The checks below need it back to normal.
        const FullDisk full;
        settings.flush();
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("could not write " + path)));
    // Observers hear of values once they are stored, so a failed flush tells them nothing.
    EXPECT_THAT(stored, IsEmpty());
    EXPECT_EQ(Settings(path).getInt("level"), 4);
    // One entry in the folder means that the failed write left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // Nothing was set in between: the change to 5 must have stayed pending.
    settings.flush();
    EXPECT_THAT(stored, ElementsAre("level=5"));
    EXPECT_EQ(Settings(path).getInt("level"), 5);
}

TEST_F(SettingsTest, AProcessKilledWhileSavingLeavesTheOldOrTheNew) {
    store(R"({"a": 0, "z": 0})");
    for (int round = 0; round < 25; ++round) {
        const int before = Settings(path).getInt("a");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child never leaves this loop, so it cannot run the parent's checks. Both keys
            // rise together before each flush, which makes unequal values the sign of a
            // half-written file.
            for (Settings settings(path);; settings.flush()) {
                for (const char* key : {"a", "z"}) settings.setInt(key, settings.getInt(key) + 1);
            }
        }
        const auto old = readFile(path);
        // Waits for a save to be seen, so that the kill comes while the child is busy saving and
        // "a" is sure to have grown.
        EXPECT_TRUE(eventually([&] { return readFile(path) != old; }));
        // Shifts the kill by 40 microseconds a round, from 0 to 960, to hit different moments of a
        // save.
        usleep(round * 40);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const Settings left(path);
        ASSERT_GT(left.getInt("a"), before);
        ASSERT_EQ(left.getInt("a"), left.getInt("z"));
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(FilesTest, OnlyAnOrdinaryFileIsReadAndNothingElseBlocks) {
    const TemporaryFolder folder;
    // The length is given because the text contains a zero byte, which must not end it early.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(writeFileSafely(folder / "file", bytes));
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    EXPECT_EQ(readFile(folder / "file"), bytes);
    // Opening a pipe that has no writer would normally block, and /dev/zero never ends. Both have
    // to be turned down without waiting.
    for (const std::string& path :
         {folder / "absent", folder / "pipe", folder.path(), std::string("/dev/zero")}) {
        EXPECT_EQ(readFile(path), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace lullamoor
