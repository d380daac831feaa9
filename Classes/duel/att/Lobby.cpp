/*
 * Supplies what the shared lobby code needs for video poker: the traits of its room list, whose
 * logon hook asks for a seat, and the row that leads from that list to the game scene.
 */
#include "duel/att/Lobby.h"

#include "DataMgrSrc/NetworkMgr.h"
#include "duel/att/AttGameScene.h"
#include "lobby/rooms/RoomLayer.h"

namespace att_game {

using namespace lobby;

namespace {

// Runs through `afterLogon`. The request names neither table nor chair, so the choice is left to
// the server.
void sitAtAnyMachine()
{
    sitAtRandom();
    NetworkMgr::getInstance().sendSitDown(kNoTable, kNoChair);
}

constexpr RoomListTraits kRooms{
    .list = kHighColumns,
    .card = captionedColumnCard({"attRes/room_Res/bt_room_%d.png", cappedOneOfFour}, "attRes/room_Res/txt_room_%d.png"),
    .returnButton = {kCommonReturnPictures, {60, 590}},
    .prompt = kTallRoomPrompt,
    .connectsLate = true,
    .afterLogon = sitAtAnyMachine,
    .freeCaches = purgeCaches,
    .clearsKind = true,
};

} // namespace

GameRow gameRow()
{
    GameRow row = roomListRow(802, "RXATT/", AttRoomLayer::createScene);
    row.table = {.create = AttGameScene::createScene, .change = SceneChange::Fade};
    return row;
}

} // namespace att_game

lobby::ScenePtr AttRoomLayer::createScene()
{
    return lobby::RoomLayer::createScene(att_game::kRooms);
}
