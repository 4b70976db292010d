#pragma once

#include <vector>

#include "Classes/kit/PaintCanvas.h"

namespace lullamoor {

/// The sheet on which the child signs her card. It grows out of the scene's lower-left corner.
class SignaturePad : public Node {
public:
    enum Tag { kClose = 1001, kClear, kAccept };

    explicit SignaturePad(const Button::Callback& onButton);

    bool isOpen() const { return open_; }

    /// With a clean sheet.
    void open();
    void close(float seconds);
    void clear() { signCanvas->clear(); }

    /// Takes the colour of the dot at that point, and says whether there is one.
    bool pickColourAt(Vec2 point);
    void stroke(Vec2 current, Vec2 previous);

    /// Saves the sheet and returns it as a frame-sized picture.
    Ptr<Sprite> capture();

private:
    void growTo(float scale, float seconds);

    const Ptr<Sprite> brush;  ///< Only ever drawn into the canvas.
    Ptr<PaintCanvas> signCanvas;
    std::vector<Ptr<Sprite>> colourDots;
    bool open_ = false;
};

}  // namespace lullamoor
