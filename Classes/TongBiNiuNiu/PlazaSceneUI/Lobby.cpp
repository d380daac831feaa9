/*
 * Describes this game to the shared lobby: kLobby and kWaiting set up the shared scenes, and
 * gameRow joins lobby, waiting scene and table in one entry.
 */
#include "TongBiNiuNiu/PlazaSceneUI/Lobby.h"

#include "TongBiNiuNiu/GameSceneUI/GameScene.h"
#include "lobby/tables/PlazaScene.h"
#include "lobby/tables/TempGameScene.h"
#include "table/LobbyPanels.h"

namespace tbnn_game {

using namespace lobby;

namespace {

std::shared_ptr<engine::Node> createAntiCheatLayer()
{
    return engine::make<table::AntiCheatLayer>(table::AntiCheatTraits{.onJoin = table::AntiCheatLayer::showGrouping});
}

constexpr PlazaTraits kLobby{
    .kind = 36,
    .tables = {.seatSlots = 6, .columns = 1, .touchWidth = 900, .readyMarkY = {}},
    .music = "sound_res/BACK_MUSIC.wav",
    .usesLayoutReturnButton = true,
    .lockNotice = "请输入桌子进入密码。",
    .promptClicks = true,
    .createAntiCheatLayer = createAntiCheatLayer,
    .showSettings = [](UILayer& layer) { table::showLobbySettings(layer, table::kClickingSettings); },
};

constexpr WaitingTraits kWaiting{};

} // namespace

ScenePtr PlazaScene::createScene()
{
    return engine::make<lobby::PlazaScene>(kLobby);
}

ScenePtr TempGameScene::createScene()
{
    return engine::make<lobby::TempGameScene>(kWaiting);
}

GameRow gameRow()
{
    // The row comes from the same traits as the lobby scene, and the waiting and table parts are
    // then filled in.
    GameRow row = lobby::PlazaScene::rowFor(kLobby);
    row.waiting = {.create = TempGameScene::createScene};
    // The resource list is the function that GameScene's constructor also calls, so both name the
    // same files.
    row.table = {.create = engine::make<GameScene>, .resources = GameScene::uiAsynLoadResource};
    return row;
}

} // namespace tbnn_game
