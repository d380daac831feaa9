/*
 * Changes lobby screens and drops what a game has loaded. returnToRoomList and removeGameFolders
 * look the game up by HallDataMgr's gameKind, so it must still name the game being left when they
 * run.
 */
#include "lobby/Navigation.h"

#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/GameTable.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Files.h"

using namespace engine;

namespace lobby {

void fadeTo(ScenePtr scene)
{
    constexpr Transition kFade{Transition::Kind::Fade, 0.3f};
    director().replaceScene(std::move(scene), kFade);
}

void returnToRoomList()
{
    auto& hall = HallDataMgr::getInstance();
    fadeTo(GameTable::getInstance().rowOf(hall.gameKind).lobby.create());
    NetworkMgr::getInstance().Disconnect(Data_Room);
    hall.tables.clear();
}

void removeGameFolders()
{
    const int kind = HallDataMgr::getInstance().gameKind;
    std::vector<std::string> folders;
    if (const tagGameConfig* config = GameConfigMgr::getInstance().getGameConfigByKind(kind))
        folders = config->searchpath;
    // The folder name has to end in a slash: "abc/" gives "abc/" and "abc/game_res/".
    if (const std::string& own = GameTable::getInstance().rowOf(kind).folder; !own.empty())
        folders.insert(folders.end(), {own, own + "game_res/"});
    // The path is built as in addGameFolder, so that it equals the one added there.
    for (const std::string& folder : folders)
        files().removeSearchPath(files().writablePath() + folder);
}

void purgeCaches()
{
    frames().clear();
    textures().removeUnused();
}

void clearRes()
{
    animations().clear();
    frames().clear();
    textures().clear();
}

} // namespace lobby
