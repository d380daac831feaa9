#pragma once

#include "betting/brnn/Parts.h"
#include "betting/brnn/TableState.h"

namespace brnn_game {

/// The five chips, of which one can be selected.
class ChipBar : public engine::Node {
public:
    /// The selected chip's value.
    std::optional<int64_t> value() const;
    void deselect();

    /// Enables the chips that fit, and keeps the selection among them.
    void updateScoreButton(int64_t room);
    /// Enables none and leaves the selection alone.
    void disableAbove(int64_t room);
    /// The selection is remembered, but not shown.
    void disableAll();

private:
    void init() override;
    void scoretouchEvent(size_t chip);
    void highlight(std::optional<size_t> chip);

    std::array<engine::ui::Button*, kChipValues.size()> m_chips{};
    std::optional<size_t> m_selected;
    std::optional<size_t> m_lit;
    engine::Animation m_light;
};

/// The four areas that take the bets.
class BetAreas : public engine::Node {
public:
    explicit BetAreas(const std::function<void(size_t area)>& onTap);
};

/// What everybody and what the player has bet on each area. It lies above the coins on the areas, so the amounts
/// stay readable under a heap.
class AreaAmounts : public engine::Node {
public:
    AreaAmounts();

    void updateAreaScore(const Stakes& totals);
    void updateAreaSelfScore(const Stakes& own);

private:
    struct Texts {
        engine::Label* total;
        engine::Node* badge;
        engine::Label* own;
    };
    std::array<Texts, kAreas> m_texts{};
};

} // namespace brnn_game
