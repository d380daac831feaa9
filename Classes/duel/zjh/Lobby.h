#pragma once

#include "core/GameTable.h"

namespace zjh_game {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
    /// Loads the table's pictures ahead of it.
    static void loadRes();
};

/// The desks of the entered room.
struct DeskLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// Stands in for the desks where the room seats its players itself.
struct DistributeLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for golden flower.
GameRow gameRow();

} // namespace zjh_game
