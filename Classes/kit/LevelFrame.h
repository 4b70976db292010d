#pragma once

#include "Classes/kit/SceneFrame.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/SettingPanel.h"

namespace lullamoor {

/// The frame of a level's scene: a screen with the settings panel in its corner.
class LevelFrame : public SceneFrame {
protected:
    explicit LevelFrame(const Prologue& scenePrologue);

    /// The chime, and feathers from the middle of the frame.
    void celebrate(int z);

    /// Plays a clip for its time, as an action of the scene.
    void play(const Clip& clip) { run(say(clip)); }

    /// Draws one of the clips, and then plays it only once in `times`.
    template <class Clips>
    void praiseSometimes(const Clips& clips, int times = 4) {
        const Clip& drawn = randomOf(clips);
        if (oneIn(times)) play(drawn);
    }

    const Ptr<SettingPanel> settingPanel;
};

}  // namespace lullamoor
