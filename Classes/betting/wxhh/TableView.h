#pragma once

#include "betting/wxhh/BetBook.h"
#include "table/GameClockNode.h"

namespace wxhh_game {

/// The table's layout with its figures, clock and road bill. The layer gives the buttons their handlers.
class TableView : public engine::Node {
public:
    engine::Node& layout() const { return *m_layout; }

    void ShowGameTime(Phase phase, int seconds);
    void ShowCurrentChip(int64_t chip);
    void ShowAddInfo(const Stakes& own, const Stakes& all);
    void ShowCurrentGameScore(int64_t score);
    void ShowRoadBill(const RoadBill& road, int gameCount, const SuitCounts& counts);
    void updateselfscore(int64_t gold);
    void UpdateButtonState(const std::string& name, bool on);

private:
    void init() override;
    void inituserinfo();
    void initbutton();
    void InterfaceAdjustment();
    engine::AtlasLabel& digits(const std::string& name) const;
    void showSeconds(int seconds);

    engine::Node* m_layout = nullptr;
    table::Countdown* m_countdown = nullptr;
};

/// "Button_add_3"
std::string nameOfArea(const char* stem, size_t area);

} // namespace wxhh_game
