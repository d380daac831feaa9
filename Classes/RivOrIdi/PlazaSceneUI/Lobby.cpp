/*
 * Fits the classic game into the shared lobby. Two constant trait tables configure the lobby scene
 * and the waiting scene, and `gameRow` joins both with the game table. The prize wheel is reached
 * in two ways: on joining in the anti-cheat layer, and as the diversion of the waiting scene.
 */
#include "RivOrIdi/PlazaSceneUI/Lobby.h"

#include "RivOrIdi/GameSceneUI/GameScene.h"
#include "RivOrIdi/GameSceneUI/PrizeLayer.h"
#include "lobby/Preload.h"
#include "lobby/tables/PlazaScene.h"
#include "lobby/tables/TempGameScene.h"
#include "table/LobbyPanels.h"

namespace ddz_game {

using namespace lobby;

namespace {

std::shared_ptr<engine::Node> createAntiCheatLayer()
{
    return engine::make<table::AntiCheatLayer>(
        table::AntiCheatTraits{.onJoin = [](engine::Node& panel) { panel.add<PrizeLayer>(); }, .takesBackKey = true});
}

// The lambdas capture nothing, which lets the whole table be a compile-time constant.
constexpr PlazaTraits kLobby{
    .kind = 200,
    .rooms = {.listY = 110, .rearranged = true, .pollsOnline = true},
    .loadRes = [] { preloadSheet("game/prize/Prize.plist"); },
    .entersGameOnMessage = true,
    .hasTaskAndBankScenes = true,
    .backKey = PlazaBackKey::ToHall,
    .createAntiCheatLayer = createAntiCheatLayer,
    .createHelpScene = [] { return table::HelpLayer::createScene({.back = table::reopenLobby}); },
    .showSettings = [](UILayer& layer) { table::showLobbySettings(layer, table::kSavingSettings); },
};

constexpr WaitingTraits kWaiting{
    .createDiversion = []() -> std::shared_ptr<engine::Node> { return engine::make<PrizeLayer>(); }};

} // namespace

ScenePtr PlazaScene::createScene()
{
    // The qualifier is needed: inside this method a bare `PlazaScene` means the struct of this
    // namespace, not the shared scene.
    return engine::make<lobby::PlazaScene>(kLobby);
}

ScenePtr TempGameScene::createScene()
{
    return engine::make<lobby::TempGameScene>(kWaiting);
}

GameRow gameRow()
{
    GameRow row = lobby::PlazaScene::rowFor(kLobby);
    // The resources are given as a function, not as a list, so building the row does not yet touch
    // the search paths.
    row.table = {.create = [] { return engine::make<GameScene>(); }, .resources = GameScene::uiAsynLoadResource};
    row.waiting = {.create = TempGameScene::createScene};
    return row;
}

} // namespace ddz_game
