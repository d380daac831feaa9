#pragma once

#include "table/landlord/rules/Cards.h"

#include <string>

namespace landlord::test {

/// One letter a rank, from the three up: T is the ten, w and W are the small and the big joker.
constexpr std::string_view kRankLetters = "3456789TJQKA2wW";

/// The sorted cards of a text such as "333 45". Equal ranks take the colours in turn, from `firstColour`.
inline Cards cards(std::string_view text, int firstColour = 0)
{
    Cards result;
    std::array<int, kRankLetters.size()> used{};
    for (const char letter : text) {
        const size_t index = kRankLetters.find(letter);
        if (letter == 'w' || letter == 'W')
            result.push_back(letter == 'w' ? kSmallJoker : kBigJoker);
        else if (index != std::string_view::npos)
            result.push_back(MakeCardData(static_cast<int>(index + 2) % 13, (firstColour + used[index]++) % 4));
    }
    return sortedCards(result);
}

/// The ranks of cards, in their order.
inline std::string ranks(CardSpan cards)
{
    std::string text;
    for (const Card card : cards)
        text += isCard(card) ? kRankLetters[GetCardLogicValue(card) - kLowestRank] : '?';
    return text;
}

} // namespace landlord::test
