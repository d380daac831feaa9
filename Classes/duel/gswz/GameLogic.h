#pragma once

#include "duel/common/Duel.h"

namespace gswz_game {

constexpr size_t kHandSize = 5;

enum class Genre {
    HighCard = 1,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush
};

using tagAnalyseResult = duel::Groups;

/// The card rules of five-card stud. But for `SortCardList`, they expect sorted hands of one to five cards.
struct CGameLogic {
    static constexpr auto m_cbCardListData = duel::makeDeck<8>();

    /// The ace counts 14 and the two 15.
    static int GetCardLogicValue(Card card);
    static void SortCardList(std::span<Card> cards) { duel::sortByRank(cards, GetCardLogicValue); }
    static tagAnalyseResult AnalysebCardData(std::span<const Card> cards)
    {
        return duel::Groups::of(cards, GetCardLogicValue);
    }
    /// Four cards are enough for a straight or a flush.
    static Genre GetCardGenre(std::span<const Card> cards);
    /// Whether `first` is the higher hand.
    static bool CompareCard(std::span<const Card> first, std::span<const Card> next);
    static std::vector<Card> RandCardList(size_t count, const duel::Dice& below)
    {
        return duel::drawCards(m_cbCardListData, count, below);
    }
};

} // namespace gswz_game
