/*
 * Stores the highest open level in the settings, flushing each change at once, and reads 0 as
 * nothing opened yet.
 */
#include "Classes/shell/Progress.h"

#include "Classes/shell/Globals.h"
#include "engine/storage/Settings.h"

namespace lullamoor {
namespace {

constexpr const char* kUnlockedLevelKey = "levelNoSeq";

void unlock(int level) {
    engine::settings().setInt(kUnlockedLevelKey, level);
    engine::settings().flush();
}

}  // namespace

int unlockedLevel() {
    return engine::settings().getInt(kUnlockedLevelKey);
}

void unlockFirstLevel() {
    if (unlockedLevel() == 0) unlock(1);
}

void unlockNextLevel() {
    if (Running_View == unlockedLevel()) unlock(Running_View + 1);
}

void progressionRule() {
    // Must precede the increment: with both at 3 it opens 4, but afterwards it would compare 4
    // with 3.
    unlockNextLevel();
    ++Running_View;
}

}  // namespace lullamoor
