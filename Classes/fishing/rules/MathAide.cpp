/*
 * Builds the point lists that fish follow along lines, circles and Bézier curves, and works out
 * headings, aim angles and where a shot meets the border. The curve builders differ in how finely
 * they sample: they hand an interval and a spacing to `sampleCurve`, which evaluates `bezierPoint`
 * and drops samples that lie too close together. `BuildBezier2` samples coarsely and lets
 * `VectorAddPoint` fill the gaps. The one shared table, of whole-degree directions, is filled at
 * start-up and then only read.
 */
#include "fishing/rules/MathAide.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>

namespace lkpy_game {
namespace {

constexpr int kDegreesPerTurn = 360;
constexpr float kMostTracePoints = 65'536;
constexpr float kFarthestControlPoint = 1e6F;
/// The heading of a curve's point that has no point before it to come from.
constexpr float kCurveStartHeading = 1;

// `atan2` of two zeros is 0, which would pass for a real heading to the right, so the caller names
// the value for coinciding points.
float headingOf(FPoint from, FPoint to, float whenEqual)
{
    return from == to ? whenEqual : std::atan2(to.y - from.y, to.x - from.x);
}

template <class Point>
Point makePoint(FPoint point, float heading)
{
    if constexpr (std::is_same_v<Point, FPointAngle>)
        return {point, heading};
    else
        return point;
}

bool isPlausible(FPoint point)
{
    // A comparison with NaN is false, so NaN is turned down along with infinite and far-off
    // coordinates.
    return std::abs(point.x) <= kFarthestControlPoint && std::abs(point.y) <= kFarthestControlPoint;
}

FPoint bezierPoint(MathAide::Controls controls, float t)
{
    const int degree = static_cast<int>(controls.size()) - 1;
    FPoint point;
    for (int i = 0; i <= degree; ++i) {
        // The weight is C(n, i) * t^i * (1 - t)^(n - i). With three control points and t = 0.5 the
        // weights are 0.25, 0.5 and 0.25.
        float weight = static_cast<float>(MathAide::Combination(degree, i));
        for (int power = 0; power < degree; ++power)
            weight *= power < i ? t : 1 - t;
        point = point + controls[i] * weight;
    }
    return point;
}

/// Takes `samples` points, `interval` apart in the curve's parameter, and keeps those that lie far enough apart.
template <class Point>
std::vector<Point> sampleCurve(MathAide::Controls controls, int samples, float interval, float spacing)
{
    if (controls.empty() || !std::ranges::all_of(controls, isPlausible))
        return {};
    std::vector<Point> trace{makePoint<Point>(controls.front(), kCurveStartHeading)};
    for (int sample = 1; sample < samples; ++sample) {
        const FPoint point = bezierPoint(controls, static_cast<float>(sample) * interval);
        const FPoint last = trace.back();
        // Measured from the last point kept, not from the last sample, so short moves add up until
        // they reach `spacing`.
        if (MathAide::CalcDistance2(point, last) >= spacing * spacing)
            trace.push_back(makePoint<Point>(point, headingOf(last, point, kCurveStartHeading)));
    }
    return trace;
}

/// How far a ray goes before it leaves the stretch from 0 to `end` of one axis.
float reachWithin(float start, float pace, float end)
{
    constexpr float kParallel = 1e-6F;
    // A ray along the other axis would divide by almost zero here. Infinity lets the other axis
    // win the `std::min` in `GetTargetPoint`.
    if (std::abs(pace) < kParallel)
        return INFINITY;
    return ((pace > 0 ? end : 0) - start) / pace;
}

/// Rebounds tell the sides and corners apart by exact values, which rounding must not spoil.
float snapWithin(float value, float end)
{
    constexpr float kRounding = 0.01F;
    if (value < kRounding)
        return 0;
    return value > end - kRounding ? end : value;
}

// Filled during static initialisation, so no static initialiser in another source file may rely on
// `Sin` or `Cos`.
const std::array<FPoint, kDegreesPerTurn> kUnitCircle = [] {
    std::array<FPoint, kDegreesPerTurn> points;
    for (int degrees = 0; degrees < kDegreesPerTurn; ++degrees)
        points[degrees] = direction(static_cast<float>(degrees) * (kFullTurn / kDegreesPerTurn));
    return points;
}();

} // namespace

float angle_range(float angle)
{
    const float rest = std::fmod(angle, kFullTurn);
    // `fmod` keeps the sign of the angle, hence the added turn. For a tiny negative rest the sum
    // can round to exactly `kFullTurn`, which the second `fmod` brings to 0.
    return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

FPoint GetTargetPoint(float width, FPoint from, float heading)
{
    constexpr float kBeyond = 300;
    heading = angle_range(heading);
    const bool toTheRight = heading < kQuarterTurn || heading >= 3 * kQuarterTurn;
    const float x = toTheRight ? width + kBeyond : -kBeyond;
    return {x, from.y + (x - from.x) * std::tan(heading)};
}

FPoint GetTargetPoint(FPoint from, float aimAngle)
{
    const FPoint pace = direction(angle_range(aimAngle) - kQuarterTurn);
    // The border reached first ends the way. From (683, 384) with aim angle 0 the pace is about
    // (0, -1): x sets no limit, y allows 384, and the shot ends at (683, 0).
    const float reach = std::min(reachWithin(from.x, pace.x, kTableWidth), reachWithin(from.y, pace.y, kTableHeight));
    const FPoint end = from + pace * reach;
    return {snapWithin(end.x, kTableWidth), snapWithin(end.y, kTableHeight)};
}

namespace MathAide {

float Sin(int degrees)
{
    // `at` throws `std::out_of_range` for degrees outside the table, negative ones included.
    return kUnitCircle.at(degrees).y;
}

float Cos(int degrees)
{
    return kUnitCircle.at(degrees).x;
}

int Factorial(int n)
{
    // An int holds the result up to n = 12, so a curve can have at most 13 control points.
    return n > 1 ? n * Factorial(n - 1) : 1;
}

int Combination(int n, int k)
{
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

float CalcDistance2(FPoint a, FPoint b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

float CalcDistance(FPoint a, FPoint b)
{
    return std::sqrt(CalcDistance2(a, b));
}

float StdAngle(float angle)
{
    const float reduced = angle_range(angle);
    return reduced == 0 && angle > 0 ? kFullTurn : reduced;
}

float CalcAngle(FPoint target, FPoint from)
{
    if (target == from)
        return 0;
    const float heading = headingOf(from, target, 0);
    if (std::isnan(heading))
        engine::logWarning(engine::format("caleAngle(%f,%f,%f,%f) is NAN", target.x, target.y, from.x, from.y));
    // `atan2` is negative for targets with a smaller y, so those get a full turn added. In
    // degrees, a target straight above gives -90 + 360 + 90 = 360, and one straight to the right 0
    // + 90 = 90.
    return (target.y < from.y ? heading + kFullTurn : std::abs(heading)) + kQuarterTurn;
}

Trace BuildCircle(FPoint centre, float radius, int count)
{
    Trace points;
    for (int i = 0; i < count; ++i) {
        // The integer division keeps the index below 360. Seven points stand 51 degrees apart, the
        // last at 306, which leaves a gap of 54.
        const int degrees = kDegreesPerTurn / count * i;
        points.push_back(centre + FPoint{Cos(degrees), Sin(degrees)} * radius);
    }
    return points;
}

FishTrace BuildCircle(FPoint centre, float radius, int count, float rotation, float delta)
{
    FishTrace points;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * (kFullTurn / static_cast<float>(count)) + rotation;
        const FPoint point = centre + direction(angle) * radius;
        // A small positive `delta` gives nearly the tangent towards growing angles. With 0 the two
        // points coincide and the heading is a quarter turn.
        points.push_back({point, headingOf(centre + direction(angle - delta) * radius, point, kQuarterTurn)});
    }
    return points;
}

template <class Point>
std::vector<Point> BuildLinear(FPoint from, FPoint to, float step)
{
    const float length = CalcDistance(from, to);
    // Negated as a whole so that NaN fails it too. It also bounds the quotient before the cast to
    // int below.
    if (!(step > 0 && length > 0 && length / step <= kMostTracePoints))
        return {};

    // A length of 10 with a step of 4 gives a count of 2 and points at 0, 4 and 10. A step longer
    // than the line still yields both ends.
    const int count = std::max(1, static_cast<int>(length / step));
    const FPoint stride = (to - from) * (step / length);
    const float heading = headingOf(from, to, 0);
    std::vector<Point> trace;
    trace.reserve(count + 1);
    for (int i = 0; i < count; ++i)
        trace.push_back(makePoint<Point>(from + stride * static_cast<float>(i), heading));
    trace.push_back(makePoint<Point>(to, heading));
    return trace;
}

template Trace BuildLinear<FPoint>(FPoint, FPoint, float);
template FishTrace BuildLinear<FPointAngle>(FPoint, FPoint, float);

template <class Point>
std::vector<Point> BuildBezier(Controls controls, float step)
{
    if constexpr (std::is_same_v<Point, FPoint>) {
        constexpr int kIntervals = 100'000;
        return sampleCurve<FPoint>(controls, kIntervals + 1, 1.0F / kIntervals, step);
    } else {
        if (controls.size() == 3)
            return BuildBezier2(controls, step);
        constexpr int kSamples = 5000;
        FishTrace trace = sampleCurve<FPointAngle>(controls, kSamples, 1.0F / kSamples, step);
        engine::logInfo(engine::format("Calc Bezier(%d/%d)", kSamples + 1 - static_cast<int>(trace.size()), kSamples));
        return trace;
    }
}

template Trace BuildBezier<FPoint>(Controls, float);
template FishTrace BuildBezier<FPointAngle>(Controls, float);

Trace BuildBezierFast(Controls controls, float step)
{
    constexpr int kIntervals = 100;
    return sampleCurve<FPoint>(controls, kIntervals + 1, 1.0F / kIntervals, step);
}

FishTrace BuildBezier2(Controls controls, float step)
{
    constexpr int kIntervals = 500;
    constexpr float kSlowStep = 3;
    const int parts = step < kSlowStep ? 16 : 8;
    // Kept samples lie at least `parts` steps apart, and filling brings the gaps back to about one
    // step: a step of 2 means 16 parts and a spacing of 32, a step of 5 means 8 parts and 40.
    const float spacing = static_cast<float>(parts) * step;
    return VectorAddPoint(sampleCurve<FPointAngle>(controls, kIntervals + 1, 1.0F / kIntervals, spacing), parts);
}

FishTrace VectorAddPoint(const FishTrace& source, int parts)
{
    if (source.size() < 2)
        return source;
    FishTrace filled{source.front()};
    // The result has (n - 1) * parts + 1 points, so 3 points in 4 parts make 9, and the reserved
    // room suffices.
    filled.reserve(source.size() * parts);
    for (size_t i = 1; i < source.size(); ++i) {
        const FPointAngle& from = source[i - 1];
        const FPointAngle& to = source[i];
        const float heading = parts == 2 ? (from.angle + to.angle) / 2 : from.angle;
        for (int part = 1; part < parts; ++part)
            filled.push_back({from + (to - from) * (static_cast<float>(part) / static_cast<float>(parts)), heading});
        filled.push_back(to);
    }
    return filled;
}

} // namespace MathAide
} // namespace lkpy_game
