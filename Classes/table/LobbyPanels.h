#pragma once

#include "table/AntiCheatLayer.h"
#include "table/HelpLayer.h"
#include "table/SettingLayer.h"

namespace table {

/// Shows the settings panel over a lobby layer, which keeps it from the first time on.
void showLobbySettings(UILayer& lobby, const SoundControlTraits& traits);

/// The way back from the help scene.
void reopenLobby();

} // namespace table
