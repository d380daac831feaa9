/*
 * Plugs the variant into the shared lobby: two constant trait sets configure the common plaza and
 * waiting scenes, and gameRow bundles the ways to create all three scenes for the lobby to use.
 */
#include "HLRivOrIdi/PlazaSceneUI/Lobby.h"

#include "HLRivOrIdi/GameSceneUI/GameScene.h"
#include "lobby/tables/PlazaScene.h"
#include "lobby/tables/TempGameScene.h"
#include "table/LobbyPanels.h"

namespace hlland_game {

using namespace lobby;

namespace {

std::shared_ptr<engine::Node> createAntiCheatLayer()
{
    return engine::make<table::AntiCheatLayer>(table::AntiCheatTraits{.onJoin = table::AntiCheatLayer::showGrouping});
}

// The function pointers and captureless lambdas keep this a constant, so they can't hold any state
// of a lobby.
constexpr PlazaTraits kLobby{
    .kind = 26,
    .music = "sound_res/BACK_MUSIC.wav",
    .entersGameOnMessage = true,
    .hasTaskAndBankScenes = true,
    .usesLayoutReturnButton = true,
    .lockNotice = "请输入桌子进入密码。",
    .promptClicks = true,
    .createAntiCheatLayer = createAntiCheatLayer,
    .createHelpScene = [] { return table::HelpLayer::createScene({.back = table::reopenLobby, .listsFiles = true}); },
    .showSettings = [](UILayer& layer) { table::showLobbySettings(layer, table::kClickingSettings); },
};

constexpr WaitingTraits kWaiting{.noticeFolder = "public_res/"};

} // namespace

ScenePtr PlazaScene::createScene()
{
    return engine::make<lobby::PlazaScene>(kLobby);
}

ScenePtr TempGameScene::createScene()
{
    return engine::make<lobby::TempGameScene>(kWaiting);
}

// The row starts out from the lobby's traits; the table scene, with the resources to load for it,
// and the waiting scene are added here.
GameRow gameRow()
{
    GameRow row = lobby::PlazaScene::rowFor(kLobby);
    row.table = {.create = [] { return engine::make<GameScene>(); }, .resources = GameScene::uiAsynLoadResource};
    row.waiting = {.create = TempGameScene::createScene};
    return row;
}

} // namespace hlland_game
