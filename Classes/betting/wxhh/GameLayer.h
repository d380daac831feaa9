/*
 * Declares the layer that joins three children: the session, which reports server events through
 * the listener's overrides, the view, which draws the figures, and the show, which plays the draw.
 * Phase, bets and road live here and are handed to the children, which do not ask for them.
 */
#pragma once

#include "betting/wxhh/BetBook.h"
#include "table/TableSession.h"

namespace wxhh_game {

class DrawShow;
class TableView;

/// The five-suit table: follows the server's phases, sends the player's bets and opens the panels.
class GameLayer : public engine::Layer, public table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

private:
    void init() override;
    void onExit() override;
    void bindBetButtons();
    void bindPanelButtons();

    void onGameScene(uint8_t status, wire::Reader in) override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void replaceScene() override;
    /// The return button.
    void onBackKey() override;
    void onUserDataChanged(UserDataChange) override { updateselfscore(); }
    void OnUserScore(const UserPtr& user) override;

    void onGameMessageFree(const CMD_S_GameFree& free);
    void onGameMessageStart(const CMD_S_GameStart& start);
    void onGameMessageEnd(const CMD_S_GameEnd& end);
    void onGameMessageUserPoint(const CMD_S_UserPoint& bet);

    void OnAddScore(ClientSub sub, const std::optional<Amounts>& amounts);
    void showBoard();
    void updateselfscore();
    void UpdateButtonContron();

    Phase m_phase = Phase::Free;
    BetBook m_bets;
    RoadBill m_road{};
    SuitCounts m_suitCounts{};
    // Comes with a Start message or a scene record and is used again at End.
    int m_gameCount = 0;
    // These three are set in init() to children of this layer and are null before that.
    table::TableSession* m_session = nullptr;
    TableView* m_view = nullptr;
    DrawShow* m_draw = nullptr;
};

} // namespace wxhh_game
