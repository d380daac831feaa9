#pragma once

#include "duel/att/Protocol.h"
#include "duel/att/Widgets.h"
#include "engine/ui/Ui.h"

namespace att_game {

/// The double-up panel: the cycling card, the stars, the three buttons' looks, the clock and the dealer girl.
class LuckTimeView {
public:
    using Done = std::function<void()>;

    explicit LuckTimeView(engine::Node& root);
    LuckTimeView(const LuckTimeView&) = delete;
    LuckTimeView& operator=(const LuckTimeView&) = delete;

    /// Shows the panel as it is before the first guess.
    void open();
    void close();
    /// Stops whatever moves, so that nothing is called back, and hides the buttons.
    void freeze();

    void showLuckTimeTitle(const Hand& cards);
    void showLuckTimeButton(bool guesses, bool finish);
    /// The cards of the guesses made so far, over their stars.
    void showLuckTimeStatus(const std::vector<Card>& guessed);
    /// Counts from 10 and calls back after 11 seconds.
    void showLuckTimeClock(Done expired);
    void stopClock();

    void animationWithLuckTimeCard(const LuckyCards& cards);
    void stopCycling();
    size_t getLuckTimeCardIndex() const { return m_shownIndex; }
    Card shownCard() const { return m_switchCard.getCardData(); }
    /// Moves the guessed card to its star, which lights unless it was a tie. Guesses count from 1.
    void animationWithGuess(bool won, size_t guess, Done done);

private:
    engine::Sprite& star(size_t guess) const;
    engine::Vec2 placeAbove(size_t guess) const;
    AttCardSprite& addGuessedCard(Card card, size_t guess, engine::Vec2 at);
    void removeLuckyTimeCards();
    void animationWithGirl(bool run);

    engine::Node& m_panel;
    engine::Node& m_stage;
    engine::Sprite& m_girl;
    engine::AtlasLabel& m_clock;
    AttCardSprite& m_switchCard;
    std::array<engine::Node*, 2> m_guessButtons;
    size_t m_shownIndex = 0;
};

} // namespace att_game
