/*
 * Adds banker and open-card marks to a seat and clears them together with its chat bubble.
 */
#include "table/bull/GameRoleNode.h"

#include "engine/ui/Layout.h"

namespace bull {

using namespace engine;

GameRoleNode::GameRoleNode(const table::SeatStyle& style, UIMessageInterface& notify, bool bubbleGrowsLeft)
    : SeatNode(style, notify, bubbleGrowsLeft), m_bankerMark(ui::get(item(), "banker")),
      m_openMark(ui::get(item(), "opencard"))
{
    // Named with its class because an override would not be reached from a constructor.
    GameRoleNode::reSet(false);
}

void GameRoleNode::reSet(bool show)
{
    setVisible(show && userId() != 0);
    switchToBanker(false);
    switchToOpenCard(false);
    hideChat();
}

} // namespace bull
