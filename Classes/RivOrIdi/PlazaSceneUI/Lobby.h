#pragma once

#include "core/GameTable.h"

namespace ddz_game {

/// The game's lobby: its rooms and their tables.
struct PlazaScene {
    static std::shared_ptr<engine::Scene> createScene();
};

/// Shown between two tables.
struct TempGameScene {
    static std::shared_ptr<engine::Scene> createScene();
};

/// The game table's row for the classic landlord game.
GameRow gameRow();

} // namespace ddz_game
