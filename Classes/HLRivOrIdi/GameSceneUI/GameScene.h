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
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
};

} // namespace hlland_game
