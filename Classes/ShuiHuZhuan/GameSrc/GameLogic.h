#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace shz_game {

using Symbol = uint8_t;

constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr int kCells = kRows * kColumns;
constexpr int kLines = 9;
constexpr int kRingPlaces = 24;
/// Stands in for any symbol on a line; on the ring it is the exit.
constexpr Symbol kWild = 8;
constexpr Symbol kNoSymbol = 255;

/// Row-major, with row 0 at the top.
using Grid = std::array<Symbol, kCells>;
/// The row that a pay line runs through in each column.
using PayLine = std::array<int, kColumns>;
/// Indices into the grid.
using WinCells = std::vector<int>;
using RingReels = std::array<Symbol, 4>;

enum class Lamp : uint8_t { Left, Middle, Right, None = 255 };

/// What the reels and the bonus ring pay.
class CGameLogic {
public:
    static constexpr std::array<PayLine, kLines> m_ptXian{{{1, 1, 1, 1, 1},
                                                           {0, 0, 0, 0, 0},
                                                           {2, 2, 2, 2, 2},
                                                           {0, 1, 2, 1, 0},
                                                           {2, 1, 0, 1, 2},
                                                           {0, 0, 1, 0, 0},
                                                           {2, 2, 1, 2, 2},
                                                           {1, 2, 2, 2, 1},
                                                           {1, 0, 0, 0, 1}}};
    static constexpr std::array<Symbol, kRingPlaces> m_cbItemType{3, 1, 7, 0, 2, 8, 5, 3, 1, 0, 6, 8,
                                                                  4, 2, 0, 3, 5, 8, 4, 1, 0, 2, 6, 8};

    struct ReelPrize {
        int multiple = 0;
        Lamp lamp = Lamp::None;
    };

    /// The cells of the line that take part in its win. A line pays once, from the left first.
    static WinCells GetZhongJiangXian(const Grid& grid, const PayLine& line);
    static std::array<WinCells, kLines> GetZhongJiangInfo(const Grid& grid);
    /// The multiple of one line, and that of all lines and the full screen together.
    static int GetZhongJiangTime(const Grid& grid, const PayLine& line);
    static int GetZhongJiangTime(const Grid& grid);
    /// The full-screen multiple. The wild stands in for nothing here.
    static int GetQuanPanJiangTime(const Grid& grid);
    /// The bonus turns that runs of wilds earn on one line, and on all.
    static int GetEnterThree(const Grid& grid, const PayLine& line);
    static int GetEnterThree(const Grid& grid);
    static ReelPrize GetThreeZhongJiangInfo(const RingReels& reels);
    /// Whether the item at that place of the ring is on one of the reels.
    static bool GetThreeZhongJiangInfo(size_t place, const RingReels& reels);
};

/// Draws grids and ring stops by weight. A higher rate draws more wins.
class ReelGenerator {
public:
    /// Gives numbers from 0 to below 2^31.
    using Source = std::function<uint32_t()>;
    using LineDraws = std::array<std::array<Symbol, kColumns>, kLines>;

    struct RingStop {
        int place = 0;
        int multiple = 0;
    };

    explicit ReelGenerator(Source random) : m_random(std::move(random)) {}

    Grid RandCardList(double rate) const;
    /// For each line a run of three to five symbols, or none.
    LineDraws GetCardData(double rate) const;
    void RandCardListEx(std::span<Symbol> symbols) const;
    RingStop RandCardListThree(double rate) const;
    static int64_t GetRandMax(size_t count, std::span<const int64_t> weights);
    /// 0 to below the limit.
    int64_t LLRand(int64_t limit) const;

private:
    /// The index of a weight scaled by the rate, or nothing, which weighs as much as the unscaled ones together.
    std::optional<size_t> drawWin(std::span<const int64_t> weights, double rate) const;
    Symbol drawFiller(const Grid& grid, int row, int column) const;

    Source m_random;
};

} // namespace shz_game
