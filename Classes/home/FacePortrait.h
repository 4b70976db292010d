#pragma once

#include "Classes/home/SpriteMask.h"
#include "Classes/kit/PaintCanvas.h"

namespace lullamoor {

/// One girl's head on the painting board: her face, the canvas over it, and over that her hair and a copy
/// of the board with a hole for her head, so that paint shows on the face alone.
class FacePortrait : public Node {
public:
    /// `girl` counts from 0.
    FacePortrait(int girl, const Ptr<Sprite>& boardPicture);

    /// Saves the head, with the stickers on it, and gives it back cut out along its edge.
    Ptr<Sprite> cutOut(const Node& stickers);

    const Ptr<PaintCanvas> canvas;

private:
    void composePlain(const Ptr<Sprite>& boardPicture);
    void composeLongHaired(const Ptr<Sprite>& boardPicture);
    Ptr<SpriteMask> addMask(Ptr<Node> object, Ptr<Sprite> mask);
    Ptr<Sprite> headShape() const;

    const int girl;
    Ptr<SpriteMask> hiddenForCapture;
};

}  // namespace lullamoor
