#pragma once

#include "core/GameTable.h"

namespace brnn_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for hundred-player bull.
GameRow gameRow();

} // namespace brnn_game
