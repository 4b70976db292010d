/*
 * Owns the game in a Java process and holds back work that arrives before its launch. `open`
 * builds the game, the first `surfaceCreated` after it launches it, and from then on `post` goes
 * straight to the runtime. `mutex_` guards `launched_` and `earlyTasks_`.
 */
#include "host/jni/Module.h"

#include <utility>

#include "Classes/shell/GameApp.h"
#include "engine/audio/MixerAudio.h"
#include "engine/log/Log.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/text/PangoRasterizer.h"
#include "host/jni/JavaHost.h"

namespace lullamoor {

using namespace engine;

// The order of the members matters: `runtime` is built from those above it, so it comes last and
// is destroyed first.
struct Module::Game {
    Game(JavaVM& machine, const std::string& assetFolder, const std::string& dataFolder)
        : host(machine), audio(assetFolder), runtime({assetFolder, dataFolder, host, audio, http, text}, [] {
              return std::make_unique<GameApp>();
          }) {}

    JavaHost host;
    MixerAudio audio;
    CurlHttpClient http;
    PangoRasterizer text;
    Runtime runtime;
};

Module::Module(JavaVM& machine) : machine_(machine) {}

Module::~Module() = default;

void Module::open(const std::string& assetFolder, const std::string& dataFolder) {
    if (!game_) game_ = std::make_unique<Game>(machine_, assetFolder, dataFolder);
}

void Module::surfaceCreated(int width, int height) {
    if (!game_) return logError("the host made a surface before it opened the game");
    game_->runtime.surfaceCreated(width, height);

    // The flag and the queue change under one lock, so a task posted meanwhile from another thread
    // lands either in the queue before it is emptied or in the runtime after the early ones. A
    // later surface finds the queue empty.
    const std::lock_guard lock(mutex_);
    launched_ = true;
    for (auto& task : std::exchange(earlyTasks_, {})) game_->runtime.post(std::move(task));
}

Runtime* Module::runtime() {
    const std::lock_guard lock(mutex_);
    return launched_ ? &game_->runtime : nullptr;
}

void Module::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    if (launched_) return game_->runtime.post(std::move(task));
    earlyTasks_.push_back(std::move(task));
}

}  // namespace lullamoor
