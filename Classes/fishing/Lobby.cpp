/*
 * Supplies the fishing titles' rooms and desks to the shared lobby. gameRow makes the row for one
 * title; its room list fades to the desks after logon, and the table itself is an LkpyLevelMap
 * scene. The titles share one description of the desks, while the room list depends on the game
 * kind held in HallDataMgr.
 */
#include "fishing/Lobby.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "fishing/screen/LkpyLevelMap.h"
#include "lobby/desks/DeskLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace lkpy_game {

using namespace lobby;

namespace {

constexpr int kFirstTitle = 2010;

constexpr RoomListTraits kRooms{
    .list = kGrid,
    .card = {.picture = kGridCardPicture,
             .title = {{"room_res/txt_room_%d.png", gradeUpToSix}, {264, 140}},
             .backing = {{"room_res/txt_room.png"}, {0, 150}, true},
             .figures = RoomCardStyle::Figures::WithUnits,
             .rows = {{{236, 95}, {236, 71}, {266, 42}}}},
    .returnButton = {{"plazz/bt_return_0.png", "plazz/bt_return_1.png"}, {118, 596}},
    .online = {.first = 0, .interval = 5},
    .levelQuery = LevelQuery::UnlessVisitor,
    .afterLogon = [] { fadeTo(::DeskLayer::createScene()); },
    .rejoin = Rejoin::UnlessAsked,
};

// Differs from kRooms in the client version alone; as a copy, it follows any change made to
// kRooms.
constexpr RoomListTraits kLaterTitlesRooms = [] {
    RoomListTraits rooms = kRooms;
    rooms.clientVersion = kOlderClientVersion;
    return rooms;
}();

// Seats are 87 apart and a panel is 67 wide, which leaves 20 between neighbours; the ninth seat
// stands at 65 + 8 * 87 = 761.
constexpr DeskListTraits kDesks{
    .paging = {.fillsLastPage = false},
    // The first seat covers the left end, so the number and the lock stand at the right.
    .desk = {.picture = "plazz/desk_bg.png",
             .numberX = 754,
             .lockX = 754,
             .playingMark = DeskStyle::PlayingMark::None,
             .firstSeat = {65, 10},
             .seatPitch = 87,
             .firstSeatTag = 1,
             .mostChairs = 9,
             .panelWidth = 67,
             .headSize = 67,
             .headStencil = "room_res/desk_seat.png",
             .nameSize = {82, 20},
             .readyMark = false},
    .returnButton = {kHallReturnButton.pictures, {114, 596}},
    .quickEnterButton = {{"plazz/desk_quickEnter.png"}, {1028, 602}},
    .seatPrompt = {},
    .lockPrompt = kDarkFieldLockPrompt,
    .takesLevelInfo = false,
    .followsDeskStatus = true,
};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // One function serves the rows of all titles and takes no argument, so the kind must already
    // be set in HallDataMgr when the list opens.
    return lobby::RoomLayer::createScene(HallDataMgr::getInstance().gameKind == kFirstTitle ? kRooms
                                                                                            : kLaterTitlesRooms);
}

GameRow gameRow(int kind, const std::string& folder)
{
    GameRow row = roomListRow(kind, folder, RoomLayer::createScene);
    row.table = {LkpyLevelMap::createScene, SceneChange::Fade};
    row.asksForGameOnce = kind == kFirstTitle;
    return row;
}

} // namespace lkpy_game

lobby::ScenePtr DeskLayer::createScene()
{
    return lobby::DeskLayer::createScene(lkpy_game::kDesks);
}
