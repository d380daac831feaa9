#pragma once

#include "core/UIBase.h"
#include "errenniuniu/GameSrc/CardPrompt.h"
#include "table/bull/BankerControls.h"
#include "table/bull/BankerTable.h"
#include "table/bull/Widgets.h"

namespace ernn_game {

using GameLogic = bull::GameLogic;

/// The screen of the two-player bull game. It shows what the scene tells it and sends the player's moves; a player who
/// lets a countdown run out passes, bets the maximum, opens, or leaves.
class GameLayer : public UILayer, public bull::BankerTable, private table::SelectCardsListener {
public:
    explicit GameLayer(UIMessageInterface& scene);

    void updateOnGameStateFree() override;
    void updateOnGameStateOver() override { updateOnGameStateFree(); }
    void updateOnGame() override;
    void updateCallBanker(enGameRoleDir caller) override;
    void updateGameBanker(enGameRoleDir banker, int64_t maximum) override;
    void updateCallScoreResult(enGameRoleDir dir, int64_t bet) override;
    void updateUserCards(enGameRoleDir dir, const bull::Hand& cards, bool animate) override;
    void updateCardsOver() override;
    void updateUserNiuNiuRes(enGameRoleDir dir, int64_t score) override;
    void updateGameOver() override;
    void updateUserStatus(const UserData& user) override;
    void ReturnEventWithShare() override;

private:
    /// All that shows one player.
    struct Seat {
        engine::Node& frame;
        engine::Label& gold;
        bull::CardsNode& hand;
        bull::NiuNiuNode& type;
        bull::BetMark bet;
        bull::ScoreFloat result;
        uint32_t userId = 0;
    };

    Seat makeSeat(size_t index);
    void initButtons();
    Seat& seat(enGameRoleDir dir) { return dir == enGameRoleDir::Own ? m_own : m_opposite; }
    static void showUser(Seat& seat, const UserData& user);
    static void removeUser(Seat& seat);

    void onReady();
    void onCall(bool call);
    void onSuggest();
    void onShowCards();
    void outCard(bool claimed);
    void countDownCallBack(bull::enCountDownTag purpose);
    void onCardsStateChange(Card card, bool raised) override;
    void quit(bool inRound);

    void restartClock(bull::enCountDownTag purpose);
    void show(std::initializer_list<const char*> widgets, bool shown);
    void switchToBeReady();
    /// Takes the controls of every phase away.
    void reSet();
    /// Takes the last round's cards and results away.
    void reSetNewGame();

    UIMessageInterface& m_scene;
    engine::Node& m_root;
    engine::Node& m_buttons;
    bull::TableClock& m_clock;
    bull::BetButtons m_betButtons;
    CardPrompt m_prompt;
    Seat m_own;
    Seat m_opposite;
    /// Flipped by the suggestion button. Only while it is set does the clock open the hand with its bull.
    bool m_suggested = false;
};

} // namespace ernn_game
