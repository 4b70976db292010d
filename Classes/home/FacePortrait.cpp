/*
 * Builds one girl's head in layers around a paint canvas and later cuts the finished picture out
 * along its outline. The constructor picks one of two ways to layer the hair, and both use masks
 * made from the board picture to cover paint outside the head. cutOut captures the portrait
 * together with the stickers, then trims the capture with the same head shape.
 */
#include "Classes/home/FacePortrait.h"

#include "Classes/shell/Globals.h"

namespace lullamoor {
namespace {

struct Head {
    Vec2 point;  ///< Of all its pictures.
    const char* face;
    // Unused slots are null, and composePlain skips them.
    std::array<const char*, 2> hair;
    Vec2 shapePoint;
    float shapeScale;
};

constexpr std::array<Head, kGirlCount> kHeads{{
    {{400, 185}, "face_paint_view_face.png", {"face_paint_view_Hair.png"}, {400, 185}, 1},
    {{390, 150},
     "face_paint_view_face2.png",
     {"face_paint_view_Back_Hair2.png", "face_paint_view_Front_Hair2.png"},
     {390, 150},
     1},
    {{395, 180}, "face_paint_view_face3.png", {}, {395, 183}, 0.9f},
    {{395, 147}, "face_paint_view_Face4.png", {"face_paint_view_Hair4.png"}, {395, 147}, 1},
}};

constexpr int kLongHairedGirl = 2;
constexpr Vec2 kLongFringePoint{400, 200};
constexpr Vec2 kCanvasPoint{kDesignFrame.x / 2.6f, kDesignFrame.y / 1.9f};
constexpr Vec2 kBrushOffset{190, 240};

// The canvas, the plain hair and the masks share kPaintZ, so the order of adding decides which
// covers which. The canvas is added first, in the constructor's initialiser list, and so lies
// beneath the others.
enum Z { kBackHairZ = 18, kFaceZ, kPaintZ, kFringeZ };

}  // namespace

FacePortrait::FacePortrait(int girl, const Ptr<Sprite>& boardPicture)
    : canvas(add<PaintCanvas>(kPaintZ, 400, 330, kBrushOffset, PaintCanvas::Stroke::Exclusive)), girl(girl) {
    canvas->setPosition(kCanvasPoint);
    // at() throws for a girl outside the table, which lets the later lookups use plain indexing.
    add<Sprite>(kFaceZ, kHeads.at(girl).face, kHeads[girl].point);
    girl == kLongHairedGirl ? composeLongHaired(boardPicture) : composePlain(boardPicture);
}

void FacePortrait::composePlain(const Ptr<Sprite>& boardPicture) {
    for (const char* hair : kHeads[girl].hair) {
        if (hair) add<Sprite>(kPaintZ, hair, kHeads[girl].point);
    }
    // Kept so that cutOut can hide this copy of the board while it takes the picture.
    hiddenForCapture = addMask(boardPicture, headShape());
}

/// Her hair lies behind her face, so a copy of it with the face cut out covers the paint that strays on it.
void FacePortrait::composeLongHaired(const Ptr<Sprite>& boardPicture) {
    const Head& head = kHeads[girl];
    add<Sprite>(kBackHairZ, "face_paint_view_Back_Hair3.png", head.point);
    const auto hairCopy = std::make_shared<Sprite>("face_paint_view_Back_Hair3 copy.png", head.point);
    // The face must be cut from the hair copy first, because the next line uses that copy as the
    // mask for the board.
    addMask(hairCopy, std::make_shared<Sprite>(head.face, head.point));
    // The mask is not kept, so hiddenForCapture stays null for this girl and cutOut has nothing to
    // hide.
    addMask(boardPicture, hairCopy);
    add<Sprite>(kFringeZ, "face_paint_view_Front_Hair3.png", kLongFringePoint);
}

Ptr<SpriteMask> FacePortrait::addMask(Ptr<Node> object, Ptr<Sprite> mask) {
    auto node = SpriteMask::createMaskForObject(std::move(object), std::move(mask));
    addChild(node, kPaintZ);
    node->mask();
    return node;
}

Ptr<Sprite> FacePortrait::headShape() const {
    // Girls count from 0 and the files from 1, so girl 2 loads facepaint_viewcombine3.png, here at
    // scale 0.9. Each call makes a new sprite.
    auto shape =
        std::make_shared<Sprite>(formatted("facepaint_viewcombine%d.png", girl + 1), kHeads[girl].shapePoint);
    shape->setScale(kHeads[girl].shapeScale);
    return shape;
}

Ptr<Sprite> FacePortrait::cutOut(const Node& stickers) {
    // Without this the copy of the board would be captured along with the head. It is shown again
    // straight after, as the board is still on screen while it closes.
    if (hiddenForCapture) hiddenForCapture->setVisible(false);
    const Capture capture = captureToFile({this, &stickers}, "ImagePhoto21.png");
    if (hiddenForCapture) hiddenForCapture->setVisible(true);

    if (capture.saved) logDebug("Image Captured Successfully 2");
    return maskedSpriteWithSprite(*capture.picture, *headShape(), {0, 0}, "MyImage.png");
}

}  // namespace lullamoor
