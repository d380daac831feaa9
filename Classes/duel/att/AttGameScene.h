#pragma once

#include "duel/att/AttGameShow.h"
#include "table/TableSession.h"

namespace att_game {

/// The video-poker machine's course of play: bets, the draw, automatic runs and the double-up game. What it looks like
/// is AttGameShow's.
class AttGameScene : public engine::Layer, public table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

    AttGameScene();

    AttGameShow& view() { return m_view; }

private:
    enum class AutoRun {
        Off,
        /// Draws by itself and starts the next game.
        Running,
        /// Cancelled or restored: draws by itself, and ends with this game.
        LastGame,
    };

    void init() override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void onBackKey() override;
    void replaceScene() override;

    void initCustomButton();
    void initUserInfo();
    void resetData();
    void sendMessageWithButtonAction(Key key);

    void onGameSceneFree(const CMD_S_AttStatusFree& status);
    void onGameScenePlaying(const CMD_S_AttStatusPlay& status);
    void onGameSceneLuckTime(const CMD_S_AttStatusLuckTime& status);
    void restore(PlayState state, const MachineInfo& machine, uint32_t bet);

    // Betting
    int64_t credits() const;
    void changeBet(uint32_t bet);
    void showIdleButtons();
    void addBet();
    void betMost();
    void start();
    void startAuto();
    void startHand();
    void onBetScore(const CMD_S_AttBetScore& taken);

    // The hand
    void onSendCard(const CMD_S_AttSendCard& cards);
    void deal(const CMD_S_AttSendCard& cards, const HeldFlags& held);
    void drawCards();
    /// An automatic game waits that long and ends; without a wait a win leads to the double-up game.
    void judge(std::optional<float> automaticWait);
    void onLogCards(const CMD_S_AttLogCards& log);

    // The double-up game
    void openLuckTime();
    void offerNextGuess();
    void startLuckClock();
    void requestLuckyCards();
    void onLuckTimeCard(const CMD_S_AttLuckTimeCard& lucky);
    void cycleLuckyCards();
    void guess(bool big);
    void onGuessResult(const CMD_S_AttGuessResult& result);

    // The end of a game
    void sendMessageWithGameEnd();
    void takeScore();
    void onGameEnd(const CMD_S_AttGameEnd& end);
    void afterGame(int64_t score);

    AttGameShow m_view;
    table::TableSession* m_session = nullptr;
    PlayState m_state = PlayState::Idle;
    /// The hand is dealt and not yet drawn.
    bool m_holding = false;
    AutoRun m_autoRun = AutoRun::Off;
    int64_t m_runStartGold = 0;
    MachineInfo m_machine;
    /// In credits.
    uint32_t m_bet = 0;
    CMD_S_AttSendCard m_dealt;
    Hand m_finalCards{};
    LuckyCards m_luckyCards{};
    size_t m_guessCount = 0;
};

} // namespace att_game
