/*
 * Checks the card rules of two betting games directly, without a screen or a server: how a hand is
 * classified and arranged, which of two hands wins, how a deck is shuffled and how much may still
 * be bet. The tests are mostly tables of hands with the expected answer, where each row pins one
 * rule or one tie. A card is one byte, with the rank in the low hex digit and the suit in the high
 * one. In comparisons 1 means that the second hand wins, -1 the first, and 0 that neither does.
 */
#include "betting/brhj/TableState.h"
#include "betting/brnn/TableState.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using BullLogic = brnn_game::CGameLogic;
using PaiGowLogic = brhj::CGameLogic;
using brnn_game::Hand;

TEST(HundredBullRules, HandsAreNamedAndArranged)
{
    // Types 1 to 11 are one more than the points, and type 1 has none. Cards 1 to 5 give type 6: 1
    // + 4 + 5 makes ten and 3 + 2 leaves five points. The arranged hand puts the three cards that
    // make a multiple of ten first and the two that score last, while four of a kind come before
    // the odd card.
    const struct {
        Hand cards;
        int type;
        Hand shown;
    } cases[] = {
        {{0x0D, 0x1D, 0x2D, 0x3D, 0x01}, 16, {0x3D, 0x2D, 0x1D, 0x0D, 0x01}},
        {{0x42, 0x41, 0x05, 0x15, 0x09}, 16, {0x42, 0x41, 0x15, 0x05, 0x09}},
        {{0x41, 0x05, 0x15, 0x25, 0x09}, 16, {0x25, 0x15, 0x05, 0x41, 0x09}},
        {{0x41, 0x0B, 0x1C, 0x2D, 0x0D}, 15, {0x41, 0x2D, 0x0D, 0x1C, 0x0B}},
        {{0x42, 0x0B, 0x1C, 0x2D, 0x0A}, 14, {0x42, 0x2D, 0x1C, 0x0B, 0x0A}},
        {{0x41, 0x42, 0x01, 0x02, 0x04}, 13, {0x42, 0x02, 0x01, 0x41, 0x04}},
        {{0x42, 0x05, 0x03, 0x02, 0x09}, 13, {0x05, 0x03, 0x02, 0x42, 0x09}},
        {{0x41, 0x03, 0x17, 0x24, 0x02}, 12, {0x41, 0x24, 0x02, 0x17, 0x03}},
        {{0x0B, 0x1C, 0x2D, 0x3A, 0x1A}, 11, {0x2D, 0x1C, 0x0B, 0x3A, 0x1A}},
        {{0x0D, 0x1C, 0x05, 0x03, 0x02}, 11, {0x05, 0x03, 0x02, 0x0D, 0x1C}},
        {{0x41, 0x0D, 0x09, 0x08, 0x07}, 10, {0x41, 0x08, 0x07, 0x0D, 0x09}},
        {{0x42, 0x01, 0x12, 0x23, 0x34}, 8, {0x42, 0x12, 0x01, 0x34, 0x23}},
        {{0x01, 0x02, 0x03, 0x04, 0x05}, 6, {0x01, 0x04, 0x05, 0x03, 0x02}},
        {{0x0D, 0x0C, 0x07, 0x03, 0x04}, 5, {0x0D, 0x03, 0x07, 0x0C, 0x04}},
        {{0x0D, 0x07, 0x03, 0x01, 0x02}, 4, {0x0D, 0x07, 0x03, 0x02, 0x01}},
        {{0x0B, 0x1C, 0x2D, 0x31, 0x3B}, 2, {0x2D, 0x1C, 0x3B, 0x0B, 0x31}},
        {{0x0D, 0x0C, 0x01, 0x02, 0x04}, 1, {0x0D, 0x0C, 0x04, 0x02, 0x01}},
    };
    for (const auto& [cards, type, shown] : cases) {
        // Fresh for each row, so an arrangement that was never written cannot pass with the
        // previous row's cards.
        Hand arranged{};
        EXPECT_EQ(BullLogic::GetCardType(cards, &arranged), type) << testing::PrintToString(cards);
        EXPECT_EQ(arranged, shown);
    }
}

TEST(HundredBullRules, TheWinnersTypeSetsTheMultipleAndTheTopCardBreaksTies)
{
    const Hand noBull{0x0D, 0x0C, 0x01, 0x02, 0x04};
    const Hand bullFive{0x01, 0x02, 0x03, 0x04, 0x05};
    // The multiple comes from the winner's hand, so five points pay 5 whichever side holds them.
    // Between hands without points the top card's rank counts before its suit: 0x0D loses to 0x1D
    // but beats 0x3C. Identical hands go to the first.
    const std::tuple<Hand, Hand, int, int> cases[] = {
        {noBull, bullFive, 1, 5},
        {{0x0D, 0x1D, 0x2D, 0x3D, 0x01}, bullFive, -1, 10},
        {noBull, {0x1D, 0x1C, 0x11, 0x12, 0x14}, 1, 1},
        {noBull, {0x3C, 0x3B, 0x11, 0x12, 0x14}, -1, 1},
        {bullFive, bullFive, -1, 5},
    };
    for (const auto& [first, next, winner, expected] : cases) {
        int multiple = 0;
        EXPECT_EQ(BullLogic::CompareCard(first, next, multiple), winner);
        EXPECT_EQ(multiple, expected);
    }
    // A hand of four cards cannot be compared. The answer is 0 and the multiple keeps its old
    // value, which the 77 makes visible.
    int untouched = 77;
    EXPECT_EQ(BullLogic::CompareCard(std::span(noBull).first(4), bullFive, untouched), 0);
    EXPECT_EQ(untouched, 77);
    // Ranks above ten count as ten: 1 + 2 + 10 + 9 + 5 = 27, of which the last digit, 7, remains.
    EXPECT_EQ(BullLogic::GetCardListPip(Hand{0x41, 0x42, 0x0D, 0x09, 0x05}), 7);
}

TEST(HundredBullRules, ChipsAndCoinsFollowTheAmount)
{
    // The chips are summed up from the smallest, not compared one by one: 100 and 1,000 together
    // need 1,100, so 1,099 still gives one chip. For five the room must reach 1,111,100, which is
    // why 1,000,000 gives only four. Negative room gives none.
    for (const auto& [room, chips] :
         {std::pair(-5, 0U), {100, 1}, {1'099, 1}, {1'100, 2}, {1'000'000, 4}, {1'111'100, 5}})
        EXPECT_EQ(brnn_game::chipsWithin(room), chips) << room;
    for (const auto& [amount, coins] : {std::pair(99, 0U), {200, 2}, {12'345'600, 40}, {10'000'000, 0}})
        EXPECT_EQ(brnn_game::getgoldnumbyScore(amount), coins) << amount;
}

using BettingDecks = support::EngineTest;

TEST_F(BettingDecks, DealEveryCardOnce)
{
    std::array<Card, 54> bull{};
    BullLogic::RandCardList(bull);
    // A set drops duplicates, so a size of 54 proves that no card was dealt twice.
    EXPECT_EQ(std::set(bull.begin(), bull.end()).size(), 54U);
    EXPECT_TRUE(std::ranges::all_of(bull, brnn_game::isGameCard));
    std::array<Card, 32> paiGow{};
    PaiGowLogic::RandCardList(paiGow);
    // Compared without regard to order but with duplicates counted. The check after it wants a
    // different order, which a fair shuffle misses with a chance of one in 32 factorial.
    EXPECT_THAT(paiGow, testing::UnorderedElementsAreArray(PaiGowLogic::m_cbCardListData));
    EXPECT_NE(paiGow, PaiGowLogic::m_cbCardListData);
}

TEST(PaiGowRules, TypesDependOnWhichCardLeads)
{
    // Equal ranks may give different types, because the suits count too: 9 with 12 is type 4 as
    // 0x29 and 0x0C, but type 1 as 0x2C and 0x09.
    const std::pair<brhj::Hand, int> types[] = {{{0x2C, 0x0C}, 12}, {{0x29, 0x0C}, 4}, {{0x2C, 0x09}, 1},
                                                {{0x0C, 0x38}, 3},  {{0x18, 0x02}, 2}, {{0x22, 0x08}, 1},
                                                {{0x31, 0x33}, 1}};
    for (const auto& [hand, type] : types)
        EXPECT_EQ(PaiGowLogic::GetCardType(hand), type) << testing::PrintToString(hand);

    // The hand 0x31 with 0x33 is a special case: it beats the pair of fours, yet loses to 0x02
    // with 0x18. Sums of 20 and 10 both end in 0 and draw.
    const std::tuple<brhj::Hand, brhj::Hand, int> duels[] = {{{0x31, 0x33}, {0x02, 0x18}, 1},
                                                             {{0x31, 0x33}, {0x04, 0x14}, -1},
                                                             {{0x0A, 0x1A}, {0x04, 0x16}, 0},
                                                             {{0x07, 0x1A}, {0x02, 0x25}, 1},
                                                             {{0x0C, 0x09}, {0x0C, 0x29}, 0}};
    for (const auto& [first, second, winner] : duels)
        EXPECT_EQ(PaiGowLogic::CompareCard(first, second), winner) << testing::PrintToString(first);
}

TEST(PaiGowRules, AreasWinWithTheirHandsAndTheTightestLimitHolds)
{
    brhj::TableState state{.terms = {.personalCap = 9'000, .areaCap = 5'000, .bankerShare = 50}};
    state.cards = {{{0x04, 0x14}, {0x31, 0x33}, {0x0A, 0x1A}, {0x0C, 0x2C}}};
    EXPECT_EQ(state.DeduceWinner(), (brhj::AreaFlags{true, false, true, true, false, false}));

    state.allBets.add(1, 4'000);
    // Bets are stored from index 0 while this call counts areas from 1, so the 4,000 at index 1
    // belong to area 2. Of its cap of 5,000 only 1,000 is left.
    EXPECT_EQ(state.GetUserMaxJetton(2), 1'000);
    EXPECT_EQ(state.GetUserMaxJetton(brhj::kAnyArea), 5'000);
    state.ownBets.add(1, 4'500);
    // Area 1 is still empty and would take 5,000, but the player's own cap is tighter: 9,000 -
    // 4,500 = 4,500.
    EXPECT_EQ(state.GetUserMaxJetton(1), 4'500);
    state.banker = {.chair = 3, .gold = 12'000};
    // Now the banker is the tightest limit: half of 12,000 is 6,000, and the 4,000 already bet by
    // the table leave 2,000.
    EXPECT_EQ(state.GetUserMaxJetton(1), 2'000);
    state.banker.gold = 100;
    // Half of 100 is far below the 4,000 already on the table. The result stops at 0 and does not
    // go negative.
    EXPECT_EQ(state.GetUserMaxJetton(brhj::kAnyArea), 0);
}

} // namespace
