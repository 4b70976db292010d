/*
 * Paints a node into a frame-sized texture and cuts holes into the alpha with a mask sprite.
 * Creating the object only prepares the texture and the blending; the picture appears when mask()
 * or maskWithClear() runs, and a later change to either node needs another call.
 */
#include "Classes/home/SpriteMask.h"

#include "engine/graphics/Renderer.h"

namespace lullamoor {

Ptr<SpriteMask> SpriteMask::createMaskForObject(Ptr<Node> object, Ptr<Sprite> mask) {
    auto node = std::make_shared<SpriteMask>();
    node->initWithObject(std::move(object), std::move(mask));
    return node;
}

void SpriteMask::initWithObject(Ptr<Node> object, Ptr<Sprite> mask) {
    if (!object) logAssert("Invalid sprite for object");
    if (!mask) logAssert("Invalid sprite for mask");
    maskedObject = std::move(object);
    maskSprite = std::move(mask);
    // Adds nothing of its own and scales what lies beneath by one minus its alpha: 1 leaves 0, and
    // 0.25 leaves three quarters.
    if (maskSprite) maskSprite->setBlend({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});

    auto picture =
        std::make_shared<RenderTexture>(static_cast<int>(kDesignFrame.x), static_cast<int>(kDesignFrame.y));
    // The holes keep their colour and lose only their alpha.
    picture->display().setBlend({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
    picture->setPosition(kFrameCentre);
    setMasked(picture);
}

void SpriteMask::maskWithClear(Pixel ground) {
    if (!masked) return;
    masked->paint([&](Renderer& renderer) {
        // The mask must come last, since it can only cut into what has already been painted.
        renderer.clear(ground);
        if (maskedObject) maskedObject->visit(renderer);
        if (maskSprite) renderer.alphaOnly([&] { maskSprite->visit(renderer); });
    });
}

void SpriteMask::setMasked(Ptr<RenderTexture> picture) {
    // The old picture has to leave the scene while `masked` still points to it. After a null
    // picture, maskWithClear() does nothing.
    if (masked) masked->removeFromParent();
    masked = std::move(picture);
    if (masked) addChild(masked);
}

}  // namespace lullamoor
