#pragma once

#include <array>

#include "tests/support/play/Player.h"

namespace lullamoor::salon {

inline constexpr const char* kHub = "LM_ManiCareFirst";

inline constexpr Vec2 kLeftHand{300, 245};
inline constexpr Vec2 kRightHand{580, 241};

inline constexpr Vec2 kDropperButton{105, 567};
inline constexpr Vec2 kFileButton{105, 455};
inline constexpr Vec2 kPolishButton{105, 345};
inline constexpr Vec2 kDesignButton{105, 240};

inline constexpr const char* kDropper = "Tool_Use_dropper.png";
inline constexpr const char* kFile = "Tool_Use_Nail_Cutter.png";
inline constexpr const char* kRing = "Indication2.png";
inline constexpr const char* kBackButton = "MANICARE_back.png";

/// From the thumb to the little finger.
inline constexpr std::array<Vec2, 5> kNails{{{407, 426}, {564, 674}, {698, 706}, {815, 645}, {954, 503}}};

/// Each ends when the next scene takes touches.
void openHand(Player& player, Vec2 hand);
void backToHub(Player& player);

std::vector<Vec2> dirtyNails(Player& player);
std::vector<Vec2> roughNails(Player& player);
void cleanNails(Player& player);
void fileNails(Player& player);

void openPalette(Player& player, Vec2 button);

/// Touches a palette's entry and takes its brush to that nail and no other. The finger stays down.
void brushOnto(Player& player, Vec2 entry, Vec2 nail);
void paintNail(Player& player, Vec2 entry, Vec2 nail);

/// Does whatever is left to do on the hand in view.
void finishHand(Player& player);

}  // namespace lullamoor::salon
