#pragma once

#include "slots/lhdb/Protocol.h"

namespace lhdb_game {

/// The scene record as play changes it: the balances, the bricks and the gems that stand. It shows and sends nothing.
struct GameState : CMD_S_Status {
    /// What the current turn has won so far.
    int64_t turnWin = 0;

    /// False, with nothing changed, when the total points do not cover the stake.
    bool payStake();
    /// Takes the drills of a dealt board's active area, or else its groups, off the standing gems, and books their
    /// bricks and wins.
    CGameLogic::Groups explode(const CMD_S_Gem& dealt);
    void clearBoard();
    /// A new game with the same total points and stake.
    void restart();
};

} // namespace lhdb_game
