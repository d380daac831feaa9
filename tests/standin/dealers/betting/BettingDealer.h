#pragma once

#include "tests/standin/Dealer.h"

#include <deque>
#include <map>

namespace standin {

struct BettingRules {
    /// The areas are numbered from 0 here, whatever a game calls them on the wire.
    int areas = 4;
    /// What the robots bet.
    std::vector<int64_t> chips{100, 1'000, 10'000};
    int freeSeconds = 4;
    int bettingSeconds = 12;
    int resultSeconds = 15;
    /// The gold changes hands this long after the draw.
    double paySeconds = 14;
    int robots = 11;
    /// The least gold to apply for the bank and to keep it.
    int64_t bankerMinimum = 1;
    /// A robot asks for the bank when the system has held it for a round and nobody waits.
    bool robotsApply = false;
};

/// The endless cycle of a shared betting table: free time, betting with robots, draw, payment. It keeps the bets and
/// the queue for the bank; a game adds its records and its draw.
class BettingDealer : public Dealer {
public:
    BettingDealer(Table& table, BettingRules rules) : Dealer(table), m_rules(std::move(rules)) {}

    void onSit(Player&) override;
    void onLeave(Player& player) override;
    bool keepsSeat(const Player& player) const override { return staked(player.chair) > 0; }

protected:
    /// The values are those of the game status byte.
    enum Phase : uint8_t { kFree = 0, kBetting = 100, kResult = 101 };

    // The phase has been entered and its time set.
    virtual void announceFree() = 0;
    virtual void announceBetting() = 0;
    virtual void drawAndAnnounce() = 0;
    virtual void announceBet(uint16_t chair, int area, int64_t amount) = 0;
    /// The net result of that bet after the draw: `-amount` when it is simply lost.
    virtual int64_t outcome(int area, int64_t amount) const = 0;
    /// The bank has changed hands, at the start of free time or on `resign`.
    virtual void announceBanker() {}
    /// The chair has joined the queue for the bank.
    virtual void announceApplicant(uint16_t) {}
    /// Asked before the draw is announced, for a game whose shows differ in length.
    virtual int resultSeconds() const { return m_rules.resultSeconds; }
    /// Whether the game's limits allow the bet; asked for robots too.
    virtual bool allows(const Player&, int /*area*/, int64_t /*amount*/) const { return true; }

    const BettingRules& rules() const { return m_rules; }
    Phase phase() const { return m_phase; }
    int secondsLeft() const;

    /// Books a bet, or takes one back with a negative amount, without announcing it. False when it is refused.
    bool book(const Player& player, int area, int64_t amount);
    /// By area.
    std::vector<int64_t> betsOf(uint16_t chair) const;
    std::vector<int64_t> totals() const;
    int64_t staked(uint16_t chair) const;
    int64_t stakedByAll() const;
    /// After the draw. The banker's, also the system's under `kNone`, is what all others have lost.
    int64_t resultOf(uint16_t chair) const;

    /// `kNone` while the system holds the bank.
    uint16_t banker() const { return m_banker; }
    int64_t bankerGold() const;
    const std::deque<uint16_t>& applicants() const { return m_applicants; }
    /// The first applicant takes over when free time begins; a banker gives way after three rounds, or as soon as
    /// the gold falls below the minimum. False, and not queued, for a player who has less than that.
    bool apply(uint16_t chair);
    /// Leaves the queue or the bank.
    void resign(uint16_t chair);

private:
    void enter(Phase phase, int seconds, std::function<void()> next);
    void startFree();
    void startBetting();
    void startResult();
    void letRobotBet();
    void pay();
    void passBank();
    bool bankerIsPoor() const;
    void letRobotApply();

    const BettingRules m_rules;
    Phase m_phase = kFree;
    double m_phaseEnd = 0;
    std::map<uint16_t, std::vector<int64_t>> m_bets;
    uint16_t m_banker = kNone;
    int64_t m_systemGold = 100'000'000;
    int m_bankerRounds = 0;
    std::deque<uint16_t> m_applicants;
};

} // namespace standin
