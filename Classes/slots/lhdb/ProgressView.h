#pragma once

#include "engine/Node.h"
#include "slots/lhdb/GameState.h"

#include <deque>

namespace lhdb_game {

/// Shows how far the game has come: the bricks, the level's title, the storage and the two balances.
class ProgressView {
public:
    ProgressView(const GameState& state, engine::Node& layout, engine::Node& boardArea);

    /// Shows all of it anew. The level's title comes in with its light, unless the table is only being set up.
    void restore(bool levelBegins = true);
    /// Breaks the current level's bricks that the state counts as broken.
    void updateBrick();
    void updatelevel() { showLevel(true); }
    /// Counts the figure from that value to the state's.
    void countStorageFrom(int64_t storage);
    void showgamesocre();

private:
    void initBrick();
    void removeBricks(int level);
    void showLevel(bool begins);
    void showTitleLight();
    void StorageUpdate();
    void showstorage();

    const GameState& m_state;
    engine::Node& m_layout;
    engine::Node& m_boardArea;
    /// The whole bricks of each level, the next to break first.
    std::array<std::deque<engine::Node*>, kBoardLevels> m_bricks;
    int64_t m_shownStorage = 0;
};

} // namespace lhdb_game
