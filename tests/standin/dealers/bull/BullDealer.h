#pragma once

#include "tests/standin/Dealer.h"

#include <array>

namespace standin::bull {

using Hand = std::array<uint8_t, 5>;

/// 0 without a bull, else 1 to 10, and 11 and 12 for four and five face cards. Jokers are wild.
int bullOf(const Hand& hand);

/// What the bull dealers share: robots, the players of a round and their hands, opening, and the end of the round.
class BullDealer : public Dealer {
public:
    using Dealer::Dealer;

    void onSit(Player&) override;
    void onReady(Player&) override;
    void onLeave(Player& player) override;

protected:
    struct Seat {
        bool plays = false;
        bool opened = false;
        Hand hand{};
    };

    /// The players are marked and have their hands, which nobody has been told yet.
    virtual void beginRound() = 0;
    virtual void announceOpen(int chair) = 0;
    /// By chair.
    virtual std::vector<int64_t> scores() const = 0;
    virtual void announceEnd(const std::vector<int64_t>& scores) = 0;

    /// Runs the action for that chair, soon for a robot and for a person when their time is up, unless `nextStep` has
    /// been called meanwhile.
    void actFor(int chair, double robotSeconds, std::function<void()> action);
    void nextStep() { ++m_step; }
    void awaitOpening();
    void open(int chair);
    bool beats(int chair, int other) const;
    /// Five bytes a chair.
    Bytes hands() const;
    std::vector<int> playingChairs() const;
    bool isRunning() const { return m_running; }

    std::vector<Seat> m_seats;

private:
    void startIfReady();
    void finish(const std::vector<int64_t>& scores);

    bool m_running = false;
    bool m_opening = false;
    int m_step = 0;
};

} // namespace standin::bull
