/*
 * Names the type of a set from the sizes of its equal-rank blocks, and decides whether one set
 * beats another. GetCardType splits the cards with AnalysebCardData and passes sets with a four or
 * a triple to a helper each. CompareCard needs the types first, then compares the leading cards
 * from SortOutCardList. GetBackCardType sorts its cards itself, while the other functions rely on
 * the caller's order.
 */
#include "table/landlord/rules/CardSets.h"

#include <algorithm>

namespace landlord {
namespace {

constexpr size_t kShortestStraight = 5;
constexpr size_t kShortestPairStraight = 3;

/// Whether blocks, from the highest, follow each other without a gap and reach no higher than the ace.
bool isLine(const std::vector<CardSpan>& blocks)
{
    // The list must not be empty. K K, Q Q, J J passes as 13, 12, 11; a line headed by a two
    // fails, since 15 is above the ace's 14.
    const int top = GetCardLogicValue(blocks.front()[0]);
    int expected = top;
    return top <= kAceRank &&
           std::ranges::all_of(blocks, [&](CardSpan block) { return GetCardLogicValue(block[0]) == expected--; });
}

CardType typeWithFour(const tagAnalyseResult& blocks, size_t count, RuleSet rules)
{
    if (blocks.ofSize(4).size() != 1)
        return CardType::Invalid;
    if (count == 4)
        return CardType::Bomb;
    // The two extra cards may be a pair or two singles.
    if (count == 6)
        return CardType::FourWithTwo;
    const bool twoPairs = count == 8 && blocks.ofSize(2).size() == 2;
    return twoPairs && rules.fourWithTwoPairs ? CardType::FourWithTwoPairs : CardType::Invalid;
}

CardType typeWithTriples(const tagAnalyseResult& blocks, size_t count)
{
    // Triples that serve as wings count here too, so every triple in the set has to fit the one
    // line.
    const size_t triples = blocks.ofSize(3).size();
    if (triples > 1 && !isLine(blocks.ofSize(3)))
        return CardType::Invalid;
    if (count == 3 * triples)
        return triples == 1 ? CardType::Triple : CardType::TripleStraight;
    if (count == 4 * triples)
        return CardType::TriplesWithSingles;
    // 3 3 3 4 4 4 with 6 6 and 7 7 has 10 cards, 5 for each triple, and as many pairs as triples.
    const bool pairEach = count == 5 * triples && blocks.ofSize(2).size() == triples;
    return pairEach ? CardType::TriplesWithPairs : CardType::Invalid;
}

} // namespace

CardType GetCardType(CardSpan cards, RuleSet rules)
{
    // Bytes that are no card make no block, so they are refused before blocks are counted.
    if (cards.empty() || !std::ranges::all_of(cards, isCard))
        return CardType::Invalid;
    const size_t count = cards.size();
    if (count == 1)
        return CardType::Single;
    if (count == 2) {
        // The jokers rank 17 and 16, so the pair test below would reject them.
        if (cards[0] == kBigJoker && cards[1] == kSmallJoker)
            return CardType::Rocket;
        return GetCardLogicValue(cards[0]) == GetCardLogicValue(cards[1]) ? CardType::Pair : CardType::Invalid;
    }

    const tagAnalyseResult blocks = AnalysebCardData(cards);
    if (!blocks.ofSize(4).empty())
        return typeWithFour(blocks, count, rules);
    if (!blocks.ofSize(3).empty())
        return typeWithTriples(blocks, count);
    if (const auto& pairs = blocks.ofSize(2); pairs.size() >= kShortestPairStraight)
        return count == 2 * pairs.size() && isLine(pairs) ? CardType::PairStraight : CardType::Invalid;
    const auto& singles = blocks.ofSize(1);
    const bool straight = count >= kShortestStraight && singles.size() == count && isLine(singles);
    return straight ? CardType::Straight : CardType::Invalid;
}

bool CompareCard(CardSpan first, CardSpan next, RuleSet rules)
{
    // The order of the tests matters: bombs and the rocket are settled before type and length must
    // match. An invalid or empty `first` is therefore beaten by a bomb or rocket alone.
    const CardType firstType = GetCardType(first, rules);
    const CardType nextType = GetCardType(next, rules);
    if (nextType == CardType::Invalid)
        return false;
    if (nextType == CardType::Rocket)
        return true;
    if (firstType == CardType::Rocket)
        return false;
    if (nextType == CardType::Bomb && firstType != CardType::Bomb)
        return true;
    if (firstType != nextType || first.size() != next.size())
        return false;
    // K 4 4 4 is compared by its 4 and not by the king, so 5 5 5 3 beats it.
    return GetCardLogicValue(SortOutCardList(next, rules)[0]) > GetCardLogicValue(SortOutCardList(first, rules)[0]);
}

Cards SortOutCardList(CardSpan cards, RuleSet rules)
{
    Cards ordered(cards.begin(), cards.end());
    // A set that has triples never has a four, so the largest blocks are always the ones that carry the others.
    const CardType type = GetCardType(cards, rules);
    // Relies on the four types with attachments being neighbours in the enum.
    if (type >= CardType::TriplesWithSingles && type <= CardType::FourWithTwoPairs)
        SortCardList(ordered, SortMode::ByBlockSize);
    return ordered;
}

BackCardType GetBackCardType(CardSpan bottomCards)
{
    const Cards cards = sortedCards(bottomCards);
    const tagAnalyseResult blocks = AnalysebCardData(cards);
    if (!blocks.ofSize(3).empty())
        return BackCardType::Triple;
    // Past this test there are three different ranks, so the indices 0 to 2 exist and a lone joker
    // comes first.
    if (blocks.ofSize(1).size() < kBottomCards)
        return BackCardType::None;
    if (isJoker(cards[0]))
        return isJoker(cards[1]) ? BackCardType::BothJokers : BackCardType::OneJoker;

    // With three different ranks in falling order, outer values 2 apart leave one place for the
    // middle card: 9, 8, 7 gives 9 - 7 = 2, but A, K, Q gives 1 - 12 = -11.
    const bool flush = std::ranges::count(cards, cardColor(cards[0]), cardColor) == std::ssize(cards);
    // By value and not by rank: the ace and the two make no run here.
    if (cardValue(cards[0]) - cardValue(cards[2]) == 2)
        return flush ? BackCardType::StraightFlush : BackCardType::Straight;
    return flush ? BackCardType::Flush : BackCardType::None;
}

} // namespace landlord
