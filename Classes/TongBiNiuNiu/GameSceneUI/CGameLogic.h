#pragma once

#include "core/Seat.h"
#include "table/bull/GameLogic.h"

namespace tbnn_game {

constexpr size_t kChairs = 6;

/// A seat on screen: 0 is the own seat, 1 to 5 are the next chairs, and -1 is a chair that no seat shows.
using enGameChairIndex = int;
constexpr enGameChairIndex kOwnSeat = 0;

/// Bull one to bull-bull rank as twice their points, and one more without a joker. These two are above them.
constexpr bull::emNiuNiuType kFourFaces = 22;
constexpr bull::emNiuNiuType kFiveFaces = 23;
constexpr bull::emNiuNiuType kJokerBullBull = 20;

/// The rules of the table for six, whose two jokers are wild. Each operation is that of `bull::GameLogic` unless
/// it says otherwise.
class CGameLogic : private bull::GameLogic {
public:
    using GameLogic::GetCardLogicValue;
    using GameLogic::SortCardList;

    static void RandCardList(std::span<Card> out);
    /// Takes the first three cards for the base, so a hand is arranged before it is typed.
    static bull::emNiuNiuType GetCardType(std::span<const Card> cards);
    static int GetTimes(std::span<const Card> cards);
    /// A hand with a joker always has a bull, and is arranged to its best type.
    static bool GetOxCard(std::span<Card> cards);
    static bool FilterNiuNiu(std::span<Card> cards, bull::tagNiuNiuFilter& filter);
    static bool IsIntValue(std::span<const Card> cards);
    static bool CompareCard(std::span<const Card> first, std::span<const Card> next, bool firstHasBull,
                            bool nextHasBull);

    static enGameChairIndex switchToGameChair(Chair chair, Chair own, size_t chairs);
    static bool isValidChair(enGameChairIndex seat) { return seat >= 0 && seat < int(kChairs); }
};

} // namespace tbnn_game
