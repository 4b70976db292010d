#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// Sets its node's tag when it starts, and takes no time.
class TagChange : public CopyableAction<TagChange> {
public:
    explicit TagChange(int tag) : CopyableAction(0), tag_(tag) {}

    void start(Playback& playback) override { playback.target.setTag(tag_); }

private:
    int tag_;
};

}  // namespace lullamoor
