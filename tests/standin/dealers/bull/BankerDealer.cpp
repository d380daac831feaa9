/*
 * Plays bull rounds in which one chair holds the bank and the others bet against it. A round
 * passes through calling, betting and playing: the chairs are asked in turn for the bank, the
 * stakes are collected, and the last stake reveals the hands and hands over to the opening in the
 * base class. Messages from clients and the timers set with actFor lead into the same methods, so
 * nextStep has to be called at each change of step, or a late timer would answer for a step that
 * is over.
 */
#include "tests/standin/dealers/bull/BullDealer.h"

#include <algorithm>

namespace standin::bull {
namespace {

/// The table for four, whose records are packed, and the two-player game, whose records are aligned.
class BankerDealer : public BullDealer {
public:
    using BullDealer::BullDealer;

    SceneRecord scene(Player& player) override
    {
        if (!isRunning())
            return {0, Bytes(8).i64(0, table().info().cellScore)};
        const bool sitsOut = !m_seats[player.chair].plays;
        if (m_status == kCalling)
            return {kCalling, Bytes(4).u16(0, m_banker).u8(2, sitsOut)};

        // The packed record puts the maximum right behind the flag, at 5, and four bets of eight
        // bytes fill 13 to 44. The aligned one moves the maximum up to 8, a multiple of its size,
        // and two bets fill 16 to 31.
        Bytes record = isPacked() ? Bytes(47).u8(4, sitsOut).i64(5, maximum()).array(13, 8, m_bets).u16(45, m_banker)
                                  : Bytes(34).u8(2, sitsOut).i64(8, maximum()).array(16, 8, m_bets).u16(32, m_banker);
        // The hands go along only once the bets are complete, so nobody who loads the scene while
        // betting learns the cards.
        return {m_status, m_status == kPlaying ? record.append(hands()) : record};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (!isRunning())
            return;
        if (sub == 1 && m_status == kCalling && player.chair == m_banker)
            answerCall(body.u8(0) == 1);
        else if (sub == 2 && m_status == kBetting)
            bet(player.chair, body.i64(0));
        else if (sub == 3)
            open(player.chair);
    }

private:
    enum GameStatus : uint8_t { kCalling = 100, kBetting = 101, kPlaying = 102 };

    bool isPacked() const { return table().chairs() == 4; }
    int64_t maximum() const { return 8 * table().info().cellScore; }

    void beginRound() override
    {
        m_status = kCalling;
        m_bets.assign(m_seats.size(), 0);
        m_callers = playingChairs();
        // Moves the first question on by one chair each round. With chairs 0 to 3 and m_rounds at
        // 5, the list is rotated by 5 % 4 = 1 and the order is 1, 2, 3, 0.
        std::ranges::rotate(m_callers, m_callers.begin() + m_rounds++ % std::ssize(m_callers));
        askNextCaller();
    }

    void askNextCaller()
    {
        nextStep();
        m_banker = m_callers.front();
        m_callers.erase(m_callers.begin());
        table().broadcast(106, Bytes(2).u16(0, m_banker));
        // A person whose time runs out declines, because the condition is false without a robot; a
        // robot leaves it to chance.
        actFor(m_banker, 1.2, [this] { answerCall(table().at(m_banker)->robot && random().chance(50)); });
    }

    /// The last to be asked must take the bank.
    void answerCall(bool calls)
    {
        // With no callers left a refusal falls through, and m_banker keeps the chair that was
        // asked last.
        if (!calls && !m_callers.empty()) {
            askNextCaller();
            return;
        }
        nextStep();
        m_status = kBetting;
        table().broadcast(100, Bytes(isPacked() ? 10 : 16).i64(0, maximum()).u16(8, m_banker));
        // The shift gives 8, 4, 2 or 1 cell scores. The banker gets a timer too, but bet ignores
        // it because that chair owes nothing.
        for (const int chair : playingChairs())
            actFor(chair, 1 + 0.3 * chair, [this, chair] { bet(chair, maximum() >> random().between(0, 3)); });
    }

    // A bet of zero means not yet placed, which is why bet must refuse an amount of zero.
    bool owesBet(int chair) const { return m_seats[chair].plays && chair != m_banker && m_bets[chair] == 0; }

    void bet(int chair, int64_t amount)
    {
        if (!owesBet(chair) || amount <= 0 || amount > maximum())
            return;
        m_bets[chair] = amount;
        table().broadcast(101, Bytes(isPacked() ? 10 : 16).u16(0, chair).i64(isPacked() ? 2 : 8, amount));
        // The round moves on with the last stake owed. The remaining betting timers die in
        // awaitOpening, which begins a new step.
        if (std::ranges::any_of(playingChairs(), [this](int other) { return owesBet(other); }))
            return;
        m_status = kPlaying;
        table().broadcast(103, hands());
        awaitOpening();
    }

    void announceOpen(int chair) override { table().broadcast(105, Bytes(isPacked() ? 3 : 4).u16(0, chair).u8(2, 1)); }

    std::vector<int64_t> scores() const override
    {
        std::vector<int64_t> result(m_seats.size());
        for (const int chair : playingChairs()) {
            const bool wins = beats(chair, m_banker);
            // The winning hand sets the factor: up to 6 it is 1, a 7 gives 2, a 10 gives 5, and 11
            // and 12 are held at 5.
            const int times = std::clamp(bullOf(m_seats[wins ? chair : m_banker].hand) - 5, 1, 5);
            const int64_t change = m_bets[chair] * (wins ? times : -times);
            // What a chair gains the banker loses, so the scores add up to zero. The banker's own
            // pass changes nothing, since the bet there is zero.
            result[chair] += change;
            result[m_banker] -= change;
        }
        return result;
    }

    void announceEnd(const std::vector<int64_t>& scores) override
    {
        table().broadcast(104, isPacked() ? Bytes(64).array(32, 8, scores) : Bytes(32).array(16, 8, scores));
    }

    GameStatus m_status = kCalling;
    /// While calling, the chair that is being asked.
    int m_banker = 0;
    std::vector<int> m_callers;
    std::vector<int64_t> m_bets;
    int m_rounds = 0;
};

const DealerFor<BankerDealer> kRegistration{27, 50};

} // namespace
} // namespace standin::bull
