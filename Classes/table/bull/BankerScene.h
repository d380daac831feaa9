#pragma once

#include "table/CardTableScene.h"
#include "table/bull/BankerTable.h"

namespace bull {

/// The scene of a game with a banker: turns records into calls on the table screen, and chairs into directions.
class BankerScene : public table::CardTableScene {
protected:
    BankerScene(const table::TableTraits& traits, UIResourceList resources, const RecordLayout& layout);

    virtual BankerTable& screen() const = 0;

private:
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void onGetUserStatus(const UserData& user) override { screen().updateUserStatus(user); }
    void onBackKey() override { screen().ReturnEventWithShare(); }

    /// Hands the record to the handler if it is sound and all its chairs have seats.
    template <class Record>
    void handle(wire::Reader in, void (BankerScene::*handler)(const Record&));
    void onGetCallBanker(const CMD_S_CallBanker& record);
    void onGetStartGame(const CMD_S_GameStart& record);
    void onGetAddScore(const CMD_S_AddScore& record);
    void onGetSendCard(const CMD_S_SendCard& record);
    void onGetOpenCard(const CMD_S_OpenCard& record);
    void onGetGameOver(const CMD_S_GameEnd& record);

    void resume(GameStatus status, bool dynamicJoin);
    void restoreCalling(const CMD_S_StatusCall& record);
    void restoreBetting(const CMD_S_StatusScore& record);
    void restorePlaying(const CMD_S_StatusPlay& record);

    const RecordLayout m_layout;
};

} // namespace bull
