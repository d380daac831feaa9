#pragma once

#include "core/GameTable.h"

namespace lhdb_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for the gem game.
GameRow gameRow();

} // namespace lhdb_game
