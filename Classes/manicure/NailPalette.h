#pragma once

#include <vector>

#include "Classes/kit/Engine.h"
#include "engine/ui/ScrollView.h"

namespace lullamoor {

/// A scrolling column of polish bottles or of designs, the first at the bottom. An entry fires as soon as it
/// is touched, so that the same finger can carry the brush out.
class NailPalette : public ScrollView {
public:
    struct Contents {
        int count;
        int tagBase;           ///< Entry n has this tag plus n.
        const char* pictures;  ///< With a %d.
        Vec2 pictureOffset;
        float height;
        float risesFrom;
    };

    NailPalette(const Contents& contents, const Button::Callback& onPick);

    /// Shows the column, and lets its entries rise into it.
    void open();

private:
    std::vector<Ptr<Button>> items;
    float risesFrom;
};

}  // namespace lullamoor
