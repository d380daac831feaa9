#pragma once

#include "core/Card.h"

#include <span>

namespace brhj {

using Hand = std::array<Card, 2>;

/// From lowest to highest.
enum HandType : uint8_t {
    NotAHand = 0,
    Points = 1,
    TwoAndEight = 2,
    QueenAndEight = 3,
    QueenAndNine = 4,
    TwoQueens = 12
};

enum class SortMode { Value = 1, LogicValue = 2 };

/// Names and compares pai gow hands of two cards.
class CGameLogic {
public:
    static const std::array<Card, 32> m_cbCardListData;

    static bool isInDeck(Card card);

    /// Distinct cards of the deck, 32 at most.
    static void RandCardList(std::span<Card> out);
    /// 0 to 9; an ace counts six.
    static int GetCardListPip(std::span<const Card> cards);
    /// What breaks ties. Only the cards of the first colour have one.
    static int GetCardLogicValue(Card card);
    /// Highest first; of equal cards, the higher byte.
    static void SortCardList(std::span<Card> cards, SortMode mode);
    static HandType GetCardType(std::span<const Card> cards);
    /// 1 when the second hand is higher, -1 when the first is, and otherwise 0.
    static int CompareCard(std::span<const Card> first, std::span<const Card> second);
};

} // namespace brhj
