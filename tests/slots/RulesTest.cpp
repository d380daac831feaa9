/*
 * Checks the rules of two games as plain calls, with no screen or server. The gem part builds
 * small boards and follows them from finding groups through scoring to the player's points. The
 * reel part checks lines, full screens and the ring's four reels, and then uses those same rules
 * to judge what the random generator deals. Draws are fixed or seeded, so each run gives the same
 * result.
 */
#include "ShuiHuZhuan/GameSrc/GameLogic.h"
#include "slots/lhdb/GameState.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;

namespace lhdb_game {
namespace {

// Cells are given as column, then row; those not listed stay empty, so only the named gems can
// join up.
Board boardOf(int32_t type, std::initializer_list<Cell> cells)
{
    Board board = kEmptyBoard;
    for (const Cell cell : cells)
        board[cell.column][cell.row] = type;
    return board;
}

TEST(GemRules, OnlyEnoughGemsThatShareAnEdgeFormAGroup)
{
    const auto groups = CGameLogic::EliminateJudgment(boardOf(2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
    ASSERT_EQ(groups.size(), 1U);
    // ElementsAre also fixes the order of the cells: the neighbour in the next column comes before
    // the one in the next row.
    EXPECT_THAT(groups[0].cells, ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{0, 2}));
    // The gem at {1, 3} touches {0, 2} only at a corner, which leaves three joined gems where type
    // 2 needs four.
    EXPECT_TRUE(CGameLogic::EliminateJudgment(boardOf(2, {{0, 0}, {0, 1}, {0, 2}, {1, 3}})).empty());
    // Type 10 needs six gems, so five in a row are not enough.
    EXPECT_TRUE(CGameLogic::EliminateJudgment(boardOf(10, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}})).empty());
    EXPECT_EQ(CGameLogic::AiguilleJudgment(boardOf(kDrill, {{3, 3}, {3, 4}})).size(), 2U);
}

TEST(GemRules, ScoresStartAtTheBandsMinimumAndEndInTheLastColumn)
{
    // Each case is type, count and score. One gem below the minimum scores 0, as do the unknown
    // types 15 and -1.
    const std::array<int, 3> cases[] = {{2, 3, 0},  {2, 4, 5},     {0, 49, 400}, {9, 14, 80000}, {10, 5, 0},
                                        {10, 6, 2}, {10, 16, 500}, {15, 1, 0},   {-1, 10, 0}};
    for (const auto& [type, count, score] : cases)
        EXPECT_EQ(CGameLogic::ObtainScore(type, count), score) << type << " x " << count;
}

TEST(GemRules, WeightedPickStopsAtAnOversizedWeight)
{
    CGameLogic logic;
    const auto eight = [] { return 8U; };
    // Were 100000 an ordinary weight, a draw of 8 would pass the first 5 and land on index 1. When
    // all weights are zero, the last index is returned.
    EXPECT_EQ(logic.RandomArea(std::array{5, 100000, 7}, eight, 0), 0);
    EXPECT_EQ(logic.RandomArea(std::array{0, 0, 0}, eight, 0), 2);
    EXPECT_EQ(logic.RandomArea(std::array{0, 3, 0}, eight, 0), 1);
}

TEST(GemRules, StakesAndWinsExceed32BitsAndTheLastTurnIsFree)
{
    // The stake is 1'000'000'000 * 200 * 5, exactly the points held, so it can be paid once.
    // Paying also clears the 7 points of the game before.
    GameState state{{.cellScore = 1'000'000'000, .lineValue = 200, .lineCount = 5, .points = {1'000'000'000'000, 7}}};
    ASSERT_TRUE(state.payStake());
    EXPECT_EQ(state.points.total, 0);
    EXPECT_EQ(state.points.game, 0);
    EXPECT_FALSE(state.payStake());
    state.bricksBroken = 45;
    EXPECT_TRUE(state.payStake());
    const CMD_S_Gem dealt{.last = {5, 5}, .board = boardOf(2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}})};
    EXPECT_EQ(state.explode(dealt).at(0).lineScore, 100'000'000'000);
    // Four gems of type 2 score 5, and 5 * 100'000'000'000 is added to a total of 0.
    EXPECT_EQ(state.points.total, 500'000'000'000);
}

} // namespace
} // namespace lhdb_game

namespace shz_game {
namespace {

TEST(ReelRules, ALinePaysOnceFromTheLeftFirst)
{
    // An 8 stands in for other symbols, so 8, 8, 3, 3 is four 3s. In the fourth case the 8s would
    // also complete a run of 7s from the right, but the left run is taken and pays 2. Three alike
    // in the middle that touch neither end pay nothing.
    const std::tuple<Grid, int, WinCells> cases[] = {
        {{8, 8, 8, 8, 8}, 2000, {0, 1, 2, 3, 4}}, {{8, 8, 3, 3, 5}, 20, {0, 1, 2, 3}},
        {{2, 2, 4, 4, 4}, 10, {2, 3, 4}},         {{0, 8, 8, 7, 7}, 2, {0, 1, 2}},
        {{1, 1, 1, 1, 1}, 40, {0, 1, 2, 3, 4}},   {{1, 2, 2, 2, 1}, 0, {}},
    };
    const PayLine& topRow = CGameLogic::m_ptXian[1];
    for (const auto& [grid, multiple, cells] : cases) {
        EXPECT_EQ(CGameLogic::GetZhongJiangTime(grid, topRow), multiple);
        EXPECT_EQ(CGameLogic::GetZhongJiangXian(grid, topRow), cells);
    }
    EXPECT_EQ(CGameLogic::GetEnterThree({1, 8, 8, 8, 8}, topRow), 2);
}

TEST(ReelRules, AFullScreenNeedsOneSymbolOrOneGroup)
{
    // Symbols 0 to 2 form one group and 3 to 5 another. One symbol from outside spoils the screen,
    // and here an 8 does not stand in.
    const std::tuple<Symbol, Symbol, int> cases[] = {{7, 7, 2500}, {0, 2, 15}, {3, 5, 50},
                                                     {2, 3, 0},    {6, 7, 0},  {1, 8, 0}};
    for (const auto& [most, last, multiple] : cases) {
        Grid grid;
        grid.fill(most);
        grid.back() = last;
        EXPECT_EQ(CGameLogic::GetQuanPanJiangTime(grid), multiple);
    }
}

TEST(ReelRules, TheRingsReelsPayForRuns)
{
    EXPECT_EQ(CGameLogic::GetThreeZhongJiangInfo({5, 5, 5, 5}).multiple, 500);
    EXPECT_EQ(CGameLogic::GetThreeZhongJiangInfo({5, 5, 5, 2}).lamp, Lamp::Left);
    EXPECT_EQ(CGameLogic::GetThreeZhongJiangInfo({2, 5, 5, 5}).lamp, Lamp::Right);
    EXPECT_EQ(CGameLogic::GetThreeZhongJiangInfo({5, 5, 2, 5}).multiple, 0);
    EXPECT_TRUE(CGameLogic::GetThreeZhongJiangInfo(15, {3, 8, 8, 8}));
    EXPECT_FALSE(CGameLogic::GetThreeZhongJiangInfo(5, {3, 8, 8, 8}));
}

TEST(ReelRules, TheGeneratorWinsOnlyAtAPositiveRate)
{
    std::mt19937 source(1);
    // The shift keeps each draw within 31 bits. The generator holds source by reference, so source
    // has to outlive it.
    const ReelGenerator generator([&source] { return static_cast<uint32_t>(source() >> 1); });
    int lineWins = 0;
    int ringWins = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(CGameLogic::GetZhongJiangXian(generator.RandCardList(0), CGameLogic::m_ptXian[0]).empty());
        EXPECT_EQ(generator.RandCardListThree(0).place % 6, 5);
        lineWins += CGameLogic::GetZhongJiangTime(generator.RandCardList(1000)) > 0;
        ringWins += generator.RandCardListThree(1000).multiple > 0;
    }
    EXPECT_GT(lineWins, 100);
    EXPECT_GT(ringWins, 50);

    RingReels reels;
    // The script holds four draws, one for each reel; a fifth would read past the array. The pairs
    // 81 and 80, and 5 and 4, lie on either side of a boundary between symbols.
    ReelGenerator([draws = std::array{81U, 80U, 5U, 4U}, next = 0]() mutable {
        return draws[next++];
    }).RandCardListEx(reels);
    EXPECT_THAT(reels, ElementsAre(0, 1, 7, 0));
}

} // namespace
} // namespace shz_game
