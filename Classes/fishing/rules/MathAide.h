#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

// The geometry of the table, in the server's design space: x to the right, y downwards. A heading is a direction of
// travel in radians, from +x towards +y. An aim angle is a heading plus a quarter turn, so 0 points at y = 0.
namespace lkpy_game {

constexpr float kTableWidth = 1366;
constexpr float kTableHeight = 768;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;
constexpr float kFullTurn = kHalfTurn * 2;

struct FPoint {
    float x = 0;
    float y = 0;

    constexpr FPoint operator+(FPoint other) const { return {x + other.x, y + other.y}; }
    constexpr FPoint operator-(FPoint other) const { return {x - other.x, y - other.y}; }
    constexpr FPoint operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const FPoint&) const = default;
};

struct FPointAngle : FPoint {
    /// The heading.
    float angle = 0;
};

/// Points one step apart, of which a fish passes one a tick.
using FishTrace = std::vector<FPointAngle>;
using Trace = std::vector<FPoint>;

constexpr FPoint kTableCentre{kTableWidth / 2, kTableHeight / 2};

constexpr bool InsideScreen(FPoint point)
{
    return point.x > 0 && point.x < kTableWidth && point.y > 0 && point.y < kTableHeight;
}

/// One unit along the heading.
inline FPoint direction(float heading)
{
    return {std::cos(heading), std::sin(heading)};
}

/// The same angle from 0 up to, but without, a full turn.
float angle_range(float angle);

/// Where a fish that keeps its heading is well beyond the left or the right side.
FPoint GetTargetPoint(float width, FPoint from, float heading);

/// Where a shot from a point of the table meets its border.
FPoint GetTargetPoint(FPoint from, float aimAngle);

/// The builders that are templates make `FPoint`s or `FPointAngle`s. A trace that would be absurdly long, or whose
/// control points are no numbers, comes out empty.
namespace MathAide {

using Controls = std::span<const FPoint>;

/// Of whole degrees, 0 to 359.
float Sin(int degrees);
float Cos(int degrees);
int Factorial(int n);
int Combination(int n, int k);

float CalcDistance2(FPoint a, FPoint b);
float CalcDistance(FPoint a, FPoint b);
/// The same angle from 0 to a full turn, both included.
float StdAngle(float angle);
/// The aim angle at the target, from a quarter turn to five quarters; 0 when the points coincide.
float CalcAngle(FPoint target, FPoint from);

/// In steps of whole degrees, so the circle closes only when the count divides 360.
Trace BuildCircle(FPoint centre, float radius, int count);
/// Evenly spread, each heading away from the point that lies `delta` radians behind it.
FishTrace BuildCircle(FPoint centre, float radius, int count, float rotation, float delta);

/// The last gap takes up what is left over, so it is up to two steps long.
template <class Point>
std::vector<Point> BuildLinear(FPoint from, FPoint to, float step);
/// From the first control point to the last.
template <class Point>
std::vector<Point> BuildLinear(Controls controls, float step)
{
    return controls.empty() ? std::vector<Point>() : BuildLinear<Point>(controls.front(), controls.back(), step);
}

/// These stop at the last sample that lies a whole step from the one before it, short of the curve's end.
template <class Point>
std::vector<Point> BuildBezier(Controls controls, float step);
Trace BuildBezierFast(Controls controls, float step);
/// For three control points: samples coarsely and fills the gaps with straight lines.
FishTrace BuildBezier2(Controls controls, float step);

/// Divides every gap into that many parts.
FishTrace VectorAddPoint(const FishTrace& source, int parts);

} // namespace MathAide
} // namespace lkpy_game
