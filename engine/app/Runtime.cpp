/*
 * Owns the engine's parts and drives them for the host: real time comes in through `advance`, is
 * cut into fixed steps, and `draw` shows the result. The first surface launches the game; later
 * ones post a notification so that GPU contents can be restored. The free functions at the end
 * reach the parts through `current`, so they need a living runtime.
 */
#include "engine/app/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/action/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Enough to keep the pace on a display of 15 frames a second; anything slower is a stall.
constexpr double kLongestFrame = 4 * kStepSeconds;

/// A 60 Hz display is never quite on time. Without this it would now and then get no step, and then two.
constexpr double kFrameJitter = kStepSeconds / 8;

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(Platform platform, ApplicationFactory makeApplication)
    : platform_(std::move(platform)),
      writablePath_(std::filesystem::path(platform_.dataFolder) / ""),
      settings_(writablePath_ + "settings.json"),
      makeApplication_(std::move(makeApplication)) {
    current = this;
}

Runtime::~Runtime() {
    // The scene ends while `current` still leads here, since its code may ask for the engine's
    // parts.
    director_.endScene();
    current = nullptr;
}

void Runtime::surfaceCreated(int width, int height) {
    surfaceResized(width, height);
    GlObject::forgetAll();
    if (application_) return notifications_.post(kComeToForeground);

    application_ = makeApplication_();
    if (!application_->didFinishLaunching()) logError("the game did not launch");
    director_.startNextScene();
}

void Runtime::surfaceResized(int width, int height) {
    // Never 0, because `toFrame` divides by it.
    surface_ = {std::max(width, 1), std::max(height, 1)};
}

void Runtime::advance(double seconds) {
    unspentSeconds_ += std::clamp(seconds, 0.0, kLongestFrame);
    // The remainder carries over and may be slightly negative: a frame of 16 ms passes the mark of
    // 14.6, runs one step of 16.7 and leaves -0.7.
    for (; unspentSeconds_ >= kStepSeconds - kFrameJitter; unspentSeconds_ -= kStepSeconds) step();
}

void Runtime::step() {
    runPostedTasks();
    platform_.http.deliverResponses();
    director_.step();
}

void Runtime::draw() {
    renderer_.drawFrame(director_.frameSize(), surface_, [this] { director_.draw(renderer_); });
}

Vec2 Runtime::toFrame(Vec2 surfacePoint) const {
    // Surface y runs down and frame y runs up: with a surface of 200 by 100 and a frame of 400 by
    // 200, (50, 25) becomes (100, 150).
    return Vec2{surfacePoint.x, surface_.y - surfacePoint.y} * director_.frameSize() / surface_;
}

void Runtime::enterBackground() {
    // The flag is set only once a game exists, so `enterForeground` can use `application_` without
    // a check.
    if (!application_ || std::exchange(inBackground_, true)) return;
    loseFocus();
    application_->didEnterBackground();
}

void Runtime::enterForeground() {
    if (std::exchange(inBackground_, false)) application_->willEnterForeground();
}

void Runtime::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Runtime::runPostedTasks() {
    std::unique_lock lock(postedMutex_);
    // The list is taken out and the lock released first, so a task can post another, which then
    // runs in the next step.
    const auto tasks = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

Director& director() {
    return current->director_;
}

Renderer& renderer() {
    return current->renderer_;
}

TextureCache& textureCache() {
    return current->textureCache_;
}

Settings& settings() {
    return current->settings_;
}

MessageBridge& messageBridge() {
    return current->messageBridge_;
}

Host& host() {
    return current->platform_.host;
}

Audio& audio() {
    return current->platform_.audio;
}

HttpClient& httpClient() {
    return current->platform_.http;
}

TextRasterizer& textRasterizer() {
    return current->platform_.text;
}

std::string assetPath(std::string_view name) {
    return current->platform_.assetFolder + "/" + std::string(name);
}

const std::string& writablePath() {
    return current->writablePath_;
}

}  // namespace engine
