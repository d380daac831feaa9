#pragma once

#include "duel/common/Duel.h"

namespace att_game {

constexpr size_t kHandSize = 5;
using Hand = std::array<Card, kHandSize>;
using HeldFlags = std::array<bool, kHandSize>;
using LuckyCards = std::array<Card, 13>;

/// The paying types are the pay table's columns.
enum class HandType {
    FiveOfAKind,
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPairs,
    HighPair,
    Nothing = 11,
};

/// The verdict on one guess of the double-up game.
struct GUESSRECORD {
    bool set = false;
    bool won = false;
    /// A 7 neither wins nor loses.
    bool decided = false;

    bool operator==(const GUESSRECORD&) const = default;
};

struct HoldAdvice {
    HandType type = HandType::Nothing;
    HeldFlags held{};
};

using tagAnalyseResult = duel::Groups;

/// Judges hands with two wild jokers, for display only. Hands may come in any order.
struct AttGameLogic {
    static constexpr auto m_cbCardData = [] {
        std::array<Card, 54> deck{};
        std::ranges::copy(std::array{kSmallJoker, kBigJoker}, std::ranges::copy(duel::makeDeck<2>(), deck.begin()).out);
        return deck;
    }();
    static constexpr LuckyCards m_cbLuckyTimeCardData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

    /// From the three up: king 13, ace 14, two 15, jokers 16 and 17.
    static int GetCardLogicValue(Card card);
    static void SortCardList(std::span<Card> cards) { duel::sortByRank(cards, GetCardLogicValue); }
    static tagAnalyseResult AnalysebCardData(Hand cards);
    static size_t CalcularKingCard(const Hand& cards) { return std::ranges::count_if(cards, isJoker); }
    static bool IsContainKingCard(const Hand& cards) { return CalcularKingCard(cards) > 0; }
    /// The flush test.
    static bool IsCommonFlower(const Hand& cards);
    /// The straight test.
    static bool IsFlush(const Hand& cards);
    static bool IsCommonFlowerFlush(const Hand& cards) { return IsCommonFlower(cards) && IsFlush(cards); }
    static bool IsCommonFlowerBigFlush(const Hand& cards);
    static HandType GetCardType(const Hand& cards);
    static HoldAdvice AnalyseHeldCard(const Hand& cards);
    static GUESSRECORD AnalyseGuess(Card card, bool big);
};

} // namespace att_game
