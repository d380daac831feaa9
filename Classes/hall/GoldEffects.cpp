/*
 * Two kinds of gold coin: one drops straight down, the other hops along an arc and then shrinks,
 * fades and removes itself. `create` only makes the sprite; `setBeginVec` or `initData` places it,
 * picks its random values and starts the movement.
 */
#include "hall/GoldEffects.h"

#include "engine/Caches.h"
#include "engine/Random.h"

namespace hall {

using namespace engine;

namespace {

constexpr int kScreenMiddle = 568;
constexpr float kFallPerFrame = 76;
constexpr float kFloor = -30;

constexpr float kJumpInterval = 0.013f;
constexpr float kJumpReach = 10;
constexpr float kJumpSteps = 40;
constexpr float kVanishSeconds = 0.34f;

template <class Coin>
std::shared_ptr<Coin> coinOf(const std::string& frameName)
{
    // An unknown frame name gives null, so callers of both `create` methods must check for it.
    const SpriteFrame frame = frames().find(frameName);
    return frame ? make<Coin>(frame) : nullptr;
}

/// A random whole number from `low` to `high`, divided by `divisor`.
float randomShare(int low, int high, float divisor)
{
    return static_cast<float>(engine::random().between(low, high)) / divisor;
}

} // namespace

std::shared_ptr<GoldDrop> GoldDrop::create(const std::string& frameName)
{
    return coinOf<GoldDrop>(frameName);
}

void GoldDrop::setBeginVec(Vec2 start)
{
    // For a start left of the middle, the coins spread up to its mirror point: x = 100 gives a
    // span of 936, which reaches to 1036.
    const int span = (kScreenMiddle - static_cast<int>(start.x)) * 2;
    setPosition(start + Vec2(engine::random().below(std::abs(span)), 0));
    setScale(randomShare(800, 899, 1000));
    schedule("drop", 0, [this] {
        setPositionY(position().y - kFallPerFrame);
        // Ends the movement only; the sprite stays. From a height of 640 this takes 9 frames.
        if (position().y <= kFloor)
            unschedule("drop");
    });
}

std::shared_ptr<GameGoldMove> GameGoldMove::create(const std::string& frameName)
{
    return coinOf<GameGoldMove>(frameName);
}

void GameGoldMove::initData(Vec2 start)
{
    auto& chance = engine::random();
    m_start = start + Vec2{chance.between(-170, 169), chance.between(-149, 50)};
    setPosition(m_start);
    setScale(randomShare(500, 999, 1000));
    // The sign sets the direction: a positive first step makes the coin hop to the left, a
    // negative one to the right.
    m_step = m_firstStep = chance.below(2) == 1 ? kJumpReach : -kJumpReach;
    m_width = randomShare(1, 150, 10);
    m_height = randomShare(100, 249, 100);
    m_finished = false;
    schedule("update", kJumpInterval, [this] { advance(); });
    // Without the animation the coin still hops, just without spinning.
    if (const Animation* spin = animations().find("animgold"))
        runAction(act::forever(act::animate(*spin)));
}

void GameGoldMove::advance()
{
    // A parabola over `m_step`, which runs from 10 to -10 or the reverse in 40 steps of 0.5. The
    // height is zero at both ends and greatest at 0: with a width of 2 and a height of 1.5 the
    // coin rises 150 and comes down 40 to the side.
    setPosition(m_start +
                Vec2(m_width * (m_step - m_firstStep), m_height * (kJumpReach * kJumpReach - m_step * m_step)));
    m_step -= 2 * m_firstStep / kJumpSteps;
    // The position is still updated while the coin vanishes, so the flag makes sure that the
    // closing action starts only once.
    if (std::abs(m_step) > kJumpReach && !std::exchange(m_finished, true)) {
        runAction(act::sequence(act::spawn(act::scaleTo(kVanishSeconds, 0.1f), act::fadeOut(kVanishSeconds)),
                                act::removeSelf()));
    }
}

} // namespace hall
