#pragma once

#include "ShuiHuZhuan/GameSrc/Game2Layer.h"
#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "ShuiHuZhuan/GameSrc/ReelView.h"
#include "table/TableSession.h"

namespace shz_game {

/// The reel machine's main screen: the bet, the course of a spin, automatic play, and the way to the two side games.
class GameLayer : public MachineLayer, public table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();
    GameLayer();

    void onGameMassage(uint16_t sub, wire::Reader in) override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void OnUserScore(const UserPtr& user) override;
    void onBackKey() override { m_session->leave(); }
    void replaceScene() override;

private:
    enum class GameMode {
        Ready,
        /// A start, by hand or automatic, has not been answered yet.
        Requested,
        Spinning,
        ShowingResult,
        /// Automatic play waits after a win, so that the player can double it.
        Countdown,
    };

    void init() override;
    void onEnter() override;

    void bindButtons();
    void startDecorations();
    void setBetIndex(size_t index);
    int64_t totalBet() const { return m_bets.cellScore * m_bets.values[m_betIndex] * kLines; }

    void onStartButton();
    void onAutoButton();
    void setAuto(bool on);
    void collect();
    void startIfAffordable();
    void requestStart();

    void onGameStart(const SpinResult& result);
    void game1Begin();
    void game1Result();
    void closeTurn();
    void countDown(int secondsLeft);
    void openDoubleUp();
    void onDoubleUpOver(const DoubleUpOutcome& outcome);
    /// Dice that come after the double-up gave up on them.
    void onLateDice(const DiceResult& dice);
    void showDoubleUpOutcome(const DoubleUpOutcome& outcome);
    void openBonus();
    void pushSideGame(const std::shared_ptr<MachineLayer>& game);
    MachineLayer& topLayer() { return m_sideGame ? *m_sideGame : *this; }
    MachineLayer& layerFor(uint16_t sub) { return m_sideGame && m_sideGame->takes(sub) ? *m_sideGame : *this; }

    void showTip(const std::string& tip);
    void showWinBanner();
    void showTopMenu();
    void hideTopMenu();
    void enableGame2Btn(bool enable);
    void game1ActionBanner(bool resting);
    void updateStartButtonState(bool start);

    table::TableSession* m_session = nullptr;
    ReelView m_reels;
    engine::Ref<MachineLayer> m_sideGame;
    BetLevels m_bets;
    /// Before the scene record, the levels above the first are unknown.
    bool m_betsKnown = false;
    size_t m_betIndex = 0;
    /// What the last spin cost. The bet buttons may change the total bet while it plays.
    int64_t m_paidBet = 0;
    SpinResult m_result;
    GameMode m_gameMode = GameMode::Ready;
    bool m_auto = false;
    /// The double-up whose last guess went unanswered, while its dice may still come.
    std::optional<DoubleUpOutcome> m_unanswered;
    /// Whether the reels still show the spin whose win is at stake there.
    bool m_unansweredOnReels = false;
};

} // namespace shz_game
