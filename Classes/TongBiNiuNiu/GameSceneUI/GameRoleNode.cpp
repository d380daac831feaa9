#include "TongBiNiuNiu/GameSceneUI/GameRoleNode.h"

#include "engine/ui/Layout.h"

namespace tbnn_game {
namespace {

constexpr table::SeatStyle kStyle{
    .headPosition = {0, 30}, .headSize = 89, .tapArea = "head_bg", .bubble = {.offset = {80, 67}}};

bool bubbleGrowsLeft(enGameChairIndex seat)
{
    return seat >= 1 && seat <= 3;
}

} // namespace

GameRoleNode::GameRoleNode(enGameChairIndex seat, UIMessageInterface& notify)
    : bull::GameRoleNode(kStyle, notify, bubbleGrowsLeft(seat)),
      m_score(engine::ui::get<engine::AtlasLabel>(item(), "score_atlas"), {.staySeconds = 2})
{
}

void GameRoleNode::reSet(bool show)
{
    bull::GameRoleNode::reSet(show);
    m_score.reSet();
}

} // namespace tbnn_game
