/*
 * Describes the game's room list through traits for the shared lobby scene, and ties that list and
 * the table into one row of the game table.
 */
#include "betting/hcjlb/Lobby.h"

#include "betting/hcjlb/GameLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace hcjlb_game {

using namespace lobby;

namespace {

constexpr RoomListTraits kRooms{
    .list = kHighGrid,
    .card = captionedGridCard(gradeOrOne),
    .returnButton = {kLoginReturnPictures, {80, 585}},
    .prompt = kLightFieldRoomPrompt,
    .online = {.first = 0.5f, .showsFirstCount = true},
    .levelQuery = LevelQuery::Always,
    .enteredRoom = EnteredRoom::ServerIdUnlessPassword,
    .afterLogon = requestQuickSeat,
    .freeCaches = clearRes,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualifier matters: plain RoomLayer would name this game's own struct, not the shared
    // one.
    return lobby::RoomLayer::createScene(kRooms);
}

GameRow gameRow()
{
    GameRow row = roomListRow(601, "LuxuryCar/", RoomLayer::createScene);
    // The scene is passed as a function, so no table is built here.
    row.table = {GameLayer::createScene, SceneChange::Fade};
    return row;
}

} // namespace hcjlb_game
