#pragma once

#include "core/Card.h"

#include <span>

namespace brnn_game {

constexpr size_t kHandSize = 5;
using Hand = std::array<Card, kHandSize>;

/// This game's jokers are not those of the other card games.
constexpr Card kSmallWild = 0x41;
constexpr Card kBigWild = 0x42;

constexpr bool isWild(Card card)
{
    return card == kSmallWild || card == kBigWild;
}

constexpr bool isGameCard(Card card)
{
    return isSuitCard(card) || isWild(card);
}

/// From lowest to highest. Bull one to bull nine lie between `NoBull` and `BullBull`.
enum HandType : uint8_t {
    NotAHand = 0,
    NoBull = 1,
    BullBull = 11,
    SmallJokerBull = 12,
    BigJokerBull = 13,
    FourFace = 14,
    FiveFace = 15,
    FourOfAKind = 16,
};

enum class SortKind { Value = 1, LogicValue = 2, NewValue = 3 };

/// Names, arranges and compares hands of five cards, with the jokers wild.
class CGameLogic {
public:
    static const std::array<Card, 54> m_cbCardListData;

    /// Distinct cards of the deck, 54 at most.
    static void RandCardList(std::span<Card> out);
    static void RandCardListEx(std::span<Card> cards);

    /// What a card counts towards a bull; 11 for a joker.
    static int GetCardLogicValue(Card card);
    /// Its rank: ace 1 to king 13, and the jokers 16 and 17.
    static int GetCardNewValue(Card card);
    static int GetCardListPip(std::span<const Card> cards);
    /// The type of a hand whose pair adds up to these points.
    static HandType RetType(int points);
    /// Highest first; of equal cards, the higher colour.
    static void SortCardList(std::span<Card> cards, SortKind kind);

    /// `arrangement` receives the cards as they are shown: the bull, then the pair.
    static HandType GetCardType(std::span<const Card> cards, Hand* arrangement = nullptr);
    /// 1 when `next` wins and -1 when `first` does, with what the winner is paid for each coin; 0 unless both are
    /// hands.
    static int CompareCard(std::span<const Card> first, std::span<const Card> next, int& multiple);
};

} // namespace brnn_game
