/*
 * Does the arithmetic of rectangles and affine maps. A Transform holds the images of the unit axes
 * and the origin, so composing two maps means sending the inner one's axes and origin through the
 * outer one.
 */
#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

float distanceBetween(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Raising high to low stops a negative size: spans 0 to 2 and 5 to 6 give low 5, high 2, hence
    // width 0.
    return between(low, glm::max(low, high));
}

Rect Rect::united(const Rect& other) const {
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

Transform Transform::of(Vec2 position, float clockwiseDegrees, Vec2 scale) {
    if (clockwiseDegrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(clockwiseDegrees));
    const float sine = std::sin(toRadians(clockwiseDegrees));
    // With y upwards, 90 degrees sends the x axis to (0, -1) and the y axis to (1, 0).
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Negative parts push the low corner out: corner (5, 5), across (-3, 0) and up (0, 2) give low
    // (2, 5), size (3, 2).
    const Vec2 low = corner + glm::min(across, 0.f) + glm::min(up, 0.f);
    const Size size = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, size.x, size.y};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The result's origin is still zero here, so apply uses its axes alone.
    result.origin = -result.apply(origin);
    return result;
}

}  // namespace engine
