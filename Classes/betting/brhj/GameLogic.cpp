/*
 * Names and ranks two-card hands. A hand is first sorted by logic value, so that the named pairs
 * can be recognised by their leading and second card; any other pair counts by its points.
 * CompareCard then compares type, points and leading card in that order, each deciding only when
 * those before it are equal.
 */
#include "betting/brhj/GameLogic.h"

#include "engine/Random.h"

#include <algorithm>

namespace brhj {
namespace {

constexpr int kAce = 1;
constexpr int kAcePoints = 6;
constexpr int kQueen = 12;
/// By value.
constexpr std::array<int, 16> kLogicValues{0, 0, 7, 0, 5, 2, 3, 3, 6, 2, 3, 0, 8};

// Works on a copy, so the caller's cards keep their order. Needs at least two cards.
Hand sorted(std::span<const Card> cards)
{
    Hand hand{cards[0], cards[1]};
    CGameLogic::SortCardList(hand, SortMode::LogicValue);
    return hand;
}

/// Type, points and leading card, as far as each of them counts.
std::array<int, 3> strengthOf(std::span<const Card> cards)
{
    const HandType type = CGameLogic::GetCardType(cards);
    const int points = type == Points ? CGameLogic::GetCardListPip(cards) : 0;
    // The leading card counts only above zero points: two hands of 4 and 6, both 10 and so 0
    // points, tie whatever their colours.
    return {type, points, points > 0 ? CGameLogic::GetCardLogicValue(sorted(cards).front()) : 0};
}

} // namespace

const std::array<Card, 32> CGameLogic::m_cbCardListData{
    0x0C, 0x2C, 0x1B, 0x3B, 0x0A, 0x1A, 0x2A, 0x3A, 0x09, 0x29, 0x07, 0x17, 0x27, 0x37, 0x08, 0x18,
    0x28, 0x38, 0x06, 0x16, 0x26, 0x36, 0x05, 0x25, 0x04, 0x14, 0x24, 0x34, 0x02, 0x22, 0x31, 0x33};

bool CGameLogic::isInDeck(Card card)
{
    return std::ranges::find(m_cbCardListData, card) != m_cbCardListData.end();
}

void CGameLogic::RandCardList(std::span<Card> out)
{
    // The shuffle works on a copy of the deck. If more than 32 cards are asked for, the places
    // after the 32nd keep their content.
    auto deck = m_cbCardListData;
    std::ranges::shuffle(deck, engine::random());
    std::copy_n(deck.begin(), std::min(out.size(), deck.size()), out.begin());
}

int CGameLogic::GetCardListPip(std::span<const Card> cards)
{
    int sum = 0;
    // An ace and a seven give 6 + 7 = 13, so 3 points.
    for (const Card card : cards)
        sum += cardValue(card) == kAce ? kAcePoints : cardValue(card);
    return sum % 10;
}

int CGameLogic::GetCardLogicValue(Card card)
{
    return cardColor(card) == 0 ? kLogicValues[cardValue(card)] : 0;
}

void CGameLogic::SortCardList(std::span<Card> cards, SortMode mode)
{
    const auto key = mode == SortMode::Value ? cardValue : GetCardLogicValue;
    // The card's byte as second key makes the order independent of how the cards came in, even
    // when several have logic value 0.
    std::ranges::sort(cards, std::greater(), [key](Card card) { return std::pair(key(card), card); });
}

HandType CGameLogic::GetCardType(std::span<const Card> cards)
{
    // Must come before the sort, which reads two cards unconditionally.
    if (cards.size() != Hand().size())
        return NotAHand;
    // 0x29 with 0x0C becomes 0x0C, 0x29, as their logic values are 0 and 8, and is then named
    // QueenAndNine.
    const Hand hand = sorted(cards);
    const int leader = cardValue(hand[0]);
    const int second = cardValue(hand[1]);
    if (leader == kQueen && second == kQueen)
        return TwoQueens;
    if (leader == kQueen && second == 9)
        return QueenAndNine;
    if (leader == kQueen && second == 8)
        return QueenAndEight;
    return leader == 2 && second == 8 ? TwoAndEight : Points;
}

int CGameLogic::CompareCard(std::span<const Card> first, std::span<const Card> second)
{
    if (GetCardType(first) == NotAHand || GetCardType(second) == NotAHand)
        return 0;
    // The second hand stands on the left, which gives 1 when it is higher. With 0x05, 0x04 first
    // and 0x02, 0x07 second, both have 9 points, but the leading values are 5 and 7, so the result
    // is 1.
    const auto order = strengthOf(second) <=> strengthOf(first);
    return (order > 0) - (order < 0);
}

} // namespace brhj
