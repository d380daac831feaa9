/*
 * Draws the sea and its switch to the next style, shakes the screen after a catch, and shows
 * queued messages. A switch starts by choosing the next style; OnFrame then counts ticks, OnRender
 * turns that count into positions, and the last tick makes the new sea the resting one. The shake
 * runs on the same kind of tick clock and enlarges the sea through GameScene, while messages are
 * timed in milliseconds. LoadGameResource has to run before the other calls of GameScene and
 * Message, as their node pointers are null until then.
 */
#include "fishing/objects/Scenery.h"

#include "core/TextUtil.h"
#include "engine/Caches.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "fishing/threads/Sync.h"

namespace lkpy_game {

using namespace engine;

namespace {

// At 30 ticks a second the wave needs six seconds to cross the window.
constexpr int kSweepTicks = 180;
/// How far the wave's picture reaches ahead of the new sea.
constexpr float kWaveLead = 80;

constexpr int kJolts = 20;
constexpr float kShakeZoom = 1.3F;
constexpr float kLeastJolt = 10;
constexpr float kJoltSpread = 5;

constexpr size_t kLongestMessage = 1023;
constexpr uint32_t kMessageMs = 10'000;
constexpr float kMessageFontSize = 25;
constexpr float kMessageBackgroundScale = 0.5F;

SpriteFrame backgroundOf(SceneStyle style)
{
    return picture(format("bg%d.jpg", style + 1));
}

/// The whole ticks that have passed. The first call only starts the clock.
int takeTicks(std::optional<float>& clock, float seconds)
{
    clock = clock ? *clock + seconds : 0;
    // The tolerance lets a sum that rounding left a hair short of a tick still count. A clock at
    // 0.05 s gives one tick and keeps about 0.017 s for the next call.
    const auto ticks = static_cast<int>((*clock + kTimeTolerance) / kTickSeconds);
    *clock -= static_cast<float>(ticks) * kTickSeconds;
    return ticks;
}

/// It is the same throughout a millisecond.
float Random_Float(float low, float high)
{
    const uint32_t draw = (GetTickCount() * 214013U + 2531011U) >> 16;
    return low + static_cast<float>(draw) / UINT16_MAX * (high - low);
}

// Gives 10 to 15 or -15 to -10, so a jolt is never too small to be seen.
float jolt()
{
    return engine::random().below(2) == 0 ? Random_Float(0, kJoltSpread) + kLeastJolt
                                          : Random_Float(-kJoltSpread, 0) - kLeastJolt;
}

} // namespace

void GameScene::LoadGameResource()
{
    m_current = &m_stage.addSprite(backgroundOf(0), 0);
    m_incoming = &m_stage.addSprite(backgroundOf(0), kZIncomingSea);
    m_wave = &m_stage.addSprite(picture("wave.png"), kZWave);
    m_wave->setAnchor(kAnchorBottomLeft);
    m_current->setVisible(true);
    OnRender({});
}

void GameScene::SetSceneStyle(SceneStyle style)
{
    m_style = style;
    m_current->setFrame(backgroundOf(style));
}

void GameScene::SetSwitchSceneStyle()
{
    // The last style wraps to the first: 2 becomes 0. A second call during a switch picks the same
    // style again, because m_style changes only at the end, and the sweep goes on from where it
    // was.
    m_nextStyle = (m_style + 1) % kStyles;
    m_incoming->setFrame(backgroundOf(*m_nextStyle));
    lkpy_PlaySound("sounds/wave.wav");
}

bool GameScene::OnFrame(float seconds)
{
    if (!IsSwitchingScene())
        return false;
    m_sweptTicks += takeTicks(m_clock, seconds);
    if (m_sweptTicks < kSweepTicks)
        return false;

    // The resting sea takes the new picture before the incoming one is hidden, so the old sea does
    // not flash up. Clearing the clock keeps the pause until the next switch from being counted as
    // sweep time.
    SetSceneStyle(*m_nextStyle);
    m_nextStyle.reset();
    m_clock.reset();
    m_sweptTicks = 0;
    m_incoming->setVisible(false);
    m_wave->setVisible(false);
    logInfo("OnFrame(switch) finish");
    return true;
}

void GameScene::OnRender(FPoint offset)
{
    const Size window = m_stage.view.window();
    const Size sea = m_current->size();
    // A picture without a size would make the divisions below divide by zero.
    if (sea.empty())
        return;
    const Vec2 fit{window.width / sea.width, window.height / sea.height};
    const auto show = [&](Sprite& sprite, Vec2 position, float zoom) {
        sprite.setPosition(position + Vec2{offset.x, offset.y});
        sprite.setScale(fit.x * zoom, fit.y * zoom);
        sprite.setVisible(true);
    };

    show(*m_current, window.center(), m_zoom);
    if (IsSwitchingScene()) {
        // The edge moves from the right border to the left: the full width at 0 ticks, half of it
        // at 90 and 0 at 180.
        const float edge = window.width * (1 - static_cast<float>(m_sweptTicks) / kSweepTicks);
        show(*m_incoming, window.center() + Vec2{edge, 0}, 1);
        show(*m_wave, {edge - kWaveLead * fit.x, 0}, 1);
    }
}

void ScreenShake::ShakeScreen()
{
    m_offset = {};
    m_clock.reset();
    m_joltsLeft = kJolts;
    m_background.setBgScale(kShakeZoom);
}

void ScreenShake::UpdateShakeScreen(float seconds)
{
    if (m_joltsLeft <= 0)
        return;
    const int ticks = takeTicks(m_clock, seconds);
    // A slow frame uses up several jolts but draws just one, so the shake keeps its length of
    // about two thirds of a second. A frame without a whole tick leaves the offset as it is.
    m_joltsLeft -= ticks;
    if (m_joltsLeft <= 0) {
        m_offset = {};
        m_background.setBgScale(1);
    } else if (ticks > 0) {
        m_offset = {jolt(), jolt()};
    }
}

void Message::LoadGameResource()
{
    m_background =
        &m_stage.addSprite(m_stage.resources.texture("images/message_bg.png"), kZMessage, kMessageBackgroundScale);
    m_label = &m_stage.layer.addAt<Label>({.z = kZMessage}, "", kMessageFontSize);
    m_label->setAlignment(Align::Center);
    showNext();
}

void Message::AddMessage(const std::string& text)
{
    m_queue.emplace_back(headOfBytes(text, kLongestMessage));
    // Only a text that finds the queue empty is shown at once. Others wait until OnFrame has
    // removed those before them.
    if (m_queue.size() == 1)
        showNext();
}

void Message::showNext()
{
    m_shownAt = GetTickCount();
    m_label->setText(m_queue.empty() ? "" : m_queue.front());
    for (Node* part : std::initializer_list<Node*>{m_background, m_label}) {
        // Placing a node also shows it, so the visibility for an empty queue has to be set
        // afterwards.
        m_stage.view.place(*part, kTableCentre);
        part->setOpacity(UINT8_MAX);
        part->setVisible(!m_queue.empty());
    }
}

void Message::OnFrame()
{
    // The order of the tests matters: fadeStep changes the opacity, so it may run only once the
    // ten seconds are over. It then dims the strip a step per call until it returns false.
    if (m_queue.empty() || GetTickCount() - m_shownAt <= kMessageMs || fadeStep(*m_label, *m_background))
        return;
    m_queue.pop_front();
    showNext();
}

} // namespace lkpy_game
