/*
 * Describes the game's way through the shared lobby: its rooms, the desks of the entered room,
 * then the table. gameRow is the entry point; logging on to a room fades to the desks, and the row
 * also says how GameScene is made. The two createScene functions only pair the shared layers with
 * the constants here.
 */
#include "errenniuniu/GameSrc/Lobby.h"

#include "errenniuniu/GameSrc/GameScene.h"
#include "lobby/desks/DeskLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace ernn_game {

using namespace lobby;

namespace {

constexpr RoomListTraits kRooms{
    .list = {.bottom = 130, .height = 360, .margin = 20},
    .card = {.picture = {"room_res/bt_room%d.png", oneOfFour},
             .title = {{"room_res/txt_room_%d.png", gradeUpToSix}, {18, 60}},
             .rows = {{{18, 5}, {15, -25}, {46, -51}}}},
    .online = {.first = 0, .interval = 20},
    .levelQuery = LevelQuery::UnlessVisitor,
    .clientVersion = kOlderClientVersion,
    .afterLogon = [] { fadeTo(DeskLayer::createScene()); },
    .rejoin = Rejoin::Once,
    .takesBackKey = true,
    .freeCaches = purgeCaches,
    .clearsKind = true,
};

// Rows are counted from the top of the page, but y from its bottom. On a page of 970 by 500 with
// desks 140 high, slot 3 is on the right in row 1: x is 727.5 and y is 500 - 280 - 20 = 200.
engine::Vec2 inTwoColumns(int slot, engine::Size page, float deskHeight)
{
    const int row = slot / 2;
    return {page.width * (slot % 2 == 0 ? 0.25 : 0.75), page.height - (row + 1) * deskHeight - row * 20};
}

constexpr DeskListTraits kDesks{
    .paging = {.size = {970, 500}, .center = {608, 320}, .turnThreshold = {}, .desksPerPage = 6, .place = inTwoColumns},
    .desk = {.numberX = 60,
             .numberStrip = "room_res/num_desk.png",
             .playingMark = DeskStyle::PlayingMark::Middle,
             .seatPictures = {"room_res/desk_seatR.png", "room_res/desk_seatL.png"},
             .firstSeat = {150, 6},
             .seatPitch = 208,
             .firstSeatTag = 1,
             .mostChairs = 2,
             .headSize = 90,
             .headStencil = "room_res/desk_seat.png",
             .nameSize = {92, 22},
             .readyMark = false},
    .returnButton = {kHallReturnButton.pictures, {1092, 589}},
    .quickEnterButton = {{"room_res/bt_quick_begin.png"}, {308, 595}},
    .lockButton = {{"room_res/bt_desk_encrypt.png"}, {88, 595}},
    .quickEnter = QuickEnter::RandomSeatWithGold,
    .seatPrompt = {},
    .lockPrompt = kDarkFieldLockPrompt,
    .takesLevelInfo = false,
    .followsDeskStatus = true,
    .clearsGameOptionSent = false,
    .takesBackKey = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualifier is needed: plain RoomLayer means this namespace's struct here, whose
    // createScene takes no traits.
    return lobby::RoomLayer::createScene(kRooms);
}

ScenePtr DeskLayer::createScene()
{
    return lobby::DeskLayer::createScene(kDesks);
}

GameRow gameRow()
{
    GameRow row = roomListRow(50, "RXERNN/", RoomLayer::createScene);
    row.table = {.create = engine::make<GameScene>, .change = SceneChange::Direct};
    return row;
}

} // namespace ernn_game
