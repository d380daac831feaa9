/*
 * Ranks and arranges five-card hands in which up to two jokers can stand for other cards.
 * GetOxCard reorders a hand in place so that the first cards form the base and the last two the
 * scoring pair; GetCardType relies on that order and does not search for a better one. Jokerless
 * hands are arranged by the general GameLogic. Splitting and comparing are left to the bull
 * helpers, which receive this class's own functions.
 */
#include "TongBiNiuNiu/GameSceneUI/CGameLogic.h"

#include <algorithm>

namespace tbnn_game {
namespace {

using bull::kBaseSize;
using bull::kHandSize;
using bull::pointsOf;
using Five = std::array<Card, kHandSize>;

constexpr int kMostJokers = 2;

int countJokers(std::span<const Card> cards)
{
    return std::ranges::count_if(cards, isJoker);
}

/// `plain` holds the four other cards, sorted.
Five arrangeWithJoker(Card joker, std::array<Card, 4> plain)
{
    // If one card has the same points as all four together, the other three make a whole ten. With
    // 2, 3, 5 and 7 the sum 17 counts as 7, so the 7 joins the joker in the pair.
    for (size_t i = 0; i < plain.size(); ++i) {
        if (pointsOf(std::array{plain[i]}) == pointsOf(plain)) {
            std::rotate(plain.begin() + i, plain.begin() + i + 1, plain.end());
            return {plain[0], plain[1], plain[2], plain[3], joker};
        }
    }
    if (const auto pair = bull::findPointPair(plain)) {
        bull::movePairToEnd(plain, pair->first, pair->second);
        return {joker, plain[2], plain[3], plain[0], plain[1]};
    }

    std::pair<size_t, size_t> best{0, 1};
    const auto points = [&](std::pair<size_t, size_t> at) {
        return pointsOf(std::array{plain[at.first], plain[at.second]});
    };
    // The joker completes any base, so the pair with the most points is kept for scoring. Among 1,
    // 1, 2 and 3 that is 2 and 3, with five. On a tie the earlier pair stays.
    for (size_t i = 0; i < plain.size(); ++i) {
        for (size_t j = i + 1; j < plain.size(); ++j) {
            if (points({i, j}) > points(best))
                best = {i, j};
        }
    }
    bull::movePairToEnd(plain, best.first, best.second);
    return {plain[0], plain[1], joker, plain[2], plain[3]};
}

} // namespace

void CGameLogic::RandCardList(std::span<Card> out)
{
    bull::drawCards(out, true);
}

bull::emNiuNiuType CGameLogic::GetCardType(std::span<const Card> cards)
{
    // Must come before the hand is split, since a shorter span has no such parts.
    if (cards.size() != kHandSize)
        return bull::kNoBull;
    const auto base = cards.first(kBaseSize);
    const auto pair = cards.subspan(kBaseSize);
    const int jokers = countJokers(cards);
    if (jokers > kMostJokers || !IsIntValue(base))
        return bull::kNoBull;
    if (const auto faceHand = bull::faceHandOf(cards); faceHand && jokers == 0)
        return faceHand == bull::kFiveFaces ? kFiveFaces : kFourFaces;
    // Doubling leaves room for a jokerless hand just above its equal: seven points give 14 with a
    // joker and 15 without, while eight with a joker give 16.
    const int withJoker = IsIntValue(pair) ? kJokerBullBull : 2 * pointsOf(pair);
    return jokers > 0 ? withJoker : withJoker + 1;
}

int CGameLogic::GetTimes(std::span<const Card> cards)
{
    if (cards.size() != kHandSize)
        return 0;
    return GetCardType(cards) >= kJokerBullBull ? 2 : 1;
}

bool CGameLogic::GetOxCard(std::span<Card> cards)
{
    const int jokers = countJokers(cards);
    if (jokers == 0)
        return GameLogic::GetOxCard(cards);
    // Returns before sorting, so a refused hand keeps its order.
    if (jokers > kMostJokers || cards.size() != kHandSize)
        return false;

    SortCardList(cards);
    // Sorting puts the jokers first. Two of them are split, one into the base and one into the
    // pair, so both parts count as whole.
    const Five arranged = jokers == kMostJokers ? Five{cards[2], cards[3], cards[0], cards[1], cards[4]}
                                                : arrangeWithJoker(cards[0], {cards[1], cards[2], cards[3], cards[4]});
    std::ranges::copy(arranged, cards.begin());
    return true;
}

bool CGameLogic::FilterNiuNiu(std::span<Card> cards, bull::tagNiuNiuFilter& filter)
{
    return bull::splitHand(GetOxCard, cards, filter);
}

bool CGameLogic::IsIntValue(std::span<const Card> cards)
{
    return countJokers(cards) > 0 || GameLogic::IsIntValue(cards);
}

bool CGameLogic::CompareCard(std::span<const Card> first, std::span<const Card> next, bool firstHasBull,
                             bool nextHasBull)
{
    return bull::beats(GetCardType, first, next, firstHasBull, nextHasBull);
}

enGameChairIndex CGameLogic::switchToGameChair(Chair chair, Chair own, size_t chairs)
{
    if (chair >= chairs || own >= chairs)
        return -1;
    // Counts seats from the player's own, which becomes 0: with 6 chairs and own chair 4, chair 1
    // gives (1 + 6 - 4) % 6 = 3. Adding chairs first keeps the unsigned difference from wrapping.
    const auto seat = static_cast<enGameChairIndex>((chair + chairs - own) % chairs);
    return isValidChair(seat) ? seat : -1;
}

} // namespace tbnn_game
