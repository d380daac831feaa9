#pragma once

#include "table/bull/BankerScene.h"

namespace ernn_game {

/// The scene of the two-player bull game, whose records are aligned. Chat is recorded and voiced, but not drawn.
class GameScene : public bull::BankerScene {
public:
    GameScene();

private:
    bull::BankerTable& screen() const override { return m_layer; }
    void OnUserScore(const UserPtr& user) override;
    void replaceScene() override;

    bull::BankerTable& m_layer;
};

} // namespace ernn_game
