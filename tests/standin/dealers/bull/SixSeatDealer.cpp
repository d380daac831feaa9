/*
 * Deals each player a hand, shows the hands at once and waits until the players have opened
 * theirs. There is no betting: beginRound goes straight to the opening in the base class, which
 * comes back through scores and announceEnd. The winner is worked out from the seats whenever it
 * is needed, and is kept only as the mark for the next round.
 */
#include "tests/standin/dealers/bull/BullDealer.h"

#include <algorithm>

namespace standin::bull {
namespace {

/// All against all: the best hand takes the cell score from everybody else, twice over for bull-bull or better.
class SixSeatDealer : public BullDealer {
public:
    using BullDealer::BullDealer;

    SceneRecord scene(Player& player) override
    {
        if (!isRunning())
            return {0, Bytes(8).i64(0, table().info().cellScore)};
        const bool sitsOut = !m_seats[player.chair].plays;
        return {100, Bytes(165).u8(0, sitsOut).array(1, 1, playStatus()).u16(63, m_lastWinner).append(hands())};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes&) override
    {
        if (sub == 1)
            open(player.chair);
    }

private:
    std::vector<int> playStatus() const
    {
        std::vector<int> status;
        for (const Seat& seat : m_seats)
            status.push_back(seat.plays);
        return status;
    }

    int winner() const
    {
        // With beats as the order, the smallest element is the chair that no other beats.
        return std::ranges::min(playingChairs(), [this](int chair, int other) { return beats(chair, other); });
    }

    void beginRound() override
    {
        table().broadcast(100, Bytes(8).u16(0, m_lastWinner).array(2, 1, playStatus()).append(hands()));
        awaitOpening();
    }

    void announceOpen(int chair) override { table().broadcast(104, Bytes(2).u16(0, chair)); }

    std::vector<int64_t> scores() const override
    {
        const int64_t stake = table().info().cellScore * (bullOf(m_seats[winner()].hand) >= 10 ? 2 : 1);
        std::vector<int64_t> result(m_seats.size());
        for (const int chair : playingChairs()) {
            // The winner pays a stake like the rest and gets it back. With three players and a
            // stake of 2, the others lose 2 each and the winner ends at -2 + 6 = 4.
            result[chair] -= stake;
            result[winner()] += stake;
        }
        return result;
    }

    void announceEnd(const std::vector<int64_t>& scores) override
    {
        // This also runs when a round is called off, so the mark moves on even if the scores are
        // zero.
        m_lastWinner = winner();
        table().broadcast(103, Bytes(96).array(48, 8, scores).append(hands()));
    }

    /// Bears the banker's mark in the next round.
    int m_lastWinner = 0;
};

const DealerFor<SixSeatDealer> kRegistration{36};

} // namespace
} // namespace standin::bull
