/*
 * Builds the four tick rows and the close button, fits the lettering to the player's language and
 * keeps the ticks. Opening and closing only scale the popup, so ticks last from one opening to the
 * next until untickAll clears them. Taps go to the caller's callback, not to toggle, which has to
 * be called with a row from 0 to 3.
 */
#include "Classes/craft/CardChecklist.h"

#include <algorithm>

#include "Classes/craft/CardLabel.h"
#include "Classes/shell/Language.h"

namespace lullamoor {
namespace {

template <class Value>
using PerRow = CardChecklist::PerRow<Value>;

// Points are in the popup's own picture, which is twice as wide as the frame.
constexpr PerRow<Vec2> kBoxes{{{760, 380}, {1060, 380}, {760, 250}, {1060, 250}}};
constexpr Vec2 kClosePoint{1440, 570};
constexpr float kBoxClearance = 36;
constexpr int kPopupTag = 150;

struct Lettering {
    PerRow<float> x{890, 1210, 880, 1240};
    PerRow<float> size{50, 50, 50, 50};
};

// Fields that a case leaves out keep the defaults of Lettering: German gives only sizes, so its
// labels stand at 890, 1210, 880 and 1240.
Lettering letteringInOurLanguage() {
    switch (LanguageID) {
        case Japanese:
        case Hindi: return {.x = {890, 1240, 880, 1230}};
        case Russian: return {{890, 1260, 880, 1240}, {35, 35, 35, 35}};
        case French:
        case Spanish: return {{890, 1260, 880, 1240}, {35, 30, 35, 35}};
        case German: return {.size = {35, 35, 35, 35}};
        default: return {};
    }
}

}  // namespace

CardChecklist::CardChecklist(const Button::Callback& onButton)
    : checklistPopup(add<Button>(0, "INVITATION_DONT_pop_up.png", kPopupTag)) {
    checklistPopup->setScale(0);
    const auto buttons = checklistPopup->add<Menu>(1000);
    buttons->setPosition({0, 0});
    buttons->add<Button>(0, "INVITATION_DONT_Close.png", kCloseTag, onButton)->setPosition(kClosePoint);

    const Lettering lettering = letteringInOurLanguage();
    for (int row = 0; row < kRowCount; ++row) {
        const Vec2 box = kBoxes[row];
        // The rows take tags 151 to 154, right below the close button's 155, so a fifth row would
        // collide with it.
        buttons->add<Button>(0, "INVITATION_DONT_Shape.png", kFirstRowTag + row, onButton)->setPosition(box);
        rowTicks[row] = checklistPopup->add<Sprite>(1000, "INVITATION_DONT_Right.png", box);
        const auto label = checklistPopup->add<CardLabel>(500, kItems[row], lettering.size[row],
                                                          Color{0, 0, 255}, Vec2{lettering.x[row], box.y});
        // For row 0 this is 890 - 760 - 36 = 94 to either side, so a label wider than 188 at full
        // size times 0.8 is narrowed.
        label->keepWithin(lettering.x[row] - box.x - kBoxClearance);
    }
    untickAll();
}

void CardChecklist::growTo(float scale) {
    // Otherwise closing during an opening would leave two actions driving the scale.
    checklistPopup->stopAllActions();
    checklistPopup->run(scaleTo(0.5f, scale));
}

void CardChecklist::toggle(int row) {
    Sprite& tick = *rowTicks[row];
    tick.setVisible(!tick.isVisible());
    if (tick.isVisible()) audio().playEffect("true selection.mp3");
}

void CardChecklist::untickAll() {
    for (const auto& tick : rowTicks) tick->setVisible(false);
}

PerRow<bool> CardChecklist::rowTicked() const {
    PerRow<bool> ticked;
    std::ranges::transform(rowTicks, ticked.begin(), &Node::isVisible);
    return ticked;
}

}  // namespace lullamoor
