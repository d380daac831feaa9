#pragma once

#include "betting/brhj/GameLogic.h"
#include "table/betting/Betting.h"

namespace brhj {

constexpr size_t kAreas = 6;
/// In place of an area's number: whichever has the most room.
constexpr int kAnyArea = 255;

using AreaFlags = std::array<bool, kAreas>;

struct Banker {
    Chair chair = kNoChair;
    int64_t gold = 0;
};

/// What the scene records say about betting.
struct BetTerms {
    int64_t personalCap = 0;
    int64_t areaCap = 0;
    /// The percentage of the banker's gold that all bets together may reach.
    int bankerShare = 0;
    bool bettingAllowed = true;
};

/// The values of one game, and the limits and results that follow from them.
struct TableState {
    BetTerms terms;
    Banker banker;
    table::betting::Stakes<kAreas> ownBets;
    table::betting::Stakes<kAreas> allBets;
    /// The banker's first.
    std::array<Hand, 4> cards{};

    /// What all bets together may reach against a banker with that gold.
    int64_t bankerLimit(int64_t gold) const;
    /// What the player may still bet on area 1 to 6.
    int64_t GetUserMaxJetton(int area) const;
    /// The three hands, and then the areas that need two of them.
    AreaFlags DeduceWinner() const;
};

} // namespace brhj
