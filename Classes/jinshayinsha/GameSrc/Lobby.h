#pragma once

#include "core/GameTable.h"

namespace jsys_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for the shark-and-animal wheel.
GameRow gameRow();

} // namespace jsys_game
