#pragma once

#include <string>
#include <vector>

#include "Classes/kit/Engine.h"
#include "engine/scene/RenderTexture.h"

namespace lullamoor {

/// A picture that the child paints with a finger.
class PaintCanvas : public RenderTexture {
public:
    /// Whether a move's last stamp, the one nearest its previous point, is made.
    enum class Stroke { Inclusive, Exclusive };

    /// `brushOffset` is taken off a touch point to find its pixel.
    PaintCanvas(int width, int height, Vec2 brushOffset, Stroke stroke);

    /// Stamps the brush, one unit apart, from where the finger is back towards where it was.
    void strokeStamp(Sprite& brush, Vec2 current, Vec2 previous);

private:
    Vec2 brushOffset_;
    Stroke stroke_;
};

struct Capture {
    Ptr<Sprite> picture;  ///< From memory, so that play goes on even when the file could not be written.
    std::string path;
    bool saved;
};

/// Draws the nodes, each by its own transform alone, on a transparent ground and saves that in the writable
/// directory. A failure is logged and leaves the earlier file whole.
Capture captureToFile(const std::vector<const Node*>& nodes, const std::string& name,
                      Size size = kDesignFrame);

/// A picture from the writable directory as it is now; null when it is absent or unreadable.
Ptr<Texture> loadSavedPicture(const std::string& name);

/// The part of `picture` under `mask`, cut to the mask's shape and standing where the mask stands.
/// The picture counts as lying with its lower-left corner on the origin, wherever it really is.
/// With a name in `alsoSavedAs`, the result is written to the writable directory too, without alpha.
Ptr<Sprite> maskedSpriteWithSprite(Sprite& picture, Sprite& mask, Vec2 offset = {0, 0},
                                   const std::string& alsoSavedAs = {});

}  // namespace lullamoor
