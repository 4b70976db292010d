#pragma once

#include <array>
#include <optional>

#include "Classes/kit/FilteringMenu.h"
#include "engine/ui/ScrollView.h"

namespace lullamoor {

/// The side of the painting board: four tool buttons, and the scrolling list of the tool in use.
class FaceToolbox : public Node {
public:
    enum Tool { kColours, kStickers, kLipsticks, kPastes, kToolCount };

    struct Paint {
        const char* brush;
        Color colour;
    };

    /// `onItem` hears of every tap on an item of a list.
    explicit FaceToolbox(const Button::Callback& onItem);

    /// What the item with that tag stands for: a paint, or a sticker's design.
    static std::optional<Paint> paintOf(int tag);
    static std::optional<int> stickerOf(int tag);

    std::optional<Tool> toolAt(Vec2 point) const;

    /// Slides the tool's list in, after `wait` seconds, in place of the others.
    void showList(Tool tool, float wait = 0);
    void putListsAway();

private:
    struct Shelf {
        Ptr<Sprite> button;
        Ptr<ScrollView> list;
        Ptr<Menu> menu;
    };

    void create_allscroll(const Button::Callback& onItem);

    std::array<Shelf, kToolCount> shelves;
};

}  // namespace lullamoor
