#pragma once

#include "engine/ui/Button.h"
#include "table/bull/CardsNode.h"

// The parts that the two table screens with a banker have alike. None owns its widgets.
namespace bull {

/// The buttons "score_btn<n>", which bet the maximum, a half, a quarter and an eighth of it.
class BetButtons {
public:
    BetButtons(engine::Node& root, int firstNumber);
    BetButtons(const BetButtons&) = delete;

    void updateCallScoreBtn(int64_t maximum);
    void hide();
    /// Bets the maximum, if a bet is asked for and none has been sent.
    void betIfDue();

private:
    void touchCallScore(size_t index);

    std::array<engine::ui::Button*, 4> m_buttons{};
    int64_t m_maximum = 0;
    bool m_due = false;
};

/// A seat's bet, and then its result: the text "callscore<n>" on "callscore<n>_bg". 0 shows nothing.
class BetMark {
public:
    BetMark(engine::Node& root, size_t seat);

    void showBet(int64_t bet);
    void showResult(int64_t score);
    void hide() { showBet(0); }

private:
    void show(bool shown, std::string text);

    engine::Node& m_background;
    engine::Label& m_text;
};

/// Raises the hand's base, or lowers it if it was suggested before. Returns whether the hand has a bull.
bool suggestBase(CardsNode& hand);
/// Tells the server that the hand is open; unless it is `claimed`, as having no bull.
void openHand(const CardsNode& hand, bool claimed);
/// Answers the question for the banker, aloud.
void callBanker(bool call);

} // namespace bull
