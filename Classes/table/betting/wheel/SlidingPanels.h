#pragma once

#include "engine/Node.h"
#include "table/betting/Betting.h"

namespace table::wheel {

/// The panel in the middle of the screen.
enum class CENTER_BG { Wheel = 0, Bets = 1 };

/// The wheel and the bet panel take turns in the middle: the one leaves upwards, the other to the right. Add it below
/// the layout, where it takes the swipes that no widget wants.
class SlidingPanels : public engine::Node {
public:
    /// Which part of the wheel's way up shortens the move that brings the bet panel in.
    enum class Lead { WayDone, WayLeft };

    SlidingPanels(engine::Node& root, Lead lead);

    void moveBGToCenter(CENTER_BG panel);
    /// At once.
    void place(CENTER_BG panel);
    void allowSwipes(bool allowed) { m_swipesAllowed = allowed; }
    void setPhase(betting::Phase phase) { m_phase = phase; }

private:
    void init() override;
    bool onTouchBegan() const;
    void onTouchEnded(const engine::Touch& touch);
    /// `lead` is how many seconds of the move count as done already.
    void slide(CENTER_BG panel, float lead, std::function<void()> arrived = {});
    void stop();

    engine::Node& m_wheel;
    engine::Node& m_bets;
    const Lead m_lead;
    betting::Phase m_phase = betting::Phase::Free;
    bool m_moving = false;
    bool m_swipesAllowed = false;
};

} // namespace table::wheel
