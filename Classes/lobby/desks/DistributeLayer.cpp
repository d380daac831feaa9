/*
 * Loads a layout and wires its two buttons: one returns to the room list, the other asks for a
 * seat without naming a table or chair.
 */
#include "lobby/desks/DistributeLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace lobby {

DistributeLayer::DistributeLayer(Wait wait)
{
    Node& root = ui::addLayout(*this, "studioUi/distributeLayer.json", 1);
    ui::onClick(root, "exitBtn", returnToRoomList);
    // Captures wait by value, because the click comes after the constructor has returned.
    ui::onClick(root, "distributeBtn", [wait] {
        if (wait == Wait::BehindPopUp)
            HallDataMgr::getInstance().AddpopLayer("", "", ModeType::Wait);
        NetworkMgr::getInstance().sendSitDown(kNoTable, kNoChair);
    });
}

} // namespace lobby
