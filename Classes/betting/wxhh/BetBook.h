#pragma once

#include "betting/wxhh/Protocol.h"

namespace wxhh_game {

/// The bets of the running game, the player's of the one before, and the chip in hand. The three ways to bet give the
/// amounts to send, or nothing when the gold does not cover them.
class BetBook {
public:
    int64_t chip() const;
    void OnSwitchChip() { ++m_chipIndex; }

    std::optional<Amounts> add(size_t area, int64_t gold);
    std::optional<Amounts> repeat(int64_t gold);
    Amounts clear();
    bool canClear() const { return m_pending.any(); }
    bool canRepeat(int64_t gold) const { return m_last.any() && m_last.total() <= gold; }

    void onFree();
    void onStart();
    void onEcho(const Amounts& points, bool own);

    const Stakes& all() const { return m_all; }
    const Stakes& confirmed() const { return m_confirmed; }
    /// What the own bet on the card's area pays, the bet included.
    int64_t winFor(Card card) const;

private:
    std::optional<Amounts> place(const Stakes& bets, int64_t gold);

    size_t m_chipIndex = 0;
    Stakes m_all;
    /// What has been sent, and what the server has echoed of it.
    Stakes m_pending;
    Stakes m_confirmed;
    int64_t m_sentTotal = 0;
    /// Outlives the free time, to become the bets that can be repeated.
    Stakes m_thisGame;
    Stakes m_last;
};

} // namespace wxhh_game
