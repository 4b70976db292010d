#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// Makes its sprite show another picture once its time has passed.
class ImageChange : public CopyableAction<ImageChange> {
public:
    ImageChange(std::string picture, float seconds) : CopyableAction(seconds), picture_(std::move(picture)) {}

    const std::string& getFileName() const { return picture_; }

    /// The change runs as an action of its own, so only removing all the sprite's actions calls it off.
    void start(Playback& playback) override {
        playback.target.run(sequence(delay(static_cast<float>(duration())), animate({picture_}, 0.1f)));
    }

private:
    std::string picture_;
};

}  // namespace lullamoor
