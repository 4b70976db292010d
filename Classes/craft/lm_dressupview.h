#pragma once

#include "Classes/craft/DesignPopup.h"
#include "Classes/craft/Outfit.h"
#include "Classes/craft/Wardrobe.h"
#include "Classes/kit/LevelFrame.h"

namespace lullamoor {

/// Level 6: dress-up. It is done once every category has been tried, and play goes on until the child leaves.
class lm_dressupview : public LevelFrame, public SceneFactories<lm_dressupview> {
public:
    lm_dressupview();

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

    void choose(DressCategory category, int item);
    void startDesigning(int shape);
    void finishDesigning();

    void show_top_part(DressCategory category);
    void praiseSoon();
    void random_sound();
    void select_action() { praise_ready = true; }
    void LEVELCOMPLETEMTH();

    const Ptr<Sprite> background;  ///< Comes before the girl, whose long hair hangs just in front of it.
    const Ptr<DressUpGirl> girl;
    Outfit outfit;
    const Ptr<Wardrobe> wardrobe;
    const Ptr<DesignPopup> designPopup;
    PerCategory<Ptr<ParticleEmitter>> sparkles;

    PerCategory<bool> tried;
    int design_tag = 1;  ///< The shape on the design table, from 1.
    bool praise_ready = false;
    bool level_done = false;
};

}  // namespace lullamoor
