#pragma once

#include "duel/common/Duel.h"

namespace zjh_game {

constexpr size_t kHandSize = 3;
using Hand = std::array<Card, kHandSize>;

enum class CardType { HighCard = 1, Pair, Straight, Flush, StraightFlush, ThreeOfAKind, TwoThreeFive };
enum class Comparison { Lower = 0, Higher = 1, Equal = 2 };

/// The card rules of golden flower.
struct CGameLogic {
    static constexpr auto m_cbCardListData = duel::makeDeck<2>();

    /// The ace counts 14.
    static int GetCardLogicValue(Card card);
    static void SortCardList(std::span<Card> cards) { duel::sortByRank(cards, GetCardLogicValue); }
    /// Of sorted cards.
    static CardType GetCardType(std::span<const Card> cards);
    /// How `first` stands against `next`. Colours never decide.
    static Comparison CompareCard(Hand first, Hand next);
    static std::vector<Card> RandCardList(size_t count, const duel::Dice& below)
    {
        return duel::drawCards(m_cbCardListData, count, below);
    }
};

} // namespace zjh_game
