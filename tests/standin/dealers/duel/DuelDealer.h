/*
 * Compares poker cards by rank and suit, and keeps the seats, stakes and turn for games in which
 * players stake against each other until a winner takes the pot. onReady puts in one cell score
 * for each player and calls deal; from there the derived game passes the turn with giveTurn, which
 * also starts the clock for the next move. At the end pay settles with those still at the table,
 * while somebody who leaves earlier is settled in onLeave.
 */
#pragma once

#include "tests/standin/Dealer.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace standin {

/// The ace is high.
inline int pokerRank(uint8_t card)
{
    return (card & 0x0F) == 1 ? 14 : card & 0x0F;
}

/// What decides between poker hands of one kind: the size and rank of each card's group, the largest first.
inline std::vector<std::pair<int, int>> pokerGroups(const std::vector<uint8_t>& cards)
{
    // There is one entry for each card, not for each group: 9, 9, 5 gives (2, 9), (2, 9), (1, 5).
    // Callers that index into the result depend on this.
    std::vector<std::pair<int, int>> groups;
    for (const uint8_t card : cards)
        groups.emplace_back(std::ranges::count(cards, pokerRank(card), pokerRank), pokerRank(card));
    std::ranges::sort(groups, std::greater());
    return groups;
}

inline bool isOneSuit(const std::vector<uint8_t>& cards)
{
    return std::ranges::all_of(cards, [&](uint8_t card) { return card >> 4 == cards.front() >> 4; });
}

/// The seats and the turn of a five-seat table with three robots. A robot moves after a moment's thought, and a
/// person who does nothing gives up.
class DuelDealer : public Dealer {
public:
    using Dealer::Dealer;

    void onSit(Player&) override { table().fillWithRobots(4); }

    void onReady(Player&) override
    {
        if (table().playing() || !table().allReady())
            return;
        table().startRound();
        m_playing = {};
        m_stakes = {};
        for (const Player* player : table().players()) {
            m_playing[player->chair] = true;
            m_stakes[player->chair] = cell();
        }
        deal();
    }

    void onLeave(Player& player) override
    {
        // A stake of zero marks somebody who only watches this round.
        if (!table().playing() || m_stakes[player.chair] == 0)
            return;
        if (m_playing[player.chair])
            giveUp(player.chair);
        // Giving up may have ended the round, and then pay has already settled this player.
        if (table().playing())
            table().settle(player, -m_stakes[player.chair]);
    }

protected:
    static constexpr int kChairs = 5;

    virtual void deal() = 0;
    virtual void moveRobot() = 0;
    virtual void giveUp(int chair) = 0;

    int64_t cell() const { return table().info().cellScore; }
    int playersLeft() const { return static_cast<int>(std::ranges::count(m_playing, true)); }
    bool hasTurn(const Player& player) const { return table().playing() && player.chair == m_current; }

    int nextAfter(int chair) const
    {
        // Somebody must still be playing, or this would not end. If only the given chair is left,
        // the search goes round once and returns it.
        do
            chair = (chair + 1) % kChairs;
        while (!m_playing[chair]);
        return chair;
    }

    /// `kNone` gives it to nobody.
    void giveTurn(int chair, double pause = 0)
    {
        // This drops the other timers of the table as well, so whatever is to happen later must be
        // scheduled after the call.
        table().cancelTimers();
        m_current = chair;
        if (const Player* player = table().at(chair); player && player->robot)
            table().after(pause + 1.2, [this] { moveRobot(); });
        else if (player)
            table().after(pause + 35, [this, chair] { giveUp(chair); });
    }

    std::array<int64_t, kChairs> scoresFor(int winner) const
    {
        std::array<int64_t, kChairs> scores{};
        // Everybody loses their stake and the winner gets the sum. With stakes of 1, 3 and 2, the
        // one who staked 3 ends at -3 + 6 = 3. The stakes of players who have gone stay in the
        // pot.
        std::ranges::transform(m_stakes, scores.begin(), std::negate());
        scores[winner] += std::accumulate(m_stakes.begin(), m_stakes.end(), int64_t{0});
        return scores;
    }

    void pay(int winner)
    {
        const auto scores = scoresFor(winner);
        for (Player* player : table().players())
            table().settle(*player, scores[player->chair]);
    }

    std::array<bool, kChairs> m_playing{};
    std::array<int64_t, kChairs> m_stakes{};
    std::array<std::vector<uint8_t>, kChairs> m_cards;
    int m_current = kNone;
};

} // namespace standin
