/*
 * Opens the settings panel over a lobby and leads back to the lobby of the current game kind.
 */
#include "table/LobbyPanels.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameTable.h"

namespace table {

void showLobbySettings(UILayer& lobby, const SoundControlTraits& traits)
{
    constexpr char kName[] = "settings";
    auto* panel = lobby.child<SettingLayer>(kName);
    // The traits count only here; later calls find the panel by name.
    if (!panel)
        panel = &lobby.addAt<SettingLayer>({.z = 1, .name = kName}, traits, &lobby);
    panel->showLayer(true);
}

void reopenLobby()
{
    GameTable::getInstance().openLobby(HallDataMgr::getInstance().gameKind);
}

} // namespace table
