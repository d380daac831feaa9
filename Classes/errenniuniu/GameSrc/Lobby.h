#pragma once

#include "core/GameTable.h"

namespace ernn_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The desks of the entered room.
struct DeskLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for two-player bull.
GameRow gameRow();

} // namespace ernn_game
