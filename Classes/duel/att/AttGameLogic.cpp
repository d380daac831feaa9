/*
 * Rates a poker hand in which jokers stand in for other cards, advises which cards to hold, and
 * settles a high-or-low guess. GetCardType looks at groups of equal rank first and turns to
 * flushes and straights only when there is no pair or larger group. AnalyseHeldCard builds on its
 * result.
 */
#include "duel/att/AttGameLogic.h"

namespace att_game {

namespace {

constexpr auto rankOf = AttGameLogic::GetCardLogicValue;
constexpr int kLowestRank = 3;
constexpr int kTen = 10;
constexpr int kAce = 14;

bool isTenToAce(Card card)
{
    return rankOf(card) >= kTen && rankOf(card) <= kAce;
}

/// The cards that are no jokers, highest first.
std::vector<Card> naturalsOf(const Hand& cards)
{
    std::vector<Card> naturals(cards.begin(), cards.end());
    std::erase_if(naturals, isJoker);
    AttGameLogic::SortCardList(naturals);
    return naturals;
}

HandType typeOfSingles(const Hand& cards, size_t jokers)
{
    // The order runs from strong to weak, since a royal flush also passes IsCommonFlowerFlush. Two
    // jokers make three of a kind with any card; a single one needs a ten to ace for a pair that
    // counts.
    if (AttGameLogic::IsCommonFlowerBigFlush(cards))
        return HandType::RoyalFlush;
    if (AttGameLogic::IsCommonFlowerFlush(cards))
        return HandType::StraightFlush;
    if (AttGameLogic::IsCommonFlower(cards))
        return HandType::Flush;
    if (AttGameLogic::IsFlush(cards))
        return HandType::Straight;
    if (jokers == 2)
        return HandType::ThreeOfAKind;
    return jokers == 1 && std::ranges::any_of(cards, isTenToAce) ? HandType::HighPair : HandType::Nothing;
}

/// What makes a hand of that type besides its jokers.
std::vector<Card> cardsToHold(const Hand& cards, HandType type)
{
    std::vector<Card> naturals = naturalsOf(cards);
    switch (type) {
    case HandType::Nothing:
        return {};
    case HandType::FourOfAKind:
    case HandType::ThreeOfAKind:
    case HandType::TwoPairs:
    case HandType::HighPair:
        break;
    default:
        return naturals;
    }
    const tagAnalyseResult groups = AttGameLogic::AnalysebCardData(cards);
    // The group may be smaller than the type says, as jokers make up the rest: a triple and a
    // joker rate as FourOfAKind and are found at size 3. Without a group, 2, K, 9, 5 in mixed
    // suits and a joker keep the king for HighPair, though the two ranks above it.
    for (size_t size = tagAnalyseResult::kLargest; size > 1; --size) {
        if (groups.count(size) > 0)
            return groups.cards[size];
    }
    // The jokers join the best single card.
    return {type == HandType::HighPair ? *std::ranges::find_if(naturals, isTenToAce) : naturals.front()};
}

} // namespace

int AttGameLogic::GetCardLogicValue(Card card)
{
    const int value = cardValue(card);
    if (value == 0)
        return 0;
    if (cardColor(card) == cardColor(kBigJoker))
        return value + 2;
    // The ace, 1, ranks 14 and the two ranks 15, so the order runs from three up to two.
    return value < kLowestRank ? value + 13 : value;
}

tagAnalyseResult AttGameLogic::AnalysebCardData(Hand cards)
{
    SortCardList(cards);
    return duel::Groups::of(cards, rankOf);
}

bool AttGameLogic::IsCommonFlower(const Hand& cards)
{
    return duel::isOneColor(naturalsOf(cards));
}

bool AttGameLogic::IsFlush(const Hand& cards)
{
    const std::vector<Card> naturals = naturalsOf(cards);
    if (naturals.empty() || std::ranges::adjacent_find(naturals, {}, rankOf) != naturals.end())
        return false;
    // The ranks are distinct here, so a spread below the hand size leaves only gaps that the
    // jokers can fill: 5, 6, 8, 9 and a joker spread by 4.
    const int highest = rankOf(naturals.front());
    const int lowest = rankOf(naturals.back());
    if (highest - lowest >= static_cast<int>(kHandSize))
        return false;
    // The two lies above the ace and ends no straight, except where two jokers fill gaps.
    const bool jokersFillGaps = CalcularKingCard(cards) == 2 && !duel::isRun(naturals, rankOf);
    // With two jokers, J, K, 2 (11, 13, 15) is a straight, while K, A, 2 (13, 14, 15) has no gap
    // and fails at 15.
    return jokersFillGaps || (lowest >= kLowestRank && highest <= kAce);
}

bool AttGameLogic::IsCommonFlowerBigFlush(const Hand& cards)
{
    return IsCommonFlowerFlush(cards) && std::ranges::all_of(naturalsOf(cards), isTenToAce);
}

HandType AttGameLogic::GetCardType(const Hand& cards)
{
    using enum HandType;
    const tagAnalyseResult groups = AnalysebCardData(cards);
    const size_t jokers = CalcularKingCard(cards);
    const size_t pairs = groups.count(2);
    if (groups.count(4) > 0)
        return jokers > 0 ? FiveOfAKind : FourOfAKind;
    if (groups.count(3) > 0 && jokers > 0)
        return jokers == 2 ? FiveOfAKind : FourOfAKind;
    if (groups.count(3) > 0)
        return pairs > 0 ? FullHouse : ThreeOfAKind;
    if (pairs == 0)
        return typeOfSingles(cards, jokers);
    if (jokers == 2)
        return FourOfAKind;
    if (jokers == 1)
        return pairs == 2 ? FullHouse : ThreeOfAKind;
    if (pairs == 2)
        return TwoPairs;
    // A pair of twos, rank 15, rates as Nothing.
    return isTenToAce(groups.cards[2].front()) ? HighPair : Nothing;
}

HoldAdvice AttGameLogic::AnalyseHeldCard(const Hand& cards)
{
    HoldAdvice advice{.type = GetCardType(cards)};
    const std::vector<Card> kept = cardsToHold(cards, advice.type);
    // Cards are matched by value because cardsToHold works on a sorted copy, while held follows
    // the hand's own order. A joker is held even when the type is Nothing.
    for (size_t index = 0; index < kHandSize; ++index)
        advice.held[index] = isJoker(cards[index]) || std::ranges::count(kept, cards[index]) > 0;
    return advice;
}

GUESSRECORD AttGameLogic::AnalyseGuess(Card card, bool big)
{
    constexpr int kMiddle = 7;
    const int value = cardValue(card);
    if (value < 1 || value > 13)
        return {};
    // The ace is 1 and so low here. A seven sets the record but neither wins nor decides; a 3 wins
    // when big is false.
    return {.set = true, .won = value != kMiddle && (value > kMiddle) == big, .decided = value != kMiddle};
}

} // namespace att_game
