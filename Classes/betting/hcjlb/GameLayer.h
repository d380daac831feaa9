#pragma once

#include "betting/hcjlb/PhaseClock.h"
#include "betting/hcjlb/Protocol.h"
#include "table/TableSession.h"
#include "table/betting/wheel/BalanceQuery.h"
#include "table/betting/wheel/LogoBoard.h"

namespace hcjlb_game {

/// The luxury-car table: leads its board through the server's phases, and sends what the player asks for.
class GameLayer : public engine::Layer, private table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

private:
    using Phase = table::betting::Phase;

    void init() override;
    void uiLayerinit();
    void initBetButtons();
    void showSound() const;
    void openBank();
    void sendInsureInfo();

    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void OnUserEnter(const UserPtr& user) override { OnUserStatus(user); }
    void OnUserStatus(const UserPtr& user) override;
    /// The room reports only the own user's score; it counts here while the own user holds the bank.
    void OnUserScore(const UserPtr& user) override;
    void onBackKey() override { m_session->requestLeave(m_phase != Phase::Free); }
    void replaceScene() override;

    void onGameSceneFree(const CMD_S_StatusFree& scene);
    void onGameScenePlay(Phase phase, const CMD_S_StatusPlay& scene);
    void restoreTable(int32_t ratio, const Banker& banker);
    void onGamingFree(const CMD_S_GameFree& free);
    void onGameSceneStart(const CMD_S_GameStart& start);
    void onPlaceJetton(const CMD_S_PlaceJetton& bet);
    void onGameSceneEnd(const CMD_S_GameEnd& end);
    void showResult(const std::string& whose, int64_t result) const;
    void enterPhase(Phase phase, int seconds);
    void enterFreePhase(int seconds);

    table::wheel::TableState m_table;
    table::wheel::BalanceQuery m_balance;
    table::TableSession* m_session = nullptr;
    table::wheel::LogoBoard* m_board = nullptr;
    PhaseClock* m_clock = nullptr;
    Phase m_phase = Phase::Free;
    /// Enters the records and the own score when free time begins.
    std::optional<CMD_S_GameEnd> m_lastEnd;
};

} // namespace hcjlb_game
