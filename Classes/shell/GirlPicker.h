#pragma once

#include <array>

#include "Classes/kit/SceneFrame.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/shell/Language.h"

namespace lullamoor {

/// What the two pickers share: four portraits to tick, and a button that goes on once enough are ticked.
/// Girls are numbered from 1.
class GirlPicker : public SceneFrame {
public:
    struct Heading {
        const char* text;
        float size;
    };

    struct Look {
        const char* screenName;
        const char* background;
        Vec2 proceedPoint;
        Localised<Heading> headings;
        Clip prompt;
    };

protected:
    GirlPicker(const Look& look, int girlsWanted);

    /// The first girl under the point who is not bouncing, or `kNoGirl`.
    int girlAt(Vec2 point) const;
    bool isPicked(int girl) const { return portraits.at(girl - 1).picked; }

    /// Picks or unpicks her. False, with nothing done, when enough others are picked already.
    bool toggle(int girl);

    /// True, with the button's feedback, when the point is on the proceed button and the pick is complete.
    bool pressProceed(Vec2 point);
    static void turnPageTo(Ptr<Scene> game) { director().turnPageTo(std::move(game), 0.1f); }

private:
    struct Portrait {
        Ptr<Sprite> picture;
        Ptr<Sprite> tick;
        bool picked = false;
    };

    void touchesEnded(const Touches& touches) override { logTouchPoint(touches.front().location); }
    void answerTap(Sprite& tapped);
    void button_scaling();
    void scale_next();

    const int wanted;
    int pickCount = 0;
    std::array<Portrait, kGirlCount> portraits;
    Ptr<Sprite> proceedButton;
};

}  // namespace lullamoor
