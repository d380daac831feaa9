#pragma once

#include "core/GameTable.h"

namespace shz_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The desks of the entered room. The room list seats the player without it.
struct SHZ_DeskLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// Stands in for the desks where the room seats its players itself.
struct DistributeLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for the reel slot machine.
GameRow gameRow();

} // namespace shz_game
