#pragma once

#include <array>
#include <vector>

#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/PromptGate.h"

namespace lullamoor {

/// Level 3: a girl wishes for things hidden in a dark room, and four lamps each light a quarter of it.
class Candy_Hunt_View : public LevelFrame, public SceneFactories<Candy_Hunt_View> {
public:
    Candy_Hunt_View();

    enum Quarter { UpperLeft, UpperRight, LowerLeft, LowerRight };

private:
    struct Corner {
        Ptr<Sprite> lamp, hand, veil;
    };

    struct HiddenObject {
        Ptr<Sprite> picture;
        bool wanted;  ///< Still to be asked for.
    };

    void addObjects();
    void addCorners();
    void addWishAndCounter();

    void genrate_random();
    void thinking_bubble();
    void hintAtFirstTarget();
    void showOnlyVeil(const Sprite* veil);

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override { logTouchPoint(touchPoint(touches)); }
    void switchOn(Quarter quarter);
    void find();
    void miss(Vec2 point);
    void complete();

    void hide_wrong();
    void show_msg();
    void sound_APPRECIATION(Action prompt);
    void appration_sound();
    void wrong_vocal();
    void redirect_level();

    const Ptr<PromptGate> promptGate = add<PromptGate>(0);
    std::vector<HiddenObject> objects;
    std::array<Corner, 4> corners;
    Ptr<Sprite> girl, bubble, wantedPicture, wrongMarker, countDigit;
    const int girlNumber = randomBelow(kGirlCount) + 1;
    Quarter activeQuarter = LowerLeft;
    int target = 0;  ///< An index into `objects`.
    int findCount = 0;
    int wrongCount = 0;
    bool firstDrawDone = false;
};

}  // namespace lullamoor
