/*
 * Enters the game into the hall: gameRow joins the room list and the table scene, and the list
 * itself is the shared lobby::RoomLayer, fed with this game's constant traits.
 */
#include "betting/brnn/Lobby.h"

#include "betting/brnn/GameLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace brnn_game {

using namespace lobby;

namespace {

constexpr RoomListTraits kRooms{
    .card = {.picture = {"room_res/bt_room_%d.png", cappedOneOfFour},
             .title = {{"room_res/txt_room_%d.png", gradeUpToTen}, {38, 45}},
             .rows = {{{33, -4}, {33, -34}, {66, -65}}}},
    .prompt = kTallRoomPrompt,
    .online = {.first = 0, .interval = 20},
    .connectsLate = true,
    .afterLogon = sitAtSharedTable,
    .takesBackKey = true,
    .freeCaches = purgeCaches,
    .clearsKind = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualifier is needed, as plain RoomLayer means this very struct inside its own member
    // function.
    return lobby::RoomLayer::createScene(kRooms);
}

GameRow gameRow()
{
    GameRow row = roomListRow(104, "RXBRNN/", RoomLayer::createScene);
    row.hostBackKey = true;
    row.takesGoldWithoutRoom = true;
    row.table = {GameLayer::createScene, SceneChange::Fade};
    return row;
}

} // namespace brnn_game
