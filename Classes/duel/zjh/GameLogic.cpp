/*
 * Ranks three-card hands by type first and then by card values. CompareCard sorts its own copies
 * from high to low, which GetCardType and strengthOf rely on, and settles the special case of
 * 5-3-2 against three of a kind before the general comparison.
 */
#include "duel/zjh/GameLogic.h"

namespace zjh_game {

namespace {

using Values = std::array<int, kHandSize>;

constexpr int kAce = 14;
constexpr Values kLowStraight{kAce, 3, 2};

// Takes at most kHandSize cards, since it writes into a fixed array without a check.
Values valuesOf(std::span<const Card> cards)
{
    Values values{};
    std::ranges::transform(cards, values.begin(), CGameLogic::GetCardLogicValue);
    return values;
}

/// The type, and then the values in the order in which they decide.
std::pair<CardType, Values> strengthOf(const Hand& sorted, CardType type)
{
    Values values = valuesOf(sorted);
    // The ace counts low here, which puts 3-2-1 below 4-3-2.
    if (values == kLowStraight)
        values = {3, 2, 1};
    else if (values[1] == values[2])
        std::swap(values[0], values[2]);
    // Against anything but three of a kind, 5-3-2 is an ordinary high card. The swap above brings
    // a low pair to the front, so K-5-5 compares as 5-5-K and loses to 6-6-2.
    return {type == CardType::TwoThreeFive ? CardType::HighCard : type, values};
}

} // namespace

int CGameLogic::GetCardLogicValue(Card card)
{
    return cardValue(card) == 1 ? kAce : cardValue(card);
}

CardType CGameLogic::GetCardType(std::span<const Card> cards)
{
    if (cards.size() != kHandSize)
        return CardType::HighCard;
    const Values values = valuesOf(cards);
    const bool flush = duel::isOneColor(cards);
    if (duel::isRun(cards, GetCardLogicValue) || values == kLowStraight)
        return flush ? CardType::StraightFlush : CardType::Straight;
    if (flush)
        return CardType::Flush;
    // In sorted cards equal ends mean three equal values. This has to precede the pair test, which
    // would match too.
    if (values[0] == values[2])
        return CardType::ThreeOfAKind;
    if (values[0] == values[1] || values[1] == values[2])
        return CardType::Pair;
    // Reached by mixed suits only, because a 5-3-2 of one suit has already returned as a flush.
    return values == Values{5, 3, 2} ? CardType::TwoThreeFive : CardType::HighCard;
}

Comparison CGameLogic::CompareCard(Hand first, Hand next)
{
    SortCardList(first);
    SortCardList(next);
    const CardType firstType = GetCardType(first);
    const CardType nextType = GetCardType(next);
    if (firstType == CardType::TwoThreeFive && nextType == CardType::ThreeOfAKind)
        return Comparison::Higher;
    if (firstType == CardType::ThreeOfAKind && nextType == CardType::TwoThreeFive)
        return Comparison::Lower;
    const auto order = strengthOf(first, firstType) <=> strengthOf(next, nextType);
    if (order == 0)
        return Comparison::Equal;
    return order > 0 ? Comparison::Higher : Comparison::Lower;
}

} // namespace zjh_game
