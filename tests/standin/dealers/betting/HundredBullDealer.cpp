/*
 * Runs a game in which four areas each play a five-card hand against the banker's hand. Bets pass
 * the base class and then `allows`, which keeps the worst possible loss within the gold of both
 * sides. The draw fills `m_cards`, and `outcome` ranks the hands from it each time a result is
 * needed, so results can only be asked for once cards are dealt.
 */
#include "tests/standin/dealers/betting/BettingDealer.h"

#include <algorithm>
#include <array>

namespace standin {
namespace {

constexpr int64_t kBankerCondition = 500'000;
constexpr int64_t kAreaLimit = 5'000'000;
// Serves as a rank and as the highest multiple of a stake that can be won or lost.
constexpr int kBullBull = 10;

/// The rank of the type (0 no bull to 10 bull-bull, then the special hands), and the top card's value and colour.
/// This dealer leaves the jokers in the box.
std::array<int, 3> strengthOf(std::span<const uint8_t> hand)
{
    // Indexed by card value, 1 to 13; a joker's 14 or 15 would fall outside.
    std::array<int, 14> ofValue{};
    std::array<int, 3> strength{};
    int sum = 0;
    const auto points = [](uint8_t card) { return std::min(card & 15, 10); };
    for (const uint8_t card : hand) {
        ++ofValue[card & 15];
        sum += points(card);
        // Arrays compare from the left, so the higher value wins and the colour breaks ties. Here
        // a king beats a ten, though both count 10 points.
        strength = std::max(strength, {0, card & 15, card >> 4});
    }
    for (size_t first = 0; first < hand.size(); ++first) {
        for (size_t second = 0; second < first; ++second) {
            // If the three cards besides this pair add up to a multiple of ten, the pair gives the
            // rank, whichever pair it is. King, queen, ten, 4 and 3 make 37, so rank 7; a sum of
            // 40 gives 10 rather than 0.
            if ((sum - points(hand[first]) - points(hand[second])) % 10 == 0)
                strength[0] = (sum - 1) % 10 + 1;
        }
    }
    // Five cards worth ten each: rank 12 without a ten, 11 with one.
    if (sum == 50 && ofValue[10] <= 1)
        strength[0] = kBullBull + 2 - ofValue[10];
    // Comes last because it outranks the others: four kings and a ten were just given 11 and
    // become 13.
    if (std::ranges::max(ofValue) == 4)
        strength[0] = kBullBull + 3;
    return strength;
}

class HundredBullDealer : public BettingDealer {
public:
    explicit HundredBullDealer(Table& table)
        : BettingDealer(table, {.resultSeconds = 17, .bankerMinimum = kBankerCondition, .robotsApply = true})
    {
    }

    SceneRecord scene(Player& player) override
    {
        if (phase() == kFree) {
            Bytes record = Bytes(46).u8(0, secondsLeft()).i64(1, player.account.gold).u16(9, banker());
            return {kFree, record.u8(29, 1).i64(30, kBankerCondition).i64(38, kAreaLimit)};
        }
        Bytes record = Bytes(184).array(8, 8, totals()).array(48, 8, betsOf(player.chair)).i64(80, player.account.gold);
        record.i64(88, kBankerCondition).i64(96, kAreaLimit).u16(129, banker()).u8(149, 1);
        if (phase() == kResult)
            record.raw(104, m_cards).i64(150, resultOf(banker())).i64(158, resultOf(player.chair));
        return {phase(), record.u8(182, secondsLeft()).u8(183, phase())};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (sub == 1) {
            const int area = body.u8(0) - 1;
            // A refused bet goes back to its sender alone, in the same layout as an accepted one.
            if (book(player, area, body.i64(1)))
                announceBet(player.chair, area, body.i64(1));
            else
                table().send(player.chair, 107, betRecord(player.chair, area, body.i64(1)));
        } else if (sub == 2) {
            apply(player.chair);
        } else if (sub == 3) {
            resign(player.chair);
            table().broadcast(108, Bytes(2).u16(0, player.chair));
        }
    }

private:
    static Bytes betRecord(uint16_t chair, int area, int64_t amount)
    {
        return Bytes(11).u16(0, chair).u8(2, area + 1).i64(3, amount);
    }

    void announceFree() override { table().broadcast(99, Bytes(1).u8(0, secondsLeft())); }
    void announceBanker() override { table().broadcast(104, Bytes(10).u16(0, banker()).i64(2, bankerGold())); }
    void announceApplicant(uint16_t chair) override { table().broadcast(103, Bytes(2).u16(0, chair)); }

    void announceBetting() override
    {
        // Sent one by one, since each record holds the player's own gold.
        for (const Player* player : table().players()) {
            Bytes record = Bytes(19).u16(0, banker()).i64(2, bankerGold());
            table().send(player->chair, 100, record.i64(10, player->account.gold).u8(18, secondsLeft()));
        }
    }

    void announceBet(uint16_t chair, int area, int64_t amount) override
    {
        table().broadcast(101, betRecord(chair, area, amount));
    }

    void drawAndAnnounce() override
    {
        m_cards = random().deck();
        // Five cards for the banker and five for each of the four areas.
        m_cards.resize(25);
        for (const Player* player : table().players()) {
            Bytes record = Bytes(56).u8(0, secondsLeft()).raw(1, m_cards);
            table().send(player->chair, 102, record.i64(28, resultOf(banker())).i64(48, resultOf(player->chair)));
        }
    }

    bool allows(const Player& player, int area, int64_t amount) const override
    {
        // A hand can cost ten times the stake, so 50,000 gold covers stakes of 5,000 in all, and a
        // banker with 500,000 covers 50,000 from everyone together. Zero and negative amounts are
        // refused, so a bet cannot be taken back here.
        return amount > 0 && (staked(player.chair) + amount) * kBullBull <= player.account.gold &&
               (stakedByAll() + amount) * kBullBull <= bankerGold() && totals()[area] + amount <= kAreaLimit;
    }

    int64_t outcome(int area, int64_t amount) const override
    {
        const auto bankers = strengthOf(std::span(m_cards).first(5));
        const auto areas = strengthOf(std::span(m_cards).subspan(5 * (area + 1), 5));
        // The winner has the higher rank or an equal one, so the maximum is the winner's rank.
        // Bull 7 against bull 3 wins 700 on a bet of 100; no bull counts once, and the special
        // hands count ten times.
        return (areas > bankers ? amount : -amount) * std::clamp(std::max(areas[0], bankers[0]), 1, kBullBull);
    }

    std::vector<uint8_t> m_cards;
};

const DealerFor<HundredBullDealer> kRegistration{104};

} // namespace
} // namespace standin
