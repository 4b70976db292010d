#pragma once

#include "Classes/shell/GirlPicker.h"

namespace lullamoor {

/// Picks the two girls who bounce on the beds, and hands them on in `select_char1`.
class Character_Selection2 : public GirlPicker, public SceneFactories<Character_Selection2> {
public:
    Character_Selection2();

private:
    void touchesBegan(const Touches& touches) override;
    void ActionFinished() { busy = false; }

    bool busy = false;
};

}  // namespace lullamoor
