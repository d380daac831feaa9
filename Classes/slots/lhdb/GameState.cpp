/*
 * Books a turn on the scene record: the stake leaves the balances, then a dealt board's drills or
 * groups leave the standing gems and their wins are added. Several boards can follow one stake,
 * and turnWin adds up over them until restart clears it.
 */
#include "slots/lhdb/GameState.h"

namespace lhdb_game {
namespace {

/// The score table counts in tenths of the line value.
constexpr int64_t kScoreDivisor = 10;

void credit(int64_t& balance, int64_t win)
{
    balance = std::min(balance + win, kMostPoints);
}

} // namespace

bool GameState::payStake()
{
    // Once every brick is broken, a turn costs nothing.
    const int64_t stake = bricksBroken == kAllBricks ? 0 : int64_t{cellScore} * lineCount * lineValue;
    if (points.total < stake)
        return false;
    points.total -= stake;
    points.game = std::max<int64_t>(points.game - stake, 0);
    return true;
}

CGameLogic::Groups GameState::explode(const CMD_S_Gem& dealt)
{
    const Board active = dealt.activeBoard();
    auto groups = CGameLogic::AiguilleJudgment(active);
    bricksBroken += static_cast<int32_t>(groups.size());
    // Gems are matched only when the active area holds no drill. A drill scores 0, so such a board
    // breaks bricks and pays nothing.
    if (groups.empty())
        groups = CGameLogic::EliminateJudgment(active);
    CGameLogic::SortExplosion(groups);

    for (GamJudgment& group : groups) {
        const int64_t tenths = int64_t{cellScore} * lineValue * CGameLogic::ObtainScore(group.type, group.count());
        group.lineScore = tenths / kScoreDivisor;
        group.lineCount = lineCount;
        // Multiplied by the lines before dividing, so less is lost to rounding: 25 tenths on 3
        // lines credit 7, while lineScore is 2.
        for (int64_t* balance : {&points.total, &points.game, &turnWin})
            credit(*balance, tenths * lineCount / kScoreDivisor);
        for (const Cell cell : group.cells)
            board[cell.column][cell.row] = kEmpty;
    }
    return groups;
}

void GameState::clearBoard()
{
    board = kEmptyBoard;
    preview = kEmptyRow;
}

void GameState::restart()
{
    clearBoard();
    turnWin = 0;
    bricksBroken = 0;
    level = 1;
    points.game = 0;
}

} // namespace lhdb_game
