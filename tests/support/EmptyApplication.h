/*
 * Gives the engine the least it needs to run: a frame size and an empty scene at launch, and a
 * director that rests in the background. make() has the form that a host's application option
 * takes.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/scene/Director.h"

namespace lullamoor {

/// The engine without the game: one empty scene of 1024 x 768.
class EmptyApplication : public engine::Application {
public:
    static std::unique_ptr<engine::Application> make() { return std::make_unique<EmptyApplication>(); }

    bool didFinishLaunching() override {
        engine::director().setFrameSize({1024, 768});
        engine::director().replaceScene(std::make_shared<engine::Scene>());
        return true;
    }
    void didEnterBackground() override { engine::director().pause(); }
    void willEnterForeground() override { engine::director().resume(); }
};

}  // namespace lullamoor
