/*
 * Shows a panel with a join and an exit button, whose further effects the traits choose. Joining
 * asks for a seat without naming a table or chair, marks the join and then runs the caller's hook,
 * if there is one. Exiting drops the room connection first if the traits say so.
 */
#include "table/AntiCheatLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/BackKey.h"
#include "engine/ui/Ui.h"

namespace table {

using namespace engine;

void AntiCheatLayer::showGrouping(Node& /*panel*/)
{
    HallDataMgr::getInstance().AddpopLayer("系统提示", "正在进行分组,请稍后...", ModeType::Wait);
}

void AntiCheatLayer::init()
{
    Node& root = ui::addLayout(*this, "game/AntiCheatLayer.csb");
    ui::onClick(root, "join_btn", [this] { join(); });
    ui::onClick(root, "exit_btn", [this] { exit(); });
    if (m_traits.takesBackKey)
        BackKey::getInstance().attach(*this, [this] { exit(); });
}

void AntiCheatLayer::join()
{
    GameDataMgr::getInstance().requestSitdown(kNoTable, kNoChair);
    GameDataMgr::getInstance().setAntiCheatJoin(true);
    if (m_traits.onJoin)
        m_traits.onJoin(*this);
}

void AntiCheatLayer::exit()
{
    if (m_traits.exitLeavesRoom) {
        HallDataMgr::getInstance().bankRoute = BankRoute::Hall;
        NetworkMgr::getInstance().Disconnect(Data_Room);
        GameDataMgr::getInstance().setEnterAntiCheat(false);
    }
    // Comes last, since the removal may destroy this object.
    removeFromParent();
}

} // namespace table
