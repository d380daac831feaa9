/*
 * Ranks, arranges, draws and compares bull hands. The core is the search for two cards whose
 * points equal those of the whole hand, since the others then sum to a multiple of ten; both
 * ranking and arranging build on it. Arranging rewrites the caller's cards in place, and splitting
 * relies on that order. The comparison takes its ranking rule as a function, so it does not depend
 * on one deck.
 */
#include "table/bull/GameLogic.h"

#include "engine/Random.h"

#include <algorithm>

namespace bull {
namespace {

constexpr int kTen = 10;
constexpr emNiuNiuType kBestSingleStake = 6;
constexpr int kBullBullTimes = 5;

bool ranksAbove(Card a, Card b)
{
    return std::pair(cardValue(a), a) > std::pair(cardValue(b), b);
}

} // namespace

int pointsOf(std::span<const Card> cards)
{
    int sum = 0;
    for (const Card card : cards)
        sum += GameLogic::GetCardLogicValue(card);
    return sum % kTen;
}

// Faces are the values above ten. Four faces with a ten count, but king, king, queen, jack and 7
// do not, and are ranked by points instead.
std::optional<emNiuNiuType> faceHandOf(std::span<const Card> cards)
{
    const size_t faces = std::ranges::count_if(cards, [](Card card) { return cardValue(card) > kTen; });
    const size_t tens = std::ranges::count_if(cards, [](Card card) { return cardValue(card) == kTen; });
    if (faces == kHandSize)
        return kFiveFaces;
    if (faces == kHandSize - 1 && tens == 1)
        return kFourFaces;
    return std::nullopt;
}

void drawCards(std::span<Card> out, bool withJokers)
{
    std::vector<Card> deck;
    for (Card card = 0; card <= kBigJoker; ++card) {
        if (withJokers ? isCard(card) : isSuitCard(card))
            deck.push_back(card);
    }
    // Capped at the deck's size, so the deck is never empty when a place is picked. The last card
    // then fills the gap left by the drawn one, which keeps a card from being drawn twice.
    for (Card& drawn : out.first(std::min(out.size(), deck.size()))) {
        Card& place = deck[engine::random().below(deck.size())];
        drawn = place;
        place = deck.back();
        deck.pop_back();
    }
}

bool splitHand(ArrangeRule arrange, std::span<Card> cards, tagNiuNiuFilter& filter)
{
    const bool hasBull = arrange(cards);
    // Must follow the arranging, which puts the base in front. Without a bull the split is at the
    // start; the minimum keeps it inside a hand of fewer than three cards.
    const auto split = cards.begin() + (hasBull ? std::min(kBaseSize, cards.size()) : 0);
    filter = {{cards.begin(), split}, {split, cards.end()}};
    return hasBull;
}

// A bull beats no bull, then the higher type wins, then the highest card. Two hands of bull seven
// led by a king and a queen go to the king. The flags are taken from the caller and not worked out
// here. An undecided comparison is false.
bool beats(TypeRule typeOf, std::span<const Card> first, std::span<const Card> next, bool firstHasBull,
           bool nextHasBull)
{
    if (firstHasBull != nextHasBull)
        return firstHasBull;
    if (firstHasBull && typeOf(first) != typeOf(next))
        return typeOf(first) > typeOf(next);
    if (first.empty() || next.empty())
        return false;
    return ranksAbove(std::ranges::min(first, ranksAbove), std::ranges::min(next, ranksAbove));
}

void movePairToEnd(std::span<Card> cards, size_t i, size_t j)
{
    std::rotate(cards.begin() + i, cards.begin() + i + 1, cards.end());
    // The first rotation has moved the second card one place forward, hence `j - 1`. For a b c d e
    // with i = 1 and j = 3: a c d e b, then a c e b d.
    std::rotate(cards.begin() + j - 1, cards.begin() + j, cards.end());
}

std::optional<std::pair<size_t, size_t>> findPointPair(std::span<const Card> cards)
{
    const int points = pointsOf(cards);
    // King, 7, 3, 5, 4 sum to 29, so 9 points are wanted; 5 and 4 give them and leave king, 7 and
    // 3 with 20. Fewer than two cards yield no pair.
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (pointsOf(std::array{cards[i], cards[j]}) == points)
                return std::pair(i, j);
        }
    }
    return std::nullopt;
}

void GameLogic::SortCardList(std::span<Card> cards)
{
    std::ranges::sort(cards, ranksAbove);
}

void GameLogic::RandCardList(std::span<Card> out)
{
    drawCards(out, false);
}

uint8_t GameLogic::GetCardLogicValue(Card card)
{
    return std::min(cardValue(card), kTen);
}

emNiuNiuType GameLogic::GetCardType(std::span<const Card> cards)
{
    // Tested first, because by points alone these hands would come out as `kBullBull`.
    if (const auto faceHand = faceHandOf(cards))
        return *faceHand;
    if (!findPointPair(cards))
        return kNoBull;
    const int points = pointsOf(cards);
    // Zero points on a bull must become 10, as 0 already stands for no bull.
    return points == 0 ? kBullBull : points;
}

int GameLogic::GetTimes(std::span<const Card> cards)
{
    if (cards.size() != kHandSize)
        return 0;
    const emNiuNiuType type = GetCardType(cards);
    // Types up to 6, no bull included, give 1; 7, 8 and 9 give 2, 3 and 4; everything from
    // `kBullBull` up gives 5.
    return type >= kBullBull ? kBullBullTimes : 1 + std::max(0, type - kBestSingleStake);
}

bool GameLogic::GetOxCard(std::span<Card> cards)
{
    const auto pair = findPointPair(cards);
    if (pair)
        movePairToEnd(cards, pair->first, pair->second);
    return pair.has_value();
}

bool GameLogic::FilterNiuNiu(std::span<Card> cards, tagNiuNiuFilter& filter)
{
    return splitHand(GetOxCard, cards, filter);
}

void GameLogic::SearchOutCard(std::span<Card> cards, tagSearchCardResult& result)
{
    if (cards.empty())
        return;
    // Old suggestions are cleared even if no bull is found. The caller's cards are reordered when
    // one is.
    result = {};
    if (tagNiuNiuFilter filter; FilterNiuNiu(cards, filter))
        result.results.push_back(filter.base);
}

void GameLogic::SearchOutCard(tagCards hand, tagCards& out)
{
    // `hand` is a copy, so the caller's order survives. Its count must not exceed the size of its
    // card array.
    if (tagNiuNiuFilter filter; FilterNiuNiu(std::span(hand.cards).first(hand.count), filter)) {
        out = {.count = static_cast<uint8_t>(filter.base.size())};
        std::ranges::copy(filter.base, out.cards.begin());
    }
}

bool GameLogic::IsIntValue(std::span<const Card> cards)
{
    return pointsOf(cards) == 0;
}

bool GameLogic::CompareCard(std::span<const Card> first, std::span<const Card> next, bool firstHasBull,
                            bool nextHasBull)
{
    return beats(GetCardType, first, next, firstHasBull, nextHasBull);
}

} // namespace bull
