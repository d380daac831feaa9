/*
 * Counts seconds down and shows them on a clock face. `GameClockNode` draws the digits and leaves
 * the timing to a child `Countdown`, which calls back at each step and once on expiry. Starting
 * shows the clock; stopping or expiring hides it.
 */
#include "table/GameClockNode.h"

#include "core/AudioMgr.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace table {
namespace {

constexpr char kStepKey[] = "countDown";
constexpr int kWarnFrom = 4;

} // namespace

Countdown::Countdown(std::function<void(int)> onTick, int expiresAt)
    : m_onTick(std::move(onTick)), m_expiresAt(expiresAt)
{
}

void Countdown::start(int seconds, std::function<void()> expired)
{
    m_left = seconds;
    m_expired = std::move(expired);
    schedule(kStepKey, 1, [this] { countDown(); });
}

void Countdown::stop()
{
    m_left = 0;
    m_expired = nullptr;
    unschedule(kStepKey);
}

bool Countdown::isCounting() const
{
    return isScheduled(kStepKey);
}

void Countdown::countDown()
{
    // The maximum makes a start at or below the end value expire on the first step: with an end of
    // 0, a start of 5 gives 4, and a start of 0 or -3 gives 0.
    m_left = std::max(m_left, m_expiresAt + 1) - 1;
    if (m_onTick)
        m_onTick(m_left);
    if (m_left > m_expiresAt)
        return;
    // The callback is moved out first because `stop` clears it, and it runs last so that a count
    // it starts is not stopped again.
    const auto expired = std::move(m_expired);
    stop();
    if (expired)
        expired();
}

GameClockNode::GameClockNode(const ClockStyle& style)
    : m_style(style), m_digits(addAt<engine::AtlasLabel>({.z = 1}, "", style.digits, style.digitSize)),
      m_countdown(add<Countdown>([this](int left) { onTick(left); }, style.expiresAt))
{
    add<engine::Sprite>(style.background);
    m_digits.setAnchor(engine::kAnchorCenter);
    setName("clock");
    setVisible(false);
}

void GameClockNode::startCountDown(int seconds, std::function<void()> expired)
{
    setVisible(true);
    if (m_style.showsStart)
        m_digits.setText(std::to_string(std::max(seconds, 0)));
    // The clock is hidden before the callback runs, so a callback that restarts it leaves it
    // visible.
    m_countdown.start(seconds, [this, expired = std::move(expired)] {
        stopCountDown();
        if (expired)
            expired();
    });
}

void GameClockNode::stopCountDown()
{
    setVisible(false);
    m_digits.setText("");
    m_countdown.stop();
}

void GameClockNode::onTick(int left)
{
    m_digits.setText(engine::format("%0*d", m_style.padsSteps ? 2 : 1, left));
    if (m_warns && left <= kWarnFrom)
        AudioMgr::getInstance().playHL_ClockWarnAudio();
}

} // namespace table
