#pragma once

#include "core/Card.h"
#include "engine/Sprite.h"

namespace wxhh_game {

struct DrawResult {
    Card card = kNoCard;
    /// The net result of the game, and what the bet on the card's area pays.
    int64_t score = 0;
    int64_t win = 0;
};

/// The card's place on the table: a hostess between games, then the card with its effects, coins and win panel.
class DrawShow : public engine::Node {
public:
    /// `showScore` is given the figure that stands for the game once the effects are over.
    DrawShow(engine::Node& layout, std::function<void(int64_t)> showScore);

    void ShowGirls();
    void reveal(const DrawResult& result);
    /// Waits for the card sheet if that has not been loaded yet.
    void ShowSwitchEffect();

private:
    void init() override;
    void ShowCardView();
    void ShowKingEffect();
    void ShowGameEnd(int coins);
    void ShowAnimateGold(int coins);
    void showWinPanel();

    engine::Node& m_layout;
    engine::Sprite& m_card;
    engine::Node& m_switchEffect;
    engine::Node& m_kingEffect;
    const std::function<void(int64_t)> m_showScore;
    DrawResult m_result;
    bool m_sheetLoaded = false;
    bool m_switchPending = false;
};

} // namespace wxhh_game
