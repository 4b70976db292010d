/*
 * Carries out one line of text at a time on the headless host and prints what came of it. The
 * line's words are consumed from left to right by an Arguments object, which perform shares with
 * store. Bad input anywhere below throws std::runtime_error, which answer turns into the verdict,
 * so one wrong line does not end the session. Events pile up in the host until they are printed
 * and forgotten, ahead of the verdict.
 */
#include "tools/replay/Replay.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "Classes/kit/AndroidJNI.h"
#include "engine/image/Png.h"
#include "engine/log/Log.h"

namespace lullamoor {

using namespace engine;

namespace {

constexpr double kLongestWait = 1e6;
constexpr double kFarthestPoint = 1e8;

template <class Number>
Number parse(const std::string& word) {
    Number value{};
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use: "12px" leaves end on the p and
    // throws. Looking at *end is valid even past the last character, since std::string keeps a
    // terminator there.
    if (failure != std::errc{} || *end != '\0') throw std::runtime_error("not a usable number: " + word);
    return value;
}

}  // namespace

/// What is left of a command's line. Whatever does not fit throws.
class Replay::Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips blanks first, so trailing spaces do not count as another argument.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    void end() {
        if (!atEnd()) throw std::runtime_error("too many arguments");
    }

    std::string word() {
        std::string text;
        if (!(words_ >> text)) throw std::runtime_error("too few arguments");
        return text;
    }

    // Keeps inner spaces and, unlike word, gives an empty string instead of throwing when nothing
    // is left.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

    Vec2 point() {
        // The braces matter: they fix the evaluation order from left to right, so x is read before
        // y.
        return {number(-kFarthestPoint, kFarthestPoint), number(-kFarthestPoint, kFarthestPoint)};
    }
    std::optional<Vec2> pointIfAny() { return atEnd() ? std::nullopt : std::optional(point()); }
    double seconds() { return number(0, kLongestWait); }

    /// Passes on the line's last argument, making sure that it is the last.
    template <class Value>
    Value last(Value value) {
        // The caller has already read the value by now, so "wait 1 2" fails here on the 2, before
        // the host waits at all.
        end();
        return value;
    }

private:
    double number(double lowest, double highest) {
        const auto value = parse<double>(word());
        // Written as a negation so that NaN, which from_chars accepts and which fails both
        // comparisons, is refused as well.
        if (!(value >= lowest && value <= highest)) throw std::runtime_error("number out of range");
        return value;
    }

    std::istringstream words_;
};

// A blank line performs nothing but still gets its verdict. Events are printed after a failure
// too, and std::endl flushes so that a program waiting on the other end sees the answer at once.
void Replay::answer(const std::string& line) {
    std::string verdict = "ok";
    try {
        Arguments arguments(line);
        if (!arguments.atEnd()) perform(arguments.word(), arguments);
    } catch (const std::runtime_error& error) {
        verdict = std::string("error: ") + error.what();
    }
    printEvents();
    out_ << verdict << std::endl;
}

void Replay::perform(const std::string& command, Arguments& arguments) {
    // Comes before the call to runtime(), so that settings can be stored before this class first
    // asks for the runtime.
    if (command == "set") return store(arguments);

    Runtime& runtime = host_.runtime();
    if (command == "wait") return host_.wait(arguments.last(arguments.seconds()));
    if (command == "tap") return host_.tap(arguments.last(arguments.point()));
    if (command == "down" || command == "move") {
        // Points are read in statements of their own because the order in which a call's arguments
        // are evaluated is not fixed.
        const Vec2 first = arguments.point();
        const auto second = arguments.last(arguments.pointIfAny());
        return command == "down" ? host_.down(first, second) : host_.move(first, second);
    }
    if (command == "drag") {
        const Vec2 from = arguments.point();
        const Vec2 to = arguments.point();
        return host_.drag(from, to, arguments.last(arguments.seconds()));
    }
    if (command == "view-scale") return AndroidJNI::ScaleMyView(arguments.rest());
    if (command == "message") return messageBridge().receive(arguments.rest());
    if (command == "shot") {
        const std::string file = arguments.rest();
        if (file.empty() || !writePng(file, host_.shot(), Alpha::Drop))
            throw std::runtime_error("no picture written");
        return;
    }

    // Rebuilt on each call, as the lambdas refer to this call's runtime.
    const std::map<std::string, std::function<void()>> plainCommands{
        {"up", [&] { host_.up(); }},
        {"back", [&] { host_.back(); }},
        {"background", [&] { runtime.enterBackground(); }},
        {"foreground", [&] { runtime.enterForeground(); }},
        {"lose-context", [&] { host_.loseContext(); }},
        {"camera-ready", AndroidJNI::CamaraCallback},
        {"sprites", [&] { printSprites(); }},
    };
    const auto found = plainCommands.find(command);
    if (found == plainCommands.end()) throw std::runtime_error("unknown command " + command);
    // Checked before the command runs, so "up now" throws and releases nothing.
    arguments.end();
    found->second();
}

// The spelling picks the type: true and false become a bool, anything else must be a whole int.
// "1.5" throws in parse, before anything is stored.
void Replay::store(Arguments& arguments) {
    const std::string key = arguments.word();
    const std::string value = arguments.last(arguments.word());
    if (value == "true" || value == "false") {
        settings().setBool(key, value == "true");
    } else {
        settings().setInt(key, parse<int>(value));
    }
    settings().flush();
}

void Replay::printEvents() {
    for (const auto& [time, kind, text] : host_.events()) {
        out_ << formatted("%.3f ", time) << kind << ' ' << text << '\n';
    }
    host_.forgetEvents();
}

void Replay::printSprites() {
    // Puts earlier events ahead of the sprite lines. They are forgotten here, so answer does not
    // print them again.
    printEvents();
    for (const ShownSprite& sprite : host_.sprites()) {
        const Rect& box = sprite.box;
        out_ << formatted("sprite %.1f %.1f %.1f %.1f %d ", box.x, box.y, box.width, box.height,
                          sprite.opacity)
             << sprite.picture << '\n';
    }
}

}  // namespace lullamoor
