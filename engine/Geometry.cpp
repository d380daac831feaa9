/*
 * Works out where rectangles overlap, the upright box around a transformed rectangle and the
 * transform that undoes another.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart give a side of 0, not a negative one.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 middle = apply(rect.center());
    // Under a quarter turn, 4 by 2 becomes 2 by 4, whatever the signs.
    const Size box{std::abs(a * rect.width) + std::abs(c * rect.height),
                   std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {middle - box.center(), box};
}

Transform Transform::inverse() const
{
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // A node scaled to nothing contains no point.
        constexpr float kFarAway = -1e9f;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
