/*
 * Builds a scrolling column of buttons, one for each colour or design, and lets them rise into
 * view when opened. The tag of a button is the base plus its number, which is how the shared
 * callback knows the pick.
 */
#include "Classes/manicure/NailPalette.h"

#include "Classes/kit/FilteringMenu.h"

namespace lullamoor {

NailPalette::NailPalette(const Contents& contents, const Button::Callback& onPick)
    : ScrollView({120, 435}, Direction::Vertical), risesFrom(contents.risesFrom) {
    setPosition({165, 193});
    setVisible(false);
    container().setContentSize({150, contents.height});
    for (int number = 1; number <= contents.count; ++number) {
        auto item =
            std::make_shared<Button>("ManiCure_Panal2_Button_2.png", contents.tagBase + number, onPick);
        item->add<Sprite>(990, formatted(contents.pictures, number), contents.pictureOffset);
        // Rows are 110 apart: number 1 sits at 50 and number 10 at 1040.
        container().add<MenuTouchDown1>(0, Menu::Buttons{item})->setPosition({70, 50 + 110 * (number - 1)});
        items.push_back(std::move(item));
    }
}

void NailPalette::open() {
    setVisible(true);
    for (const auto& item : items) {
        // Starting from below each time replays the rise on every opening.
        item->setY(risesFrom);
        item->run(sequence(delay(0.5f), moveTo(1, {0, 0})));
    }
}

}  // namespace lullamoor
