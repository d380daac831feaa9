/*
 * Describes the game to the lobby: the look and behaviour of its room list, and the row through
 * which the list and the table are opened.
 */
#include "betting/wxhh/Lobby.h"

#include "betting/wxhh/GameLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace wxhh_game {

using namespace lobby;

namespace {

// The close button's scale is a float division, about 0.54; with two integers it would be 0.
constexpr RoomListTraits kRooms{
    .list = {.kind = RoomArrangement::Kind::LayoutRow},
    .card = {.picture = {"room_res/im_room_type_%d.png", oneOfThree},
             .title = {{"room_res/txt_room_%d.png", gradeUpToSix}, {237, 115}},
             .figures = RoomCardStyle::Figures::WithUnits,
             .rows = {{{236, 78}, {236, 50}, {281, 19}}}},
    .prompt = {.frame = "room_res/im_pop_frame.png",
               .close = {"public_res/bt_pop_close.png"},
               .closeScale = 30.f / 56,
               .field = "bank_res/im_edit_frame.png",
               .fieldSize = {250, 50},
               .ok = {"room_res/bt_ensure.png"}},
    .connectsLate = true,
    .afterLogon = sitAtRandom,
    .freeCaches = purgeCaches,
    .clearsKind = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The namespace has to be spelt out, because RoomLayer alone means this game's own struct
    // here.
    return lobby::RoomLayer::createScene(kRooms);
}

GameRow gameRow()
{
    GameRow row = roomListRow(11, "FiveStars/", RoomLayer::createScene);
    row.takesGoldWithoutRoom = true;
    row.alwaysLeavesOnStandUp = true;
    // The scene function is handed over uncalled, so filling in the row builds no table.
    row.table = {GameLayer::createScene, SceneChange::Fade};
    return row;
}

} // namespace wxhh_game
