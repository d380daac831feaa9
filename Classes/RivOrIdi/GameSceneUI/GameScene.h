#pragma once

#include "RivOrIdi/GameSceneUI/GameLayer.h"
#include "table/landlord/TableScene.h"

namespace ddz_game {

/// The classic game's scene: it knows which record each sub command and game status stands for.
class GameScene : public landlord::TableScene<GameLayer> {
public:
    GameScene();

    /// Puts the game's folders at the front of the search paths, and lists the table's pictures.
    static UIResourceList uiAsynLoadResource();

private:
    void onHandleGameMsg(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;

    void onGetStartGame(const CMD_S_StartGame& start);
    void onGetCallScore(const CMD_S_CallScore& call);
    void onGetGameBanker(const CMD_S_GameBanker& banker);
};

} // namespace ddz_game
