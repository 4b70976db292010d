#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// A tool's place on the salon's panel. Its opacity says whether the tool is there to be taken.
class ToolButton : public Sprite {
public:
    /// Tools count from 1, top to bottom.
    ToolButton(int tool, Vec2 position)
        : Sprite("ManiCure_Panal1_Button_1.png", position),
          icon(add<Sprite>(990, formatted("ManiCure_Panal1_Tool%d.png", tool), Vec2{55, 50})) {}

    bool offersToolAt(Vec2 point) const { return opacity() == kReady && boundingBox().contains(point); }

    void light() { setOpacities(kReady, kReady); }
    void dim() { setOpacities(kDim, kDim); }

    /// The look of the tool whose turn comes next.
    void dimIconOnly() { setOpacities(kReady, kDim); }

    void handOut() {
        setOpacity(kOut);
        icon->setVisible(false);
    }

    /// For a tool that will have flown home in that time.
    void showIconAfter(float seconds) { icon->run(sequence(delay(seconds), show())); }

private:
    enum StepOpacity { kDim = 150, kOut = 254, kReady = 255 };

    void setOpacities(StepOpacity ofButton, StepOpacity ofIcon) {
        setOpacity(ofButton);
        icon->setOpacity(ofIcon);
    }

    const Ptr<Sprite> icon;
};

}  // namespace lullamoor
