/*
 * Declares the layer between the table session and the views. The session's callbacks arrive
 * through the private overrides, which pass records on to a handler for each kind; handlers and
 * taps both work on the one TableState and then tell the views what to show. init has to run
 * before the rest, as it creates the views that the other methods use without a test.
 */
#pragma once

#include "betting/brnn/Parts.h"
#include "betting/brnn/TableState.h"
#include "table/TableSession.h"

namespace brnn_game {

// Held by pointer alone, so their full definitions are needed in the source file and not here.
class AreaAmounts;
class BetAreas;
class ChipBar;
class GoldLayer;
class HandsLayer;
class TableFrame;

/// The hundred-player bull table: turns the server's records into the state and the state into the screen's steps, and
/// the player's taps into requests.
class GameLayer : public engine::Layer, public table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

private:
    void init() override;

    void onGameScene(uint8_t status, wire::Reader in) override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void replaceScene() override;
    void onBackKey() override { ReturnEventWithShare(); }
    void onUserDataChanged(UserDataChange what) override;
    void onForeground() override;
    void onRelogon() override { clearTable(); }
    void OnUserEnter(const UserPtr& user) override;
    void OnUserScore(const UserPtr& user) override { setOwnScore(user->gold); }

    // Clears the table before it takes the terms, so it belongs ahead of onGameSceneFree and
    // onGameScenePlaying.
    void restoreTerms(const TableTerms& terms);
    void onGameSceneFree(int timeLeft);
    void onGameScenePlaying(const SceneRecord& scene);
    void onGameMessageFree(const CMD_S_GameFree& free);
    void onGameMessageStart(const CMD_S_GameStart& start);
    void onGameMessagePlaceJetton(const CMD_S_PlaceJetton& bet);
    void onGameMessagePlaceJettonFailure(const CMD_S_PlaceJetton& bet);
    void onGameMessageEnd(const CMD_S_GameEnd& end);
    void onGameMessageApplyBanker(const CMD_S_ApplyBanker& applicant);
    void onGameMessageCancelBanker(const CMD_S_ApplyBanker& applicant);
    void onGameMessageChangeBanker(const CMD_S_ChangeBanker& banker);
    // Replaces the trend as a whole, whereas showGameEndScore adds one round to it.
    void onGameMessageRecord(const CMD_S_Record& record) { m_state.trend.replace(record); }

    // The steps of the result, in order
    void collectLostBets();
    void payWonBets();
    void showGameEndScore();
    /// The step is dropped when the round ends first.
    void afterInResult(float seconds, std::function<void()> step);

    void touchEvent(Tag button);
    void ReturnEventWithShare();
    void onBankerButton();
    void openPanel(Tag button);
    void askForRole(BankerRole role);
    void areatouchEvent(size_t area);
    void explain(Refusal refusal);

    void setRole(BankerRole role);
    // Writes through m_frame and so needs the frame that init adds.
    void setOwnScore(int64_t score);
    void showBets();
    void offerChips();
    void updateBankPanel();
    void clearTable();
    /// Empty unless a known player holds the bank.
    std::optional<int64_t> bankerGold() const;

    TableState m_state;
    // Null until init. The nodes are children of this layer; these pointers just give access to
    // them.
    table::TableSession* m_session = nullptr;
    TableFrame* m_frame = nullptr;
    BetAreas* m_areas = nullptr;
    AreaAmounts* m_amounts = nullptr;
    ChipBar* m_chips = nullptr;
    GoldLayer* m_gold = nullptr;
    HandsLayer* m_hands = nullptr;
};

} // namespace brnn_game
