#pragma once

#include "betting/brhj/TableState.h"
#include "engine/ui/Button.h"
#include "table/GameClockNode.h"

namespace brhj {

enum class TimeType { Free = 1, Betting = 2, Showing = 3 };

/// The pai gow table's layout: the clock with its phase, the chips and the six areas.
class GameShow : public engine::Node {
public:
    explicit GameShow(std::function<void()> onBackRoom) : m_onBackRoom(std::move(onBackRoom)) {}

    /// The clock and the phase icon hide when the time is up.
    void setClockTime(int seconds);
    void setTimeType(TimeType type);

    /// Enables the chips that the limit allows, and leaves the others as they are.
    void updateJeton(int64_t limit);
    void disableJetons();

    /// The banker's hand, the three hands on their areas, and which of the six areas beat the banker.
    void showHands(const std::array<Hand, 4>& hands, const AreaFlags& wins);
    /// Takes the hands and the results off the table.
    void clearHands();

    void setAnimArea(const AreaFlags& blinking);
    void stopAnimArea();
    void cleanJetton();

private:
    void init() override { initShow(); }
    void initShow();
    void updateClock(int secondsLeft);
    void buttonEventJeton(size_t touched);

    const std::function<void()> m_onBackRoom;
    engine::Node* m_clock = nullptr;
    engine::AtlasLabel* m_digits = nullptr;
    engine::Sprite* m_timeType = nullptr;
    table::Countdown* m_countdown = nullptr;
    std::vector<engine::ui::Button*> m_chips;
    std::vector<engine::Node*> m_areas;
    engine::Node* m_hands = nullptr;
};

} // namespace brhj
