#pragma once

#include "table/GameClockNode.h"

namespace hcjlb_game {

/// The seconds left in a phase. The wheel shows them, and while bets are taken the bet panel does too.
class PhaseClock : public engine::Node {
public:
    explicit PhaseClock(engine::Node& layout);

    void openScondCount(int seconds, bool onBetPanel);

private:
    void closeScondCount();
    void secondSchedule(int left) const;

    engine::Node& m_wheel;
    engine::Node& m_betPanel;
    engine::Node* m_current = &m_wheel;
    table::Countdown& m_countdown;
};

} // namespace hcjlb_game
