#pragma once

#include <algorithm>

#include "Classes/kit/Engine.h"
#include "engine/text/Label.h"

namespace lullamoor {

/// Writing on the invitation card or its checklist.
class CardLabel : public Label {
public:
    CardLabel(const char* words, float size, Color ink, Vec2 position)
        : Label(words, "Aparajita", size, position) {
        setColor(ink);
        setScale(kScale);
    }

    /// Narrows the letters if they would reach further than this to either side.
    void keepWithin(float reach) { setScale({std::min(kScale, 2 * reach / contentSize().x), kScale}); }

private:
    /// The card is laid out for a small-bodied face; the ones that stand in for it are larger.
    static constexpr float kScale = 0.8f;
};

}  // namespace lullamoor
