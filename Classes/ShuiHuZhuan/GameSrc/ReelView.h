#pragma once

#include "ShuiHuZhuan/GameSrc/GameItem.h"
#include "ShuiHuZhuan/GameSrc/Protocol.h"

namespace shz_game {

/// The fifteen cells, and the lines and lights that mark a win on them.
class ReelView {
public:
    explicit ReelView(engine::Node& layout);

    void spin(const Grid& grid);
    /// Stops the cells and marks what has won. Returns whether any cell is lit.
    bool showResult(const SpinResult& result);
    void showAllNormal();

private:
    engine::Node& holderOf(int cell) const;
    void fill(const Grid& grid);
    void showLine(int line);
    void light(int cell);

    engine::Node& m_layout;
    engine::Node& m_effects;
    /// As the grid.
    std::array<GameItem*, kCells> m_cells{};
};

} // namespace shz_game
