#pragma once

#include "core/GameTable.h"

namespace brhj {

/// The list of the game's rooms.
struct RoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for pai gow.
GameRow gameRow();

} // namespace brhj
