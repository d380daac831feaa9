#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lhdb_game {

constexpr int kBoardSide = 7;
/// The columns and rows that are drawn.
constexpr int kDrawnSide = 6;
constexpr int32_t kGemKinds = 15;
constexpr int32_t kDrill = 15;
constexpr int32_t kEmpty = INT32_MAX;

inline constexpr std::array<const char*, kGemKinds> GemName{"白玉",   "碧玉",   "黑玉",   "玛瑙",   "琥珀",
                                                            "祖母绿", "猫眼石", "紫水晶", "翡翠",   "珍珠",
                                                            "红宝石", "绿宝石", "黄宝石", "蓝宝石", "钻石"};

/// Whether the value is a gem that scores: neither the drill nor an empty cell.
constexpr bool isGem(int32_t value)
{
    return value >= 0 && value < kGemKinds;
}

using GemRow = std::array<int32_t, kBoardSide>;
/// [column][row], with row 0 at the bottom.
using Board = std::array<GemRow, kBoardSide>;

inline constexpr GemRow kEmptyRow{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
inline constexpr Board kEmptyBoard{kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow};

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// A group of equal gems that touch.
struct GamJudgment {
    int32_t type = kEmpty;
    /// In the order in which the flood fill reached them.
    std::vector<Cell> cells;
    /// What the group pays on one line, and on how many. The rules leave both at 0.
    int64_t lineScore = 0;
    int lineCount = 0;

    int count() const { return static_cast<int>(cells.size()); }
};

/// Which gems of a board explode, and what they are worth.
class CGameLogic {
public:
    using Groups = std::vector<GamJudgment>;

    /// The groups that are large enough, in the order of a scan column by column.
    static Groups EliminateJudgment(Board board);
    /// Moves the cell and all equal ones that it touches from the board into the group.
    static bool Eliminate(Board& board, int32_t value, int column, int row, GamJudgment& group);
    /// Drops the groups that are too small.
    static void IntegrationEliminate(Groups& groups);
    /// One group for each drill.
    static Groups AiguilleJudgment(const Board& board);
    static int32_t ObtainScore(int32_t type, int count);
    /// Smallest line score first; equal ones keep their order.
    static void SortExplosion(Groups& groups);

    /// An index picked by weight. A weight outside 0 to 99999 ends the list; without any weight the pick is even.
    int RandomArea(std::span<const int32_t> weights, const std::function<uint32_t()>& random, uint32_t milliseconds);

private:
    uint32_t m_drift = 0;
};

} // namespace lhdb_game
