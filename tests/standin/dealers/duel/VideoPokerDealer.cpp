/*
 * Plays video poker for one player: ten cards are dealt at the start, the client sends back its
 * final five, and these are paid by column. Before that the player may guess whether a card is
 * high or low to double the win, and a wrong guess ends the round with nothing. The bet is fixed
 * between rounds and leaves the account only at the end, in finish or in onLeave.
 */
#include "tests/standin/dealers/duel/DuelDealer.h"

namespace standin {
namespace {

// Indexed by the result of columnOf; the last entry pays nothing and also serves for a lost guess.
constexpr std::array<int64_t, 11> kPays{500, 250, 140, 60, 12, 8, 6, 3, 2, 1, 0};

/// The pay table's column, or 10 for nothing.
size_t columnOf(std::vector<uint8_t> cards)
{
    // Jokers are taken out first and then added to the largest group, so K, K, 9, 9 and a joker
    // count as three alike with a second pair.
    const auto jokers = static_cast<int>(std::erase_if(cards, [](uint8_t card) { return card >= 0x4E; }));
    const auto groups = pokerGroups(cards);
    const int alike = groups.front().first + jokers;
    const bool secondPair =
        std::ranges::any_of(groups, [&](auto group) { return group.first == 2 && group != groups[0]; });
    const int low = groups.back().second;
    // Different ranks that span less than five make a straight, since the only cards missing are
    // jokers, which fill the gaps: 6, 8, 9, 10 and a joker pass with 10 - 6 = 4.
    const bool straight = groups.front().first == 1 && groups.front().second - low < 5 && low > 2;
    // The tests run from the best column down, and each relies on the better ones having failed.
    if (alike == 5)
        return 0;
    if (straight && isOneSuit(cards))
        return low >= 10 ? 1 : 2;
    if (alike == 4)
        return 3;
    if (alike == 3 && secondPair)
        return 4;
    if (isOneSuit(cards) || straight)
        return straight ? 6 : 5;
    if (alike == 3 || secondPair)
        return secondPair ? 8 : 7;
    // A pair pays from tens upwards. A single joker pairs with the highest card, so with ace, 9, 7
    // and 4 it makes a pair of aces.
    return alike == 2 && groups.front().second >= 10 ? 9 : 10;
}

/// Takes the client's word for its final cards, and books the stake together with the win.
class VideoPokerDealer : public Dealer {
public:
    using Dealer::Dealer;

    SceneRecord scene(Player&) override
    {
        if (!table().playing())
            return {0, Bytes(210).array(0, 4, kBonus).u32(16, goldPerCredit()).array(24, 8, m_record)};
        return {1, Bytes(236)
                       .array(0, 4, kBonus)
                       .u32(20, goldPerCredit())
                       .u32(24, m_bet)
                       .raw(35, m_cards)
                       .array(50, 8, m_record)};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        // The bet can change only between rounds, so that what is won or lost matches what was
        // announced at the start.
        if (!table().playing()) {
            if (sub == 21)
                m_bet = std::min<int64_t>(body.u32(0), 100);
        } else if (sub == 20 || sub == 25) {
            auto lucky = random().deck();
            lucky.resize(13);
            table().broadcast(105, Bytes::of(lucky));
        } else if (sub == 24) {
            judgeGuess(player, body);
        } else if (sub == 23 && body.size() == 11) {
            finish(player, columnOf(body.slice(6, 5).data()));
        }
    }

    void onReady(Player&) override
    {
        table().startRound();
        m_cards = random().deck({0x4E, 0x4F});
        m_cards.resize(10);
        m_guesses = {};
        m_factor = 1;
        table().broadcast(102, Bytes(4).u32(0, m_bet));
        table().broadcast(100, Bytes::of(m_cards));
    }

    void onLeave(Player& player) override
    {
        if (table().playing())
            table().settle(player, -m_bet * goldPerCredit());
    }

private:
    static constexpr std::array<int64_t, 4> kBonus{5000, 2000, 800, 200};

    int64_t goldPerCredit() const { return table().info().cellScore; }

    void judgeGuess(Player& player, const Bytes& guess)
    {
        // A guess takes three bytes, so 18 bytes are six guesses and further ones are ignored.
        if (m_guesses.size() == 18)
            return;
        const int value = guess.u8(5) & 0x0F;
        const bool decided = value != 7;
        // A seven decides nothing: the factor stays and the round goes on. Otherwise the byte at 4
        // says whether the player guessed high.
        const bool won = decided && (value > 7) == (guess.u8(4) != 0);
        m_guesses.append(Bytes::of({1, won, decided}));
        table().broadcast(103, Bytes(26).raw(0, m_guesses.data()).u16(24, std::ssize(m_guesses.data()) / 3));
        if (won)
            m_factor *= 2;
        else if (decided)
            finish(player, kPays.size() - 1);
    }

    void finish(Player& player, size_t column)
    {
        // Each right guess has doubled the factor. With a bet of 10, column 7 and three right
        // guesses, the win is 3 * 10 * 8 = 240 credits.
        const int64_t won = kPays[column] * m_bet * m_factor;
        // The first ten entries count wins by column, and the last two add up bets and wins.
        // Column 10 pays nothing, so its count never disturbs the sum of bets.
        m_record[column] += won > 0;
        m_record[10] += m_bet;
        m_record[11] += won;
        Bytes end = Bytes(157).i64(0, won * goldPerCredit()).array(12, 4, kBonus);
        table().broadcast(101, end.array(29, 8, m_record).u32(125, goldPerCredit()));
        // The stake has not been charged before, so it is taken off here.
        table().settle(player, (won - m_bet) * goldPerCredit());
        table().endRound();
    }

    /// The first five and their replacements.
    std::vector<uint8_t> m_cards;
    std::array<int64_t, 12> m_record{};
    Bytes m_guesses;
    int64_t m_bet = 0;
    int64_t m_factor = 1;
};

const DealerFor<VideoPokerDealer> kRegistration{802};

} // namespace
} // namespace standin
