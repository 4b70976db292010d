#pragma once

#include "Classes/kit/Engine.h"
#include "engine/scene/RenderTexture.h"

namespace lullamoor {

/// A frame-sized snapshot of a node, with holes where a mask sprite is opaque.
class SpriteMask : public Node {
public:
    /// From then on the sprite rubs out whatever it is drawn over, so it is best kept out of the scene.
    static Ptr<SpriteMask> createMaskForObject(Ptr<Node> object, Ptr<Sprite> mask);

    /// Takes the snapshot. Both nodes are drawn by their own transforms alone.
    void mask() { maskWithClear({}); }
    void maskWithClear(Pixel ground);

    const Ptr<RenderTexture>& getMasked() const { return masked; }
    void setMasked(Ptr<RenderTexture> picture);

private:
    void initWithObject(Ptr<Node> object, Ptr<Sprite> mask);

    Ptr<Sprite> maskSprite;
    Ptr<Node> maskedObject;
    Ptr<RenderTexture> masked;
};

}  // namespace lullamoor
