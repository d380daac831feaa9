/*
 * Fits the shared lobby scenes to this game by handing them its pictures and callbacks. After a
 * room logon the player goes on to the allocation scene in an anti-cheat room and to the desk list
 * in another. The game row ties the room list and the table scene together for the hall.
 */
#include "duel/gswz/Lobby.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "duel/gswz/GameLayer.h"
#include "lobby/Preload.h"
#include "lobby/desks/DeskLayer.h"
#include "lobby/desks/DistributeLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace gswz_game {

using namespace lobby;

namespace {

void chooseSeat()
{
    fadeTo(HallDataMgr::getInstance().room.isAntiCheat() ? DistributeLayer::createScene() : DeskLayer::createScene());
}

constexpr RoomListTraits kRooms{
    .list = kHighGrid,
    .card = captionedGridCard(gradeItself),
    .returnButton = {kLoginReturnPictures, {80, 585}},
    .prompt = kLightFieldRoomPrompt,
    .loadRes = RoomLayer::loadRes,
    .levelQuery = LevelQuery::Always,
    .afterLogon = chooseSeat,
    .freeCaches = clearRes,
};

constexpr DeskListTraits kDesks = [] {
    // A copy of the shared traits, in which only the desk style is replaced.
    DeskListTraits desks = kSpacedDeskList;
    desks.desk = {.playingMark = DeskStyle::PlayingMark::None, .firstSeatTag = 1, .readyMark = false};
    return desks;
}();

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The `lobby::` is needed: the bare name means this game's own class, whose createScene takes
    // no traits.
    return lobby::RoomLayer::createScene(kRooms);
}

ScenePtr DeskLayer::createScene()
{
    return lobby::DeskLayer::createScene(kDesks);
}

ScenePtr DistributeLayer::createScene()
{
    return lobby::DistributeLayer::createScene(lobby::DistributeLayer::Wait::BehindPopUp);
}

void RoomLayer::loadRes()
{
    addGameFolder("RXGswz/game_res/");
    preloadTexture("cards.png");
    preloadSheet("game_res/brows.plist");
    preloadTexture("studioUi/gameMain/SH_tips_showhand.png");
    preloadAnimation("suoHa", "suoHa_%d.png", 0.1f);
}

GameRow gameRow()
{
    GameRow row = roomListRow(801, "RXGswz/", RoomLayer::createScene);
    row.table = {.create = GameLayer::createScene, .change = SceneChange::Fade};
    return row;
}

} // namespace gswz_game
