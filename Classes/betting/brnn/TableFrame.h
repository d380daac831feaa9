#pragma once

#include "betting/brnn/Parts.h"
#include "betting/brnn/TableState.h"
#include "table/GameClockNode.h"

namespace brnn_game {

/// All that surrounds the betting areas: the bars and their buttons, the banker, the own head, the ticker and the two
/// clocks. It reports a button by its tag.
class TableFrame : public engine::Node {
public:
    explicit TableFrame(std::function<void(Tag)> onButton) : m_onButton(std::move(onButton)) {}

    void showBanker(const TableTerms& terms);
    void updateApplyBankerButton(BankerRole role);
    void updateselfscore(int64_t score);
    void showCountDown(Phase phase, int seconds);
    void hideCountDown();

private:
    void init() override;
    void update(float seconds) override;

    void addButtons();
    void addBankerDisplay();
    void addOwnDisplay();
    void addTicker();
    void addCountdown();
    void addHeadButton(Tag tag, engine::Vec2 position);

    const std::function<void(Tag)> m_onButton;
    engine::ui::Button* m_bankerButton = nullptr;
    engine::AtlasLabel* m_clock = nullptr;
    NameLabel* m_bankerName = nullptr;
    engine::Label* m_bankerScore = nullptr;
    engine::Label* m_ownScore = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Label* m_seconds = nullptr;
    table::Countdown* m_countdown = nullptr;
};

} // namespace brnn_game
