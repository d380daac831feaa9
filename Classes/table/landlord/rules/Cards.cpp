/*
 * Sorts cards, removes them from a hand and cuts a hand into runs of equal rank. The cutting
 * compares neighbours, so equal ranks must already lie together; AnalysebDistributing then files
 * the same runs by rank.
 */
#include "table/landlord/rules/Cards.h"

#include <algorithm>

namespace landlord {

void SortCardList(std::span<Card> cards, SortMode mode)
{
    if (mode == SortMode::AsGiven)
        return;
    // The rank sits above the byte in the key, so the byte only breaks ties.
    std::ranges::sort(cards, std::greater{}, [](Card card) { return GetCardLogicValue(card) << 8 | card; });
    if (mode != SortMode::ByBlockSize)
        return;
    // Counts come from a copy because `cards` is being rearranged. The stable sort keeps rank
    // order within a block size: K 5 5 5 becomes 5 5 5 K.
    const Cards byRank(cards.begin(), cards.end());
    std::ranges::stable_sort(cards, std::greater{}, [&](Card card) {
        return std::ranges::count(byRank, GetCardLogicValue(card), GetCardLogicValue);
    });
}

Cards sortedCards(CardSpan cards)
{
    Cards sorted(cards.begin(), cards.end());
    SortCardList(sorted);
    return sorted;
}

bool RemoveCard(CardSpan remove, Cards& cards)
{
    if (cards.size() > kMaxCards)
        return false;
    // Each listed card takes out one match, so a duplicate needs a second copy in the hand.
    Cards rest = cards;
    for (const Card card : remove) {
        const auto found = std::ranges::find(rest, card);
        if (found == rest.end())
            return false;
        rest.erase(found);
    }
    cards = std::move(rest);
    return true;
}

tagAnalyseResult AnalysebCardData(CardSpan cards)
{
    tagAnalyseResult result;
    while (!cards.empty()) {
        // A byte that is no card is stepped over singly, so the loop still ends.
        size_t size = 1;
        if (isCard(cards[0])) {
            const int rank = GetCardLogicValue(cards[0]);
            while (size < cards.size() && isCard(cards[size]) && GetCardLogicValue(cards[size]) == rank)
                ++size;
            if (size <= tagAnalyseResult::kLargestBlock)
                result.blocks[size - 1].push_back(cards.first(size));
        }
        cards = cards.subspan(size);
    }
    return result;
}

tagDistributing AnalysebDistributing(CardSpan sortedHand)
{
    // Ranks that the hand lacks keep an empty span.
    tagDistributing byRank;
    for (const auto& blocks : AnalysebCardData(sortedHand).blocks)
        for (const CardSpan block : blocks)
            byRank[GetCardLogicValue(block[0])] = block;
    return byRank;
}

} // namespace landlord
