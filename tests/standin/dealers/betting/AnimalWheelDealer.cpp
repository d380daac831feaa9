/*
 * Runs a wheel game on top of the betting cycle of BettingDealer: it turns client messages into
 * booked bets, draws one or two cells and works out what each area pays. Whether the round has a
 * shark is settled when betting opens, the cells and the bonus at the draw. `outcome` reads those
 * members, so they must be set before any result is asked for.
 */
#include "tests/standin/dealers/betting/BettingDealer.h"

#include <array>

namespace standin {
namespace {

// Areas 0 to 3 count as beasts and 4 to 7 as birds; 8 and 9 are the sharks.
constexpr std::array<int, 28> kAnimalByCell{8, 4, 4, 4, 9, 0, 0, 0, 8, 1, 1, 9, 2, 2,
                                            8, 3, 3, 3, 9, 7, 7, 7, 8, 6, 6, 9, 5, 5};
// By area, with the stake included: 100 on area 0 brings 1200 back, a net gain of 1100.
constexpr std::array<int, 12> kMultipliers{12, 8, 8, 6, 12, 8, 8, 6, 24, 48, 2, 2};
constexpr int kSilverShark = 8;
constexpr int kGoldShark = 9;
constexpr int kBirds = 10;
constexpr int kBeasts = 11;
constexpr int kSharkShowSeconds = 22;
constexpr int kNoResult = 0x7FFFFFFF;

/// The shark-and-animal wheel. A shark is followed by a second draw, and both pay.
class AnimalWheelDealer : public BettingDealer {
public:
    explicit AnimalWheelDealer(Table& table)
        : BettingDealer(table, {.areas = 12, .bettingSeconds = 15, .resultSeconds = 11, .paySeconds = 8})
    {
    }

    SceneRecord scene(Player& player) override
    {
        if (phase() == kFree)
            return {kFree, Bytes(1).u8(0, secondsLeft())};
        Bytes record = Bytes(332).u8(0, secondsLeft()).i64(8, player.account.gold).array(48, 4, kMultipliers);
        return {phase(), record.array(96, 8, totals()).array(192, 8, betsOf(player.chair)).array(292, 4, m_past)};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        // `book` takes a negative amount as a withdrawal, so `bet` admits only positive ones.
        if (sub == 102)
            bet(player, body.i32(0), body.i64(8));
        else if (sub == 103 && phase() == kBetting)
            withdraw(player);
    }

private:
    void bet(const Player& player, int area, int64_t amount)
    {
        if (amount > 0 && book(player, area, amount))
            announceBet(player.chair, area, amount);
        else
            table().send(player.chair, 105);
    }

    void withdraw(const Player& player)
    {
        // The copy is taken first, because the loop empties the booked bets and the broadcast
        // still needs the amounts.
        const auto bets = betsOf(player.chair);
        for (int area = 0; area < rules().areas; ++area)
            book(player, area, -bets[area]);
        table().broadcast(106, Bytes(104).u16(0, player.chair).array(8, 8, bets));
    }

    int drawCell(bool shark)
    {
        int cell = 0;
        // Draws again until the cell is of the wanted kind; 8 of the 28 cells are sharks.
        do {
            cell = random().between(0, 27);
        } while ((kAnimalByCell[cell] >= kSilverShark) != shark);
        return cell;
    }

    void announceFree() override { table().broadcast(101, Bytes(1).u8(0, secondsLeft())); }

    void announceBetting() override
    {
        // Decided this early because the base class asks for `resultSeconds` before it calls
        // `drawAndAnnounce`. A shark round lasts 11 + 22 = 33 seconds.
        m_shark = random().chance(12);
        table().broadcast(102, Bytes(64).u8(1, secondsLeft()).array(4, 4, kMultipliers));
    }

    void announceBet(uint16_t chair, int area, int64_t amount) override
    {
        table().broadcast(104, Bytes(12).u16(0, chair).i32(4, area).i32(8, amount));
    }

    int resultSeconds() const override { return rules().resultSeconds + (m_shark ? kSharkShowSeconds : 0); }

    void drawAndAnnounce() override
    {
        m_cells = {drawCell(m_shark)};
        if (m_shark)
            m_cells.push_back(drawCell(false));
        m_bonus = random().between(1, 50);
        m_prizeMoney += stakedByAll() / 100;
        // Keeps the last ten results. In a shark round only the shark is remembered, not the
        // second cell.
        m_past.pop_front();
        m_past.push_back(m_cells.front());

        Bytes end = Bytes(56).u8(4, m_shark).array(8, 4, m_cells).i32(16, m_bonus).i64(48, m_prizeMoney);
        for (const Player* player : table().players())
            table().send(player->chair, 103, end.i64(24, resultOf(player->chair)));
    }

    int64_t outcome(int area, int64_t amount) const override
    {
        // The second cell is never a shark, so an area matches at most one cell. With a bonus of
        // 10, a bet of 100 on the gold shark nets 100 * (48 + 10) - 100 = 5700.
        for (const int cell : m_cells) {
            const int animal = kAnimalByCell[cell];
            if (area == animal || (animal < kSilverShark && area == (animal < 4 ? kBeasts : kBirds)))
                return amount * (kMultipliers[area] + (area == kGoldShark ? m_bonus : 0)) - amount;
        }
        return -amount;
    }

    bool m_shark = false;
    std::vector<int> m_cells;
    int m_bonus = 0;
    int64_t m_prizeMoney = 88'000;
    std::deque<int> m_past = std::deque<int>(10, kNoResult);
};

const DealerFor<AnimalWheelDealer> kRegistration{127};

} // namespace
} // namespace standin
