#pragma once

#include "NiuNiu/GameSceneUI/CalculateNiuItem.h"
#include "table/CardTableLayer.h"
#include "table/bull/BankerControls.h"
#include "table/bull/BankerTable.h"
#include "table/bull/GameEffectLayer.h"
#include "table/bull/GameRoleNode.h"

namespace nn_game {

using GameLogic = bull::GameLogic;

/// The screen of the bull table for four. It shows what the scene tells it and sends the player's moves.
class GameLayer : public table::CardTableLayer, public bull::BankerTable, private table::SelectCardsListener {
public:
    explicit GameLayer(UIMessageInterface& scene);

    void updateOnGameStateFree() override;
    void updateOnGameStateOver() override;
    void updateOnGame() override;
    void reEnterShowGameBanker(enGameRoleDir banker) override;
    void updateCallBanker(enGameRoleDir caller) override;
    void updateGameBanker(enGameRoleDir banker, int64_t maximum) override;
    void updateCallScoreResult(enGameRoleDir dir, int64_t bet) override;
    void updateUserCards(enGameRoleDir dir, const bull::Hand& cards, bool animate) override;
    void updateCardsOver() override;
    void updateUserOpenCard(enGameRoleDir dir, bool open) override;
    void updateUserNiuNiuRes(enGameRoleDir dir, int64_t score) override;
    void updateGameOver() override;
    void updateUserStatus(const UserData& user) override;
    void ReturnEventWithShare() override;

private:
    /// All that shows one player.
    struct Seat {
        bull::GameRoleNode& avatar;
        bull::CardsNode& hand;
        bull::NiuNiuNode& type;
        engine::Node& readyMark;
        bull::BetMark bet;
        bull::ScoreFloat result;
    };

    Seat makeSeat(size_t index);
    void initTopMenu();
    void initPreGameLayout();
    void initStartGameLayout();
    void initOnGameLayout();
    Seat& seat(enGameRoleDir dir) { return m_seats[static_cast<size_t>(dir)]; }
    bull::CardsNode& ownHand() { return seat(enGameRoleDir::Own).hand; }
    table::SeatNode* seatOf(Chair chair) const override;

    void onReady();
    void onChangeTable();
    void onSuggest();
    void outCard(bool withType);
    void countDownCallBack(bull::enCountDownTag purpose);
    void onCardsStateChange(Card card, bool raised) override;
    void onSelectedCards(const std::vector<Card>& raised) override;

    void updateReadyDisplay(enGameRoleDir dir, UserStatus status);
    void switchToBeReady(bool on);
    void enablePreGameButtons(bool enable);
    void reSetOnGameLayout();
    /// Takes the controls of every phase away.
    void reSet();
    /// Takes the last round's cards and results away.
    void reSetNewGame();
    void reSetUserInfo(bool hide);

    engine::Node& m_root;
    engine::Node& m_preGamePanel;
    engine::Node& m_startPanel;
    engine::Node& m_openPanel;
    CalculateNiuItem& m_calculator;
    bull::TableClock& m_clock;
    bull::GameEffectLayer& m_effects;
    bull::BetButtons m_betButtons;
    std::vector<Seat> m_seats;
    /// Flipped by the suggestion button. Only while it is set does the clock open the hand with its bull.
    bool m_suggested = false;
};

} // namespace nn_game
