#pragma once

#include "core/Card.h"

#include <array>
#include <span>
#include <vector>

/// What the two landlord games share. This header has the cards and their order; it knows nothing of sets.
namespace landlord {

using Cards = std::vector<Card>;
using CardSpan = std::span<const Card>;

constexpr int kSeats = 3;
constexpr size_t kDeckSize = 54;
constexpr size_t kDealtCards = 17;
constexpr size_t kBottomCards = 3;
constexpr size_t kMaxCards = kDealtCards + kBottomCards;

/// The logic values that bound a line: neither the two nor a joker takes part in one.
constexpr int kLowestRank = 3;
constexpr int kAceRank = 14;
constexpr int kHighestRank = 17;

/// The rank that every comparison uses: 3 to 13, the ace 14, the two 15, the jokers 16 and 17.
constexpr int GetCardLogicValue(Card card)
{
    if (cardColor(card) == cardColor(kSmallJoker))
        return cardValue(card) + 2;
    return cardValue(card) <= 2 ? cardValue(card) + 13 : cardValue(card);
}

constexpr Card MakeCardData(int valueIndex, int colourIndex)
{
    return static_cast<Card>(colourIndex << 4 | (valueIndex + 1));
}

enum class SortMode { ByRank = 1, ByBlockSize = 2, AsGiven = 3 };

/// Orders by rank and then by byte, both from the highest; `ByBlockSize` then moves the larger blocks to the front.
void SortCardList(std::span<Card> cards, SortMode mode = SortMode::ByRank);

/// A copy in the order of rank.
Cards sortedCards(CardSpan cards);

/// Takes cards out of a hand and keeps the order of the rest. When one of them is missing nothing changes.
bool RemoveCard(CardSpan remove, Cards& cards);

/// The first `count` cards of the deck, shuffled. `below(n)` draws a number from 0 to n - 1.
template <class Draw>
Cards RandCardList(size_t count, Draw below)
{
    Cards deck;
    for (int colour = 0; colour < 4; ++colour)
        for (int value = 0; value < 13; ++value)
            deck.push_back(MakeCardData(value, colour));
    deck.insert(deck.end(), {kSmallJoker, kBigJoker});

    Cards shuffled;
    for (size_t left = count < kDeckSize ? count : kDeckSize; left > 0; --left) {
        Card& drawn = deck[below(left)];
        shuffled.push_back(drawn);
        drawn = deck[left - 1];
    }
    return shuffled;
}

/// The runs of equal rank in a set, by their size. It points into the set, which must outlive it.
struct tagAnalyseResult {
    static constexpr size_t kLargestBlock = 4;

    /// The blocks of one size, in the order of the set: from the highest rank when the set is sorted.
    const std::vector<CardSpan>& ofSize(size_t size) const { return blocks[size - 1]; }

    std::array<std::vector<CardSpan>, kLargestBlock> blocks;
};

/// Bytes that are no card, and runs of more than four, make no block.
tagAnalyseResult AnalysebCardData(CardSpan cards);

/// The cards of a sorted hand by their rank. It points into the hand, which must outlive it.
using tagDistributing = std::array<CardSpan, kHighestRank + 1>;

tagDistributing AnalysebDistributing(CardSpan sortedHand);

} // namespace landlord
