/*
 * Plays the passing pictures over the table. All tips share the one sprite from the layout and
 * take picture, place and timing from a table indexed by the tip, whereas the alarms, the bomb,
 * the rocket and the airplane get a new sprite from `restart` at each run. Their frames come from
 * the animation cache, which is filled when the layer enters the stage and emptied when it leaves.
 * `init` must run before a tip is shown or `reSet` is called, since both use `m_tip`.
 */
#include "table/landlord/GameEffectLayer.h"

#include "core/AnimationMgr.h"
#include "core/AudioMgr.h"
#include "engine/ui/Layout.h"

namespace landlord {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr Vec2 kMiddle{0.5, 0.5};
constexpr Vec2 kOverOwnHand{0.5, 0.25};
constexpr float kFrameSeconds = 0.1f;
constexpr float kCollapsed = 0.00001f;

struct TipLook {
    const char* picture;
    Vec2 place;
    /// 0 for a tip that stays.
    float seconds = 0;
    // Scale on each axis at the start: {kCollapsed, 1} unfolds the tip sideways, and two collapsed
    // axes let it grow out of a point.
    Vec2 growsFrom{1, 1};
};

/// By `emGameTip`.
constexpr TipLook kTips[] = {
    {"blank.png", kMiddle},
    {"game_tips_01.png", kMiddle},
    {"game_tips_00.png", kOverOwnHand},
    {"txt_mingpaikaishi.png", kOverOwnHand, 1.0f, {kCollapsed, 1}},
    {"txt_chuntian.png", kMiddle, 1.5f, {kCollapsed, kCollapsed}},
    {"txt_fanchuntian.png", kMiddle, 1.0f, {kCollapsed, kCollapsed}},
};

struct FrameRun {
    const char* key;
    const char* pattern;
    int first;
    int count;
};

constexpr FrameRun kAnimations[] = {
    {"callscore_key", "call_point_0%d.png", 0, 5}, {"1_score_key", "call_point_0%d.png", 5, 3},
    {"2_score_key", "call_point_1%d.png", 5, 3},   {"3_score_key", "call_point_2%d.png", 5, 3},
    {"airship_key", "plane_%d.png", 0, 5},         {"rocket_key", "rocket_%d.png", 0, 5},
    {"alarm_key", "game_alarm_0%d.png", 1, 4},     {"bomb_key", "game_bomb_0%d.png", 1, 5},
};

} // namespace

GameEffectLayer::GameEffectLayer(const EffectStyle& style) : m_style(style) {}

void GameEffectLayer::init()
{
    m_tip = &engine::ui::get<engine::Sprite>(engine::ui::addLayout(*this, "game/GameEffectLayer.csb"), "game_tip");
}

void GameEffectLayer::loadAnimation()
{
    for (const FrameRun& run : kAnimations)
        AnimationMgr::getInstance().loadAnimationFromFrame(run.pattern, run.first, run.count, run.key);
}

void GameEffectLayer::unloadAnimation()
{
    for (const FrameRun& run : kAnimations)
        AnimationMgr::getInstance().removeCachedAnimation(run.key);
}

engine::Action GameEffectLayer::animation(const std::string& key)
{
    // Without a cached animation the result is a plain wait of one frame, so a sequence such as
    // the bomb's still reaches its fade and removal.
    return AnimationMgr::getInstance()
        .getAnimate({.name = key, .delay = kFrameSeconds, .restore = false})
        .value_or(act::delay(kFrameSeconds));
}

void GameEffectLayer::showGameTip(emGameTip tip, std::function<void()> onEnd)
{
    const TipLook& look = kTips[static_cast<size_t>(tip)];
    m_tip->setPicture(look.picture);
    m_tip->setPosition(onScreen(look.place));
    // A tip that stays ends here, and its `onEnd` is not called. `None` takes this way too, so the
    // clearing step below can call this method from inside the running sequence.
    if (look.seconds == 0)
        return;
    // Ends a timed tip that is under way, whose last step would otherwise blank the new one. The
    // `onEnd` of the old tip is dropped with it.
    m_tip->stopAllActions();
    m_tip->setScale(look.growsFrom.x, look.growsFrom.y);
    // The tip is cleared before `onEnd` runs, so `onEnd` may show the next one. For `Spring` that
    // moment comes after 0.2 + 1.5 = 1.7 seconds.
    m_tip->runAction(act::sequence(act::scaleTo(0.2f, 1), act::delay(look.seconds), [this, onEnd] {
        showGameTip(emGameTip::None);
        if (onEnd)
            onEnd();
    }));
}

void GameEffectLayer::showRocketShootEffect()
{
    const auto sound = [sounds = m_style.rocketSounds] {
        if (sounds)
            AudioMgr::getInstance().playHL_RocketEffectAudio();
    };
    const engine::Action climb = act::ease(act::Ease::ExponentialIn, act::moveBy(2, {0, 500}));
    engine::Sprite& rocket = restart(m_rocket, "rocket_0.png", kMiddle);
    rocket.runAction(act::forever(animation("rocket_key")));
    // Runs beside the endless frames: the sound comes after 0.1 + 2 = 2.1 seconds, and the rocket
    // is gone after 4.1, which ends the frames as well.
    rocket.runAction(act::sequence(act::moveBy(0.1f, {0, -20}), climb, sound, act::fadeOut(2), act::removeSelf()));
}

void GameEffectLayer::showAirplaneEffect()
{
    const auto sound = [] { AudioMgr::getInstance().playAirplaneEffectAudio(); };
    engine::Sprite& airplane = restart(m_airplane, "plane_0.png", {1, 0.5});
    airplane.runAction(act::forever(animation("airship_key")));
    airplane.runAction(act::moveTo(3, onScreen({0, 0.5})));
    // The fade begins halfway and ends at 1.5 + 1.5 = 3 seconds, just when the flight reaches the
    // left edge.
    airplane.runAction(act::sequence(act::delay(1.5f), sound, act::fadeOut(1.5f), act::removeSelf()));
}

void GameEffectLayer::showBombEffect()
{
    const auto sound = [] { AudioMgr::getInstance().playBombEffectAudio(); };
    restart(m_bomb, "game_bomb_01.png", kMiddle)
        .runAction(act::sequence(act::delay(m_style.bombDelay), sound, animation("bomb_key"), act::fadeOut(1),
                                 act::removeSelf()));
}

void GameEffectLayer::showAlarmEffect(Dir dir)
{
    restart(m_alarms[dir], "game_alarm_01.png", m_style.alarms[dir]).runAction(act::forever(animation("alarm_key")));
    AudioMgr::getInstance().playAlarmEffectAudio();
}

void GameEffectLayer::reSet()
{
    m_tip->stopAllActions();
    // A tip stopped while growing would keep its partial scale, and tips that stay set none of
    // their own.
    m_tip->setScale(1);
    showGameTip(emGameTip::None);
    for (const auto& alarm : m_alarms)
        alarm.remove();
}

/// Each effect has one sprite, so a new run takes the place of one that is under way.
engine::Sprite& GameEffectLayer::restart(engine::Ref<engine::Sprite>& sprite, const char* picture, Vec2 share)
{
    sprite.remove();
    sprite = addAt<engine::Sprite>({.position = onScreen(share)}, picture);
    return *sprite;
}

} // namespace landlord
