#pragma once

#include "slots/lhdb/GameState.h"
#include "slots/lhdb/Sprites.h"

namespace lhdb_game {

/// Moves the standing gems: each step changes the state's board and its sprites together. The turn decides when.
class BoardView {
public:
    BoardView(GameState& state, engine::Node& area, engine::Node& scorePanel);

    /// Shows the state's gems in place of the present ones. Returns whether any stands on the board.
    bool restore();
    /// Fills one empty cell of the active area, or else of the preview. False when there is none.
    bool gemupdate(const CMD_S_Gem& dealt);
    /// Blows up the sprites of a group that has left the state, and lists its score.
    void explode(const GamJudgment& group);
    /// Closes the gaps in the active area. Returns whether any gem moved.
    bool LandingGemBottom(const CMD_S_Gem& dealt);
    void gemAway();
    void showTurnWin(int64_t win);
    void gemscoreremove();

private:
    using Slot = engine::Ref<GameGem>;

    Slot& slotAt(Cell cell);
    int32_t& valueAt(Cell cell);
    void showgem(int32_t type, Cell cell);
    void moveGem(Cell from, Cell to);
    void clearGem();
    void explosionScoreShow(const GamJudgment& group);

    GameState& m_state;
    engine::Node& m_area;
    engine::Node& m_scorePanel;
    /// [column][row], the preview row included.
    std::array<std::array<Slot, GameGem::kPreviewRow + 1>, kBoardSide> m_gems;
    std::vector<engine::Node*> m_scoreRows;
};

} // namespace lhdb_game
