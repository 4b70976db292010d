#pragma once

#include <glm/vec2.hpp>
#include <numbers>
#include <optional>

namespace engine {

using Vec2 = glm::vec2;

/// A width (x) and a height (y).
using Size = glm::vec2;

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

float distanceBetween(Vec2 a, Vec2 b);

/// An upright rectangle from its lower-left corner. Its edges belong to it.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect between(Vec2 low, Vec2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static constexpr Rect of(Size size) { return {0, 0, size.x, size.y}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }

    /// The part that both cover; empty when they lie apart.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two unit axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float clockwiseDegrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;

    /// Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;
};

}  // namespace engine
