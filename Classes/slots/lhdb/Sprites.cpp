/*
 * Moves the gem game's sprites: gems fall into cells, burst or fly off, and a ball falls and
 * bounces. Animations come from a shared cache that loadlightAnim fills, so it should run before
 * the first gem is made. Each motion is a callback scheduled under a name and run every frame.
 * Falls and bounces unschedule themselves on arrival, while a gem that bursts or flies off ends by
 * removing itself. Steps count frames with a fixed tick, not measured time.
 */
#include "slots/lhdb/Sprites.h"

#include "core/AudioMgr.h"
#include "engine/Caches.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "slots/lhdb/GameLogic.h"

namespace lhdb_game {

using namespace engine;

namespace {

constexpr float kEveryFrame = 0;
constexpr float kTick = 1.0F / 60;
constexpr float kFrameSeconds = 0.1F;
constexpr double kGravity = 9.78 * 9;

constexpr Vec2 kFirstCell{275, 90};
constexpr float kCellPitch = 58;
constexpr float kPreviewHeight = 520;
constexpr float kEntryHeight = 600;
constexpr float kVanishingHeight = 20;
constexpr float kVanishingSeconds = 0.34F;

constexpr char kBallPicture[] = "game_res/im_ball.png";
constexpr int kBallSide = 32;
constexpr int kBallFrames = 29;
constexpr int kBallRows = 5;
constexpr float kBouncePace = 12;
constexpr Vec2 kBounceFactors{10.5, 0.45};

// A key that is not in the cache yields a wait of 0.1 s, so a sequence or endless repeat built on
// it still runs, only without pictures.
Action cached(const std::string& key)
{
    const Animation* animation = animations().find(key);
    return animation ? act::animate(*animation) : act::delay(kFrameSeconds);
}

std::string sparkleKey(int type)
{
    return format("anim_gem_%d", type);
}

} // namespace

void loadlightAnim()
{
    frames().addSheet("anim_res/anim_gem.plist");
    // The drill is the last type and sparkles like the gems, hence the inclusive bound.
    for (int type = 0; type <= kDrill; ++type)
        animations().add(sparkleKey(type), numberedAnimation(sparkleKey(type) + "_%d.png", 0, 11, kFrameSeconds));
    animations().add("anim_gem_boom", numberedAnimation("anim_boom_%d.png", 0, 5, kFrameSeconds));
    animations().add("boxanim", numberedAnimation("im_box%d.png", 0, 4, kFrameSeconds));
}

Action brickBreaking()
{
    return cached("boxanim");
}

bool FallingSprite::fallTowards(float height)
{
    m_fallTime += kTick;
    // The drop grows by about 1.47 a frame: 1.47 in the first, 2.93 in the second. From 600 down
    // to 90 takes 26 frames.
    const float y = position().y - static_cast<float>(m_fallTime * kGravity);
    setPositionY(std::max(y, height));
    // Standing exactly at the height still counts as falling; the next step goes below it, is held
    // there and reports the arrival.
    if (y >= height)
        return false;
    // The next fall of the same sprite, such as from the preview row into the board, starts from
    // rest.
    m_fallTime = 0;
    return true;
}

GameGem::GameGem(int type) : FallingSprite(sparkleKey(type) + "_0.png")
{
    runAction(act::forever(cached(sparkleKey(type))));
    setOpacity(0);
    runAction(act::fadeIn(0.17F));
}

void GameGem::setposx(int column)
{
    setPosition({kFirstCell.x + kCellPitch * column, kEntryHeight});
}

void GameGem::setposy(int row)
{
    // Row 3 lies at 90 + 3 * 58 = 264. The preview row does not follow the pitch, which would put
    // it at 496 instead of 520.
    const float height = row == kPreviewRow ? kPreviewHeight : kFirstCell.y + kCellPitch * row;
    schedule("moveupdate", kEveryFrame, [this, height] { movetopos(height); });
}

void GameGem::movetopos(float height)
{
    if (!fallTowards(height))
        return;
    AudioMgr::getInstance().playEffect("sound_res/GEM_LAND.wav");
    unschedule("moveupdate");
}

void GameGem::boom()
{
    // Ends the endless sparkle, which would otherwise keep setting its own frames over the
    // explosion.
    stopAllActions();
    runAction(act::sequence(cached("anim_gem_boom"), act::removeSelf()));
}

void GameGem::beginAway()
{
    Random& dice = engine::random();
    const float firstStep = dice.below(2) == 1 ? 10 : -10;
    m_flight = {position(), firstStep, firstStep, dice.between(1, 150) / 10.0F, dice.between(100, 249) / 100.0F};
    // A gem that is still falling would otherwise have its position set by both callbacks.
    unschedule("moveupdate");
    schedule("fallupdate", kEveryFrame, [this] { GemAway(); });
}

void GameGem::GemAway()
{
    auto& [start, firstStep, step, width, height, vanishing] = m_flight;
    // With a first step of 10, width 3 and height 2, the gem is 30 to the left and 200 up at step
    // 0, and 60 to the left at its old height at step -10. A first step of -10 mirrors this to the
    // right.
    setPosition(start + Vec2((step - firstStep) * width, height * (firstStep * firstStep - step * step)));
    step += firstStep > 0 ? -1 : 1;
    // The gem flies on while it shrinks, so the flag keeps later frames from starting the ending
    // again.
    if (position().y < kVanishingHeight && !std::exchange(vanishing, true)) {
        runAction(act::sequence(act::spawn(act::scaleTo(kVanishingSeconds, 0.1F), act::fadeOut(kVanishingSeconds)),
                                act::removeSelf()));
    }
}

GameBall::GameBall(std::function<void()> onStop)
    : FallingSprite(kBallPicture, {0, 0, kBallSide, kBallSide}), m_onStop(std::move(onStop))
{
    const SpriteFrame sheet = picture(kBallPicture);
    Animation rolling{.delayPerFrame = kFrameSeconds};
    // The sheet is read down each column of five: frame 7 is in column 1, row 2, at 32, 64.
    for (int i = 0; i < kBallFrames; ++i)
        rolling.frames.push_back(
            sheet.part({i / kBallRows * kBallSide, i % kBallRows * kBallSide, kBallSide, kBallSide}));
    runAction(act::forever(act::animate(rolling)));
}

void GameBall::BeginFall(float endHeight)
{
    schedule("ballfall", kEveryFrame, [this, endHeight] { fallmove(endHeight); });
}

void GameBall::fallmove(float endHeight)
{
    if (!fallTowards(endHeight))
        return;
    // Unscheduled before the call, so that m_onStop can start another fall under the same name
    // without losing it.
    unschedule("ballfall");
    m_onStop();
}

void GameBall::BeginMove(float endHeight, bool toLeft)
{
    m_moveTime = 0;
    setRotation(0);
    schedule("ballupdate", kEveryFrame,
             [this, start = position(), endHeight, toLeft] { updatemove(start, endHeight, toLeft); });
}

void GameBall::updatemove(Vec2 start, float endHeight, bool toLeft)
{
    m_moveTime += kTick * kBouncePace;
    setRotation(-m_moveTime);
    // Time grows by 0.2 a frame and the drop with its cube, so the ball leaves almost level and
    // then plunges: after 25 frames it is 52.5 aside and 56.25 down.
    const float y = start.y - m_moveTime * m_moveTime * m_moveTime * kBounceFactors.y;
    setPosition({start.x + (toLeft ? -m_moveTime : m_moveTime) * kBounceFactors.x, std::max(y, endHeight)});
    if (y >= endHeight)
        return;
    unschedule("ballupdate");
    m_onStop();
}

} // namespace lhdb_game
