#pragma once

#include "table/landlord/rules/Cards.h"

namespace landlord {

/// The kinds of set. The numbers are part of the voices' file names.
enum class CardType : uint8_t {
    Invalid,
    Single,
    Pair,
    Triple,
    Straight,
    PairStraight,
    TripleStraight,
    TriplesWithSingles,
    TriplesWithPairs,
    FourWithTwo,
    FourWithTwoPairs,
    Bomb,
    Rocket,
};

/// Where the rules of the two games differ.
struct RuleSet {
    bool fourWithTwoPairs;
    /// Whether the hints for a lead include an airplane with wings.
    bool suggestsAirplaneLead;
};

constexpr RuleSet kClassicRules{.fourWithTwoPairs = false, .suggestsAirplaneLead = true};
constexpr RuleSet kVariantRules{.fourWithTwoPairs = true, .suggestsAirplaneLead = false};

constexpr bool isBombOrRocket(CardType type)
{
    return type == CardType::Bomb || type == CardType::Rocket;
}

/// Whether a set is two or more triples with their wings.
constexpr bool hasWings(CardType type, size_t count)
{
    return (type == CardType::TriplesWithSingles && count > 4) || (type == CardType::TriplesWithPairs && count > 5);
}

/// The type of a set that is sorted by rank.
CardType GetCardType(CardSpan cards, RuleSet rules);

/// Whether `next` beats `first`. Both are sorted by rank.
bool CompareCard(CardSpan first, CardSpan next, RuleSet rules);

/// A sorted set in its order of display: the triples or the four ahead of what they carry.
Cards SortOutCardList(CardSpan cards, RuleSet rules);

/// The bonus that the variant's bottom cards carry. The numbers are those of the wire and of the pictures.
enum class BackCardType : uint8_t { None, Straight, Flush, StraightFlush, OneJoker, BothJokers, Triple };

BackCardType GetBackCardType(CardSpan bottomCards);

} // namespace landlord
