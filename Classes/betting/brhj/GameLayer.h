#pragma once

#include "betting/brhj/Protocol.h"
#include "table/TableSession.h"

namespace brhj {

class GameShow;

/// The pai gow table. It follows the server's phases and limits; its protocol has no request, so it takes no bets.
class GameLayer : public engine::Layer, public table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

private:
    void init() override;

    void onGameScene(uint8_t status, wire::Reader in) override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void replaceScene() override;
    void onBackKey() override { m_session->leave(); }

    void onGameMessageFree(const CMD_S_GameFree& free);
    void onGameMessageGameStart(const CMD_S_GameStart& start);
    void onGameMessageGameGameEnd(const CMD_S_GameEnd& end);
    void enter(Phase phase, int seconds);
    void updateButtonControl();

    Phase m_phase = Phase::Free;
    TableState m_state;
    table::TableSession* m_session = nullptr;
    GameShow* m_view = nullptr;
};

} // namespace brhj
