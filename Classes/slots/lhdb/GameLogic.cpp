/*
 * Finds groups of equal gems that touch, drops those too small to explode and looks up what a type
 * and size score. The scan hands cell after cell to a flood fill, which empties what it collects,
 * so it works on its own copy of the board. The board functions keep nothing between calls, while
 * the weighted pick keeps a drift that carries over to the next one.
 */
#include "slots/lhdb/GameLogic.h"

#include <algorithm>
#include <numeric>

namespace lhdb_game {
namespace {

constexpr int kKindsPerBand = 5;
constexpr int kSmallestGroup = 4;
constexpr int kScoreColumns = 11;
constexpr int32_t kHeaviestWeight = 99999;

/// By type, and by how far the group exceeds its minimum size.
constexpr int32_t kScores[kGemKinds][kScoreColumns] = {
    {2, 4, 5, 8, 10, 20, 30, 50, 100, 200, 400},
    {4, 5, 10, 20, 30, 50, 100, 250, 500, 750, 800},
    {5, 10, 20, 40, 80, 160, 500, 1000, 2000, 5000, 6000},
    {10, 30, 50, 60, 100, 750, 1000, 10000, 20000, 50000, 60000},
    {20, 50, 100, 500, 1000, 2000, 5000, 20000, 50000, 60000, 80000},
    {2, 4, 5, 8, 10, 20, 30, 50, 100, 200, 450},
    {4, 5, 10, 20, 30, 50, 100, 250, 500, 750, 1000},
    {5, 10, 20, 40, 80, 160, 500, 1000, 2000, 5000, 7000},
    {10, 30, 50, 60, 100, 750, 1000, 10000, 20000, 50000, 70000},
    {20, 50, 100, 500, 1000, 2000, 5000, 20000, 50000, 80000, 100000},
    {2, 4, 5, 8, 10, 20, 30, 50, 100, 200, 500},
    {4, 5, 10, 20, 30, 50, 100, 250, 500, 750, 1200},
    {5, 10, 20, 40, 80, 160, 500, 1000, 2000, 5000, 8000},
    {10, 30, 50, 60, 100, 750, 1000, 10000, 20000, 50000, 80000},
    {20, 50, 100, 500, 1000, 2000, 5000, 20000, 50000, 100000, 100000},
};

// Five kinds form a band, and each band needs one gem more: type 3 needs 4, type 7 needs 5 and
// type 14 needs 6.
int minimumSize(int32_t type)
{
    return isGem(type) ? kSmallestGroup + type / kKindsPerBand : 1;
}

} // namespace

CGameLogic::Groups CGameLogic::EliminateJudgment(Board board)
{
    Groups groups;
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) {
            GamJudgment group{.type = board[column][row]};
            // A cell that an earlier group took is kEmpty by now, so the fill refuses it and no
            // group is listed twice.
            if (Eliminate(board, group.type, column, row, group))
                groups.push_back(std::move(group));
        }
    }
    IntegrationEliminate(groups);
    return groups;
}

bool CGameLogic::Eliminate(Board& board, int32_t value, int column, int row, GamJudgment& group)
{
    const bool inside = column >= 0 && column < kBoardSide && row >= 0 && row < kBoardSide;
    if (!inside || value == kEmpty || board[column][row] != value)
        return false;
    group.cells.push_back({column, row});
    // Emptied before the calls below, or two equal neighbours would send the fill back and forth
    // without end.
    board[column][row] = kEmpty;
    Eliminate(board, value, column + 1, row, group);
    Eliminate(board, value, column - 1, row, group);
    Eliminate(board, value, column, row + 1, group);
    Eliminate(board, value, column, row - 1, group);
    return true;
}

void CGameLogic::IntegrationEliminate(Groups& groups)
{
    std::erase_if(groups, [](const GamJudgment& group) {
        // kEmpty needs its own test, as minimumSize gives 1 for anything but a gem.
        return group.type == kEmpty || group.count() < minimumSize(group.type);
    });
}

CGameLogic::Groups CGameLogic::AiguilleJudgment(const Board& board)
{
    Groups drills;
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) {
            if (board[column][row] == kDrill)
                drills.push_back({.type = kDrill, .cells = {Cell{column, row}}});
        }
    }
    return drills;
}

int32_t CGameLogic::ObtainScore(int32_t type, int count)
{
    if (!isGem(type) || count < minimumSize(type))
        return 0;
    // Type 7 with 6 gems is one over its minimum of 5, so column 1 gives 10. Larger groups than
    // the table covers get the last column: 20 gems of type 0 score 400.
    return kScores[type][std::min(count - minimumSize(type), kScoreColumns - 1)];
}

void CGameLogic::SortExplosion(Groups& groups)
{
    std::ranges::stable_sort(groups, {}, &GamJudgment::lineScore);
}

int CGameLogic::RandomArea(std::span<const int32_t> weights, const std::function<uint32_t()>& random,
                           uint32_t milliseconds)
{
    if (weights.empty())
        return 0;
    const auto end =
        std::ranges::find_if(weights, [](int32_t weight) { return weight < 0 || weight > kHeaviestWeight; });
    const int64_t sum = std::accumulate(weights.begin(), end, int64_t{0});
    // Here the pick covers the whole list, including entries from the end marker on.
    if (sum < 1)
        return static_cast<int>(random() % weights.size());

    m_drift += random() % 10;
    int64_t rest = (random() + m_drift + milliseconds) % sum;
    int index = 0;
    // With weights 10, 30, 60 and a rest of 35, taking off 10 leaves 25, which is below 30, so
    // index 1 is picked. The rest starts below the sum, so the walk stops inside the list, and a
    // weight of 0 is passed over.
    while (rest >= weights[index])
        rest -= weights[index++];
    return index;
}

} // namespace lhdb_game
