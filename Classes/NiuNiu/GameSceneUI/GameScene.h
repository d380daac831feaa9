#pragma once

#include "table/bull/BankerScene.h"

namespace nn_game {

class GameLayer;

/// The scene of the bull table for four, whose records are packed.
class GameScene : public bull::BankerScene {
public:
    GameScene();

private:
    bull::BankerTable& screen() const override;
    void showChat(Chair chair, const tagChatRecord& line) override;
    void replaceScene() override;

    GameLayer& m_layer;
};

} // namespace nn_game
