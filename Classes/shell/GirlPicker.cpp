/*
 * Builds a screen of four portraits with ticks and a proceed button, and keeps the number of
 * picked girls from going above wanted. A derived class finds the girl with girlAt, passes her to
 * toggle and asks pressProceed whether to go on. pickCount equals the number of portraits marked
 * as picked, because toggle alone changes both, and the button accepts a tap only when it equals
 * wanted.
 */
#include "Classes/shell/GirlPicker.h"

#include "Classes/kit/MyEffect.h"
#include "engine/text/Label.h"

namespace lullamoor {
namespace {

struct Place {
    Vec2 portrait;
    Vec2 tick;
    float nudgeWait;
};

constexpr std::array<Place, kGirlCount> kPlaces{{
    {{300, 500}, {302, 407}, 0.2f},
    {{700, 500}, {704, 407}, 0.4f},
    {{300, 200}, {294, 104}, 0.8f},
    {{700, 200}, {694, 110}, 0.6f},
}};

constexpr int kWaitingOpacity = 100;

}  // namespace

GirlPicker::GirlPicker(const Look& look, int girlsWanted)
    : SceneFrame({look.screenName}), wanted(girlsWanted) {
    addBackground(look.background);
    addBackground("character_selection_black.png")->setOpacity(190);
    for (int i = 0; i < kGirlCount; ++i) {
        portraits[i].picture =
            add<Sprite>(0, formatted("character_selection_%d.png", i + 1), kPlaces[i].portrait);
    }
    proceedButton = add<Sprite>(0, "character_selection_back.png", look.proceedPoint);
    proceedButton->setOpacity(kWaitingOpacity);
    for (int i = 0; i < kGirlCount; ++i) {
        portraits[i].tick = add<Sprite>(0, "dec_Right-icon.png", kPlaces[i].tick);
        portraits[i].tick->setScale(0);
    }
    add<Sprite>(0, "charater_selection_text.png", Vec2{517, 687});
    const Heading& heading = inOurLanguage(look.headings);
    add<Label>(0, heading.text, "Arial", heading.size, Vec2{512, 700})->setColor({255, 100, 50});

    every(3, &GirlPicker::button_scaling);
    run(sequence(delay(0.9f), say(look.prompt)));
}

int GirlPicker::girlAt(Vec2 point) const {
    for (int girl = 1; girl <= kGirlCount; ++girl) {
        const Sprite& picture = *portraits[girl - 1].picture;
        // A portrait that is still moving is passed over, so a second tap during its bounce does
        // not undo the first.
        if (picture.boundingBox().contains(point) && picture.runningActionCount() == 0) return girl;
    }
    return kNoGirl;
}

bool GirlPicker::toggle(int girl) {
    Portrait& portrait = portraits.at(girl - 1);
    // With two wanted, a third girl is refused at a count of 2, yet a picked one may still be
    // unpicked, which brings the count to 1 and dims the button.
    if (!portrait.picked && pickCount == wanted) return false;

    answerTap(*portrait.picture);
    portrait.picked = !portrait.picked;
    portrait.tick->setScale(portrait.picked ? 1 : 0);
    pickCount += portrait.picked ? 1 : -1;
    if (pickCount == wanted) {
        proceedButton->setOpacity(255);
        after(0.5f, &GirlPicker::scale_next);
    } else if (!portrait.picked) {
        proceedButton->setOpacity(kWaitingOpacity);
        proceedButton->stopAllActions();
    }
    return true;
}

bool GirlPicker::pressProceed(Vec2 point) {
    if (pickCount != wanted || !proceedButton->boundingBox().contains(point)) return false;
    answerTap(*proceedButton);
    return true;
}

void GirlPicker::answerTap(Sprite& tapped) {
    run(say(kButtonClick));
    tapped.run(tapBounce());
}

void GirlPicker::button_scaling() {
    for (int i = 0; i < kGirlCount; ++i) portraits[i].picture->run(nudge(kPlaces[i].nudgeWait));
}

void GirlPicker::scale_next() {
    // Both run at once: the first ends after 0.5 seconds, before the opening wait of 0.9 in the
    // pulse is over, so the two never scale the button together.
    proceedButton->run(scaleTo(0.5f, 1));
    proceedButton->run(forever(sequence(delay(0.9f), scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1))));
}

}  // namespace lullamoor
