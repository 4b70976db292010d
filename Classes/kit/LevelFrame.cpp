/*
 * Gives each level its settings panel at z 500, and marks a success with a chime and feathers.
 */
#include "Classes/kit/LevelFrame.h"

namespace lullamoor {

LevelFrame::LevelFrame(const Prologue& scenePrologue)
    : SceneFrame(scenePrologue), settingPanel(add<SettingPanel>(500)) {}

void LevelFrame::celebrate(int z) {
    audio().playEffect("magic-chime-01.mp3");
    addBurst(z, "feathers_pillow_cure_white.plist", kFrameCentre);
}

}  // namespace lullamoor
