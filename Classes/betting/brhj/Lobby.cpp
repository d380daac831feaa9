/*
 * Describes the game's room list as data for the shared lobby code, and builds the row through
 * which the game table opens that list and the table scene.
 */
#include "betting/brhj/Lobby.h"

#include "betting/brhj/GameLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace brhj {

using namespace lobby;

namespace {

constexpr RoomListTraits kRooms{
    .list = kHighColumns,
    .card = captionedColumnCard({"RedNineBattle/room_res/bt_room_%d.png", cappedOneOfFour},
                                "RedNineBattle/room_res/txt_room_%d.png"),
    .returnButton = {kCommonReturnPictures, {60, 590}},
    .prompt = kTallRoomPrompt,
    .connectsLate = true,
    .afterLogon = sitAtSharedTable,
    .freeCaches = purgeCaches,
    .clearsKind = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualification matters: inside this struct, the bare name RoomLayer means the struct
    // itself.
    return lobby::RoomLayer::createScene(kRooms);
}

GameRow gameRow()
{
    GameRow row = roomListRow(602, "RedNineBattle/", RoomLayer::createScene);
    // Completes the row from roomListRow with the scene of the table itself, which fades in.
    row.table = {GameLayer::createScene, SceneChange::Fade};
    return row;
}

} // namespace brhj
