#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "engine/input/Touch.h"

namespace lullamoor {

/// Makes the game's fingers out of the mouse and of touch screens. Points are in design units.
class Pointers {
public:
    /// A device, and one of the things that touch it.
    using Pointer = std::pair<std::int64_t, std::int64_t>;
    using Receiver = std::function<void(engine::TouchPhase, int finger, engine::Vec2)>;

    explicit Pointers(Receiver receiver) : receiver_(std::move(receiver)) {}

    /// While this is off, a pointer that comes down beside another is ignored until it lifts.
    void setMultiTouch(bool on) { multiTouch_ = on; }

    void press(Pointer pointer, engine::Vec2 point);

    /// Puts a finger down on each side of the point, with or without multi-touch: nobody does this by
    /// accident. As the pointer moves, one finger follows it and the other mirrors that.
    void pinch(Pointer pointer, engine::Vec2 point);

    void move(Pointer pointer, engine::Vec2 point);
    void release(Pointer pointer);

    /// For when the game has ended every touch itself.
    void forget();

private:
    struct Finger {
        int id;
        engine::Vec2 point;
    };
    struct Pinch {
        Pointer pointer;
        engine::Vec2 centre;
        engine::Vec2 reach;  ///< From the centre to the first finger.
    };

    int freeId() const;
    void report(engine::TouchPhase phase, const Pinch& pinch) const;

    Receiver receiver_;
    std::map<Pointer, Finger> fingers_;
    std::optional<Pinch> pinch_;
    bool multiTouch_ = false;
};

}  // namespace lullamoor
