#pragma once

#include "duel/common/DuelTable.h"
#include "duel/gswz/BetControls.h"

namespace gswz_game {

/// The five-card stud table: shows what the server reports, and hands the own turn to the BetControls.
class GameLayer : public duel::DuelTable {
public:
    static std::shared_ptr<engine::Scene> createScene() { return duel::sceneWith<GameLayer>(); }

    GameLayer();

private:
    /// In the order of their words in the picture.
    enum class Tip { NoAdd, Follow, Add, ShowHand, GiveUp };

    void init() override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void replaceScene() override;
    void setUserInfo(engine::Node& panel, const UserData& user) override;
    void onOwnReady(bool /*entering*/) override { runTimer(kNoChair); }

    void onGameSceneFree();
    void onGameScenePlay(const CMD_S_StatusPlay& status);
    void onGameSceneStart(const CMD_S_GameStart& start);
    void onGameSceneAddScore(const CMD_S_AddScore& stake);
    void onGameSceneGiveUp(const CMD_S_GiveUp& giveUp);
    void onGameSceneSendCard(const CMD_S_SendCard& deal);
    void onGameSceneEnd(const CMD_S_GameEnd& end);
    void onGameSceneGetWinner(const CMD_S_GetWinner& record) { m_winner = record.winner; }

    void setUpGame(const CMD_S_StatusPlay& game);
    void dealCard(Chair chair, Card card, int order);
    size_t cardsDealt() const;
    void passTurn(Chair chair);
    void updateOperatorText(Chair chair);
    /// Stops every other seat's timer.
    void runTimer(Chair chair);
    Tip tipFor(const CMD_S_AddScore& stake) const;
    void addOperateTip(Chair chair, Tip tip);
    void showLimits();
    void showTotal();
    void hideRoundStakes();
    void showHand(Chair chair, Card hiddenCard);
    void watchHiddenCard();

    BetControls m_controls;
    Limits m_limits;
    /// The hidden card first.
    ByChair<std::vector<Card>> m_cards;
    /// The own one, while the player may peek at it.
    engine::Ref<duel::CardSprite> m_hiddenCard;
    int64_t m_lastStake = 0;
    /// Of this betting round.
    int64_t m_highestStake = 0;
    Chair m_winner = 0;
};

} // namespace gswz_game
