#pragma once

#include "TongBiNiuNiu/GameSceneUI/Protocol.h"
#include "table/CardTableScene.h"

namespace tbnn_game {

class GameLayer;

/// The scene of the bull table for six: turns records into calls on the table screen.
class GameScene : public table::CardTableScene {
public:
    static UIResourceList uiAsynLoadResource();

    GameScene();

private:
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void onGetUserStatus(const UserData& user) override;
    void onBackKey() override;
    void showChat(Chair chair, const tagChatRecord& line) override;

    /// Hands the record to the handler if it is sound.
    template <class Record>
    void handle(wire::Reader in, void (GameScene::*handler)(const Record&));
    void onGetStartGame(const CMD_S_GameStart& record);
    void onGetSendCard(const CMD_S_SendCard& record);
    void onGetOpenCard(const CMD_S_OpenCard& record);
    void onGetGameOver(const CMD_S_GameEnd& record);
    void restorePlaying(const CMD_S_StatusPlay& record);

    GameLayer& m_layer;
};

} // namespace tbnn_game
