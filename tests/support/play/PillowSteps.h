#pragma once

#include "tests/support/play/Player.h"

/// The steps of the last level. Each begins where the one before it leaves off.
namespace lullamoor::pillow {

inline constexpr const char* kMaking = "LM_Pilow Fight View";
inline constexpr const char* kFight = "LM_fight view";

enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };
using Corners = std::vector<Corner>;

void chooseFabric(Player& player, int fabric);

/// These two stop as soon as the tool has set off from the corner.
void startCut(Player& player, Corner corner);
void startSeam(Player& player, Corner corner);

void cut(Player& player,
         const Corners& order = {Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft});
void iron(Player& player);
void placePin(Player& player, int number, Corner corner);
/// Each time with the lowest pin still on the stand.
void pin(Player& player,
         const Corners& order = {Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft});
void sew(Player& player, const Corners& order = {Corner::TopRight, Corner::TopLeft, Corner::BottomLeft});
/// Whatever cotton is still out, one ball after another.
void stuff(Player& player);
void sewShut(Player& player);
void draw(Player& player);

/// Taps the tick or the close button and waits for the way on.
void finishWith(Player& player, const std::string& button);
void goToFight(Player& player);

/// At a girl from 1 to 4; returns when the pillow is back.
void throwAt(Player& player, int girl);
void winFight(Player& player);

}  // namespace lullamoor::pillow
