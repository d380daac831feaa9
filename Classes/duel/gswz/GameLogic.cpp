/*
 * Ranks sorted stud hands. A hand gets its genre from its run and colour when it has at least four
 * cards and either applies, otherwise from its groups of equal values. For a comparison, genre,
 * deciding values and a colour become a list of numbers, and the higher list wins.
 */
#include "duel/gswz/GameLogic.h"

namespace gswz_game {

namespace {

/// The genre, the values in the order in which they decide, and the colour that breaks a tie.
std::vector<int> strengthOf(std::span<const Card> cards)
{
    const Genre genre = CGameLogic::GetCardGenre(cards);
    std::vector<Card> deciding;
    // For these genres the front card of the sorted hand decides alone.
    if (genre == Genre::Straight || genre == Genre::Flush || genre == Genre::StraightFlush) {
        deciding = {cards.front()};
    } else {
        // The largest groups come first, so K K 9 gives {2, 13, 13, 9, colour} and the pair
        // decides before the nine.
        const tagAnalyseResult groups = CGameLogic::AnalysebCardData(cards);
        for (auto group = groups.cards.rbegin(); group != groups.cards.rend(); ++group)
            std::ranges::copy(*group, std::back_inserter(deciding));
    }
    std::vector<int> strength{static_cast<int>(genre)};
    std::ranges::transform(deciding, std::back_inserter(strength), CGameLogic::GetCardLogicValue);
    if (!deciding.empty())
        strength.push_back(cardColor(deciding.front()));
    return strength;
}

} // namespace

int CGameLogic::GetCardLogicValue(Card card)
{
    return cardValue(card) <= 2 ? cardValue(card) + 13 : cardValue(card);
}

Genre CGameLogic::GetCardGenre(std::span<const Card> cards)
{
    if (cards.size() >= 4) {
        const bool straight = duel::isRun(cards, GetCardLogicValue);
        if (duel::isOneColor(cards))
            return straight ? Genre::StraightFlush : Genre::Flush;
        if (straight)
            return Genre::Straight;
    }
    const tagAnalyseResult groups = AnalysebCardData(cards);
    const size_t pairs = groups.count(2);
    if (groups.count(4) > 0)
        return Genre::FourOfAKind;
    if (groups.count(3) > 0)
        return pairs > 0 ? Genre::FullHouse : Genre::ThreeOfAKind;
    if (pairs > 0)
        return pairs == 2 ? Genre::TwoPairs : Genre::OnePair;
    return Genre::HighCard;
}

bool CGameLogic::CompareCard(std::span<const Card> first, std::span<const Card> next)
{
    // Lists compare from the front: a later entry counts only while those before it are equal.
    // Equal hands give false.
    return strengthOf(first) > strengthOf(next);
}

} // namespace gswz_game
