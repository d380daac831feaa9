#pragma once

#include "jinshayinsha/GameSrc/LightRing.h"
#include "jinshayinsha/GameSrc/PrizeShow.h"
#include "jinshayinsha/GameSrc/jsys_UserListLayer.h"
#include "table/GameClockNode.h"
#include "table/TableSession.h"
#include "table/betting/wheel/BalanceQuery.h"
#include "table/betting/wheel/TableState.h"

namespace table::wheel {
class LogoBoard;
}

namespace jsys_game {

enum class GAME_STATE { Free = 0, Betting = 1, Running = 2, Shark = 3, Result = 4 };

/// The shark-and-animal table: leads the bet panel, the ring and the show through the server's phases.
class GameLayer : public engine::Layer, private table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

    /// Adds the banker, eight-logo and player panels. They need a package that has their layouts, which this game's
    /// own has not, and no message of its server drives them.
    table::wheel::LogoBoard& addSidePanels();

private:
    void init() override;

    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void OnUserEnter(const UserPtr& user) override { OnUserStatus(user); }
    void OnUserStatus(const UserPtr& user) override;
    void onBackKey() override { m_session->requestLeave(m_state != GAME_STATE::Free); }
    void replaceScene() override;

    void onGameSceneFree();
    void onGameScenePlay(const CMD_S_StatusPlay& scene);
    void onGamingFree();
    void onGameSceneStart(const CMD_S_GameStart& start);
    void onGameSceneEnd(const CMD_S_GameEnd& end);
    /// Ends the draw that is still shown, if any, and records the last draw if no free message has.
    void finishDraw();
    void recordDraw();
    void setMultipliers(const Multipliers& multipliers);
    void SetWorkState(GAME_STATE state);
    void clearStage();

    void openScondCount(int seconds);
    void closeScondCount();
    void secondSchedule(int left);
    void showClock(bool shown);
    void setDigits(std::string_view name, int64_t number);

    table::wheel::TableState m_table;
    table::wheel::BalanceQuery m_balance;
    table::TableSession* m_session = nullptr;
    table::Countdown* m_countdown = nullptr;
    engine::Node* m_layout = nullptr;
    UserListLayer* m_betPanel = nullptr;
    LightRing* m_ring = nullptr;
    table::wheel::LogoBoard* m_sidePanels = nullptr;
    std::optional<PrizeShow> m_show;
    std::optional<HistoryStrip> m_history;

    GAME_STATE m_state = GAME_STATE::Free;
    Multipliers m_multipliers{};
    CMD_S_GameEnd m_draw;
    bool m_drawUnrecorded = false;
    /// From the end message until the last animal is shown. The state says free once a free message has come.
    bool m_drawUnderWay = false;
};

} // namespace jsys_game
