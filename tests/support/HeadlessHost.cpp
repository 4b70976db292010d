/*
 * Runs the engine without a window, drawing into an offscreen context and moving time only by
 * whole steps. The first call that needs the runtime launches it, and gestures and waits then
 * advance it step by step. Devices stands in for the platform's host, audio and network and notes
 * their calls as events. Log messages and flushed settings join the same list, each stamped with
 * the simulated time, and tests read it back by kind.
 */
#include "tests/support/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/shell/GameApp.h"
#include "engine/action/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/PangoRasterizer.h"

namespace lullamoor {

using namespace engine;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

int stepsIn(double seconds) {
    // Rounds, so that a product such as 17.999 gives 18 steps and not 17.
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

std::string bakedAssets() {
    // The assets are looked for beside the running executable, whatever the current folder is.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("no assets in " + folder.string());
    return folder;
}

// Takes the value of "cd" out of the address and undoes its percent encoding: "Main%20Menu"
// becomes "Main Menu". The caller must have checked that "&cd=" is there.
std::string screenNameIn(const std::string& url) {
    std::string name;
    for (std::size_t i = url.find("&cd=") + 4; i < url.size() && url[i] != '&'; ++i) {
        name += url[i] == '%' ? static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16)) : url[i];
        // Skips the two hex digits; the loop itself steps over the percent sign.
        if (url[i] == '%') i += 2;
    }
    return name;
}

// Lists sprites from back to front: children with a negative z, the node itself, then the other
// children. The binary search relies on the children being sorted by z. An invisible node hides
// everything below it.
void listSprites(const Node& node, std::vector<ShownSprite>& list) {
    if (!node.isVisible()) return;
    const auto& children = node.children();
    const auto inFront = std::ranges::lower_bound(children, 0, {}, &Node::z);
    std::for_each(children.begin(), inFront, [&](const auto& child) { listSprites(*child, list); });
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && !sprite->texture()->name().empty()) {
        const Rect box = node.toWorld().apply(Rect::of(node.contentSize()));
        // Only the centre counts, so a sprite that is half off the screen can still be reachable.
        const bool reachable = !box.isEmpty() && Rect::of({kWidth, kHeight}).contains(box.centre()) &&
                               !node.isClippedAt(box.centre());
        list.push_back({sprite->texture()->name(), box, node.opacity(), reachable});
    }
    std::for_each(inFront, children.end(), [&](const auto& child) { listSprites(*child, list); });
}

}  // namespace

/// The host, the loudspeaker and the network, each writing down what it is asked for.
class HeadlessHost::Devices : public Host, public Audio, public HttpClient {
public:
    Devices(HeadlessHost& owner, std::string language) : owner_(owner), language_(std::move(language)) {}

    std::string call(const HostMethod& method, const std::string& argument) override {
        owner_.record("host", argument.empty() ? method.name : method.name + (" " + argument));
        // Methods that return text all answer with the language, and the others with nothing.
        return method.signature == Signature::ReturnsText ? language_ : "";
    }
    void showMessageBox(const std::string&, const std::string& text) override {
        owner_.record("host", "showMessageBox " + text);
    }

    // An effect leaves this list only when it is stopped, so one that has played to its end is
    // still in it.
    void stopEffect(EffectId id) override { speaker.unstopped.erase(id); }
    void stopAllEffects() override { speaker.unstopped.clear(); }
    void pauseAllEffects() override { speaker.effectsPaused = true; }
    void resumeAllEffects() override { speaker.effectsPaused = false; }
    void setEffectsVolume(float volume) override { speaker.effectsVolume = volume; }
    void playMusic(const std::string& file) override { play("music", file); }
    void pauseMusic() override { speaker.musicPaused = true; }
    void resumeMusic() override { speaker.musicPaused = false; }
    void setMusicVolume(float volume) override { speaker.musicVolume = volume; }

    void send(HttpRequest request) override {
        if (request.url.find("&cd=") != std::string::npos) owner_.record("screen", screenNameIn(request.url));
        owner_.record("request", request.url);
        unanswered_.push_back(std::move(request));
    }
    void deliverResponses() override {
        // Empties the queue before answering, so a request sent from a callback waits for the next
        // delivery instead of changing the list during the loop.
        for (const HttpRequest& request : std::exchange(unanswered_, {})) {
            request.onCompleted({.tag = request.tag, .error = "the headless host has no network"});
        }
    }

    Speaker speaker;
    PangoRasterizer text;

private:
    EffectId startEffect(const std::string& file, bool loop) override {
        play("sound", file);
        speaker.unstopped[++lastEffect_] = {file, loop};
        return lastEffect_;
    }

    void play(const char* kind, const std::string& file) {
        owner_.record(kind, file);
        // The sound is noted even if its file is missing, and the missing file is reported as
        // well.
        if (!std::filesystem::is_regular_file(assetPath(file))) reportMissing(file);
    }

    HeadlessHost& owner_;
    std::string language_;
    std::vector<HttpRequest> unanswered_;
    EffectId lastEffect_ = 0;
};

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : devices_(std::make_unique<Devices>(*this, options.language)) {
    if (options.dataFolder.empty()) options.dataFolder = temporaryData_.emplace().path();
    if (options.assetFolder.empty()) options.assetFolder = bakedAssets();
    if (!options.application) options.application = [] { return std::make_unique<GameApp>(); };
    std::filesystem::create_directories(options.dataFolder);
    context_.emplace(kWidth, kHeight);

    // Seeded before the runtime exists, so that runs with equal options draw the same random
    // numbers.
    seedRandom(options.seed);
    // Set before the runtime is built, so that complaints during its construction are recorded
    // too.
    setLogSink([this](LogLevel level, std::string_view text) {
        record(level == LogLevel::Missing ? "missing" : "log", std::string(text));
    });
    runtime_.emplace(
        Platform{options.assetFolder, options.dataFolder, *devices_, *devices_, *devices_, devices_->text},
        options.application);
    settings().observeFlushes(
        [this](const auto& key, const auto& value) { record("store", key + " " + value); });
}

HeadlessHost::~HeadlessHost() {
    // The runtime goes first, while the devices, the context and the log sink it uses still exist.
    // The sink refers to this object and must not outlive it.
    runtime_.reset();
    setLogSink({});
}

Runtime& HeadlessHost::runtime() {
    // Launches on first use, which leaves a test time to write files after constructing the host.
    // The flag is set before the call, so a nested call does not launch again.
    if (!std::exchange(launched_, true)) runtime_->surfaceCreated(kWidth, kHeight);
    return *runtime_;
}

void HeadlessHost::step() {
    Runtime& launched = runtime();
    // Counted before the step runs, so its events carry the time at its end, while those of the
    // launch are at 0.
    ++steps_;
    launched.step();
}

void HeadlessHost::wait(double seconds) {
    // Launches the game even if the wait is too short for a step.
    runtime();
    for (int left = stepsIn(seconds); left > 0; --left) step();
}

double HeadlessHost::time() const {
    return static_cast<double>(steps_) * kStepSeconds;
}

void HeadlessHost::down(Vec2 first, std::optional<Vec2> second) {
    placeFinger(TouchPhase::Began, 0, first);
    placeFinger(TouchPhase::Began, 1, second);
    step();
}

void HeadlessHost::move(Vec2 first, std::optional<Vec2> second) {
    placeFinger(TouchPhase::Moved, 0, first);
    placeFinger(TouchPhase::Moved, 1, second);
    step();
}

void HeadlessHost::up() {
    // Lifts every finger where it last was, and forgets them all before the game hears of it.
    for (const auto& [id, point] : std::exchange(fingers_, {})) runtime().touch(TouchPhase::Ended, id, point);
    step();
}

void HeadlessHost::back() {
    runtime().pressBackKey();
    step();
}

void HeadlessHost::tap(Vec2 point) {
    down(point);
    up();
}

void HeadlessHost::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slideTo(to, seconds);
    up();
}

void HeadlessHost::slideTo(Vec2 to, double seconds) {
    // Throws if the first finger is not down.
    const Vec2 from = fingers_.at(0);
    const int steps = std::max(stepsIn(seconds), 1);
    // Each move takes one step. Four steps from 0 to 100 go through 25, 50 and 75, and the last
    // move below lands on the target itself, free of rounding.
    for (int i = 1; i < steps; ++i)
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    move(to);
}

void HeadlessHost::loseContext() {
    // Launches first if need be, so that the surface created below counts as a second one, after a
    // loss.
    Runtime& launched = runtime();
    context_.emplace(kWidth, kHeight);
    launched.surfaceCreated(kWidth, kHeight);
}

void HeadlessHost::draw() {
    runtime().draw();
    context_->finish();
}

Image HeadlessHost::shot() {
    runtime().draw();
    return context_->readPixels();
}

std::vector<ShownSprite> HeadlessHost::sprites() {
    runtime();
    std::vector<ShownSprite> list;
    if (const auto& scene = director().runningScene()) listSprites(*scene, list);
    return list;
}

std::vector<std::string> HeadlessHost::events(std::string_view kind) const {
    std::vector<std::string> texts;
    for (const Event& event : events_) {
        if (event.kind == kind) texts.push_back(event.text);
    }
    return texts;
}

const Speaker& HeadlessHost::speaker() const {
    return devices_->speaker;
}

void HeadlessHost::record(std::string kind, std::string text) {
    events_.push_back({time(), std::move(kind), std::move(text)});
}

void HeadlessHost::placeFinger(TouchPhase phase, int id, std::optional<Vec2> point) {
    // Passes over an absent point, a press by a finger that is already down and a move by one that
    // is not. With finger 0 down, down(first, second) therefore only adds finger 1.
    if (!point || fingers_.contains(id) == (phase == TouchPhase::Began)) return;
    fingers_[id] = *point;
    runtime().touch(phase, id, *point);
}

}  // namespace lullamoor
