#pragma once

#include "tests/support/play/Player.h"

/// Finding one's way about the wardrobe.
namespace lullamoor::dressup {

/// A category's icon, and the start of the names of its thumbnails and of its worn pictures.
struct Kind {
    int icon;
    const char* thumbnail;
    const char* worn;
};

inline constexpr Kind kDesign{1, "dressup_gray", "dressup_img_grayscale"};
inline constexpr Kind kTop{2, "dressup_top", "dressup_img_top"};
inline constexpr Kind kPant{3, "dressup_pant", "dressup_img_pant"};
inline constexpr Kind kFullDress{4, "dressup_fulldress", "dressup_img_fulldress"};
inline constexpr Kind kCap{5, "dressupCap", "dressup_img_cap"};
inline constexpr Kind kShoes{6, "dressup_shoes", "dressup_img_shoes"};
inline constexpr Kind kToy{7, "dressup_toy", "dressup_img_toy"};

enum class Tab { Colours = 1, Brushes, Stickers };

inline constexpr Vec2 kStickerLanding{712, 384};

/// From the picker to a wardrobe that has come to rest.
void enter(Player& player, int girl);

/// Scrolls the column that holds the picture until it can be tapped, and taps it.
void scrollToAndTap(Player& player, const std::string& picture);

/// Taps an item, opening its category first if another is open.
void choose(Player& player, const Kind& kind, int item);

bool isDesigning(Player& player);

/// Returns when the tabs can be tapped again.
void openTab(Player& player, Tab tab);

/// Returns when the sticker has landed.
void placeSticker(Player& player, int number);

}  // namespace lullamoor::dressup
