/*
 * Plays five-card stud with one hidden card and a betting round after the second, third, fourth
 * and fifth card. Each stake or surrender goes through passTurn, which either moves to the next
 * player or, when the stakes are level, schedules afterRound to deal again or finish. The hidden
 * card is the first in each hand, so comparisons of open cards skip one card, and other players
 * see a zero in its place until the end.
 */
#include "tests/standin/dealers/duel/DuelDealer.h"

namespace standin {
namespace {

auto strengthOf(const std::vector<uint8_t>& cards)
{
    const auto groups = pokerGroups(cards);
    const int alike = groups[0].first;
    // Sorted by size, the fourth entry belongs to the second group if there is one: K, K, 9, 9, 8
    // has (2, 9) there, and so has K, K, K, 9, 9. With a single pair it is a lone card.
    const bool secondPair = groups.size() == 5 && groups[3].first == 2;
    const bool straight = cards.size() == 5 && alike == 1 && groups[0].second - groups[4].second == 4;
    // Adding secondPair makes 1 for single cards, 2 for a pair and 3 for two pairs. Three alike
    // are 4, a full house 7 and four alike 8, which leaves 5 for a straight, 6 for a flush and 9
    // for both together. Hands of fewer than five cards are judged by their largest group alone.
    int kind = alike == 4 ? 8 : alike == 3 ? (secondPair ? 7 : 4) : alike + secondPair;
    if (cards.size() == 5 && isOneSuit(cards))
        kind = straight ? 9 : 6;
    else if (straight)
        kind = 5;
    return std::pair(kind, groups);
}

class StudDealer : public DuelDealer {
public:
    using DuelDealer::DuelDealer;

    SceneRecord scene(Player& player) override
    {
        if (!table().playing())
            return {0, Bytes(124).i64(0, cell())};
        Bytes record = limits(270).array(72, 8, m_stakes).u16(113, m_current).array(115, 1, m_playing);
        for (int chair = 0; chair < kChairs; ++chair) {
            record.u8(120 + chair, std::ssize(m_cards[chair])).raw(125 + 5 * chair, m_cards[chair]);
            // Overwrites the first card of the others, while the count before it still tells how
            // many cards they hold.
            if (chair != player.chair)
                record.u8(125 + 5 * chair, 0);
        }
        return {100, record};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (hasTurn(player) && sub == 1)
            giveUp(player.chair);
        else if (hasTurn(player) && sub == 2)
            stake(std::clamp(body.i64(0), owed(), maxScore() - m_stakes[m_current]));
    }

private:
    int64_t maxScore() const { return 200 * cell(); }
    // While only two cards are out, the limit is a quarter, 50 cells instead of 200.
    int64_t turnMax() const { return m_dealt == 2 ? maxScore() / 4 : maxScore(); }
    int64_t turnMin() const { return std::ranges::max(m_stakes); }
    // Stakes are totals for the whole game, so the debt is the distance to the highest of them.
    int64_t owed() const { return turnMin() - m_stakes[m_current]; }

    Bytes limits(size_t size) const
    {
        return Bytes(size).i64(0, cell()).i64(8, maxScore()).i64(16, turnMax()).i64(24, turnMin());
    }

    /// One more card for everybody in the game, by chair.
    Bytes dealRound()
    {
        Bytes cards(kChairs);
        for (int chair = 0; chair < kChairs; ++chair) {
            if (m_playing[chair]) {
                m_cards[chair].push_back(m_deck.back());
                cards.u8(chair, m_deck.back());
                m_deck.pop_back();
            }
        }
        ++m_dealt;
        // New cards oblige everybody to act again, even with level stakes.
        m_acted = {};
        return cards;
    }

    /// The chair with the best cards, leaving out the first `hidden` of each.
    int best(int hidden) const
    {
        const auto strength = [&](int chair) {
            return strengthOf({m_cards[chair].begin() + hidden, m_cards[chair].end()});
        };
        // Starting from a chair that plays matters, because strengthOf needs at least one card.
        int found = nextAfter(0);
        for (int chair = 0; chair < kChairs; ++chair) {
            if (m_playing[chair] && strength(chair) > strength(found))
                found = chair;
        }
        return found;
    }

    void deal() override
    {
        m_deck = random().deck();
        // Eight to ace are seven ranks, or 28 cards in four suits, enough for the 25 that five
        // full hands take.
        std::erase_if(m_deck, [](uint8_t card) { return pokerRank(card) < 8; });
        m_cards = {};
        m_dealt = 0;
        const Bytes hidden = dealRound();
        const Bytes open = dealRound();
        giveTurn(best(1), 1);
        // Each chair is told its own hidden card, and the open cards of everybody.
        for (int chair = 0; chair < kChairs; ++chair)
            table().send(chair, 100, limits(65).u16(32, m_current).u8(34, hidden.u8(chair)).raw(35, open.data()));
    }

    void moveRobot() override
    {
        const bool weak = strengthOf(m_cards[m_current]).first == 1;
        if (owed() > 0 && weak && random().chance(owed() > 10 * cell() ? 60 : 15))
            giveUp(m_current);
        else if (owed() == 0 && random().chance(weak ? 15 : 60))
            stake(std::min(random().between(1, 4) * cell(), std::max<int64_t>(turnMax() - turnMin(), 0)));
        else
            stake(owed());
    }

    bool isRoundOver() const
    {
        for (int chair = 0; chair < kChairs && playersLeft() > 1; ++chair) {
            // The round goes on while somebody has not acted or is below the highest stake. A
            // raise thus brings the turn back to those who had already acted.
            if (m_playing[chair] && (!m_acted[chair] || m_stakes[chair] < turnMin()))
                return false;
        }
        return true;
    }

    void passTurn()
    {
        // giveTurn cancels timers, so the one for afterRound is set after it. If a player leaves
        // during that pause and ends the game, the old timer is replaced and does not fire as
        // well.
        giveTurn(isRoundOver() ? kNone : nextAfter(m_current));
        if (m_current == kNone)
            table().after(1, [this] { afterRound(); });
    }

    void stake(int64_t amount)
    {
        const int chair = m_current;
        m_stakes[chair] += amount;
        m_acted[chair] = true;
        // The turn moves before the broadcast, which names the next player first.
        passTurn();
        table().broadcast(101, Bytes(20).u16(0, m_current).u16(2, chair).i64(4, m_stakes[chair]).i64(12, amount));
    }

    void giveUp(int chair) override
    {
        if (playersLeft() == 1)
            return;
        m_playing[chair] = false;
        // Somebody may leave out of turn, and then the turn stays where it is unless only one
        // player is left.
        if (chair == m_current || playersLeft() == 1)
            passTurn();
        table().broadcast(102, Bytes(20).u16(0, chair).u16(2, m_current).i64(4, maxScore()).i64(12, turnMax()));
    }

    void afterRound()
    {
        if (playersLeft() == 1 || m_dealt == 5) {
            finish();
            return;
        }
        const Bytes cards = dealRound();
        // Stakes are level here, so at the limit nobody can bet any more. The remaining cards then
        // come one second apart without a turn.
        const bool allIn = turnMin() == maxScore();
        giveTurn(allIn ? kNone : best(1));
        table().broadcast(103, Bytes(13).u16(0, m_current).i64(4, turnMax()).u8(12, 1).append(cards));
        if (allIn)
            table().after(1, [this] { afterRound(); });
    }

    void finish()
    {
        // Hidden cards count now. If the others have given up, the one left wins whatever the
        // cards are.
        const int winner = best(0);
        Bytes end = Bytes(45).array(5, 8, scoresFor(winner));
        // Only the hidden cards of those still in the game are shown.
        for (int chair = 0; chair < kChairs; ++chair)
            end.u8(chair, m_playing[chair] ? m_cards[chair].front() : 0);
        table().broadcast(105, Bytes(12).u16(2 + 2 * winner, 1));
        table().broadcast(104, end);
        pay(winner);
        table().endRound();
    }

    std::vector<uint8_t> m_deck;
    std::array<bool, kChairs> m_acted{};
    int m_dealt = 0;
};

const DealerFor<StudDealer> kRegistration{801};

} // namespace
} // namespace standin
