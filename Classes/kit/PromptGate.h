#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// Keeps spoken prompts from tumbling over each other. A prompt that finds it shut is lost, not queued.
class PromptGate : public Node {
public:
    explicit PromptGate(float shutSeconds = 1) : shutSeconds_(shutSeconds) {}

    /// Whether a prompt may start now. If so, the gate shuts behind it for a while.
    bool admit() {
        if (!open_) return false;
        open_ = false;
        after(shutSeconds_, &PromptGate::enable_appreciation);
        return true;
    }

private:
    void enable_appreciation() { open_ = true; }

    float shutSeconds_;
    bool open_ = true;
};

}  // namespace lullamoor
