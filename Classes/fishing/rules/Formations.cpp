/*
 * Computes in advance the paths that fish take in the five scene formations. Each entry holds a
 * trace with one point per tick and, in the second scene, a stop that holds the fish for a number
 * of ticks. Rings, walls, lanes, columns and wheels are built by helpers that append to the
 * formation. The order of appending matters, as some builders go back to the last entry or to the
 * first ones by position.
 */
#include "fishing/rules/Formations.h"

#include <algorithm>
#include <array>

namespace lkpy_game {
namespace {

constexpr float kSlowStep = 1.5F;
constexpr float kFastStep = 3;
// A ring centred on the table leaves 120 units free above and below.
constexpr float kRingRadius = (kTableHeight - 240) / 2;

FishTrace line(FPoint from, FPoint to, float step)
{
    return MathAide::BuildLinear<FPointAngle>(from, to, step);
}

/// A ring that drifts sideways until each of its fish is at `endX`.
void addRing(Formation& formation, FPoint centre, float radius, int count, float endX)
{
    for (const FPoint start : MathAide::BuildCircle(centre, radius, count))
        formation.push_back({line(start, {endX, start.y}, kSlowStep)});
}

/// Returns the most ticks that one of its fish takes to reach its place.
size_t addWall(Formation& formation, bool fromTop, const std::function<int(int)>& randomBelow)
{
    // A wall is a row of fish that come in from one edge, halt 180 units deep and later swim on
    // across the table.
    constexpr int kFish = 100;
    constexpr float kMargin = 13.5F;
    constexpr int kOutside = 65;
    constexpr float kDepth = 180;
    const auto isInPlace = [&](FPoint point) { return fromTop ? point.y >= kDepth : point.y < kTableHeight - kDepth; };

    size_t latest = 0;
    for (int i = 0; i < kFish; ++i) {
        const float x = kMargin + (kTableWidth - 2 * kMargin) / kFish * static_cast<float>(i);
        // The random part staggers the fish, so they start between 65 and 259 units outside and do
        // not arrive in one straight row.
        const auto lead = static_cast<float>(kOutside + randomBelow(3 * kOutside));
        FishTrace trace = fromTop ? line({x, -lead}, {x, kTableHeight + kOutside}, kFastStep)
                                  : line({x, kTableHeight + lead}, {x, -kOutside}, kFastStep);
        // With one point per tick the index is also the arrival time. A fish from 65 units above
        // the table has 245 units to go, at 3 a tick about 82 ticks.
        const size_t stopIndex = std::ranges::find_if(trace, isInPlace) - trace.begin();
        latest = std::max(latest, stopIndex);
        // Only the place of the stop is known yet. BuildSceneKind2Trace sets its length once the
        // lanes exist.
        formation.push_back({std::move(trace), {.index = stopIndex}});
    }
    return latest;
}

void addLane(Formation& formation, bool toTheRight, size_t wait)
{
    constexpr std::array<float, 7> kFishLengths{270, 226, 375, 420, 540, 454, 600};
    constexpr float kFromMiddle = 125;
    const float y = kTableCentre.y + (toTheRight ? -kFromMiddle : kFromMiddle);
    float behind = 0;
    for (const float length : kFishLengths) {
        // Each fish starts behind the sum of the lengths so far, its own included, so that they
        // swim nose to tail: the first at 270 outside, the second at 496, the last at 2885.
        behind += length;
        formation.push_back({toTheRight ? line({-behind, y}, {kTableWidth + length, y}, kFastStep)
                                        : line({kTableWidth + behind, y}, {-length, y}, kFastStep),
                             {.count = wait}});
    }
}

// One ring of a wheel: where its centre lies, how many fish it has and how many ticks it turns
// before they leave. A radius of 0 stands for a single fish turning on the spot, so `fish` has to
// be 1 then.
struct Wheel {
    float x;
    float radius;
    int fish;
    int ticks;
};

// Extends a trace in a straight line along its last heading until the fish is off the table. The
// trace must not be empty.
void leaveSideways(FishTrace& trace)
{
    constexpr float kStep = 5;
    const FPointAngle last = trace.back();
    FishTrace way = line(last, GetTargetPoint(kTableWidth, last, last.angle), kStep);
    // The first points of the line keep the wheel's last heading, so the fish does not twitch as
    // it leaves. The limit guards a line of fewer than two points.
    for (size_t i = 0; i < std::min<size_t>(2, way.size()); ++i)
        way[i].angle = last.angle;
    trace.insert(trace.end(), way.begin(), way.end());
}

void addWheel(Formation& formation, const Wheel& wheel)
{
    // This is 1.5 degrees, so a full turn takes 240 ticks and a wheel of 480 ticks goes round
    // twice.
    constexpr float kTurnPerTick = 0.02617994F;
    const FPoint centre{wheel.x, kTableCentre.y};
    std::vector<FishTrace> traces(wheel.fish);
    for (int tick = 0; tick < wheel.ticks; ++tick) {
        const float rotation = static_cast<float>(tick) * kTurnPerTick;
        const FishTrace ring = wheel.radius > 0
                                   ? MathAide::BuildCircle(centre, wheel.radius, wheel.fish, rotation, kTurnPerTick)
                                   : FishTrace{{centre, rotation - kQuarterTurn}};
        // Index i has to mean the same fish in every tick's ring, since its points are collected
        // into one trace.
        for (size_t i = 0; i < ring.size(); ++i)
            traces[i].push_back(ring[i]);
    }
    for (FishTrace& trace : traces) {
        leaveSideways(trace);
        formation.push_back({std::move(trace)});
    }
}

} // namespace

Formation BuildSceneKind1Trace()
{
    // The centre lies one radius beyond the right edge, so the big ring starts just outside the
    // table.
    constexpr FPoint kCentre{kTableWidth + kRingRadius, kTableCentre.y};
    constexpr float kEndX = -2 * kRingRadius;
    // Puts the small rings' centres half a radius from the middle, on the diagonals. With a third
    // of the radius they reach 5/6 of it and stay inside the big ring, and neighbours, 0.71 radii
    // apart, do not touch.
    constexpr float kAside = 0.70710677F * kRingRadius / 2;

    Formation formation;
    addRing(formation, kCentre, kRingRadius, 100, kEndX);
    addRing(formation, kCentre + FPoint{-kAside, -kAside}, kRingRadius / 3, 17, kEndX);
    addRing(formation, kCentre + FPoint{kAside, -kAside}, kRingRadius / 3, 17, kEndX);
    addRing(formation, kCentre + FPoint{-kAside, kAside}, kRingRadius / 3, 30, kEndX);
    addRing(formation, kCentre + FPoint{kAside, kAside}, kRingRadius / 3, 30, kEndX);
    addRing(formation, kCentre, kRingRadius / 4, 15, kEndX);
    addRing(formation, kCentre, 0, 1, kEndX);
    // Gives the single middle fish a fixed heading of 0. This relies on its ring being added last.
    for (FPointAngle& point : formation.back().trace)
        point.angle = 0;
    return formation;
}

Formation BuildSceneKind2Trace(const std::function<int(int)>& randomBelow)
{
    Formation formation;
    const size_t topReady = addWall(formation, true, randomBelow);
    // The lanes wait until one tick after the slowest fish of both walls is in place.
    const size_t wallsReady = std::max(topReady, addWall(formation, false, randomBelow)) + 1;
    const size_t smallFish = formation.size();
    addLane(formation, true, wallsReady);
    addLane(formation, false, wallsReady);

    // The last fish of a lane starts farthest out and is also the longest, so its trace is the
    // longest of all. The walls hold still for that many ticks, which can be set only now that the
    // lanes are built.
    const size_t longestCrossing = formation.back().trace.size();
    for (size_t i = 0; i < smallFish; ++i)
        formation[i].stop.count = longestCrossing;
    return formation;
}

Formation BuildSceneKind3Trace()
{
    Formation formation;
    const auto addSet = [&](float startX, float endX) {
        for (const auto& [share, count] : {std::pair{1.0F, 50}, {0.8F, 40}, {0.6F, 30}, {0.0F, 1}})
            addRing(formation, {startX, kTableCentre.y}, share * kRingRadius, count, endX);
    };
    // The two sets of 121 fish mirror each other and pass through one another, each ending two
    // radii beyond the far side.
    addSet(kTableWidth + kRingRadius, -2 * kRingRadius);
    addSet(-kRingRadius, kTableWidth + 2 * kRingRadius);
    return formation;
}

Formation BuildSceneKind4Trace()
{
    constexpr int kFishPerColumn = 8;
    constexpr float kSpacing = 512;
    constexpr float kLead = 4.5F * kSpacing;
    constexpr float kOvershoot = 304;
    constexpr float kInset = kOvershoot / 2;
    constexpr float kRight = kTableWidth - kInset;
    constexpr float kLow = kTableHeight - kInset;
    /// Where a column comes in, and the border point beyond which it ends.
    constexpr std::pair<FPoint, FPoint> kColumns[] = {
        {{0, kLow}, {kRight, 0}},
        {{kInset, kTableHeight}, {kTableWidth, kInset}},
        {{kRight, kTableHeight}, {0, kInset}},
        {{kTableWidth, kLow}, {kInset, 0}},
        {{kTableWidth, kInset}, {kInset, kTableHeight}},
        {{kRight, 0}, {0, kLow}},
        {{kInset, 0}, {kTableWidth, kLow}},
        {{0, kInset}, {kRight, kTableHeight}},
    };

    Formation formation;
    for (const auto& [entry, exit] : kColumns) {
        const FPoint along = (exit - entry) * (1 / MathAide::CalcDistance(entry, exit));
        // Shifts the end past the border in the direction of travel. The first column swims right
        // and up, so its end lies 512 further right and 304 above the table.
        const FPoint end = exit + FPoint{std::copysign(kSpacing, along.x), std::copysign(kOvershoot, along.y)};
        for (int i = 0; i < kFishPerColumn; ++i) {
            // Fish 0 starts 256 units before the entry point and fish 7 starts 3840 before it,
            // each 512 behind the one ahead.
            const float ahead = static_cast<float>(kFishPerColumn / 2 - i) * kSpacing;
            formation.push_back({line(entry + along * (ahead - kLead), end, kFastStep)});
        }
    }
    return formation;
}

Formation BuildSceneKind5Trace()
{
    constexpr float kLeft = kTableWidth / 4;
    constexpr float kRight = 3 * kTableWidth / 4;
    // Two nests of five rings around the quarter points. The ticks rise from row to row, so the
    // rings peel off from the outside in and the middle fish leave last, after 740 and 760 ticks.
    constexpr Wheel kWheels[] = {
        {kLeft, 284, 40, 480}, {kRight, 284, 40, 540}, {kRight, 249.5F, 40, 600}, {kLeft, 248, 40, 630},
        {kLeft, 192, 24, 660}, {kRight, 191, 24, 680}, {kRight, 126, 13, 700},    {kLeft, 124, 13, 720},
        {kLeft, 0, 1, 740},    {kRight, 0, 1, 760},
    };
    Formation formation;
    for (const Wheel& wheel : kWheels)
        addWheel(formation, wheel);
    return formation;
}

} // namespace lkpy_game
