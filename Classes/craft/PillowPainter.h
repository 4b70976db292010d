#pragma once

#include <vector>

#include "Classes/kit/PaintCanvas.h"
#include "Classes/kit/SelfStoppingClip.h"
#include "engine/ui/ScrollView.h"

namespace lullamoor {

/// The panel on which the child draws the picture for her pillow, with its sliding row of colours.
class PillowPainter : public Layer {
public:
    enum class Outcome { StillPainting, Kept, Discarded };

    PillowPainter();

    /// Brings the panel up once the last seam and its voice lines have had their time.
    void open();

    /// A touch that begins. It does nothing until the panel is fully shown.
    Outcome press(Vec2 touchPoint);

    /// A finger's move. `touchPoint` is where it is in the scene's own space.
    void paint(const Touch& touch, Vec2 touchPoint);

    /// Saves the canvas for the pillow fight and puts the panel away.
    Capture finish();

private:
    void addPalette();
    void Menu_Action(Button& button);
    void pickColour(int colour);
    bool answers(Sprite& button, Vec2 touchPoint);

    const Ptr<Layer> paintPanel;
    const Ptr<ScrollView> paletteView;
    const Ptr<SelfStoppingClip> paintSound;
    const Ptr<Sprite> brush;  ///< Only ever drawn into the canvas.
    Ptr<PaintCanvas> canvas;
    Ptr<Sprite> closeButton;
    Ptr<Sprite> clearButton;
    Ptr<Sprite> tickButton;
    std::vector<Ptr<Sprite>> colourSpots;
    std::vector<Ptr<Button>> paletteButtons;
    bool colourPicked = false;
};

}  // namespace lullamoor
