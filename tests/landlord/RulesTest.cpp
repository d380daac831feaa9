/*
 * Checks the landlord rules without a screen: naming sets, comparing them, sorting and removing
 * cards, searching for hints, and following a trick. Cards are written as short texts that cards()
 * sorts from high to low, and results are mostly compared as texts made by ranks(). The free
 * functions judge single sets, HintSearch builds on the same types to list possible plays, and
 * CGameLogic adds who played last and who is to move. One seeded test ties these together by
 * checking hints of many random hands against the type, comparison and removal functions.
 */
#include "table/landlord/rules/GameLogic.h"
#include "tests/landlord/CardText.h"

#include <gtest/gtest.h>

#include <random>

namespace landlord::test {
namespace {

std::string hints(std::string_view hand, std::string_view turn, RuleSet rules = kClassicRules)
{
    std::string text;
    // An empty turn asks for leads. The texts keep the order of the search, so a change in that
    // order fails the tests.
    for (const Cards& hint : HintSearch(cards(hand), rules).SearchOutCard(cards(turn)))
        text += (text.empty() ? "" : " ") + ranks(hint);
    return text;
}

TEST(LandlordRules, TypesOfSets)
{
    using enum CardType;
    // These hold under both rule sets. A two fits in no straight, and the extras of an airplane
    // must match its length: 333444 takes two singles, which may be a pair as in 55, or two pairs,
    // so 5567 fits neither.
    const std::pair<const char*, CardType> cases[] = {{"", Invalid},
                                                      {"7", Single},
                                                      {"22", Pair},
                                                      {"23", Invalid},
                                                      {"wW", Rocket},
                                                      {"999", Triple},
                                                      {"34567", Straight},
                                                      {"TJQKA", Straight},
                                                      {"JQKA2", Invalid},
                                                      {"3456", Invalid},
                                                      {"345677", Invalid},
                                                      {"334455", PairStraight},
                                                      {"3344", Invalid},
                                                      {"KKAA22", Invalid},
                                                      {"333444", TripleStraight},
                                                      {"AAA222", Invalid},
                                                      {"333555 78", Invalid},
                                                      {"3334", TriplesWithSingles},
                                                      {"33344", TriplesWithPairs},
                                                      {"33345", Invalid},
                                                      {"333444 56", TriplesWithSingles},
                                                      {"333444 55", TriplesWithSingles},
                                                      {"333444 5566", TriplesWithPairs},
                                                      {"333444 5567", Invalid},
                                                      {"4444", Bomb},
                                                      {"4444 56", FourWithTwo},
                                                      {"4444 55", FourWithTwo},
                                                      {"4444 wW", FourWithTwo},
                                                      {"4444 5", Invalid},
                                                      {"4444 5555", Invalid}};
    for (const auto& [text, type] : cases)
        for (const RuleSet rules : {kClassicRules, kVariantRules})
            EXPECT_EQ(GetCardType(cards(text), rules), type) << text;

    EXPECT_EQ(GetCardType(cards("4444 5566"), kClassicRules), Invalid);
    EXPECT_EQ(GetCardType(cards("4444 5566"), kVariantRules), FourWithTwoPairs);
    // The same two cards are a rocket when the big joker comes first, so callers must sort before
    // asking for the type.
    EXPECT_EQ(GetCardType(Cards{kSmallJoker, kBigJoker}, kClassicRules), Invalid);
}

TEST(LandlordRules, BytesThatAreNoCardsMakeNoSetAndNoHint)
{
    // The first is a real card five times over, the others hold bytes that are no cards. Both
    // leading and answering must cope with them.
    for (const Cards& junk : {Cards(5, 0x03), Cards(20, 0x00), Cards{0xFF, 0x4D, 0x0E}}) {
        EXPECT_EQ(GetCardType(junk, kClassicRules), CardType::Invalid);
        EXPECT_TRUE(HintSearch(junk, kClassicRules).SearchOutCard({}).empty());
        EXPECT_TRUE(HintSearch(junk, kClassicRules).SearchOutCard(cards("3")).empty());
    }
}

TEST(LandlordRules, WhatBeatsWhat)
{
    // Each row gives the cards on the table, the cards played on them, and whether they win.
    // Extras do not count, so 4444 35 beats 3333 A2. A four with two extras is no bomb, so 2222 45
    // loses to 3333. Straights must be equally long.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"AA", "22", true},      {"22", "AA", false},          {"w", "W", true},         {"9", "9", false},
        {"333", "44", false},    {"456789", "56789", false},   {"9TJQK", "TJQKA", true}, {"3332", "4443", true},
        {"4443", "3332", false}, {"3333 A2", "4444 35", true}, {"TJQKA", "3333", true},  {"4444", "3333", false},
        {"4444", "5555", true},  {"3333", "2222 45", false},   {"2222", "wW", true},     {"wW", "2222", false},
        {"3", "45", false}};
    for (const auto& [first, next, beats] : cases)
        EXPECT_EQ(CompareCard(cards(first), cards(next), kClassicRules), beats) << first << " < " << next;
}

TEST(LandlordRules, OrdersAndRemoval)
{
    Cards hand{0x07, 0x01, 0x37, 0x4E, 0x12, 0x17, 0x03, 0x13};
    SortCardList(hand);
    // The low half of a byte is the rank, with 1 for the ace, and the high half the colour. Equal
    // ranks go from the highest colour down: 0x37, 0x17, 0x07.
    EXPECT_EQ(hand, (Cards{0x4E, 0x12, 0x01, 0x37, 0x17, 0x07, 0x13, 0x03}));
    SortCardList(hand, SortMode::ByBlockSize);
    // Larger groups come first, then higher ranks: three sevens, two threes, then the singles.
    EXPECT_EQ(ranks(hand), "77733w2A");
    EXPECT_EQ(ranks(SortOutCardList(cards("333444 K9"), kClassicRules)), "444333K9");

    // 0x27 is not in the hand, so nothing is removed, not even the 0x37 that is. Removal is all or
    // nothing.
    EXPECT_FALSE(RemoveCard(Cards{0x37, 0x27}, hand));
    EXPECT_EQ(hand.size(), 8u);
    EXPECT_TRUE(RemoveCard(Cards{0x4E, 0x37}, hand));
    EXPECT_EQ(ranks(hand), "77332A");
}

TEST(LandlordRules, BonusOfTheBottomCards)
{
    using enum BackCardType;
    // Queen, king and ace make no straight here. The straights are listed from low to high, while
    // cards() sorts the other way, so both orders are covered.
    const std::pair<Cards, BackCardType> cases[] = {
        {{0x05, 0x06, 0x07}, StraightFlush}, {{0x05, 0x16, 0x07}, Straight}, {{0x15, 0x19, 0x11}, Flush},
        {{0x0C, 0x1D, 0x01}, None},          {cards("w35"), OneJoker},       {cards("W33"), None},
        {cards("wW3"), BothJokers},          {cards("888"), Triple},         {cards("889"), None}};
    for (const auto& [bottom, type] : cases)
        EXPECT_EQ(GetBackCardType(bottom), type) << ranks(bottom);
}

TEST(LandlordHints, ComeInTheOrderOfTheSearch)
{
    // Each row gives the hand, the cards to beat and the expected hints. Against a 9, the hand
    // 2ATT7 offers A and 2 before it splits the tens. Against 5555, the fours are too low, which
    // leaves 9999 and then the rocket. A list may hold the same hint twice, as AKQJT shows.
    const std::array<const char*, 3> cases[] = {
        {"3356789", "", "33 5 98765"},
        {"TJQKA", "", "AKQJT T AKQJT"},
        {"333444 5566 wW", "", "333 w 55 w333 55333 66554433 444333 6655444333 Ww"},
        {"333444555 9", "", "333 9 33 9333 44333 554433 555444333 55544433"},
        {"2ATT7", "9", "A 2 T"},
        {"99 TTT 5555 wW", "88", "99 TT 5555 Ww"},
        {"456789TJQKA", "789TJ", "QJT98 KQJT9 AKQJT"},
        {"QQKKAA22", "JJQQKK", "AAKKQQ"},
        {"3 55 888", "777K", "8883"},
        {"666777 3 44 99", "333444 TTJJ", "9977766644"},
        {"9999 3 44", "5555 67", "999943 9999"},
        {"4444 9999 wW", "5555", "9999 Ww"},
        {"2222", "wW", ""},
        {"555 6666 9", "333444 78", "6666"}};
    for (const auto& [hand, turn, expected] : cases)
        EXPECT_EQ(hints(hand, turn), expected) << hand << " on " << turn;
}

TEST(LandlordHints, TheVariantLeadsNoAirplaneButFindsEveryLine)
{
    // The triples 444333 are offered bare, but not with the spare singles added.
    EXPECT_EQ(hints("333444 5 7 9", "", kVariantRules), "333 5 33 5333 44333 444333");
    EXPECT_EQ(hints("3 TJQKA", "9TJQK", kVariantRules), "AKQJT");
    EXPECT_EQ(hints("9999 33 444", "5555 6677", kVariantRules), "99994433 9999");
}

TEST(LandlordHints, EveryHintOfSeededHandsIsHeldValidAndBeatsTheTurn)
{
    // The fixed seed and the plain remainder below give the same hands on each run; the
    // distributions of the standard library may differ between platforms.
    std::mt19937 random(7);
    std::set<CardType> answered;
    for (int deal = 0; deal < 300; ++deal) {
        const RuleSet rules = deal % 2 ? kClassicRules : kVariantRules;
        Cards deck = RandCardList(kDeckSize, [&](size_t bound) { return random() % bound; });
        // Hands from a part of the ranks are rich in triples and fours.
        if (deal % 3 != 0)
            std::ranges::stable_partition(deck, [](Card card) { return cardValue(card) > 5; });
        const Cards hand(deck.begin(), deck.begin() + kMaxCards);
        // Taken from the next part of the deck, so the two hands share no card.
        const Cards rival(deck.begin() + kMaxCards, deck.begin() + 2 * kMaxCards);
        // The leads of both hands serve as turns to beat, including those of the hand itself,
        // which the rules can compare just as well.
        for (const Cards& source : {rival, hand}) {
            tagSearchCardResult turns = HintSearch(source, rules).SearchOutCard({});
            ASSERT_FALSE(turns.empty());
            // Adds the empty turn, which is a lead, and sets with extras that the leads may not
            // contain.
            turns.insert(turns.end(), {Cards(), cards("333444 56"), cards("333444 5566"), cards("3333 45")});
            for (const Cards& turn : turns)
                for (const Cards& hint : HintSearch(hand, rules).SearchOutCard(turn)) {
                    // RemoveCard changes the hand it is given, so it works on a copy. Its success
                    // proves that the hint uses cards that are held.
                    Cards rest = hand;
                    ASSERT_TRUE(RemoveCard(hint, rest)) << ranks(hint) << " of " << ranks(hand);
                    ASSERT_NE(GetCardType(hint, rules), CardType::Invalid) << ranks(hint);
                    ASSERT_TRUE(turn.empty() || CompareCard(turn, hint, rules)) << ranks(hint) << " " << ranks(turn);
                    answered.insert(GetCardType(hint, rules));
                }
        }
    }
    // Guards against a search that finds little: the loop would then pass while checking few kinds
    // of set.
    EXPECT_GE(answered.size(), 11u);
}

TEST(LandlordTrick, AllowsALegalPlayThatTheSearchMisses)
{
    CGameLogic logic(kClassicRules);
    // Seat 2 has played and seat 0 is to move. The pair of nines counts as two singles, so the
    // play is legal although the search does not list it.
    logic.setCurrentCards(cards("333444 78"), cards("555666 99"), 2, 0);
    EXPECT_TRUE(logic.suggestions().empty());
    EXPECT_TRUE(logic.canPlay(cards("555666 99")));
    EXPECT_FALSE(logic.canPlay(cards("555666")));

    // The seat that played last is to move again, so the 2 no longer has to be beaten and a mere 3
    // may lead.
    logic.setCurrentCards(cards("2"), cards("35"), 0, 0);
    EXPECT_TRUE(logic.isLead());
    EXPECT_TRUE(logic.canPlay(cards("3")));
    EXPECT_FALSE(logic.canPlay(cards("35")));
}

TEST(LandlordTrick, NeverComparesASeatWithItself)
{
    CGameLogic logic(kClassicRules);
    EXPECT_FALSE(logic.lastCompare());
    EXPECT_FALSE(logic.compareWithLastCards(cards("3"), 1));
    // The 3 of seat 1 was kept by the call before, though that call returned false for want of an
    // earlier play.
    EXPECT_TRUE(logic.compareWithLastCards(cards("4"), 2));
    EXPECT_FALSE(logic.compareWithLastCards(cards("5"), 2));
    // After the reset there is nothing to compare with, so even a higher card gives false.
    logic.reSetCompare();
    EXPECT_FALSE(logic.compareWithLastCards(cards("6"), 1));
}

TEST(LandlordTrick, CompletesASelectionFromTheHints)
{
    const Cards hand = cards("3 56789 JJ KKKK");
    const auto completed = [&](CGameLogic& logic, std::string_view text) {
        const Cards selection = cards(text);
        // The second argument is one card of the selection, here its highest. No completion turns
        // into an empty text.
        return ranks(logic.completeSelection(selection, selection[0]).value_or(Cards()));
    };
    CGameLogic logic(kVariantRules);
    logic.setCurrentCards({}, hand, 0, 0);
    // When leading, two cards of a run bring up the whole straight, while a pair or a lone card
    // stays as it is.
    EXPECT_EQ(completed(logic, "56"), "98765");
    EXPECT_EQ(completed(logic, "JJ"), "");
    EXPECT_EQ(completed(logic, "5"), "");

    logic.setCurrentCards(cards("33"), hand, 1, 2);
    logic.setCurrentCards(cards("44"), hand, 2, 0);
    // Against a pair, one card is enough: a jack brings its partner and a king all four, but the
    // single nine has none.
    EXPECT_EQ(completed(logic, "J"), "JJ");
    EXPECT_EQ(completed(logic, "K"), "KKKK");
    EXPECT_EQ(completed(logic, "9"), "");
}

} // namespace
} // namespace landlord::test
