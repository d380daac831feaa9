/*
 * Describes this game's lobby to the shared lobby code and registers its scenes. The behaviour is
 * set in constant traits whose function members point back into this file, so the shared scenes
 * call out for resources, help, settings and the anti-cheat layer. gameRow() ties lobby, waiting
 * scene and table together.
 */
#include "NiuNiu/PlazaSceneUI/Lobby.h"

#include "NiuNiu/GameSceneUI/GameScene.h"
#include "engine/Director.h"
#include "lobby/Preload.h"
#include "lobby/tables/PlazaScene.h"
#include "lobby/tables/TempGameScene.h"
#include "table/LobbyPanels.h"

namespace nn_game {

using namespace lobby;

namespace {

void putFoldersInFront()
{
    addGameFolder("ROZOVIDU/");
    addGameFolder("ROZOVIDU/HD/");
}

// The lobby is built anew here, so nothing from the scene that led to the help page carries over.
void backFromHelp()
{
    constexpr engine::Transition kSlideIn{engine::Transition::Kind::SlideInFromRight, 0.25f};
    engine::director().replaceScene(PlazaScene::createScene(), kSlideIn);
}

std::shared_ptr<engine::Node> createAntiCheatLayer()
{
    return engine::make<table::AntiCheatLayer>(table::AntiCheatTraits{.exitLeavesRoom = false});
}

constexpr PlazaTraits kLobby{
    .kind = 27,
    .rooms = {.pictureFolder = "plaza/", .pollsOnline = true, .countsKnownUsers = true},
    .tables = {.seatSlots = 4,
               .seatPicture = "plaza/desk_noBody.png",
               .seatsAsLaidOut = true,
               .readyMarkY = -10,
               .nameColor = engine::kWhite},
    .loadRes = putFoldersInFront,
    .music = "sound_res/backaudio/backMusic.mp3",
    .levelQuery = LevelQuery::UnlessVisitor,
    .managedScenes = false,
    .backKey = PlazaBackKey::LikeReturnButton,
    .promptKeepsText = true,
    .createAntiCheatLayer = createAntiCheatLayer,
    .createHelpScene = [] { return table::HelpLayer::createScene({.back = backFromHelp, .textWidth = 700}); },
    .showSettings = [](UILayer& layer) { table::showLobbySettings(layer, table::kSavingSettings); },
};

constexpr WaitingTraits kWaiting{.backgroundFolder = "game/", .noticeFolder = "public_res/"};

} // namespace

// The qualified name is needed: a plain PlazaScene would mean the class this function belongs to,
// not the shared one.
ScenePtr PlazaScene::createScene()
{
    return engine::make<lobby::PlazaScene>(kLobby);
}

ScenePtr TempGameScene::createScene()
{
    return engine::make<lobby::TempGameScene>(kWaiting);
}

// The row starts from what the lobby traits yield; the waiting scene and the table are then set on
// top, so they must come after rowFor().
GameRow gameRow()
{
    GameRow row = lobby::PlazaScene::rowFor(kLobby);
    row.waiting = {.create = TempGameScene::createScene};
    row.table = {.create = engine::make<GameScene>, .change = SceneChange::Direct};
    return row;
}

} // namespace nn_game
