/*
 * Paints finger strokes into a texture, saves drawn nodes as PNG files and cuts one picture to the
 * shape of another. These jobs share one pattern: sprites are positioned for the canvas, visited
 * inside a paint call, and the canvas image is then used. Captures and cut-outs come back as new
 * sprites made from that image in memory, not from the file.
 */
#include "Classes/kit/PaintCanvas.h"

#include <algorithm>

#include "engine/image/Png.h"
#include "engine/storage/Files.h"

namespace lullamoor {
namespace {

/// Far more than a finger can travel across the frame, whatever a squeezed view makes of its points.
constexpr float kLongestMove = 4096;

Ptr<Sprite> spriteOf(const Image& image, Vec2 position) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(image), position);
}

}  // namespace

PaintCanvas::PaintCanvas(int width, int height, Vec2 brushOffset, Stroke stroke)
    : RenderTexture(width, height), brushOffset_(brushOffset), stroke_(stroke) {}

void PaintCanvas::strokeStamp(Sprite& brush, Vec2 current, Vec2 previous) {
    const float length = distanceBetween(current, previous);
    const bool inclusive = stroke_ == Stroke::Inclusive;
    // A finger that has not moved must stop here, or the division by the length below would be by
    // zero.
    if (length <= (inclusive ? 0.f : 1.f)) return;

    const int stamps = static_cast<int>(std::min(length, kLongestMove)) + (inclusive ? 1 : 0);
    const Vec2 unitBack = (previous - current) / length;
    paint([&](Renderer& renderer) {
        for (int i = 0; i < stamps; ++i) {
            // For a move of 5 units, Inclusive makes 6 stamps, from 5 units back up to the finger,
            // while Exclusive makes 5, from the finger to 4 units back.
            brush.setPosition(current - brushOffset_ +
                              unitBack * static_cast<float>(inclusive ? stamps - 1 - i : i));
            brush.visit(renderer);
        }
    });
}

Capture captureToFile(const std::vector<const Node*>& nodes, const std::string& name, Size size) {
    RenderTexture canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    canvas.paint([&](Renderer& renderer) {
        for (const Node* node : nodes) node->visit(renderer);
    });
    const std::string path = writablePath() + name;
    return {spriteOf(canvas.image(), size / 2.f), path, writePng(path, canvas.image())};
}

Ptr<Texture> loadSavedPicture(const std::string& name) {
    const auto image = readPng(writablePath() + name);
    return image ? std::make_shared<Texture>(*image, name) : nullptr;
}

Ptr<Sprite> maskedSpriteWithSprite(Sprite& picture, Sprite& mask, Vec2 offset,
                                   const std::string& alsoSavedAs) {
    const Vec2 pictureWas = picture.position();
    const Vec2 maskWas = mask.position();
    const Size size = mask.contentSize();
    // Shifts the picture so that the mask's lower-left corner falls on the canvas origin. With a
    // 1024x768 picture, a 200x100 mask at (300, 400) and no offset, the picture's centre goes to
    // (312, 34).
    picture.setPosition(picture.contentSize() / 2.f - maskWas + size / 2.f + Vec2{-offset.x, offset.y});
    mask.setPosition(size / 2.f);

    mask.setBlend(kReplace);
    mask.texture()->useNearestFiltering();
    // The mask must be drawn first: the picture is multiplied by the alpha it left on the canvas,
    // and the mask's own colour is dropped.
    picture.setBlend({BlendFactor::DstAlpha, BlendFactor::Zero});
    RenderTexture canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    canvas.paint([&](Renderer& renderer) {
        mask.visit(renderer);
        picture.visit(renderer);
    });

    picture.setPosition(pictureWas);
    mask.setPosition(maskWas);
    if (!alsoSavedAs.empty() && writePng(writablePath() + alsoSavedAs, canvas.image(), Alpha::Drop)) {
        logDebug("%s", writablePath().c_str());
    }
    return spriteOf(canvas.image(), maskWas);
}

}  // namespace lullamoor
