#pragma once

#include <functional>

#include "Classes/home/FacePortrait.h"
#include "Classes/home/FaceStickers.h"
#include "Classes/home/FaceToolbox.h"
#include "Classes/kit/SelfStoppingClip.h"

namespace lullamoor {

/// The board that opens over the bedroom with one girl's face on it, to be painted and stuck with stickers.
class FaceBoard : public Layer {
public:
    /// Hears that the board is closing: with the painted head after the tick, with null after Close.
    using OnClosed = std::function<void(const Ptr<Sprite>& paintedFace)>;

    explicit FaceBoard(OnClosed onClosed);

    bool isOpen() const { return boardOpen; }

    /// `girl` counts from 0.
    void open(int girl);

    // The scene hands on every touch, in its own space.
    void press(const Touches& touches);
    void drag(const Touches& touches);
    void release();

private:
    void menu_action(const Button& item);
    void chooseTool(FaceToolbox::Tool tool);
    void paint(const Touch& touch);
    void wipeClean();
    void discard();
    void keep();
    void shut();
    void click(Sprite& control);
    void removeObject();

    const OnClosed onClosed;
    const Ptr<SelfStoppingClip> toolPrompt = add<SelfStoppingClip>(0);
    const Ptr<SelfStoppingClip> paintSound = add<SelfStoppingClip>(0);
    Sprite stampBrush{"Main_Brush_9.png"};  ///< Only ever drawn into the canvas.
    Ptr<Sprite> boardPicture, closeButton, deleteButton, tickButton;
    Ptr<FacePortrait> portrait;
    Ptr<FaceToolbox> toolbox;
    Ptr<FaceStickers> stickers;

    Vec2 lastTouch{0, 0};
    bool boardOpen = false;
    bool paintMode = false;
    bool stickerMode = false;
};

}  // namespace lullamoor
