/*
 * Works out what a reel grid and the bonus ring pay, and draws random grids and ring stops. Line
 * wins, winning cells and bonus turns all rest on one scan that follows a pay line from either
 * end, with wilds joining the first symbol met. Drawing goes the other way: weighted wins are laid
 * on the lines first, clashes are settled with a few wilds, and filler symbols close the gaps. A
 * cell of kNoSymbol is not yet filled, so the fillers must come last.
 */
#include "ShuiHuZhuan/GameSrc/GameLogic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace shz_game {
namespace {

constexpr int kShortestRun = 3;
constexpr int kRunLengths = 3;
constexpr int kGroupSize = 3;
constexpr double kRateScale = 108;

/// By symbol, for three, four and five of a kind.
constexpr int kLineMultiples[][kRunLengths] = {{2, 5, 20},    {3, 10, 40},     {5, 15, 60},
                                               {7, 20, 100},  {10, 30, 160},   {15, 40, 200},
                                               {20, 80, 400}, {50, 200, 1000}, {0, 0, 2000}};
constexpr std::array kFullScreenMultiples{50, 100, 150, 250, 400, 500, 1000, 2500, 5000};
/// A screen of mixed weapons, and one of mixed heroes.
constexpr std::array kMixedScreenMultiples{15, 50};
constexpr std::array kRingMultiples{2, 5, 10, 20, 50, 70, 100, 200, 0};

/// In the order of the line multiples.
constexpr std::array<int64_t, 27> kLineWeights{50000, 20000, 5000, 33333, 10000, 2500, 20000, 6666, 1666,
                                               14285, 5000,  1000, 10000, 3333,  625,  6666,  2500, 500,
                                               5000,  1666,  250,  2000,  500,   100,  0,     0,    50};
constexpr std::array<int64_t, 8> kRingWeights{50000, 20000, 10000, 5000, 2500, 1428, 1000, 500};
/// The lowest draw out of 100 that gives each symbol. Anything lower gives symbol 0 too.
constexpr std::array<uint32_t, 8> kRingReelThresholds{81, 66, 55, 47, 33, 21, 11, 5};

int cellOf(const PayLine& line, int column)
{
    return line[column] * kColumns + column;
}

struct Run {
    Symbol symbol = kWild;
    int length = 0;
    int leadingWilds = 0;
    bool fromLeft = true;
};

// Walks the line from one end until a second symbol breaks the run. Cells 8, 8, 2, 8, 5 give
// symbol 2, length 4 and two leading wilds; a line of wilds alone keeps kWild as its symbol.
Run runFrom(bool left, const Grid& grid, const PayLine& line)
{
    Run run{.fromLeft = left};
    for (; run.length < kColumns; ++run.length) {
        const Symbol symbol = grid[cellOf(line, left ? run.length : kColumns - 1 - run.length)];
        if (run.symbol == kWild && symbol == kWild)
            ++run.leadingWilds;
        else if (run.symbol == kWild)
            run.symbol = symbol;
        else if (symbol != kWild && symbol != run.symbol)
            break;
    }
    return run;
}

// With 1, 1, 8, 2, 2 both ends reach three through the middle wild, but the left is tried first,
// so the line pays for symbol 1 alone.
std::optional<Run> winningRun(const Grid& grid, const PayLine& line)
{
    for (const bool left : {true, false}) {
        if (const Run run = runFrom(left, grid, line); run.length >= kShortestRun)
            return run;
    }
    return std::nullopt;
}

} // namespace

WinCells CGameLogic::GetZhongJiangXian(const Grid& grid, const PayLine& line)
{
    WinCells cells;
    if (const auto run = winningRun(grid, line)) {
        const int first = run->fromLeft ? 0 : kColumns - run->length;
        for (int column = first; column < first + run->length; ++column)
            cells.push_back(cellOf(line, column));
    }
    return cells;
}

std::array<WinCells, kLines> CGameLogic::GetZhongJiangInfo(const Grid& grid)
{
    std::array<WinCells, kLines> cells;
    for (int line = 0; line < kLines; ++line)
        cells[line] = GetZhongJiangXian(grid, m_ptXian[line]);
    return cells;
}

int CGameLogic::GetZhongJiangTime(const Grid& grid, const PayLine& line)
{
    const auto run = winningRun(grid, line);
    // Symbols above kWild have no row in the table and pay nothing.
    return run && run->symbol <= kWild ? kLineMultiples[run->symbol][run->length - kShortestRun] : 0;
}

int CGameLogic::GetZhongJiangTime(const Grid& grid)
{
    int multiple = GetQuanPanJiangTime(grid);
    for (const PayLine& line : m_ptXian)
        multiple += GetZhongJiangTime(grid, line);
    return multiple;
}

int CGameLogic::GetQuanPanJiangTime(const Grid& grid)
{
    const auto [lowest, highest] = std::ranges::minmax(grid);
    if (lowest == highest)
        return lowest <= kWild ? kFullScreenMultiples[lowest] : 0;
    // Symbols 0, 1 and 2 mixed give group 0 and pay 15. A single wild puts the highest in group 2,
    // which has no multiple, so it spoils a mixed screen.
    const int group = highest / kGroupSize;
    return group == lowest / kGroupSize && group < std::ssize(kMixedScreenMultiples) ? kMixedScreenMultiples[group] : 0;
}

int CGameLogic::GetEnterThree(const Grid& grid, const PayLine& line)
{
    // The better end counts, not the sum, so five wilds are not counted twice. Three give 1 turn,
    // four give 2 and five give 3.
    const int wilds = std::max(runFrom(true, grid, line).leadingWilds, runFrom(false, grid, line).leadingWilds);
    return std::max(wilds - kShortestRun + 1, 0);
}

int CGameLogic::GetEnterThree(const Grid& grid)
{
    int entries = 0;
    for (const PayLine& line : m_ptXian)
        entries += GetEnterThree(grid, line);
    return entries;
}

CGameLogic::ReelPrize CGameLogic::GetThreeZhongJiangInfo(const RingReels& reels)
{
    const bool left = reels[0] == reels[1] && reels[1] == reels[2];
    const bool right = reels[1] == reels[2] && reels[2] == reels[3];
    if (left && right)
        return {500, Lamp::Middle};
    if (left || right)
        return {20, left ? Lamp::Left : Lamp::Right};
    return {};
}

bool CGameLogic::GetThreeZhongJiangInfo(size_t place, const RingReels& reels)
{
    return place < m_cbItemType.size() && m_cbItemType[place] != kWild &&
           std::ranges::count(reels, m_cbItemType[place]) > 0;
}

int64_t ReelGenerator::GetRandMax(size_t count, std::span<const int64_t> weights)
{
    const auto taken = weights.first(std::min(count, weights.size()));
    return std::accumulate(taken.begin(), taken.end(), int64_t{0});
}

int64_t ReelGenerator::LLRand(int64_t limit) const
{
    return limit > 0 ? static_cast<int64_t>(std::ldexp(static_cast<double>(limit) * m_random(), -31)) : 0;
}

std::optional<size_t> ReelGenerator::drawWin(std::span<const int64_t> weights, double rate) const
{
    std::vector<int64_t> scaled;
    // The whole-number division comes first, so small weights lose their fraction: 500 / 8 counts
    // as 62.
    for (const int64_t weight : weights)
        scaled.push_back(static_cast<int64_t>(static_cast<double>(weight / std::ssize(weights)) * rate));
    const int64_t noWin = GetRandMax(weights.size(), weights);
    // Shifting by noWin makes the negative draws the losing ones. For the ring weights at a rate
    // of 1, noWin is 90428 and the scaled weights sum to 11302; a drawn value of 6250 is not below
    // the first entry's 6250, so it picks index 1. An entry of weight 0 adds nothing to the sum
    // and is never picked.
    const int64_t drawn = LLRand(noWin + GetRandMax(scaled.size(), scaled)) - noWin;
    for (size_t i = 0; drawn >= 0 && i < scaled.size(); ++i) {
        if (drawn < GetRandMax(i + 1, scaled))
            return i;
    }
    return std::nullopt;
}

ReelGenerator::LineDraws ReelGenerator::GetCardData(double rate) const
{
    LineDraws draws;
    for (auto& run : draws) {
        run.fill(kNoSymbol);
        // Index 10 is symbol 10 / 3 = 3 with a run of 3 + 10 % 3 = 4; the cells after the run stay
        // kNoSymbol.
        if (const auto win = drawWin(kLineWeights, rate))
            std::fill_n(run.begin(), kShortestRun + *win % kRunLengths, static_cast<Symbol>(*win / kRunLengths));
    }
    return draws;
}

Grid ReelGenerator::RandCardList(double rate) const
{
    const LineDraws draws = GetCardData(rate / kRateScale);
    // A rate of 540 gives 5 / 2 = 2 wilds for the whole grid; a rate below 216 gives none.
    int wildsLeft = static_cast<uint8_t>(static_cast<int64_t>(rate / kRateScale)) / 2;
    Grid grid;
    grid.fill(kNoSymbol);
    for (int line = 0; line < kLines; ++line) {
        const auto& run = draws[line];
        const bool fromRight = run.front() != kNoSymbol && m_random() % 2 == 1;
        for (int i = 0; i < kColumns && run[i] != kNoSymbol; ++i) {
            Symbol& cell = grid[cellOf(CGameLogic::m_ptXian[line], fromRight ? kColumns - 1 - i : i)];
            if (cell == kNoSymbol) {
                cell = run[i];
            } else if (cell != run[i] && wildsLeft > 0) {
                // Two lines that cross with different symbols both keep their run through a wild.
                // Once none are left, the earlier line's symbol stays.
                cell = kWild;
                --wildsLeft;
            }
        }
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (grid[cell] == kNoSymbol)
            grid[cell] = drawFiller(grid, cell / kColumns, cell % kColumns);
    }
    return grid;
}

// Pay lines shift by at most one row between columns, so a filler never equals its neighbours on a
// line. Six neighbours leave at least two of the eight candidates, so the remainder below never
// divides by zero.
Symbol ReelGenerator::drawFiller(const Grid& grid, int row, int column) const
{
    // It differs from its six neighbours in the columns beside it, which always leaves a choice.
    std::vector<Symbol> candidates(kWild);
    std::iota(candidates.begin(), candidates.end(), Symbol{0});
    for (int cell = 0; cell < kCells; ++cell) {
        if (std::abs(cell % kColumns - column) == 1 && std::abs(cell / kColumns - row) <= 1)
            std::erase(candidates, grid[cell]);
    }
    return candidates[m_random() % candidates.size()];
}

void ReelGenerator::RandCardListEx(std::span<Symbol> symbols) const
{
    for (Symbol& symbol : symbols) {
        const uint32_t drawn = m_random() % 100;
        // A draw of 50 misses 81, 66 and 55 and gives symbol 3; a draw below 5 misses all eight,
        // which wraps to 0.
        const auto missed =
            std::ranges::count_if(kRingReelThresholds, [drawn](uint32_t least) { return drawn < least; });
        symbol = static_cast<Symbol>(missed % std::ssize(kRingReelThresholds));
    }
}

ReelGenerator::RingStop ReelGenerator::RandCardListThree(double rate) const
{
    // No win becomes the exit, which pays 0. Each item from 0 to 8 needs at least one place on the
    // ring, or the pick below would divide by zero.
    const size_t item = drawWin(kRingWeights, rate / kRateScale).value_or(kWild);
    std::vector<int> places;
    for (int place = 0; place < kRingPlaces; ++place) {
        if (CGameLogic::m_cbItemType[place] == item)
            places.push_back(place);
    }
    return {places[m_random() % places.size()], kRingMultiples[item]};
}

} // namespace shz_game
