/*
 * Moves the hall data into a game and out again. loadingGame() claims gameKind first, then fills
 * in rooms, search paths and table settings, and opens the lobby last, when all of this is in
 * place. If the lobby does not open, leaveGame() gives the claim back, so that another launch can
 * follow.
 */
#include "hall/Launcher.h"

#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameTable.h"
#include "engine/Caches.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace hall {
namespace {

std::vector<RoomPtr> offeredRooms(int kind)
{
    std::vector<RoomPtr> rooms;
    std::ranges::copy_if(HallDataMgr::getInstance().allRooms, std::back_inserter(rooms), [kind](const RoomPtr& room) {
        return room->kind == kind && room->serverType != kServerTypeMatch;
    });
    // A stable sort leaves rooms with equal keys in the order they have in allRooms.
    std::ranges::stable_sort(rooms, {}, &tagGameServer::sortKey);
    return rooms;
}

} // namespace

void loadingGame(int kind)
{
    auto& data = HallDataMgr::getInstance();
    engine::logInfo(engine::format("kindid = %u   loadtype=%d", data.gameKind, static_cast<int>(data.loginType)));
    const tagGameConfig* config = GameConfigMgr::getInstance().getGameConfigByKind(kind);
    if (data.gameKind != kNoGameKind || data.loginType == LoginType::None || !config)
        return;

    data.gameKind = kind;
    data.gameRooms = offeredRooms(kind);
    for (const std::string& path : config->searchpath)
        engine::files().addSearchPath(path);
    data.chairsPerTable = config->player;
    data.haveTableList = config->haveTableList;
    data.tablesPerPage = config->groupCount;
    data.filterBackMsg = config->filterBackMsg;
    if (!GameTable::getInstance().openLobby(kind))
        leaveGame();
}

void leaveGame()
{
    auto& data = HallDataMgr::getInstance();
    data.gameKind = kNoGameKind;
    data.bankRoute = BankRoute::Hall;
    // Goes through the folders of all configured games, as gameKind no longer tells which one was
    // running.
    for (const tagGameConfig& game : GameConfigMgr::getInstance().games()) {
        for (const std::string& path : game.searchpath)
            engine::files().removeSearchPath(path);
    }
    // Games use the same frame and animation names for different pictures.
    engine::animations().clear();
    engine::frames().clear();
    // Comes last, because cached frames and animations still hold their textures until they are
    // cleared.
    engine::textures().removeUnused();
}

} // namespace hall
