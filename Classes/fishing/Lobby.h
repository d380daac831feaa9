#pragma once

#include "core/GameTable.h"

/// The desks of the entered room.
struct DeskLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

namespace lkpy_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for each of the three fishing titles.
GameRow gameRow(int kind, const std::string& folder);

} // namespace lkpy_game
