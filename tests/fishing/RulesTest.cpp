/*
 * Checks the rules of the fishing game as plain functions, without a screen or a server. Angles
 * and traces come first, then the hit boxes, formations, cannon multiples and scores that build on
 * such numbers. Many expected values are fixed coordinates that other clients share, so a change
 * in rounding or in the number of points on a trace can fail here although the path looks the
 * same. Unusable input, such as NaN, a zero step or a sum beyond 64 bits, is expected to give an
 * empty or limited result.
 */
#include "fishing/rules/BoundingBox.h"
#include "fishing/rules/Formations.h"
#include "fishing/rules/Scores.h"
#include "fishing/rules/Seats.h"

#include <gmock/gmock.h>

namespace lkpy_game {
namespace {

using namespace MathAide;
using testing::ElementsAre;

// Matches a point less than one unit away on both axes, so small rounding differences are let
// pass.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1 && std::abs(arg.y - y) < 1;
}

TEST(Angles, AimFromAQuarterTurnToFiveAndAreReducedWithoutLooping)
{
    EXPECT_FLOAT_EQ(CalcAngle({1, 0}, {}), kQuarterTurn);
    EXPECT_FLOAT_EQ(CalcAngle({0, 1}, {}), kHalfTurn);
    EXPECT_FLOAT_EQ(CalcAngle({-1, 0}, {}), 3 * kQuarterTurn);
    EXPECT_FLOAT_EQ(CalcAngle({0, -1}, {}), kFullTurn);
    // Straight up is a full turn, not 0, and up to the right goes on beyond it: 2.25 half turns
    // are 360 + 45 degrees. Two equal points have no direction and give 0.
    EXPECT_FLOAT_EQ(CalcAngle({1, -1}, {}), 2.25F * kHalfTurn);
    EXPECT_EQ(CalcAngle({3, 3}, {3, 3}), 0);

    EXPECT_EQ(StdAngle(kFullTurn), kFullTurn);
    EXPECT_EQ(angle_range(kFullTurn), 0);
    EXPECT_FLOAT_EQ(angle_range(-kQuarterTurn), 3 * kQuarterTurn);
    // A number this large would keep a loop that takes off one turn at a time busy for ever, as
    // taking off a turn no longer changes it.
    EXPECT_LT(angle_range(3e38F), kFullTurn);
    // With a width given, angle 0 points to the right and the target lies 300 beyond the side:
    // 1366 + 300 = 1666. The form without a width takes 0 as up and stops at the edge itself.
    EXPECT_THAT(GetTargetPoint(1366, {100, 200}, 0), IsAt(1666, 200));
    EXPECT_THAT(GetTargetPoint(1366, {100, 200}, 0.75F * kHalfTurn), IsAt(-300, 600));
    EXPECT_EQ(GetTargetPoint({683, 700}, kFullTurn).y, 0);
    EXPECT_THAT(GetTargetPoint({1366, 300}, 4.7912F), IsAt(0, 192.1));
}

TEST(Traces, KeepTheirStepAndRefuseNonsense)
{
    // The last point is the exact end in place of the last step, so 9 becomes 10 and that stretch
    // is 4 long instead of 3.
    EXPECT_THAT(BuildLinear<FPoint>({0, 0}, {10, 0}, 3), ElementsAre(IsAt(0, 0), IsAt(3, 0), IsAt(6, 0), IsAt(10, 0)));
    EXPECT_EQ(BuildLinear<FPoint>({0, 0}, {1, 0}, 3).size(), 2);
    // A zero step, no distance, a distance too far to fill with points, NaN and infinity give an
    // empty trace.
    for (const auto& [x, step] : {std::pair{10.0F, 0.0F}, {0, 3}, {1e30F, 3}, {NAN, 3}, {INFINITY, 3}})
        EXPECT_TRUE(BuildLinear<FPointAngle>({0, 0}, {x, 0}, step).empty()) << x;
    EXPECT_THAT(BuildCircle({}, 100, 100).back(), IsAt(45.4, -89.1));

    // Both curves are highest in the middle, at 300: half of 600 for three controls and three
    // quarters of 400 for four. The controls are copied because the loop spoils them at its end.
    for (Trace controls : {Trace{{0, 0}, {500, 600}, {1000, 0}}, Trace{{0, 0}, {300, 400}, {700, 400}, {1000, 0}}}) {
        const FishTrace curve = BuildBezier<FPointAngle>(controls, 3);
        EXPECT_THAT(curve[curve.size() / 2].y, testing::FloatNear(300, 2));
        EXPECT_NEAR(curve.back().x, 1000, 24);
        EXPECT_LT(curve.back().angle, 0);
        for (size_t i = 1; i < curve.size(); ++i)
            ASSERT_NEAR(CalcDistance(curve[i - 1], curve[i]), 3.2, 0.25);
        EXPECT_EQ(BuildBezierFast(controls, 3).size(), 101);
        EXPECT_NEAR(BuildBezier<FPoint>(controls, 3).size(), curve.size(), 30);
        controls[1].x = NAN;
        EXPECT_TRUE(BuildBezier<FPointAngle>(controls, 3).empty());
    }
}

TEST(HitBoxes, TurnWithTheHeadingAndIncludeTheirEdges)
{
    const auto level = BoundingBox::CreateBoundingBox(100, 40, {{500, 300}, 0});
    EXPECT_TRUE(level.ComputeCollision({550, 320}));
    EXPECT_FALSE(level.ComputeCollision({551, 300}));
    const auto upright = BoundingBox::CreateBoundingBox(100, 40, {{500, 300}, kQuarterTurn});
    // A quarter turn swaps the sides: the box now reaches 50 up and down but 20 to the left and
    // right, so 349 is inside and x 549 is not.
    EXPECT_TRUE(upright.ComputeCollision({500, 349}));
    EXPECT_FALSE(upright.ComputeCollision({549, 300}));
    const auto flat = BoundingBox::CreateBoundingBox(100, 0, {{500, 300}, 0});
    // A box without height is still hit along its line, up to 50 from its middle.
    EXPECT_TRUE(flat.ComputeCollision({520, 300}));
    EXPECT_FALSE(flat.ComputeCollision({560, 300}));
    EXPECT_FALSE(BoundingBox::CreateBoundingBox(0, 0, {}).ComputeCollision({1, 1}));

    const auto triangle = BoundingTriangle::CreateBoundingTriangle(100, {});
    // An equilateral triangle with sides of 100 reaches 57.7 from its middle to a corner and 28.9
    // to a side, so -57 is just inside and 30 just outside.
    EXPECT_TRUE(triangle.ComputeCollision({0, -57}));
    EXPECT_FALSE(triangle.ComputeCollision({0, 30}));
}

TEST(Formations, StartAndEndWhereOtherClientsHaveThem)
{
    const Formation rings = BuildSceneKind1Trace();
    EXPECT_THAT(rings.at(100).trace.front(), IsAt(1630 - 93.3 + 88, 384 - 93.3));
    EXPECT_THAT(rings.at(209).trace.back(), IsAt(-528, 384));
    EXPECT_EQ(rings.at(209).trace.back().angle, 0);

    // The function passed in stands for the random choice and takes the highest value, so the
    // formation comes out the same in each run.
    const Formation walls = BuildSceneKind2Trace([](int count) { return count - 1; });
    EXPECT_THAT(walls.at(0).trace.at(walls[0].stop.index), IsAt(13.5, 182));
    EXPECT_EQ(walls.at(199).stop.count, 1618);
    // Fish 200 holds still for as many points as fish 0 needs to reach its own stop, counting the
    // first.
    EXPECT_EQ(walls.at(200).stop.count, walls[0].stop.index + 1);
    EXPECT_THAT(walls.at(213).trace.front(), IsAt(1366 + 2885, 509));

    EXPECT_THAT(BuildSceneKind3Trace().at(241).trace.back(), IsAt(1894, 384));

    const Formation columns = BuildSceneKind4Trace();
    const std::array<std::array<int, 4>, 8> anchorsAndEnds{{{-2055, 1659, 1726, -304},
                                                            {-1903, 1811, 1878, -152},
                                                            {3269, 1811, -512, -152},
                                                            {3421, 1659, -360, -304},
                                                            {3421, -891, -360, 1072},
                                                            {3269, -1043, -512, 920},
                                                            {-1903, -1043, 1878, 920},
                                                            {-2055, -891, 1726, 1072}}};
    // The 64 fish form eight groups of eight. Fish 4 of a group gives the start and fish 0 the
    // end: for group 2 these are fish 20 and 16.
    for (size_t group = 0; group < 8; ++group) {
        const auto [x, y, endX, endY] = anchorsAndEnds[group];
        EXPECT_THAT(columns.at(8 * group + 4).trace.front(), IsAt(x, y));
        EXPECT_THAT(columns.at(8 * group).trace.back(), IsAt(endX, endY));
    }

    const Formation wheels = BuildSceneKind5Trace();
    EXPECT_THAT(wheels.at(235).trace.at(759), IsAt(1024.5, 384));
    for (const FormationPlace& place : wheels)
        EXPECT_THAT(place.trace.back().x, testing::AnyOf(-300, 1666));
}

TEST(Cannons, StepTheirMultipleAndShootOnlyForwards)
{
    const TableConfig config;
    // The step is the leading power of ten, so 999 goes to 1099 and 1000 to 2000. Going down from
    // a power of ten uses the smaller step, as from 1000 to 900. The top is 9900, which cuts off
    // 9000 + 1000, and past either end the multiple starts again at the other.
    for (const auto& [from, up, down] : {std::tuple{1, 2, 9900},
                                         {10, 20, 9},
                                         {100, 200, 90},
                                         {999, 1099, 899},
                                         {1000, 2000, 900},
                                         {9000, 9900, 8000},
                                         {9900, 1, 8900}}) {
        EXPECT_EQ(nextMultiple(from, false, config), up);
        EXPECT_EQ(nextMultiple(from, true, config), down);
    }
    // The kind keeps its group of four, and the multiple picks the place in it, with borders at
    // 100 and 5000 among those tried: 4999 in the upper group gives 4 + 2 = 6, and 5000 gives 4 +
    // 3 = 7.
    EXPECT_THAT((std::array{reband(3, 99), reband(0, 100), reband(5, 4999), reband(4, 5000)}), ElementsAre(0, 1, 6, 7));

    for (const auto& [seat, behind] : {std::pair<Chair, FPoint>{1, {0, -1}}, {3, {1, 0}}, {5, {0, 1}}, {7, {-1, 0}}}) {
        EXPECT_FALSE(CanFire(seat, {}, behind));
        // Swapping the two coordinates turns the direction by a quarter, so a shot square to the
        // seat's own direction is still allowed.
        EXPECT_TRUE(CanFire(seat, {}, {behind.y, behind.x}));
    }
}

TEST(Scores, AreExchangedInWholeStepsAndNeverWrap)
{
    EXPECT_EQ(purchaseStep(1000, {}, 100), 1);
    // A player who cannot pay the full 1000 buys what the gold allows in whole cells of 100: 500
    // out of 550.
    EXPECT_EQ(purchaseStep(550, {.count = 1000}, 100), 500);
    for (const auto& [remaining, cellScore] : {std::pair{50, 100}, {-100, 100}, {550, 0}})
        EXPECT_FALSE(purchaseStep(remaining, {.count = 1000}, cellScore)) << remaining;
    EXPECT_EQ(purchaseStep(INT64_MAX, {100'000, 1, 100'000}, 1), 10'000'000'000);
    // A score of 300 at a rate of 2 gold for 3 costs 200, which leaves 800. A rate with a fish
    // score of 0 cannot be divided by and gives no result, and sums beyond 64 bits stop at the
    // largest number.
    EXPECT_EQ(remainingGold(1000, 300, {2, 3}), 800);
    EXPECT_FALSE(remainingGold(1000, 0, {.fishScore = 0}));
    EXPECT_EQ(remainingGold(0, INT64_MIN, {5, 1}), INT64_MAX);
    EXPECT_EQ(addScores(INT64_MAX, 1), INT64_MAX);

    // The count grows with the score, from 5 at 100,000 to 12 at 170,000, and stops at 20 however
    // large the score is.
    for (const auto& [score, coins] :
         {std::pair<int64_t, int>{-1, 0}, {99, 1}, {100, 2}, {99'999, 4}, {100'000, 5}, {170'000, 12}, {INT64_MAX, 20}})
        EXPECT_EQ(coinCount(score), coins) << score;

    JettonManager jettons;
    jettons.stacks(0).push_back({jettons.CalcLayerCount(0, 400'000), 400'000});
    EXPECT_EQ(jettons.CalcLayerCount(0, 100'000), 10);
    EXPECT_EQ(jettons.CalcLayerCount(0, 800'000), 62);
    // The stack is read again after the larger one was asked about: 400,000 has half the layers of
    // 800,000, 31 against 62, so the two heights keep the proportion of their scores.
    EXPECT_EQ(jettons.stacks(0).front().layers, 31);
}

} // namespace
} // namespace lkpy_game
