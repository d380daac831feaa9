/*
 * Runs a reel game of five columns and three rows with nine lines, in which wins gather in m_held
 * instead of going straight to the player. A spin first pays out what is still held, then takes
 * the bet, draws the grid and adds up the lines. After that the client may change the amount at
 * stake, roll dice for it, play the bonus round or collect. The bonus round multiplies m_bet,
 * which therefore keeps its value until the next spin.
 */
#include "tests/standin/Dealer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace standin {
namespace {

constexpr int kWild = 8;
constexpr std::array<int64_t, 5> kBets{1, 2, 5, 10, 20};
constexpr std::array kRing{3, 1, 7, 0, 2, 8, 5, 3, 1, 0, 6, 8, 4, 2, 0, 3, 5, 8, 4, 1, 0, 2, 6, 8};
constexpr std::array kRingMultiples{2, 5, 10, 20, 50, 70, 100, 200};
// One row for each symbol, with columns for three, four and five in a row. A line keeps kWild as
// its symbol only when all five cells are wild, so just the last number of the last row can be
// reached.
constexpr int kLineMultiples[9][3] = {{2, 5, 20},    {3, 10, 40},   {5, 15, 60},     {7, 20, 100}, {10, 30, 160},
                                      {15, 40, 200}, {20, 80, 400}, {50, 200, 1000}, {0, 0, 2000}};
/// The row in each column.
constexpr std::array<std::string_view, 9> kLines{"11111", "00000", "22222", "01210", "21012",
                                                 "00100", "22122", "12221", "10001"};

/// The reel machine for one player. A win is held until it is collected, doubled or followed by another spin.
class ReelDealer : public Dealer {
public:
    using Dealer::Dealer;

    SceneRecord scene(Player&) override
    {
        return {0, Bytes(69).i32(0, table().info().cellScore).u8(4, kBets.size()).array(5, 8, kBets)};
    }

    void onFrameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (sub == 2)
            spin(player, table().info().cellScore * kBets[body.u32(0) % kBets.size()]);
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (sub == 1)
            stake(player, body.u8(0));
        else if (sub == 2)
            roll(body.u8(0));
        else if (sub == 3)
            playBonus();
        else if (sub == 4 || sub == 5)
            collect(player);
    }

    void onLeave(Player& player) override { collect(player); }

private:
    using Grid = std::array<int, 15>;

    static int cellOf(std::string_view line, int column) { return (line[column] - '0') * 5 + column; }

    static int lineMultiple(const Grid& grid, std::string_view line)
    {
        // The symbol stays open until the first cell that is not wild. The cells 8, 8, 2, 2, 5
        // count as four of symbol 2 and give 15. The right end is tried only if the left gives
        // fewer than three, so a line wins once at most.
        for (const bool fromLeft : {true, false}) {
            int symbol = kWild;
            int length = 0;
            for (; length < 5; ++length) {
                const int next = grid[cellOf(line, fromLeft ? length : 4 - length)];
                if (symbol == kWild)
                    symbol = next;
                else if (next != kWild && next != symbol)
                    break;
            }
            if (length >= 3)
                return kLineMultiples[symbol][length - 3];
        }
        return 0;
    }

    void collect(Player& player)
    {
        // The held amount is zeroed before it is settled, so collecting twice pays once.
        if (m_held > 0)
            table().settle(player, std::exchange(m_held, 0));
    }

    void spin(Player& player, int64_t lineBet)
    {
        // Collecting first lets a held win help to pay for this bet, and lets the sum over the
        // lines start from zero.
        collect(player);
        // A player who cannot pay gets a spin that costs and wins nothing, since the game has no refusal.
        m_bet = player.account.gold >= 9 * lineBet ? 9 * lineBet : 0;
        table().settle(player, -m_bet);

        Grid grid;
        for (int& cell : grid)
            cell = random().between(0, 7);
        // The random cells stop at 7, so wilds come only from a bonus. Three wilds at the start of
        // a line take on the symbol of the fourth column, which makes that line count at least
        // four.
        const bool bonus = m_bet > 0 && random().chance(8);
        if (bonus || random().chance(25)) {
            const auto line = random().pick(kLines);
            const int symbol = bonus ? kWild : random().between(0, 5);
            for (int column = 0; column < 3; ++column)
                grid[cellOf(line, column)] = symbol;
        }
        for (const auto line : kLines)
            m_held += m_bet / 9 * lineMultiple(grid, line);
        table().broadcast(100, Bytes(25).i64(0, m_held).array(8, 1, grid).u8(23, bonus ? 5 : 0));
    }

    void stake(Player& player, int choice)
    {
        const int64_t staked = choice == 0 ? m_held / 2 : choice == 1 ? m_held : 2 * m_held;
        // The exchange yields the old amount, and the difference goes to the player. Halving 101
        // leaves 50 at stake and pays out 51, while doubling it costs the player another 101.
        table().settle(player, std::exchange(m_held, staked) - staked);
    }

    void roll(int guess)
    {
        const int first = random().between(1, 6);
        const int second = random().between(1, 6);
        const int outcome = first + second < 7 ? 0 : first + second == 7 ? 1 : 2;
        // A correct guess of exactly seven pays six times the amount, below or above seven twice,
        // and a wrong guess loses everything held.
        m_held *= guess != outcome ? 0 : outcome == 1 ? 6 : 2;
        table().broadcast(103, Bytes(10).u8(0, first).u8(1, second).i64(2, m_held));
    }

    void playBonus()
    {
        std::array<int, 4> reels;
        for (int& reel : reels)
            reel = random().between(0, 4);
        // Nothing counts unless the two middle reels match. Reels 1, 2, 2, 2 make one run and win
        // 20 bets, four equal reels make two and win 500, and 1, 1, 2, 2 win nothing.
        const int runs = reels[1] == reels[2] ? (reels[0] == reels[1]) + (reels[2] == reels[3]) : 0;
        const int64_t reelWin = m_bet * std::array{0, 20, 500}[runs];
        m_held += reelWin;
        table().broadcast(105, Bytes(13).array(0, 1, reels).i64(5, reelWin));

        for (int run = random().between(1, 2); run > 0; --run) {
            const int item = random().pick(reels);
            m_held += m_bet * kRingMultiples[item];
            table().broadcast(
                106,
                Bytes(13).u8(0, std::ranges::find(kRing, item) - kRing.begin()).i64(5, m_bet * kRingMultiples[item]));
        }
        // Stops 5, 11, 17 and 23 are the places of the number 8 in kRing. It has no entry in
        // kRingMultiples, so this last message carries no win.
        table().broadcast(106, Bytes(13).u8(0, 5 + 6 * random().between(0, 3)));
    }

    int64_t m_bet = 0;
    int64_t m_held = 0;
};

const DealerFor<ReelDealer> kRegistration{902};

} // namespace
} // namespace standin
