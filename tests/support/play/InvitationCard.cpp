/*
 * Plays the invitation card scene until the map is back, skipping what the card already shows.
 * Most changes go the same way: open a category in the left column, then tap an item's thumbnail,
 * both through scrollToAndTap. Picture names are put together from the category and item numbers.
 * The fixed waits belong to the steps, as the next touch needs a scene that listens again.
 */
#include "tests/support/play/InvitationCard.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace invitation {
namespace {

constexpr float kColumnMiddle = 405;

const char* thumbnailOf(Category category) {
    switch (category) {
        case Titles: return "INVITATION_PANAL_TITLETEXT_THUMB_Text_%d.png";
        case Textures: return "INVITATION_POSTCARD_TEXTURE_THUMB_%d.png";
        case Frames: return "INVITATION_POSTCARD_SECOND_frame_%d.png";
        case Colours: return "INVITATION_PANAL_Color_%d.png";
        default: return "INVITATION_Thumb_Massage_%d.png";
    }
}

void sign(Player& player) {
    player.tapOn(kSignArea);
    player.wait(0.6);
    writeName(player);
    player.snapshot("card-pad");
    player.tapOn(kPadAccept);
    player.wait(0.6);
}

/// A tap on the item that was chosen last takes it away, so it may need two.
void putOnCard(Player& player, Category category, int item, const char* picture) {
    openCategory(player, category);
    // Nothing is tapped if the card shows the item already, since that tap could take it off
    // again.
    for (int taps = 0; taps < 2 && !player.sees(engine::formatted(picture, item)); ++taps) {
        pick(player, category, item);
    }
}

}  // namespace

void scrollToAndTap(Player& player, const std::string& picture) {
    for (int drags = 0; drags < 12; ++drags) {
        const auto all = player.sprites();
        // Looked up afresh on each round, because a drag moves the column. A picture that is
        // missing altogether ends the search at once, with the same error as one still out of
        // reach after twelve drags.
        const auto found = std::ranges::find(all, picture, &ShownSprite::picture);
        if (found == all.end()) break;
        const Vec2 centre = found->box.centre();
        if (std::abs(centre.y - kColumnMiddle) < 195) return player.tap(centre);

        // For a picture at height 700 the pull is -150, so the finger goes from 555 to 255; for
        // one at 100 it goes from 255 to 555.
        const float pull = centre.y > kColumnMiddle ? -150 : 150;
        player.down({centre.x, kColumnMiddle - pull});
        player.slideTo({centre.x, kColumnMiddle + pull}, 0.3);
        player.wait(0.2);
        player.up();
        player.wait(0.5);
    }
    throw std::runtime_error(picture + " cannot be scrolled to");
}

void openCategory(Player& player, Category category) {
    // The value of the category is the number in its button's name: Frames opens with
    // INVITATION_PANALMAIN_3.png.
    scrollToAndTap(player, engine::formatted("INVITATION_PANALMAIN_%d.png", category));
    player.wait(2.2);
}

void pick(Player& player, Category category, int item) {
    scrollToAndTap(player, engine::formatted(thumbnailOf(category), item));
    player.wait(1.1);
}

void writeName(Player& player) {
    const std::vector<std::vector<Vec2>> letters{
        {{360, 290}, {370, 640}, {425, 420}, {480, 640}, {490, 290}},
        {{545, 640}, {545, 290}},
        {{595, 290}, {650, 640}, {705, 290}},
        {{615, 410}, {685, 410}},
    };
    for (const auto& points : letters) {
        player.down(points.front());
        for (const Vec2 point : points) player.slideTo(point, 0.1);
        player.up();
    }
}

void addWhatIsNeeded(Player& player) {
    putOnCard(player, Titles, 1, "INVITATION_PANAL_TITLETEXT_Text_%d.png");
    putOnCard(player, Messages, 1, "INVITATION_Massage_%d.png");
    sign(player);
}

}  // namespace invitation

void playInvitationCard(Player& player) {
    using namespace invitation;
    player.wait(2.6);
    for (const char* wayOut : {"INVITATION_PANAL_COLOR_Close_Button.png", kChecklistClose}) {
        if (player.sees(wayOut)) player.tapOn(wayOut);
        player.wait(0.6);
    }
    // Without the button for finishing there is no card left to work on, and all that remains is
    // the wait for the map.
    if (player.sees(kDone)) {
        player.snapshot("card-start");
        putOnCard(player, Textures, 3, "INVITATION_POSTCARD_TEXTURE_Texture_(%d).png");
        player.snapshot("card-texture");
        putOnCard(player, Frames, 4, "INVITATION_POSTCARD_frame_%d.png");
        player.snapshot("card-frame");
        openCategory(player, Colours);
        pick(player, Colours, 3);
        player.snapshot("card-colour");

        openCategory(player, Checklist);
        player.tapOn("INVITATION_DONT_Shape.png");
        player.snapshot("card-checklist");
        player.tapOn(kChecklistClose);
        player.wait(0.6);

        addWhatIsNeeded(player);
        player.snapshot("card-ready");
        player.tapOn(kDone);
        player.wait(2.9);
        player.snapshot("card-sent");
    }
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
