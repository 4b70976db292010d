/*
 * Keeps the progress of the cleaning scene: the current step, what the finger holds, and a record
 * for each piece of trash and each dust spot. The touch handlers read the step and the held items
 * to choose among the private methods, which update them in turn.
 */
#pragma once

#include <vector>

#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/PromptGate.h"
#include "Classes/kit/SelfStoppingClip.h"

namespace lullamoor {

/// The first half of level 7: trash into the bag, the bag into the bin, and a mop over the floor.
class Trash_View : public LevelFrame, public SceneFactories<Trash_View> {
public:
    Trash_View();

private:
    enum class Step { CollectTrash, OpenBin, BagIntoBin, CloseLid, Mop, Done };

    // `inBag` turns true at the drop, before the tumbling ends, and then keeps the piece from
    // being lifted or counted as missing.
    struct Trash {
        Ptr<Sprite> sprite;
        Vec2 home;
        Ptr<Sprite> copyInBag;
        bool inBag = false;
    };

    // `cloud` stays null until the tenth hit, and `hits` goes on counting after the spot is clean.
    struct DustSpot {
        Ptr<Sprite> sprite;
        Ptr<Sprite> ring;
        Ptr<ParticleEmitter> cloud;
        int hits = 0;
    };

    Ptr<Sprite> addRing(Vec2 point);

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

    Trash* trashAt(Vec2 point);
    void liftTrash(Trash& piece, Vec2 point);
    void dragTrash(Vec2 point);
    void dropTrashInBag();
    void putTrashBack();

    void bringBin();
    void liftBag();
    void dragBag(Vec2 point);
    void putBagBack();
    void closeLid();

    void liftMop(Vec2 point);
    void dragMop(Vec2 point);
    void wipe(DustSpot& spot);
    void putMopDown();
    void finish();

    void advanceTo(Step step);
    void sound_APPRECIATION();
    void appration_sound();
    void set_touchmode() { setTouchEnabled(true); }
    void redirect_facepaint();

    const Ptr<PromptGate> promptGate = add<PromptGate>(0);
    const Ptr<SelfStoppingClip> mopSound = add<SelfStoppingClip>(0);
    std::vector<Trash> trash;
    std::vector<DustSpot> spots;
    Ptr<Sprite> bin, lid, bag, mop, probe, bagRing, binRing;

    Step cleanupStep = Step::CollectTrash;
    // Points into `trash`, so that vector must not grow or be reordered once the constructor has
    // filled it.
    Trash* heldTrash = nullptr;
    bool bagHeld = false;
    bool mopHeld = false;
};

}  // namespace lullamoor
