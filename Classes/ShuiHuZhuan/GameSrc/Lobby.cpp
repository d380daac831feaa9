/*
 * Sets up this game's room list, desk list and seat distribution by handing constant settings to
 * the shared lobby layers. gameRow() then puts the scene creators of the room list and the table
 * into one record.
 */
#include "ShuiHuZhuan/GameSrc/Lobby.h"

#include "ShuiHuZhuan/GameSrc/shz_GameLayer.h"
#include "lobby/desks/DeskLayer.h"
#include "lobby/desks/DistributeLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace shz_game {

using namespace lobby;

namespace {

constexpr RoomCardStyle kCard = [] {
    RoomCardStyle card = captionedGridCard(gradeItself);
    card.picture = {"shz_res/common/Commom_Room.png"};
    card.rows = {{{200, 120}, {200, 90}, {200, 60}}};
    card.captionsAt = 200;
    return card;
}();

// Runs as the afterLogon step of kRooms; no seat is requested when requireGold() returns false.
void sitWithGold()
{
    if (requireGold())
        requestQuickSeat();
}

constexpr RoomListTraits kRooms{
    .list = kHighGrid,
    .card = kCard,
    .returnButton = {kCommonReturnPictures, {60, 585}},
    .prompt = kLightFieldRoomPrompt,
    .levelQuery = LevelQuery::Always,
    .afterLogon = sitWithGold,
    .rejoin = Rejoin::Never,
    .freeCaches = clearRes,
};

// Starts from the shared spaced list and changes only how quick entry picks a seat.
constexpr DeskListTraits kDesks = [] {
    DeskListTraits desks = kSpacedDeskList;
    desks.quickEnter = QuickEnter::RandomSeat;
    return desks;
}();

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The lobby:: prefix is needed, since RoomLayer alone would mean this game's own class here.
    return lobby::RoomLayer::createScene(kRooms);
}

ScenePtr SHZ_DeskLayer::createScene()
{
    return lobby::DeskLayer::createScene(kDesks);
}

ScenePtr DistributeLayer::createScene()
{
    return lobby::DistributeLayer::createScene(lobby::DistributeLayer::Wait::BehindPopUp);
}

GameRow gameRow()
{
    GameRow row = roomListRow(902, "shz_res/", RoomLayer::createScene);
    row.table = {.create = GameLayer::createScene, .change = SceneChange::Fade};
    return row;
}

} // namespace shz_game
