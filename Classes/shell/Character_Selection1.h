#pragma once

#include "Classes/shell/GirlPicker.h"

namespace lullamoor {

/// Picks the one girl for the races and the dress-up, and hands her on in `which_char`.
class Character_Selection1 : public GirlPicker, public SceneFactories<Character_Selection1> {
public:
    Character_Selection1();

private:
    void touchesBegan(const Touches& touches) override;
    static void startGame();
};

}  // namespace lullamoor
