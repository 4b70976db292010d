#pragma once

namespace lullamoor {

/// The highest level that can be started.
int unlockedLevel();

/// Opens level 1 on a fresh installation.
void unlockFirstLevel();

/// Unlocks the next level if the one being played is the highest so far.
void unlockNextLevel();

/// Records the level being played as done and moves `Running_View` on to the next.
void progressionRule();

}  // namespace lullamoor
