/*
 * Runs a wheel of 16 positions on top of the betting cycle of BettingDealer, with players and
 * robots taking turns at the bank. Messages book bets or join and leave the queue for the bank,
 * and the base class calls back to announce what changed. The newest entry of `m_positions` is the
 * current draw, and both the results and the history sent to clients come from it.
 */
#include "tests/standin/dealers/betting/BettingDealer.h"

#include <array>

namespace standin {
namespace {

// Logos 0 to 3 stand here once and 4 to 7 three times. If all positions are equally likely, each
// area returns 15/16 of its stakes on average: 15 * 1/16 or 5 * 3/16.
constexpr std::array<int, 16> kLogoByPosition{0, 5, 7, 6, 1, 7, 6, 4, 3, 6, 4, 5, 2, 4, 7, 5};
constexpr int64_t kLimit = 200'000'000;

/// The luxury-car wheel. The four logos that stand on it once pay 15 times, the others 5 times.
class CarWheelDealer : public BettingDealer {
public:
    explicit CarWheelDealer(Table& table)
        : BettingDealer(table, {.areas = 8,
                                .chips = {10'000, 20'000},
                                .bettingSeconds = 15,
                                .resultSeconds = 13,
                                .paySeconds = 8,
                                .robotsApply = true})
    {
        // Positions count from 1, and `outcome` subtracts 1 to index the table, so the zeros the
        // deque starts with must not remain.
        for (int& position : m_positions)
            position = random().between(1, 16);
    }

    SceneRecord scene(Player& player) override
    {
        if (phase() == kFree)
            return {kFree, withBank(Bytes(626), 9).u8(0, secondsLeft()).i32(622, 1)};
        Bytes record = withBank(Bytes(804), 169);
        record.array(8, 8, totals()).array(80, 8, betsOf(player.chair)).i64(144, kLimit);
        return {phase(), record.u8(222, secondsLeft()).u8(223, phase()).i32(800, 1)};
    }

    void onSceneSent(Player& player) override { table().send(player.chair, 106, Bytes(64).array(56, 1, m_positions)); }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        // Areas count from 1 on the wire; a 0 becomes -1, which `book` refuses. The check for a
        // positive amount keeps withdrawals out.
        if (sub == 11 && body.i64(1) > 0 && book(player, body.u8(0) - 1, body.i64(1))) {
            announceBet(player.chair, body.u8(0) - 1, body.i64(1));
        } else if (sub == 12) {
            apply(player.chair);
        } else if (sub == 13) {
            // Sent before `resign`, which may announce a new banker at once.
            table().broadcast(108, Bytes(2).u16(0, player.chair));
            resign(player.chair);
        }
    }

private:
    Bytes withBank(Bytes record, size_t at) const
    {
        // The same 21 bytes stand in both scene records, at 9 and at 169.
        record.u16(at, banker()).u16(at + 2, m_rounds).i64(at + 4, m_bankerScore).i64(at + 12, bankerGold());
        return record.u8(at + 20, 1);
    }

    void announceFree() override { table().broadcast(99, Bytes(1).u8(0, secondsLeft())); }

    void announceBetting() override
    {
        table().broadcast(100, Bytes(19).u16(0, banker()).i64(2, bankerGold()).i64(10, kLimit).u8(18, secondsLeft()));
    }

    void announceBet(uint16_t chair, int area, int64_t amount) override
    {
        table().broadcast(101, Bytes(11).u16(0, chair).u8(2, area + 1).i64(3, amount));
    }

    void announceApplicant(uint16_t chair) override { table().broadcast(103, Bytes(2).u16(0, chair)); }

    void announceBanker() override
    {
        // Score and rounds belong to one holder of the bank, the system included, so they restart
        // with each change.
        m_rounds = 0;
        m_bankerScore = 0;
        table().broadcast(104, Bytes(2).u16(0, banker()));
    }

    void drawAndAnnounce() override
    {
        // The draw has to be in place before `resultOf`, as `outcome` looks at the last position.
        m_positions.pop_front();
        m_positions.push_back(random().between(1, 16));
        // Counted at the draw and in full, while the gold moves later in `pay`, which caps a loss.
        m_bankerScore += resultOf(banker());
        Bytes end = Bytes(30).u8(0, secondsLeft()).u8(1, m_positions.back());
        end.i64(2, resultOf(banker())).i64(10, m_bankerScore).i32(18, ++m_rounds);
        for (const Player* player : table().players())
            table().send(player->chair, 102, end.i64(22, resultOf(player->chair)));
    }

    int64_t outcome(int area, int64_t amount) const override
    {
        const int times = area < 4 ? 15 : 5;
        return (area == kLogoByPosition[m_positions.back() - 1] ? amount * times : 0) - amount;
    }

    std::deque<int> m_positions = std::deque<int>(8);
    int m_rounds = 0;
    int64_t m_bankerScore = 0;
};

const DealerFor<CarWheelDealer> kRegistration{601};

} // namespace
} // namespace standin
