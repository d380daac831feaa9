#pragma once

#include "core/GameTable.h"

namespace wxhh_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for five-suit betting.
GameRow gameRow();

} // namespace wxhh_game
