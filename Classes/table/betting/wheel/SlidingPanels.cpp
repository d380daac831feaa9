/*
 * Swaps the wheel and the bet panel in the middle of the screen, either by animation or at once.
 * Swipes and moveBGToCenter both end in slide, which stops what is running, lets one panel leave
 * and brings the other in after a wait. While it runs, m_moving blocks new swipes; the callback at
 * the end of the arriving panel's sequence clears it and hides the panel that left.
 */
#include "table/betting/wheel/SlidingPanels.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace table::wheel {
namespace {

constexpr Vec2 kWheelIn{570, 330};
constexpr Vec2 kWheelOut{570, 840};
constexpr Vec2 kBetsIn{690, 321};
constexpr Vec2 kBetsOut{1369, 321};
constexpr Size kScreen{1136, 640};
constexpr float kMoveSeconds = 0.6F;
/// The arriving panel starts this long after the leaving one.
constexpr float kWaitSeconds = 0.45F;
constexpr float kLeastSwipe = 50;

} // namespace

SlidingPanels::SlidingPanels(Node& root, Lead lead)
    : m_wheel(ui::get(root, "tableBg")), m_bets(ui::get(root, "betBg")), m_lead(lead)
{
}

void SlidingPanels::init()
{
    setTouchListener({.began = [this](const Touch&) { return onTouchBegan(); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void SlidingPanels::moveBGToCenter(CENTER_BG panel)
{
    if (panel == CENTER_BG::Wheel) {
        // The lead is the part of the bet panel's way out that is already behind it: at x 690 it
        // is 0, at x 1369 the full 0.6 s.
        slide(panel, (m_bets.position().x - kBetsIn.x) / (kBetsOut.x - kBetsIn.x) * kMoveSeconds);
        return;
    }
    // 0 with the wheel in the middle, 1 when it is out. At y 585 it is 255 / 510 = 0.5, and both
    // kinds of Lead then give 0.3 s.
    const float done = (m_wheel.position().y - kWheelIn.y) / (kWheelOut.y - kWheelIn.y);
    slide(panel, (m_lead == Lead::WayDone ? done : 1 - done) * kMoveSeconds, [this] { m_swipesAllowed = false; });
}

void SlidingPanels::place(CENTER_BG panel)
{
    // Stopping the actions also drops the pending finish callback, so the visibility has to be set
    // here.
    stop();
    const bool betsIn = panel == CENTER_BG::Bets;
    m_wheel.setPosition(betsIn ? kWheelOut : kWheelIn);
    m_bets.setPosition(betsIn ? kBetsIn : kBetsOut);
    m_bets.setVisible(betsIn);
    m_wheel.setVisible(!betsIn);
}

bool SlidingPanels::onTouchBegan() const
{
    return !m_moving && m_phase != betting::Phase::Result && m_swipesAllowed;
}

void SlidingPanels::onTouchEnded(const Touch& touch)
{
    const Vec2 way = touch.location - touch.start;
    // onTouchBegan is asked again because the phase, the permission or a running move may have
    // changed while the finger was down.
    if (std::hypot(way.x, way.y) <= kLeastSwipe || !onTouchBegan())
        return;
    const bool horizontal = std::abs(way.x) > std::abs(way.y);
    // Left or up asks for the bets, right or down for the wheel: a way of (-80, 30) counts as
    // horizontal and brings the bets in.
    const bool wantsBets = horizontal ? way.x < 0 : way.y > 0;
    const bool hasBets = horizontal ? m_bets.position().x < kScreen.width : m_wheel.position().y > kScreen.height;
    if (wantsBets && !hasBets)
        slide(CENTER_BG::Bets, 0, [this] { m_swipesAllowed &= m_phase != betting::Phase::Free; });
    else if (!wantsBets && hasBets)
        slide(CENTER_BG::Wheel, 0);
}

void SlidingPanels::slide(CENTER_BG panel, float lead, std::function<void()> arrived)
{
    stop();
    m_moving = true;
    const bool betsIn = panel == CENTER_BG::Bets;
    // The panel that is out is hidden: its edge would still show at the rim of the screen.
    (betsIn ? m_bets : m_wheel).setVisible(true);
    // Runs last in the arriving panel's sequence. That one ends 0.45 s after the leaving move, so
    // the other panel is out before it is hidden.
    const auto finish = [this, betsIn, arrived = std::move(arrived)] {
        m_moving = false;
        m_bets.setVisible(betsIn);
        m_wheel.setVisible(!betsIn);
        if (arrived)
            arrived();
    };

    Node& leaving = betsIn ? m_wheel : m_bets;
    Node& arriving = betsIn ? m_bets : m_wheel;
    // Without a lead the arriving panel waits 0.45 s and moves for 0.6 s. A lead first eats up the
    // wait, then the move: 0.3 s leaves 0.15 s and 0.6 s, while 0.6 s leaves no wait and 0.45 s.
    const float wait = std::max(kWaitSeconds - lead, 0.0F);
    leaving.runAction(act::moveTo(std::max(kMoveSeconds - lead, 0.0F), betsIn ? kWheelOut : kBetsOut));
    arriving.runAction(act::sequence(
        act::delay(wait), act::moveTo(kWaitSeconds + kMoveSeconds - lead - wait, betsIn ? kBetsIn : kWheelIn), finish));
}

void SlidingPanels::stop()
{
    m_wheel.stopAllActions();
    m_bets.stopAllActions();
    m_moving = false;
}

} // namespace table::wheel
