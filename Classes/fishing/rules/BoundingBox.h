#pragma once

#include "fishing/rules/MathAide.h"

#include <array>

namespace lkpy_game {

/// A convex outline for hit tests.
template <size_t Corners>
struct Outline {
    std::array<FPoint, Corners> corners{};

    /// Whether the point lies inside or on the edge.
    bool ComputeCollision(FPoint point) const
    {
        bool left = false;
        bool right = false;
        FPoint from = corners.back();
        for (const FPoint& to : corners) {
            const float cross = (point.x - from.x) * (to.y - from.y) - (point.y - from.y) * (to.x - from.x);
            left |= cross > 0;
            right |= cross < 0;
            from = to;
        }
        // An outline without an area has every point of its line on neither side.
        return left != right || (!left && spans(point));
    }

private:
    bool spans(FPoint point) const
    {
        for (const FPoint& corner : corners) {
            const FPoint a = corners.front() - point;
            const FPoint b = corner - point;
            if (a.x * b.x + a.y * b.y <= 0)
                return true;
        }
        return false;
    }
};

/// A rectangle, turned by a heading.
struct BoundingBox : Outline<4> {
    static BoundingBox CreateBoundingBox(float width, float height, FPointAngle centre)
    {
        const FPoint ahead = direction(centre.angle);
        const FPoint along = ahead * (width / 2);
        const FPoint across = FPoint{-ahead.y, ahead.x} * (height / 2);
        return {{{centre - along - across, centre + along - across, centre + along + across, centre - along + across}}};
    }
};

/// An equilateral triangle, turned by a heading. Unturned, one corner points at y = 0.
struct BoundingTriangle : Outline<3> {
    static BoundingTriangle CreateBoundingTriangleWithRadius(float radius, FPointAngle centre)
    {
        const auto corner = [&](float turn) { return centre + direction(centre.angle + turn) * radius; };
        return {{{corner(-kQuarterTurn), corner(-7 * kHalfTurn / 6), corner(kHalfTurn / 6)}}};
    }

    static BoundingTriangle CreateBoundingTriangle(float side, FPointAngle centre)
    {
        return CreateBoundingTriangleWithRadius(side * std::numbers::inv_sqrt3_v<float>, centre);
    }
};

} // namespace lkpy_game
