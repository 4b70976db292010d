#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"

namespace lullamoor {

/// The game inside a Java process. A host's calls do not always come in a sensible order, so those that
/// come too early are kept or ignored.
class Module {
public:
    explicit Module(JavaVM& machine);
    ~Module();

    /// Only the first call counts.
    void open(const std::string& assetFolder, const std::string& dataFolder);
    void surfaceCreated(int width, int height);

    /// For the game thread. Null until the game has been launched.
    engine::Runtime* runtime();

    /// From any thread: the task runs on the game thread, once the game has been launched.
    void post(std::function<void()> task);

private:
    struct Game;

    JavaVM& machine_;
    std::unique_ptr<Game> game_;

    std::mutex mutex_;
    bool launched_ = false;
    std::vector<std::function<void()>> earlyTasks_;
};

}  // namespace lullamoor
