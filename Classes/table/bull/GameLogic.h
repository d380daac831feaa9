#pragma once

#include "core/Card.h"

#include <optional>
#include <span>
#include <vector>

/// What the three bull games have in common.
namespace bull {

constexpr size_t kHandSize = 5;
/// The cards that must sum to a multiple of ten. The other two give the points.
constexpr size_t kBaseSize = 3;

/// A hand's rank. Without jokers, bull one to bull nine are 1 to 9.
using emNiuNiuType = uint8_t;
constexpr emNiuNiuType kNoBull = 0;
constexpr emNiuNiuType kBullBull = 10;
constexpr emNiuNiuType kFourFaces = 104;
constexpr emNiuNiuType kFiveFaces = 105;

/// A hand as it is shown. Without a bull the base is empty and all five cards are in `pair`.
struct tagNiuNiuFilter {
    std::vector<Card> base;
    std::vector<Card> pair;
};

/// The groups of three to suggest: one for a bull, else none.
struct tagSearchCardResult {
    std::vector<std::vector<Card>> results;
};

/// The rules of a 52-card deck. They have no state, and never look past the cards that they are given.
class GameLogic {
public:
    /// By falling face value, then by falling colour.
    static void SortCardList(std::span<Card> cards);
    /// Draws from a fresh deck; places beyond the deck's size stay as they are.
    static void RandCardList(std::span<Card> out);
    /// The point value: the face value, but 10 for jack, queen and king.
    static uint8_t GetCardLogicValue(Card card);
    static emNiuNiuType GetCardType(std::span<const Card> cards);
    /// The multiplier; 0 unless there are five cards.
    static int GetTimes(std::span<const Card> cards);
    /// Whether the hand has a bull. If so it is rewritten with the base first and the pair last.
    static bool GetOxCard(std::span<Card> cards);
    /// Arranges the hand as `GetOxCard` does and splits it.
    static bool FilterNiuNiu(std::span<Card> cards, tagNiuNiuFilter& filter);
    /// An empty hand leaves `result` as it is.
    static void SearchOutCard(std::span<Card> cards, tagSearchCardResult& result);
    /// A hand without a bull leaves `out` as it is.
    static void SearchOutCard(tagCards hand, tagCards& out);
    /// Whether the point values sum to a multiple of ten.
    static bool IsIntValue(std::span<const Card> cards);
    /// Whether `first` beats `next`.
    static bool CompareCard(std::span<const Card> first, std::span<const Card> next, bool firstHasBull,
                            bool nextHasBull);
};

// The steps that rules with jokers are also made of.

using ArrangeRule = bool (*)(std::span<Card>);
using TypeRule = emNiuNiuType (*)(std::span<const Card>);

/// The sum of the point values modulo ten.
int pointsOf(std::span<const Card> cards);
/// `kFiveFaces` or `kFourFaces`, if the hand is one of them.
std::optional<emNiuNiuType> faceHandOf(std::span<const Card> cards);
void drawCards(std::span<Card> out, bool withJokers);
bool splitHand(ArrangeRule arrange, std::span<Card> cards, tagNiuNiuFilter& filter);
bool beats(TypeRule typeOf, std::span<const Card> first, std::span<const Card> next, bool firstHasBull,
           bool nextHasBull);
/// Moves the cards at `i` and `j`, `i` before `j`, to the end; the others keep their order.
void movePairToEnd(std::span<Card> cards, size_t i, size_t j);
/// The first two cards without which the rest sums to a multiple of ten.
std::optional<std::pair<size_t, size_t>> findPointPair(std::span<const Card> cards);

} // namespace bull
