/*
 * Feeds literal hands straight into the static rule functions of three card games, with no table,
 * screen or server, and compares the answers with tables of wanted results. A card is one byte:
 * the suit in the high four bits and the rank in the low four, from 1 for the ace to 0x0D for the
 * king, so 0x2B is the jack of suit 2.
 */
#include "duel/att/AttGameLogic.h"
#include "duel/gswz/GameLogic.h"
#include "duel/zjh/GameLogic.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

TEST(ThreeCardRules, TypesOfAllHandsHaveTheCountsOfCombinatorics)
{
    using zjh_game::CGameLogic;
    // The loops keep a > b > c, so each set of three cards comes up once: 22100 hands from 52
    // cards, which is also the sum of the counts below.
    const auto& deck = CGameLogic::m_cbCardListData;
    std::map<int, int> counts;
    for (size_t a = 0; a < deck.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            for (size_t c = 0; c < b; ++c) {
                zjh_game::Hand hand{deck[a], deck[b], deck[c]};
                CGameLogic::SortCardList(hand);
                ++counts[static_cast<int>(CGameLogic::GetCardType(hand))];
            }
        }
    }
    // Type 7 is 2-3-5 in mixed suits: 4 * 4 * 4 less the 4 of a single suit makes 60, and type 1
    // has that many fewer.
    EXPECT_EQ(counts, (std::map<int, int>{{1, 16380}, {2, 3744}, {3, 720}, {4, 1096}, {5, 48}, {6, 52}, {7, 60}}));
}

TEST(ThreeCardRules, Comparison)
{
    using namespace zjh_game;
    // Mixed 2-3-5 beats three aces, yet loses to a pair of twos and even to 2-4-5, so this order
    // is not transitive and cannot serve to sort hands.
    const std::vector<std::pair<Hand, Hand>> higherAndLower{
        {{0x02, 0x13, 0x24}, {0x01, 0x12, 0x23}}, {{0x02, 0x13, 0x25}, {0x01, 0x11, 0x21}},
        {{0x02, 0x12, 0x23}, {0x02, 0x13, 0x25}}, {{0x02, 0x14, 0x25}, {0x02, 0x13, 0x25}},
        {{0x09, 0x19, 0x22}, {0x08, 0x18, 0x21}}, {{0x09, 0x19, 0x2A}, {0x29, 0x39, 0x28}}};
    for (const auto& [higher, lower] : higherAndLower) {
        EXPECT_EQ(CGameLogic::CompareCard(higher, lower), Comparison::Higher) << testing::PrintToString(higher);
        EXPECT_EQ(CGameLogic::CompareCard(lower, higher), Comparison::Lower) << testing::PrintToString(higher);
    }
    EXPECT_EQ(CGameLogic::CompareCard({0x09, 0x1B, 0x22}, {0x39, 0x2B, 0x02}), Comparison::Equal);
}

TEST(StudRules, GenresComparisonAndShuffle)
{
    using namespace gswz_game;
    using Cards = std::vector<Card>;
    // From the lowest hand to the highest.
    std::vector<std::pair<Cards, Genre>> hands{
        {{0x01, 0x18, 0x09, 0x0A, 0x0B}, Genre::HighCard},     {{0x0D, 0x1D, 0x09, 0x0A, 0x0B}, Genre::OnePair},
        {{0x2D, 0x3D, 0x19, 0x1A, 0x1B}, Genre::OnePair},      {{0x08, 0x18, 0x09, 0x19, 0x0B}, Genre::TwoPairs},
        {{0x08, 0x18, 0x28, 0x19, 0x0B}, Genre::ThreeOfAKind}, {{0x09, 0x1A, 0x0B, 0x0C}, Genre::Straight},
        {{0x01, 0x0D, 0x0C, 0x0B, 0x09}, Genre::Flush},        {{0x11, 0x18, 0x19, 0x1A, 0x1B}, Genre::Flush},
        {{0x08, 0x18, 0x28, 0x19, 0x09}, Genre::FullHouse},    {{0x08, 0x18, 0x28, 0x38, 0x09}, Genre::FourOfAKind},
        {{0x08, 0x09, 0x0A, 0x0B, 0x0C}, Genre::StraightFlush}};
    // Hands below i were sorted in earlier rounds, so both sides of a comparison are sorted. Suits
    // count too: the two king pairs have equal ranks, and the ace-jack flush of suit 1 beats the
    // ace-king flush of suit 0.
    for (size_t i = 0; i < hands.size(); ++i) {
        CGameLogic::SortCardList(hands[i].first);
        EXPECT_EQ(CGameLogic::GetCardGenre(hands[i].first), hands[i].second) << i;
        for (size_t lower = 0; lower < i; ++lower) {
            EXPECT_TRUE(CGameLogic::CompareCard(hands[i].first, hands[lower].first)) << i;
            EXPECT_FALSE(CGameLogic::CompareCard(hands[lower].first, hands[i].first)) << i;
        }
    }
    // The fixed picker makes the draw repeatable. It asks for more than the deck holds: 40 wanted,
    // 28 given, none twice.
    const Cards drawn = CGameLogic::RandCardList(40, [](int count) { return count / 2; });
    EXPECT_EQ(drawn.size(), 28U);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 28U);
}

TEST(JokerPokerRules, TypesAndHoldAdvice)
{
    using namespace att_game;
    using enum HandType;
    // The string marks by position which cards to keep; 0x4E and 0x4F are jokers. Pairs count from
    // the tens up: two nines are Nothing and neither is held.
    const std::vector<std::tuple<Hand, HandType, std::string>> cases{
        {{0x0A, 0x0B, 0x0C, 0x0D, 0x01}, RoyalFlush, "11111"},
        {{0x0A, 0x4E, 0x0C, 0x0D, 0x01}, RoyalFlush, "11111"},
        {{0x05, 0x06, 0x4F, 0x08, 0x09}, StraightFlush, "11111"},
        {{0x01, 0x12, 0x03, 0x04, 0x05}, Nothing, "00000"},
        {{0x0B, 0x1C, 0x0D, 0x01, 0x02}, Nothing, "00000"},
        {{0x09, 0x19, 0x03, 0x05, 0x0D}, Nothing, "00000"},
        {{0x0A, 0x03, 0x1A, 0x05, 0x0D}, HighPair, "10100"},
        {{0x4E, 0x02, 0x1C, 0x05, 0x03}, HighPair, "10100"},
        {{0x09, 0x4E, 0x13, 0x05, 0x04}, Nothing, "01000"},
        {{0x4E, 0x4F, 0x13, 0x09, 0x04}, ThreeOfAKind, "11010"},
        {{0x4E, 0x4F, 0x12, 0x01, 0x0C}, Straight, "11111"},
        {{0x4E, 0x4F, 0x12, 0x01, 0x0D}, ThreeOfAKind, "11100"},
        {{0x4E, 0x4F, 0x13, 0x03, 0x23}, FiveOfAKind, "11111"},
        {{0x4E, 0x4F, 0x13, 0x03, 0x29}, FourOfAKind, "11110"},
        {{0x4E, 0x09, 0x13, 0x03, 0x29}, FullHouse, "11111"},
        {{0x05, 0x09, 0x13, 0x03, 0x29}, TwoPairs, "01111"},
        {{0x4E, 0x09, 0x03, 0x05, 0x0C}, Flush, "11111"},
        {{0x4E, 0x13, 0x04, 0x05, 0x06}, Straight, "11111"}};
    for (const auto& [hand, type, held] : cases) {
        const HoldAdvice advice = AttGameLogic::AnalyseHeldCard(hand);
        std::string marks;
        for (const bool flag : advice.held)
            marks += flag ? '1' : '0';
        EXPECT_EQ(std::pair(advice.type, marks), std::pair(type, held)) << testing::PrintToString(hand);
    }
    EXPECT_EQ(AttGameLogic::AnalyseGuess(0x17, true), (GUESSRECORD{true, false, false}));
    EXPECT_EQ(AttGameLogic::AnalyseGuess(0x05, true), (GUESSRECORD{true, false, true}));
    EXPECT_EQ(AttGameLogic::AnalyseGuess(0x0D, true), (GUESSRECORD{true, true, true}));
    EXPECT_EQ(AttGameLogic::AnalyseGuess(0x4F, true), GUESSRECORD{});
}

} // namespace
