#pragma once

#include "Classes/manicure/HandState.h"

namespace lullamoor {

/// The nail file: it follows the finger until it meets a rough nail, and then does the work by itself.
class NailFile : public Node {
public:
    static constexpr float kFilingTime = 3;

    NailFile();

    bool isHeld() const { return cutterHeld; }

    /// Also once it has flown home, where it lies unseen over its button.
    bool liesAt(Vec2 point) const;
    bool reaches(NailSlot slot) const;

    void holdAt(Vec2 finger);

    /// Rubs to and fro with clippings flying, and then lies beside the nail.
    void file(NailSlot slot);
    void flyHome(float wait);

private:
    void scatterClippings(Vec2 from);

    std::array<Ptr<Sprite>, 6> clippings;
    Ptr<Sprite> cutter;
    bool cutterHeld = false;
    float clippingSpin = 0;
};

}  // namespace lullamoor
