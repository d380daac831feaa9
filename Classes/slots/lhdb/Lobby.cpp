/*
 * Describes the gem game to the lobby as data: the look and behaviour of its room list, and the
 * scene to open for its table. The lobby's shared room layer does the work from these values.
 */
#include "slots/lhdb/Lobby.h"

#include "lobby/rooms/RoomLayer.h"
#include "slots/lhdb/GameLayer.h"

namespace lhdb_game {

using namespace lobby;

namespace {

constexpr RoomListTraits kRooms{
    .list = kHighColumns,
    .card = captionedColumnCard({"room_res/bt_room.png"}, "room_res/txt_room_%d.png"),
    .returnButton = {kCommonReturnPictures, {60, 590}},
    .prompt = {.close = {"public_res/bt_close_0.png"},
               .closeInset = 10,
               .field = "bank_res/im_edit_frame.png",
               .fieldSize = {250, 50},
               .ok = {"public_res/bt_ensure.png"}},
    .music = "sound_res/BACK_MUSIC.mp3",
    .clientVersion = kOlderClientVersion,
    .connectsLate = true,
    .enteredRoom = EnteredRoom::Index,
    .afterLogon = sitAtRandom,
    .freeCaches = purgeCaches,
    .clearsKind = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualifier is needed, as a plain RoomLayer here means this game's own struct, whose
    // createScene takes no traits.
    return lobby::RoomLayer::createScene(kRooms);
}

GameRow gameRow()
{
    GameRow row = roomListRow(901, "RXLHDB/", RoomLayer::createScene);
    // Added after roomListRow has filled in the room list, so the row leads to both scenes.
    row.table = {.create = GameLayer::createScene, .change = SceneChange::Fade};
    return row;
}

} // namespace lhdb_game
