#pragma once

#include "core/GameTable.h"

/// The list of the video-poker rooms.
struct AttRoomLayer {
    static std::shared_ptr<engine::Scene> createScene();
};

namespace att_game {

/// The game table's row for video poker.
GameRow gameRow();

} // namespace att_game
