#pragma once

#include <vector>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The stickers on the painting board. One finger moves a sticker; two size and turn it.
class FaceStickers : public Node {
public:
    /// A new sticker of design 1..9 flies from `from` onto the cheek.
    void stick(int design, Vec2 from);

    /// Selects the newest sticker at the point.
    void pickUp(Vec2 point);
    void deselect() { selectedSticker = nullptr; }

    /// Once two fingers have been down, the sticker stays in its place until one is lifted.
    void beginPinch() { touchMode = TouchMode::Pinch; }
    void endTouch();

    void dragTo(Vec2 finger);

    /// The touches are in the stickers' own space.
    void pinch(const Touch& first, const Touch& second);

    void parkAll();
    void removeAll();

private:
    enum class TouchMode { Drag, Pinch };

    int stickerCount() const { return static_cast<int>(stickers.size()); }

    std::vector<Ptr<Sprite>> stickers;  ///< Oldest first.
    Ptr<Sprite> selectedSticker;
    TouchMode touchMode = TouchMode::Drag;
    float stickerTurn = 0;  ///< One dial for all the stickers.
};

}  // namespace lullamoor
