#include "TongBiNiuNiu/GameSceneUI/GameRoleNode.h"

#include "engine/Director.h"
#include "engine/ui/Layout.h"

#include <array>
#include <utility>

namespace tbnn_game {
namespace {

constexpr table::SeatStyle kStyle{
    .headPosition = {0, 30}, .headSize = 89, .tapArea = "head_bg", .bubble = {.offset = {80, 67}}};

/// By seat, the stretch of the screen that a round's score may take: beside its seat's frame and clear of the other
/// seats' frames, the own cards and the buttons at the foot and top of the table.
constexpr std::array<std::pair<float, float>, 6> kScoreRooms{
    {{190, 478}, {786, 1136}, {786, 1136}, {132, 800}, {0, 350}, {0, 350}}};

bool bubbleGrowsLeft(enGameChairIndex seat)
{
    return seat >= 1 && seat <= 3;
}

} // namespace

GameRoleNode::GameRoleNode(enGameChairIndex seat, UIMessageInterface& notify)
    : bull::GameRoleNode(kStyle, notify, bubbleGrowsLeft(seat)),
      m_score(engine::ui::get<engine::AtlasLabel>(item(), "score_atlas"), {.staySeconds = 2})
{
    if (seat >= 0 && static_cast<size_t>(seat) < kScoreRooms.size()) {
        const auto [left, right] = kScoreRooms[static_cast<size_t>(seat)];
        m_score.setRoom(engine::Rect({left, 0}, {right - left, engine::winSize().height}));
    }
}

void GameRoleNode::reSet(bool show)
{
    bull::GameRoleNode::reSet(show);
    m_score.reSet();
}

} // namespace tbnn_game
