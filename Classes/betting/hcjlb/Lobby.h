#pragma once

#include "core/GameTable.h"

namespace hcjlb_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for the luxury-car wheel.
GameRow gameRow();

} // namespace hcjlb_game
