/*
 * Drives a betting table through free time, betting and result, each phase setting a timer that
 * starts the next. The first player to sit down starts the cycle, and it then keeps itself going.
 * Bets are only booked while betting is open; they stay in `m_bets` through draw and payment and
 * are cleared when free time returns. The bank passes along a queue, and the system holds it when
 * nobody else does.
 */
#include "tests/standin/dealers/betting/BettingDealer.h"

#include <cmath>
#include <numeric>

namespace standin {
namespace {

constexpr int kRoundsPerBanker = 3;
constexpr int kRobotBetsPerSecond = 4;

int64_t sum(const std::vector<int64_t>& amounts)
{
    // The type of the start value is the type of the sum, so a plain 0 would add up in int.
    return std::accumulate(amounts.begin(), amounts.end(), int64_t{0});
}

} // namespace

void BettingDealer::onSit(Player&)
{
    // Only `enter` sets this time, so a positive value means that the cycle already runs.
    if (m_phaseEnd > 0)
        return;
    table().fillWithRobots(m_rules.robots + 1, Status::Seated);
    startFree();
}

void BettingDealer::onLeave(Player& player)
{
    // Who leaves before the draw forfeits the stake; after it, the game is settled at once.
    const bool awaitsPay = m_phase == kResult && m_phaseEnd - table().now() > resultSeconds() - m_rules.paySeconds;
    // With 15 result seconds and payment after 14, a payment is pending while more than 1 second
    // is left. Once `pay` has run neither case holds, so nobody is settled twice. This comes
    // before the bets are erased, as `resultOf` needs them.
    if (const int64_t stake = staked(player.chair); stake > 0 && (m_phase == kBetting || awaitsPay))
        table().settle(player, awaitsPay ? resultOf(player.chair) : -stake);
    resign(player.chair);
    m_bets.erase(player.chair);
}

int BettingDealer::secondsLeft() const
{
    return std::max(0, static_cast<int>(std::lround(m_phaseEnd - table().now())));
}

void BettingDealer::enter(Phase phase, int seconds, std::function<void()> next)
{
    m_phase = phase;
    m_phaseEnd = table().now() + seconds;
    table().after(seconds, std::move(next));
}

void BettingDealer::startFree()
{
    // Done before the bank can pass, so that a new banker has no bets of his own left.
    m_bets.clear();
    enter(kFree, m_rules.freeSeconds, [this] { startBetting(); });
    announceFree();
    // The count goes up once per free time, so a banker who took over at 0 is relieved at the
    // third one after that.
    const bool isUp = m_banker == kNone ? !m_applicants.empty() : ++m_bankerRounds >= kRoundsPerBanker;
    if (isUp || bankerIsPoor())
        passBank();
    else if (m_banker == kNone && ++m_bankerRounds > 1)
        letRobotApply();
}

void BettingDealer::startBetting()
{
    // Gold can also go between rounds, to the bank or a loudspeaker.
    if (bankerIsPoor())
        passBank();
    // Comes after the check above, because `passBank` takes from the queue only while the phase is
    // still free.
    enter(kBetting, m_rules.bettingSeconds, [this] { startResult(); });
    announceBetting();
    // With 12 seconds the tries run from 0.25 to 10.75 seconds, which leaves the last second to
    // the players.
    for (int bet = 1; bet < (m_rules.bettingSeconds - 1) * kRobotBetsPerSecond; ++bet)
        table().after(double(bet) / kRobotBetsPerSecond, [this] { letRobotBet(); });
}

void BettingDealer::startResult()
{
    // Must fall before the end of the phase, since `startFree` clears the bets that `pay` reads.
    table().after(m_rules.paySeconds, [this] { pay(); });
    enter(kResult, resultSeconds(), [this] { startFree(); });
    drawAndAnnounce();
}

void BettingDealer::letRobotBet()
{
    // Picking a human or the banker places no bet, so four per second is an upper bound.
    const Player& player = *random().pick(table().players());
    const int area = random().between(0, m_rules.areas - 1);
    const int64_t amount = random().pick(m_rules.chips);
    if (player.robot && book(player, area, amount))
        announceBet(player.chair, area, amount);
}

void BettingDealer::pay()
{
    if (m_banker == kNone)
        m_systemGold += resultOf(kNone);
    for (Player* player : table().players()) {
        // A loss is capped at the gold at hand: a result of -1000 with 300 gold takes 300.
        if (player->chair == m_banker || staked(player->chair) > 0)
            table().settle(*player, std::max(resultOf(player->chair), -player->account.gold));
    }
}

bool BettingDealer::book(const Player& player, int area, int64_t amount)
{
    if (m_phase != kBetting || player.chair == m_banker || area < 0 || area >= m_rules.areas)
        return false;
    std::vector<int64_t> bets = betsOf(player.chair);
    // Stakes stay in the account until payment, so they are subtracted here: with 1000 gold and
    // 700 staked, 300 more is the most.
    if (amount < -bets[area] || amount > player.account.gold - sum(bets) || !allows(player, area, amount))
        return false;
    bets[area] += amount;
    m_bets[player.chair] = std::move(bets);
    return true;
}

std::vector<int64_t> BettingDealer::betsOf(uint16_t chair) const
{
    const auto found = m_bets.find(chair);
    return found == m_bets.end() ? std::vector<int64_t>(m_rules.areas) : found->second;
}

std::vector<int64_t> BettingDealer::totals() const
{
    std::vector<int64_t> totals(m_rules.areas);
    for (const auto& [chair, bets] : m_bets) {
        for (int area = 0; area < m_rules.areas; ++area)
            totals[area] += bets[area];
    }
    return totals;
}

int64_t BettingDealer::staked(uint16_t chair) const
{
    return sum(betsOf(chair));
}

int64_t BettingDealer::stakedByAll() const
{
    return sum(totals());
}

int64_t BettingDealer::resultOf(uint16_t chair) const
{
    // The banker's result is worked out from the sums by area, so `outcome` has to grow in
    // proportion to the amount, apart from rounding.
    const std::vector<int64_t> bets = chair == m_banker ? totals() : betsOf(chair);
    int64_t result = 0;
    for (int area = 0; area < m_rules.areas; ++area)
        result += outcome(area, bets[area]);
    return chair == m_banker ? -result : result;
}

int64_t BettingDealer::bankerGold() const
{
    const Player* player = table().at(m_banker);
    return player ? player->account.gold : m_systemGold;
}

bool BettingDealer::apply(uint16_t chair)
{
    const Player* player = table().at(chair);
    if (!player || player->account.gold < m_rules.bankerMinimum)
        return false;
    // Applying again moves the chair to the back instead of queuing it twice.
    std::erase(m_applicants, chair);
    m_applicants.push_back(chair);
    announceApplicant(chair);
    return true;
}

bool BettingDealer::bankerIsPoor() const
{
    const Player* player = table().at(m_banker);
    return player && player->account.gold < m_rules.bankerMinimum;
}

void BettingDealer::letRobotApply()
{
    if (!m_rules.robotsApply || !m_applicants.empty())
        return;
    std::vector<Player*> robots;
    for (Player* player : table().players()) {
        if (player->robot && player->account.gold >= m_rules.bankerMinimum)
            robots.push_back(player);
    }
    if (!robots.empty())
        apply(random().pick(robots)->chair);
}

void BettingDealer::resign(uint16_t chair)
{
    std::erase(m_applicants, chair);
    if (chair == m_banker)
        passBank();
}

void BettingDealer::passBank()
{
    m_banker = kNone;
    m_bankerRounds = 0;
    // Outside free time an applicant may have bets in the running round, so the bank goes to the
    // system until the next free time.
    if (m_phase == kFree && !m_applicants.empty()) {
        m_banker = m_applicants.front();
        m_applicants.pop_front();
    }
    announceBanker();
}

} // namespace standin
