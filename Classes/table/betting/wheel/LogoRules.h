#pragma once

#include "table/betting/Betting.h"

/// What the two wheel games share: eight logos on a wheel of sixteen positions, and the panels around it.
namespace table::wheel {

constexpr size_t kLogos = 8;
inline constexpr std::array<int64_t, 7> kChips{10'000,     100'000,    1'000'000,  5'000'000,
                                               10'000'000, 50'000'000, 100'000'000};

/// The wheel's positions are numbered from 1.
constexpr int kPositions = 16;

constexpr int logoAt(int position)
{
    constexpr std::array<int, kPositions> kLogoByPosition{0, 5, 7, 6, 1, 7, 6, 4, 3, 6, 4, 5, 2, 4, 7, 5};
    return kLogoByPosition[position - 1];
}

/// The logos of the latest wins, oldest first.
using Records = std::array<int, 8>;
/// A place that has no win yet reads as logo 0.
std::optional<Records> decodeRecords(wire::Reader in);

/// A server amount as the player sees it. The product stays within `kLargestAmount`.
int64_t timesRatio(int64_t amount, int32_t ratio);

struct Banker {
    /// `kNoChair` while the system holds the bank.
    Chair chair = kNoChair;
    int rounds = 0;
    int64_t score = 0;
    int64_t gold = 0;
};

/// The bets of a round, in the amounts that the player sees.
struct LogoBets {
    using Stakes = betting::Stakes<kLogos>;

    /// The most that the own user may bet in the round.
    int64_t limit = 0;
    int64_t confirmedTotal = 0;
    Stakes totals;
    /// The own bets as the server has echoed them.
    Stakes confirmed;
    /// The same, and those sent since the latest echo.
    Stakes own;
    /// Tapped since the last confirm or cancel.
    Stakes panel;
    Stakes lastRound;

    bool affords(int64_t chip, int64_t gold) const { return chip <= limit - confirmedTotal && chip <= gold; }
    /// Counts a tapped bet, unless it would break the limit or exceed the gold.
    bool place(size_t area, int64_t chip, int64_t gold);
    void confirm(size_t area, int64_t amount);
    void takeBackPanelBets();
    void endRound();
};

} // namespace table::wheel
