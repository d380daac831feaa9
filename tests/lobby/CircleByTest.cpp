/*
 * Checks that CircleBy carries a node round a circle of radius 50 in eighteen frames: after nine
 * it is a diameter away, after eighteen it is back.
 */
#include "fishing/CircleBy.h"

#include "tests/support/EngineTest.h"

namespace {

using CircleByTest = support::EngineTest;

TEST_F(CircleByTest, GoesRoundOnceInEighteenFrames)
{
    engine::Node& node = stage().add();
    node.runAction(CircleBy::create(5, {100, 200}, 50, 1, 0, 1));
    screen.step(3);
    const engine::Vec2 first = node.position();
    EXPECT_GT(first.x, 100);
    screen.step(9);
    EXPECT_NEAR(node.position().distance(first), 100, 0.01);
    screen.step(9);
    EXPECT_NEAR(node.position().distance(first), 0, 0.01);
}

} // namespace
