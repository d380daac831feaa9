#pragma once

#include "HLRivOrIdi/GameSceneUI/GameLayer.h"
#include "table/landlord/TableScene.h"

namespace hlland_game {

/// The variant's scene: it knows which record each sub command and game status stands for.
class GameScene : public landlord::TableScene<GameLayer> {
public:
    GameScene();

    static UIResourceList uiAsynLoadResource();

private:
    void onHandleGameMsg(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;

    void onGetStartGame(const CMD_S_GameStart& start);
    void onGetCallBanker(const CMD_S_CallBanker& call);
    void onGetRodBanker(const CMD_S_RodBanker& rob);
    void onGetGameBanker(const CMD_S_BankerInfo& banker);
    void onGetDoubleScore(const CMD_S_DoubleScore& doubling);
    void onGetValidCard(const CMD_S_ValidCard& shown);
    void onGetStartOutCards(const CMD_S_StartOutCard& start);
};

} // namespace hlland_game
