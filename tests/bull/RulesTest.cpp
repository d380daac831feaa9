#include "TongBiNiuNiu/GameSceneUI/CGameLogic.h"
#include "table/bull/Widgets.h"
#include "tests/standin/Random.h"
#include "tests/standin/dealers/bull/BullDealer.h"
#include "tests/support/EngineTest.h"

namespace {

using bull::GameLogic;
using tbnn_game::CGameLogic;
using testing::ElementsAre;
using Cards = std::vector<Card>;

/// Looks for the three cards, where the rules look for the other two.
int bruteForceType(const Card* hand)
{
    int points[5];
    int sum = 0;
    int faces = 0;
    for (int i = 0; i < 5; ++i) {
        faces += (hand[i] & 15) > 10;
        sum += points[i] = (hand[i] & 15) > 10 ? 10 : hand[i] & 15;
    }
    // All five cards count ten and at least four are above the ten, so this ranks over a plain
    // bull and has to be tested first.
    if (sum == 50 && faces >= 4)
        return 100 + faces;
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < a; ++b) {
            for (int c = 0; c < b; ++c) {
                // As the three make a multiple of ten, the whole sum ends in the same digit as the
                // other two cards. For 1 to 5 the sum is 15, and 14 % 10 + 1 gives 5; a sum of 50
                // gives 10 and not 0.
                if ((points[a] + points[b] + points[c]) % 10 == 0)
                    return (sum - 1) % 10 + 1;
            }
        }
    }
    return 0;
}

/// Calls `visit` with every way to fill the rest of the hand from the deck's first `below` cards.
template <class Visit>
void forEachHand(Card* hand, int filled, int below, Visit& visit)
{
    if (filled == 5)
        return visit();
    // Each next card comes from below the one before, so a set of five turns up once and in one
    // order. Index 0 becomes 0x01 and index 51 becomes 0x3D.
    for (int index = 0; index < below; ++index) {
        hand[filled] = static_cast<Card>(index / 13 << 4 | (index % 13 + 1));
        forEachHand(hand, filled + 1, index, visit);
    }
}

TEST(BullRules, TypesAgreeWithBruteForceOverEveryHand)
{
    Card hand[5];
    // A view of the array that forEachHand overwrites in place, so it shows the current hand at
    // each call of check.
    const std::span<const Card> cards(hand);
    int hands = 0;
    int wrong = 0;
    auto check = [&] {
        ++hands;
        wrong += GameLogic::GetCardType(cards) != bruteForceType(hand);
    };
    forEachHand(hand, 0, 52, check);
    // The number of ways to choose 5 cards out of 52; it proves that the walk skipped and repeated
    // nothing.
    EXPECT_EQ(hands, 2'598'960);
    EXPECT_EQ(wrong, 0);
}

TEST(BullRules, ArrangesSplitsAndSuggests)
{
    Cards five{0x01, 0x02, 0x03, 0x04, 0x05};
    bull::tagNiuNiuFilter split;
    // Reorders the hand as well: 2 + 3 + 5 = 10 moves to the front and 1 + 4 stays behind.
    EXPECT_TRUE(GameLogic::FilterNiuNiu(five, split));
    EXPECT_THAT(five, ElementsAre(0x02, 0x03, 0x05, 0x01, 0x04));
    EXPECT_THAT(split.pair, ElementsAre(0x01, 0x04));

    Cards none{0x01, 0x02, 0x13, 0x24, 0x28};
    // No three of 1, 2, 3, 4 and 8 make ten. split still holds the first hand's cards, so the call
    // has to clear them.
    EXPECT_FALSE(GameLogic::FilterNiuNiu(none, split));
    EXPECT_TRUE(split.base.empty());
    EXPECT_THAT(split.pair, ElementsAre(0x01, 0x02, 0x13, 0x24, 0x28));

    tagCards base;
    GameLogic::SearchOutCard(tagCards{{0x01, 0x02, 0x03, 0x04, 0x05}, 5}, base);
    EXPECT_THAT(std::span(base.cards).first(base.count), ElementsAre(0x02, 0x03, 0x05));

    // The last two cards lie outside the span and show whether the sort writes past its end.
    Cards longer{0x01, 0x02, 0x0A, 0x77, 0x78};
    GameLogic::GetOxCard(std::span(longer).first(3));
    EXPECT_THAT(longer, ElementsAre(0x0A, 0x01, 0x02, 0x77, 0x78));
}

TEST(BullRules, MultipliersAndComparison)
{
    // The two cards beside the tens decide: 6 points pay once, 7 twice and 9 four times. Four
    // faces with a ten pay five times, and a hand of four cards pays nothing.
    const std::pair<Cards, int> multipliers[] = {{{0x0A, 0x1A, 0x2A, 0x01, 0x05}, 1},
                                                 {{0x0A, 0x1A, 0x2A, 0x02, 0x05}, 2},
                                                 {{0x0A, 0x1A, 0x2A, 0x04, 0x05}, 4},
                                                 {{0x0B, 0x1C, 0x2D, 0x3B, 0x0A}, 5},
                                                 {{0x0A, 0x1A, 0x2A, 0x3A}, 0}};
    for (const auto& [hand, times] : multipliers)
        EXPECT_EQ(GameLogic::GetTimes(hand), times);

    const Cards spadeKing{0x01, 0x3D, 0x02, 0x03, 0x04};
    const Cards heartKing{0x2D, 0x11, 0x12, 0x13, 0x14};
    const Cards bullNine{0x0A, 0x1A, 0x2A, 0x04, 0x05};
    const Cards bullOne{0x0D, 0x1D, 0x2D, 0x06, 0x15};
    // Neither hand has a bull, so the kings meet and suit 3 beats suit 2. A hand does not beat
    // itself.
    EXPECT_TRUE(GameLogic::CompareCard(spadeKing, heartKing, false, false));
    EXPECT_FALSE(GameLogic::CompareCard(spadeKing, spadeKing, false, false));
    EXPECT_TRUE(GameLogic::CompareCard(bullNine, bullOne, true, true));
    // With its flag down the first hand loses, although its 9 points beat the 1 of the other.
    EXPECT_FALSE(GameLogic::CompareCard(bullNine, bullOne, false, true));
}

TEST(BullRules, JokersAreArrangedToTheirBestType)
{
    const struct {
        Cards dealt;
        int typeAsDealt;
        Cards arranged;
        int type;
    } cases[] = {{{0x4E, 0x4F, 0x01, 0x05, 0x09}, 8, {0x09, 0x05, 0x4F, 0x4E, 0x01}, 20},
                 {{0x01, 0x12, 0x23, 0x14, 0x4E}, 0, {0x12, 0x01, 0x4E, 0x14, 0x23}, 14},
                 {{0x01, 0x12, 0x23, 0x18, 0x4F}, 0, {0x4F, 0x23, 0x01, 0x18, 0x12}, 20},
                 {{0x02, 0x13, 0x25, 0x39, 0x4E}, 20, {0x25, 0x13, 0x02, 0x39, 0x4E}, 20},
                 {{0x01, 0x02, 0x03, 0x04, 0x05}, 0, {0x02, 0x03, 0x05, 0x01, 0x04}, 11},
                 {{0x0B, 0x1C, 0x2D, 0x3B, 0x0A}, 22, {0x2D, 0x3B, 0x0A, 0x0B, 0x1C}, 22}};
    // Copied by value, since GetOxCard rearranges the hand it is given.
    for (auto [hand, typeAsDealt, arranged, type] : cases) {
        EXPECT_EQ(CGameLogic::GetCardType(hand), typeAsDealt);
        EXPECT_TRUE(CGameLogic::GetOxCard(hand));
        EXPECT_EQ(hand, arranged);
        EXPECT_EQ(CGameLogic::GetCardType(hand), type);
        EXPECT_EQ(CGameLogic::GetTimes(hand), type >= 20 ? 2 : 1);
    }

    standin::Random random(7);
    for (int round = 0; round < 2000; ++round) {
        const Cards deck = random.deck();
        // With a joker there is a bull in every hand, because it can complete two other cards to
        // ten.
        standin::bull::Hand hand{deck[0], deck[1], deck[2], deck[3], kSmallJoker};
        const int best = standin::bull::bullOf(hand);
        CGameLogic::GetOxCard(hand);
        ASSERT_EQ(CGameLogic::GetCardType(hand), 2 * best);
    }
}

TEST(BullRules, ChairsBecomeSeats)
{
    // Seats are counted from the own chair 4 around six chairs: chair 0 gives (0 - 4 + 6) % 6 = 2.
    // Chairs past the last give -1.
    for (const auto& [chair, seat] : {std::pair(4, 0), {5, 1}, {0, 2}, {3, 5}, {6, -1}, {0xFFFF, -1}})
        EXPECT_EQ(CGameLogic::switchToGameChair(chair, 4, 6), seat);
}

TEST(BullRules, ScoresAreShortened)
{
    // The larger unit starts just above its limit, so 10,000 stays in digits. Past 1,000,000 the
    // decimals go, and the sign is dropped throughout, even for INT64_MIN, which cannot be
    // negated.
    const std::pair<int64_t, const char*> texts[] = {
        {10'000, "10000"},         {-15'000, "1.50 万"},     {1'000'000, "100.00 万"},   {1'000'001, "100 万"},
        {100'000'000, "10000 万"}, {250'000'000, "2.50 亿"}, {10'000'000'000, "100 亿"}, {INT64_MIN, "92233720368 亿"}};
    for (const auto& [amount, text] : texts)
        EXPECT_EQ(bull::formatScore(amount), text);
}

using BullDeck = support::EngineTest;

TEST_F(BullDeck, DrawsEveryCardOnce)
{
    Cards cards(54);
    GameLogic::RandCardList(cards);
    // The set swallows duplicates, so 52 means that no card came twice. This deck has no jokers,
    // and the spare places at the end hold kNoCard.
    EXPECT_EQ(std::ranges::count_if(std::set(cards.begin(), cards.end()), isSuitCard), 52);
    EXPECT_EQ(cards.back(), kNoCard);
    CGameLogic::RandCardList(cards);
    EXPECT_EQ(std::ranges::count_if(std::set(cards.begin(), cards.end()), isCard), 54);
}

} // namespace
