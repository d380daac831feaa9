/*
 * Connects golden flower to the shared lobby: the room list, the choice between desks and
 * automatic seating, the preloading of pictures, and the row through which the game is registered.
 * The scenes are the lobby's own, shaped by the traits given here.
 */
#include "duel/zjh/Lobby.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "duel/zjh/GameLayer.h"
#include "engine/Caches.h"
#include "lobby/Preload.h"
#include "lobby/desks/DeskLayer.h"
#include "lobby/desks/DistributeLayer.h"
#include "lobby/rooms/RoomLayer.h"

namespace zjh_game {

using namespace lobby;

namespace {

// Runs after the logon to a room. An anti-cheat room offers no choice of desk, so its players go
// to the waiting scene instead.
void chooseSeat()
{
    fadeTo(HallDataMgr::getInstance().room.isAntiCheat() ? DistributeLayer::createScene() : DeskLayer::createScene());
}

constexpr RoomListTraits kRooms{
    .list = kGrid,
    .card = {.picture = kGridCardPicture,
             .title = {{"room_res/room_type_%d.png", gradeOrOne}, {68, 135}, true},
             .figures = RoomCardStyle::Figures::WithUnits,
             .rows = {{{251, 78}, {251, 48}, {277, 18}}}},
    .prompt = kLightFieldRoomPrompt,
    .loadRes = RoomLayer::loadRes,
    .levelQuery = LevelQuery::Always,
    .afterLogon = chooseSeat,
    .freeCaches = clearRes,
};

constexpr DeskListTraits kDesks{};

} // namespace

ScenePtr RoomLayer::createScene()
{
    // The qualification is needed: inside this struct a bare RoomLayer means the struct itself,
    // whose createScene takes no traits.
    return lobby::RoomLayer::createScene(kRooms);
}

ScenePtr DeskLayer::createScene()
{
    return lobby::DeskLayer::createScene(kDesks);
}

ScenePtr DistributeLayer::createScene()
{
    return lobby::DistributeLayer::createScene(lobby::DistributeLayer::Wait::Silently);
}

void RoomLayer::loadRes()
{
    addGameFolder("RXZjh/game_res/");
    preloadTexture("game_res/card1.png");
    preloadTexture("game_res/card2.png");
    preloadSheet("game_res/brows.plist");
    preloadSheet("game_res/vs.plist");
    for (const std::string name : {"card_break.png", "card_back.png"}) {
        // The frame is registered under the bare file name, without its folder, and only if the
        // texture has loaded.
        if (preloadTexture("game_res/" + name))
            engine::frames().add(name, engine::picture("game_res/" + name).part({0, 0, 89, 119}));
    }
    preloadAnimation("vs_animate", "vs_%02d.png", 0.2f);
}

GameRow gameRow()
{
    GameRow row = roomListRow(6, "RXZjh/", RoomLayer::createScene);
    row.table = {.create = GameLayer::createScene, .change = SceneChange::Fade};
    return row;
}

} // namespace zjh_game
