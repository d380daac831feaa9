/*
 * Builds the hints for one hand, which the constructor sorts and indexes by block size and by
 * rank. SearchOutCard either collects leads or gathers answers of the turn's own type, followed by
 * bombs and the rocket. The Search functions produce candidates that may still be invalid as a
 * whole; leads() filters them through GetCardType and SearchOutCard through CompareCard. Both sort
 * a candidate first, because those checks expect rank order.
 */
#include "table/landlord/rules/HintSearch.h"

#include <algorithm>
#include <ranges>

namespace landlord {
namespace {

constexpr int kAnyLength = 0;
constexpr size_t kTriple = 3;
constexpr size_t kFour = 4;

void append(Cards& set, CardSpan cards)
{
    for (const Card card : cards)
        set.push_back(card);
}

void append(tagSearchCardResult& sets, tagSearchCardResult more)
{
    std::ranges::move(more, std::back_inserter(sets));
}

/// The first `size` cards of each block that has as many, cheapest first: by the block's size, then by its rank.
std::vector<CardSpan> cheapestGroups(const tagAnalyseResult& blocks, size_t size)
{
    // Blocks are stored from the highest rank, hence the reversal. A block gives one group however
    // large it is: for size 1, the hand 5 4 4 3 gives 3, 5 and then a 4 split from its pair.
    std::vector<CardSpan> groups;
    for (size_t blockSize = size; blockSize <= tagAnalyseResult::kLargestBlock; ++blockSize)
        for (const CardSpan block : blocks.ofSize(blockSize) | std::views::reverse)
            groups.push_back(block.first(size));
    return groups;
}

int shortestLine(size_t blockCount)
{
    // The shortest lines that GetCardType accepts: five singles, three pairs or two triples.
    return blockCount == 1 ? 5 : blockCount == 2 ? 3 : 2;
}

} // namespace

// m_hand must be declared before the two indexes, which are built from it and hold spans into it.
// A copied object's spans would still point into the source's hand, which is why copying is
// deleted.
HintSearch::HintSearch(CardSpan hand, RuleSet rules)
    : m_rules(rules), m_hand(sortedCards(hand)), m_blocks(AnalysebCardData(m_hand)),
      m_byRank(AnalysebDistributing(m_hand))
{
}

tagSearchCardResult HintSearch::SearchOutCard(CardSpan turn) const
{
    const CardType type = GetCardType(turn, m_rules);
    if (type == CardType::Invalid)
        return leads();
    if (type == CardType::Rocket)
        return {};

    tagSearchCardResult sets = answersOfType(turn, type);
    // A bomb gets nothing from answersOfType, so this finds the higher fours; against other types
    // every four is offered.
    append(sets, SearchSameCard(type == CardType::Bomb ? turn[0] : kNoCard, kFour));
    if (hasRocket())
        sets.push_back({kBigJoker, kSmallJoker});
    for (Cards& set : sets)
        SortCardList(set);
    // A wing can turn one of the airplane's triples into a four, or add a triple of its own.
    std::erase_if(sets, [&](const Cards& set) { return !CompareCard(turn, set, m_rules); });
    return sets;
}

tagSearchCardResult HintSearch::leads() const
{
    tagSearchCardResult sets;
    // Keeps the first valid candidate of each search and drops the others, so each kind of lead is
    // suggested once at most.
    const auto takeFirst = [&](tagSearchCardResult found) {
        for (Cards& set : found) {
            SortCardList(set);
            if (GetCardType(set, m_rules) != CardType::Invalid)
                return sets.push_back(std::move(set));
        }
    };
    // The last card picks the lowest block below, so it has to exist and be a card.
    if (m_hand.empty() || !isCard(m_hand.back()))
        return sets;

    // The whole hand comes first: if it is one valid set, a single play empties the hand.
    takeFirst({m_hand});
    const CardSpan lowest = m_byRank[GetCardLogicValue(m_hand.back())];
    if (lowest.size() > 1)
        takeFirst({Cards(lowest.begin(), lowest.end())});
    // The lowest block was added above if it has two or more cards, and a search for its size
    // would find it again first. With 6 6 6 5 3 3, the 3 3 is in already, so the loop adds the 5,
    // skips pairs and adds the 6 6 6.
    for (size_t size = 1; size <= kTriple; ++size)
        if (size == 1 || size != lowest.size())
            takeFirst(SearchSameCard(kNoCard, size));
    for (size_t take = 1; take <= 2; ++take)
        takeFirst(SearchTakeCardType(kNoCard, kTriple, take));
    for (size_t size = 1; size <= kTriple; ++size)
        takeFirst(SearchLineCardType(kNoCard, size, kAnyLength));
    if (m_rules.suggestsAirplaneLead)
        takeFirst(SearchThreeTwoLine());
    // A lowest block of four is in the list already.
    if (lowest.size() != kFour)
        takeFirst(SearchSameCard(kNoCard, kFour));
    if (hasRocket())
        sets.push_back({kBigJoker, kSmallJoker});
    return sets;
}

tagSearchCardResult HintSearch::answersOfType(CardSpan turn, CardType type) const
{
    // For a triple or four with attachments this is a card of the carrying block, for a line its
    // highest card.
    const Card top = SortOutCardList(turn, m_rules)[0];
    // The turn's length fixes the number of ranks: six cards in pairs make a line of three.
    const auto lines = [&](size_t blockCount) {
        return SearchLineCardType(top, blockCount, static_cast<int>(turn.size() / blockCount));
    };
    // Eight cards with single wings are 8 / (3 + 1) = 2 triples, so an airplane is needed; one
    // triple takes the simpler search.
    const auto triplesWith = [&](size_t wingSize) {
        const size_t triples = turn.size() / (kTriple + wingSize);
        return triples == 1 ? SearchTakeCardType(top, kTriple, wingSize) : airplanesAbove(top, triples, wingSize);
    };
    switch (type) {
    case CardType::Single:
    case CardType::Pair:
    case CardType::Triple:
        return SearchSameCard(top, turn.size());
    case CardType::Straight:
        return lines(1);
    case CardType::PairStraight:
        return lines(2);
    case CardType::TripleStraight:
        return lines(kTriple);
    case CardType::TriplesWithSingles:
        return triplesWith(1);
    case CardType::TriplesWithPairs:
        return triplesWith(2);
    case CardType::FourWithTwo:
        return SearchTakeCardType(top, kFour, 1);
    case CardType::FourWithTwoPairs:
        return SearchTakeCardType(top, kFour, 2);
    default:
        return {};
    }
}

tagSearchCardResult HintSearch::SearchSameCard(Card reference, size_t sameCount) const
{
    // Ranks start at 3, so a bound of 0 lets every group through.
    const int bound = reference == kNoCard ? 0 : GetCardLogicValue(reference);
    tagSearchCardResult sets;
    for (const CardSpan group : cheapestGroups(m_blocks, sameCount))
        if (GetCardLogicValue(group[0]) > bound)
            sets.emplace_back(group.begin(), group.end());
    return sets;
}

tagSearchCardResult HintSearch::SearchTakeCardType(Card reference, size_t sameCount, size_t takeCount) const
{
    if ((sameCount != kTriple && sameCount != kFour) || (takeCount != 1 && takeCount != 2))
        return {};
    // A four carries two attachments and a triple one: 4 + 2 * 2 = 8 cards with pairs, 3 + 2 = 5
    // for a triple with a pair.
    const size_t length = sameCount + (sameCount == kFour ? 2 : 1) * takeCount;
    const std::vector<CardSpan> attachments = cheapestGroups(m_blocks, takeCount);

    tagSearchCardResult sets = SearchSameCard(reference, sameCount);
    // Fills each set with the cheapest groups of another rank until it is long enough. Sets that
    // run out of groups stay short and are erased below.
    for (Cards& set : sets)
        for (const CardSpan attachment : attachments)
            if (set.size() < length && cardValue(attachment[0]) != cardValue(set[0]))
                append(set, attachment);
    std::erase_if(sets, [&](const Cards& set) { return set.size() != length; });
    return sets;
}

tagSearchCardResult HintSearch::SearchLineCardType(Card reference, size_t blockCount, int lineLength) const
{
    const int shortest = lineLength == kAnyLength ? shortestLine(blockCount) : lineLength;
    // An answering line must end at least one rank above the reference, so it starts no lower than
    // reference + 1 - (length - 1). Against a straight from 3 to 7 that is 7 + 2 - 5 = 4.
    const int lowest = reference == kNoCard ? kLowestRank : GetCardLogicValue(reference) + 2 - shortest;
    const auto holds = [&](int rank) { return rank <= kAceRank && m_byRank[rank].size() >= blockCount; };

    tagSearchCardResult sets;
    int run = 0;
    for (int top = std::max(lowest, kLowestRank); top <= kAceRank; ++top) {
        run = holds(top) ? run + 1 : 0;
        if (run < shortest || (lineLength == kAnyLength && holds(top + 1)))
            continue;
        Cards& line = sets.emplace_back();
        // The first rank is top + 1 minus the length: a run of 7 that ends at 9 starts at 3. Ranks
        // go in rising, which shortenForWings relies on.
        for (int rank = top + 1 - (lineLength == kAnyLength ? run : lineLength); rank <= top; ++rank)
            append(line, m_byRank[rank].first(blockCount));
    }
    return sets;
}

tagSearchCardResult HintSearch::SearchThreeTwoLine() const
{
    tagSearchCardResult withPairs;
    tagSearchCardResult withSingles;
    for (Cards& line : SearchLineCardType(kNoCard, kTriple, kAnyLength)) {
        if (!shortenForWings(line, 1))
            continue;
        // The lowest cards of the rest become the wings, even if that splits a pair. This copy is
        // made before the line is shortened again, as pairs need twice as many cards.
        append(withSingles.emplace_back(line), CardSpan(handWithout(line)).last(line.size() / kTriple));
        if (shortenForWings(line, 2) && addWings(line, 2))
            withPairs.push_back(line);
    }
    append(withPairs, std::move(withSingles));
    return withPairs;
}

tagSearchCardResult HintSearch::airplanesAbove(Card reference, size_t triples, size_t wingSize) const
{
    tagSearchCardResult sets;
    for (Cards& line : SearchLineCardType(reference, kTriple, static_cast<int>(triples)))
        if (addWings(line, wingSize))
            sets.push_back(std::move(line));
    return sets;
}

/// Gives up the line's lowest triples until the rest of the hand has enough cards for its wings. False when fewer
/// than two triples remain.
bool HintSearch::shortenForWings(Cards& line, size_t wingSize) const
{
    // With 3 3 3 4 4 4 5 5 5 and one more card, single wings need 3 but 1 is left. Dropping the 3
    // 3 3 leaves 4 cards for 2 wings. The line must come from the hand, or the unsigned
    // subtraction would wrap.
    while (m_hand.size() - line.size() < line.size() / kTriple * wingSize)
        line.erase(line.begin(), line.begin() + kTriple);
    return line.size() >= 2 * kTriple;
}

/// Appends the cheapest wing for each of the line's triples, if the rest of the hand has that many.
bool HintSearch::addWings(Cards& line, size_t wingSize) const
{
    const size_t triples = line.size() / kTriple;
    // `wings` holds spans into `rest`, so it must stay alive until they are appended. Too few
    // wings leave the line unchanged.
    const Cards rest = handWithout(line);
    const std::vector<CardSpan> wings = cheapestGroups(AnalysebCardData(rest), wingSize);
    if (wings.size() < triples)
        return false;
    for (const CardSpan wing : std::span(wings).first(triples))
        append(line, wing);
    return true;
}

Cards HintSearch::handWithout(CardSpan cards) const
{
    // If RemoveCard refuses, this is still the whole hand.
    Cards rest = m_hand;
    RemoveCard(cards, rest);
    return rest;
}

bool HintSearch::hasRocket() const
{
    // The jokers have the two highest ranks, so in the sorted hand they can only be the first two
    // cards.
    return m_hand.size() >= 2 && m_hand[0] == kBigJoker && m_hand[1] == kSmallJoker;
}

} // namespace landlord
