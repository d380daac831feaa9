/*
 * Plays a three-card game in which the player on turn stakes, gives up, looks at the cards or
 * compares with an opponent. Messages and moveRobot use the same four methods, which act for
 * m_current. A plain stake passes the turn on, while one for a comparison leaves it for the
 * compare that follows. The round ends when one player is left, either at once after giving up or
 * after a pause that shows the comparison.
 */
#include "tests/standin/dealers/duel/DuelDealer.h"

namespace standin {
namespace {

auto strengthOf(const std::vector<uint8_t>& cards)
{
    auto groups = pokerGroups(cards);
    // Ace, three and two form a straight with the ace low. Rewritten as 3, 2, 1 it passes the test
    // below and ranks under 4, 3, 2.
    if (groups == decltype(groups){{1, 14}, {1, 3}, {1, 2}})
        groups = {{1, 3}, {1, 2}, {1, 1}};
    const int alike = groups[0].first;
    const bool straight = alike == 1 && groups[0].second - groups[2].second == 2;
    // From the bottom: 1 for single cards, 2 for a pair, 3 for a straight, 4 for one suit, 5 for a
    // straight in one suit and 6 for three alike. Equal kinds are decided by the groups.
    const int kind = alike == 3 ? 6 : isOneSuit(cards) ? 4 + straight : straight ? 3 : alike;
    return std::pair(kind, groups);
}

class GoldenFlowerDealer : public DuelDealer {
public:
    using DuelDealer::DuelDealer;

    SceneRecord scene(Player&) override
    {
        if (!table().playing())
            return {0, Bytes(8).i64(0, cell())};
        // The record tells who has looked but holds no cards.
        return {100, head().append(Bytes(45).array(0, 1, m_looked).array(5, 8, m_stakes))};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (!hasTurn(player))
            return;
        if (sub == 1 && body.i64(0) > 0 && body.i64(0) <= 8 * kMostTimes * cell())
            stake(body.i64(0), body.u16(8) != 0);
        else if (sub == 2)
            giveUp(player.chair);
        else if (sub == 3 && body.u16(0) < kChairs && body.u16(0) != m_current && m_playing[body.u16(0)])
            compare(body.u16(0));
        else if (sub == 4)
            look();
    }

private:
    static constexpr int64_t kMostTimes = 10;

    Bytes head() const
    {
        Bytes record(41);
        record.i64(0, kMostTimes * cell()).i64(8, cell()).i64(16, m_times).i64(24, 200 * cell());
        return record.u16(32, m_banker).u16(34, m_current).array(36, 1, m_playing);
    }

    void deal() override
    {
        const auto deck = random().deck();
        // Empty chairs get cards too; m_playing decides who counts.
        for (int chair = 0; chair < kChairs; ++chair)
            m_cards[chair].assign(deck.begin() + 3 * chair, deck.begin() + 3 * chair + 3);
        m_looked = {};
        m_compared = {};
        m_times = 1;
        m_banker = nextAfter(m_banker);
        // The turn is given before the broadcast because head reports m_current.
        giveTurn(nextAfter(m_banker), 1);
        table().broadcast(100, head());
    }

    void moveRobot() override
    {
        if (!m_looked[m_current] && random().chance(40))
            look();
        // Whoever has looked pays double for the same multiple.
        const int64_t unit = cell() * (m_looked[m_current] ? 2 : 1);
        if (m_looked[m_current] && strengthOf(m_cards[m_current]).first == 1 && random().chance(40)) {
            giveUp(m_current);
        } else if (m_stakes[m_current] > 4 * cell() && random().chance(45)) {
            // Marked as a comparison, the stake leaves m_current alone, so compare still acts for
            // this robot.
            stake(2 * unit * m_times, true);
            compare(nextAfter(m_current));
        } else {
            // The chance adds 0 or 1, so the robot either keeps the multiple or raises it by one,
            // up to kMostTimes.
            stake(unit * std::min(m_times + random().chance(25), kMostTimes), false);
        }
    }

    void look()
    {
        m_looked[m_current] = true;
        for (int chair = 0; chair < kChairs; ++chair) {
            Bytes record = Bytes(5).u16(0, m_current);
            // Everybody learns who looked, but the cards go only to the chair that did.
            table().send(chair, 106, chair == m_current ? record.raw(2, m_cards[chair]) : record);
        }
    }

    void stake(int64_t amount, bool forComparison)
    {
        const int chair = m_current;
        m_stakes[chair] += amount;
        if (!forComparison) {
            // Takes the multiple back out of the amount: six cells from a player who has looked
            // are 6 / 2 = 3 times. The lower bound keeps a small stake, such as the zero from
            // giveUp, from bringing the multiple down.
            m_times = std::clamp(amount / cell() / (m_looked[chair] ? 2 : 1), m_times, kMostTimes);
            giveTurn(nextAfter(chair));
        }
        table().broadcast(101, Bytes(22).u16(0, m_current).u16(2, chair).i64(6, amount).i64(14, m_times));
    }

    void giveUp(int chair) override
    {
        // The last comparison is still being shown.
        if (playersLeft() == 1)
            return;
        m_playing[chair] = false;
        table().broadcast(102, Bytes(2).u16(0, chair));
        if (playersLeft() == 1)
            finish();
        else if (chair == m_current)
            stake(0, false); // Only a stake names the next player.
    }

    void compare(int opponent)
    {
        constexpr double kShowSeconds = 3.8;
        const int chair = m_current;
        // The challenger has to be strictly better, so a tie goes to the opponent.
        const int loser = strengthOf(m_cards[chair]) > strengthOf(m_cards[opponent]) ? opponent : chair;
        m_playing[loser] = false;
        m_compared[chair].push_back(opponent);
        m_compared[opponent].push_back(chair);
        // The turn must be given first, since giveTurn cancels timers and would otherwise take the
        // one for finish with it.
        giveTurn(playersLeft() == 1 ? kNone : nextAfter(chair), kShowSeconds);
        table().broadcast(105, Bytes(10).u16(0, m_current).u16(2, chair).u16(4, opponent).u16(6, loser));
        if (playersLeft() == 1)
            table().after(kShowSeconds, [this] { finish(); });
    }

    void finish()
    {
        // With one player left, the search finds that player from any start, chair 0 included.
        const int winner = nextAfter(0);
        giveTurn(kNone);
        Bytes end = Bytes(103).array(8, 8, scoresFor(winner));
        for (int chair = 0; chair < kChairs; ++chair) {
            // A loser drops out, so nobody meets the same opponent twice and four entries are
            // enough. Unused ones are filled with kNone.
            m_compared[chair].resize(4, kNone);
            end.raw(48 + 3 * chair, m_cards[chair]).array(63 + 8 * chair, 2, m_compared[chair]);
        }
        pay(winner);
        table().broadcast(104, end);
        table().endRound();
    }

    std::array<bool, kChairs> m_looked{};
    std::array<std::vector<int>, kChairs> m_compared;
    int64_t m_times = 1;
    int m_banker = 0;
};

const DealerFor<GoldenFlowerDealer> kRegistration{6};

} // namespace
} // namespace standin
