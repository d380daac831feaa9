#pragma once

#include "TongBiNiuNiu/GameSceneUI/CGameLogic.h"
#include "table/bull/GameRoleNode.h"
#include "table/bull/Widgets.h"

namespace tbnn_game {

/// A seat of the table for six, which also shows the round's score.
class GameRoleNode : public bull::GameRoleNode {
public:
    GameRoleNode(enGameChairIndex seat, UIMessageInterface& notify);

    void refreshScore(int64_t score) { m_score.show(score); }
    void reSet(bool show) override;

private:
    bull::ScoreFloat m_score;
};

} // namespace tbnn_game
