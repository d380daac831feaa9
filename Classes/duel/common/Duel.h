#pragma once

#include "core/Wire.h"
#include "table/betting/Betting.h"

#include <algorithm>
#include <functional>

/// What the card duel games have in common. Nothing in this header draws or sends.
namespace duel {

constexpr Chair kChairs = 5;

template <class T>
using ByChair = std::array<T, kChairs>;

using table::betting::bounded;
using table::betting::readAmount;
using table::betting::readLimit;
using table::betting::readStake;

inline ByChair<bool> readFlags(wire::Reader& in, size_t offset)
{
    return in.array<kChairs>(offset, 1, [&](size_t at) { return in.flag(at); });
}

inline ByChair<int64_t> readStakes(wire::Reader& in, size_t offset)
{
    return in.array<kChairs>(offset, sizeof(int64_t), [&](size_t at) { return readStake(in, at); });
}

inline ByChair<int64_t> readScores(wire::Reader& in, size_t offset)
{
    return in.array<kChairs>(offset, sizeof(int64_t), [&](size_t at) { return readAmount(in, at); });
}

/// The highest rank first, and among equals the higher colour.
inline void sortByRank(std::span<Card> cards, int (*rank)(Card))
{
    std::ranges::sort(cards, std::greater(), [rank](Card card) { return std::pair(rank(card), card); });
}

/// The cards by how many of a rank there are. Every list keeps the order of the sorted hand.
struct Groups {
    static constexpr size_t kLargest = 4;

    /// Empty when five cards share a rank.
    static Groups of(std::span<const Card> sorted, int (*rank)(Card))
    {
        Groups groups;
        for (const Card card : sorted) {
            const auto size = static_cast<size_t>(std::ranges::count(sorted, rank(card), rank));
            if (size > kLargest)
                return {};
            groups.cards[size].push_back(card);
        }
        return groups;
    }

    size_t count(size_t size) const { return cards[size].size() / size; }

    /// Indexed by the group's size.
    std::array<std::vector<Card>, kLargest + 1> cards;
};

inline bool isOneColor(std::span<const Card> cards)
{
    return std::ranges::all_of(cards, [&](Card card) { return cardColor(card) == cardColor(cards.front()); });
}

/// Whether every card of a sorted hand is one rank below the one before it.
inline bool isRun(std::span<const Card> sorted, int (*rank)(Card))
{
    return std::ranges::adjacent_find(sorted, [rank](Card a, Card b) { return rank(a) != rank(b) + 1; }) ==
           sorted.end();
}

/// The ace and the values from `lowest` to the king, colour by colour.
template <int lowest>
constexpr auto makeDeck()
{
    constexpr int kKing = 13;
    std::array<Card, 4 * (kKing + 2 - lowest)> deck{};
    auto next = deck.begin();
    for (int color = 0; color < 4; ++color) {
        *next++ = static_cast<Card>(color << 4 | 1);
        for (int value = lowest; value <= kKing; ++value)
            *next++ = static_cast<Card>(color << 4 | value);
    }
    return deck;
}

/// Gives a random number below its argument.
using Dice = std::function<int(int)>;

/// Draws `count` cards, or as many as the deck has.
inline std::vector<Card> drawCards(std::span<const Card> deck, size_t count, const Dice& below)
{
    std::vector<Card> remaining(deck.begin(), deck.end());
    std::vector<Card> drawn;
    while (drawn.size() < count && !remaining.empty()) {
        Card& picked = remaining[below(static_cast<int>(remaining.size()))];
        drawn.push_back(picked);
        picked = remaining.back();
        remaining.pop_back();
    }
    return drawn;
}

} // namespace duel
