/*
 * Plays a gem game on a board stored column by column, where a paid turn runs on until nothing on
 * the board can be removed. Starting a turn takes the stake and deals; dealing fills the board,
 * broadcasts it and looks for drills or large enough groups. While there are some, the next client
 * message removes them, pays for the gems and deals again into the gaps. Removed drills add up in
 * m_bricks, and each 15 of them raise m_level, which enlarges the board. Level 4 offers a treasure
 * instead of a board, and paying it out leads back to level 1.
 */
#include "tests/standin/Dealer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace standin {
namespace {

constexpr int kEmpty = 0x7FFFFFFF;
constexpr int kDrill = 15;
constexpr int kSide = 7;

/// The gem game for one player. Progress lasts as long as the seat, or until the next visit when the player leaves
/// saving it.
class GemDealer : public Dealer {
public:
    using Dealer::Dealer;

    void onSit(Player& player) override
    {
        // The members start as zeros, and zero is a gem, so the cells must be set to kEmpty before
        // the board is shown or filled.
        clearBoard();
        restoreProgress(player.account);
        announceOthers();
    }

    bool keepsSeat(const Player&) const override { return true; }

    SceneRecord scene(Player& player) override
    {
        // The offsets depend on kSide: m_preview takes 7 * 4 = 28 bytes from 101, and m_board
        // takes 49 * 4 = 196 bytes from 129, which ends exactly at 325.
        Bytes record(325);
        record.array(0, 4, {cellScore(), m_lineValue, m_lines, m_bricks, m_level});
        record.i32(25, m_exit).array(29, 8, prizes());
        record.i64(69, player.account.gold).i64(85, m_gamePoints).i64(93, m_storage);
        return {0, record.array(101, 4, m_preview).array(129, 4, m_board)};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (sub == 101 && body.i32(0) == 1)
            startTurn(player);
        else if (sub == 101)
            continueTurn(player);
        else if (sub == 102)
            m_lines = std::clamp(body.i32(0), 1, 5);
        else if (sub == 103)
            m_lineValue = std::clamp(body.i32(0), 10, 200);
        else if (sub == 104 && m_level == 4)
            payTreasure(player);
        else if (sub == 105)
            saveProgress(player.account, body.i32(0) == 1);
    }

private:
    using Board = std::array<int, kSide * kSide>;
    using Group = std::vector<int>;

    int64_t cellScore() const { return table().info().cellScore; }
    // Gives 4, 5 and 6 for levels 1 to 3, and 6 again for level 4. It is the width and height of
    // the played square and also the smallest group that counts. It has to stay below kSide,
    // because collect relies on an empty top row.
    int side() const { return 3 + std::min(m_level, 3); }
    int firstColumn() const { return m_level == 1 ? 1 : 0; }
    // Taking the lower of two draws favours the low gems. Each board size has five gems of its
    // own, 0 to 4, 5 to 9 or 10 to 14, so none of them equals kDrill.
    int drawGem() const { return 5 * (side() - 4) + std::min(random().between(0, 5), random().between(0, 4)); }

    std::vector<int64_t> prizes() const
    {
        const int64_t unit = cellScore() * 100;
        return {50 * unit, 20 * unit, 10 * unit, 30 * unit, 80 * unit};
    }

    /// By gem and by the size beyond the smallest. The tiers differ only for groups larger than any that is dealt.
    static int64_t baseScore(int gem, int beyond)
    {
        constexpr int kScores[5][kLargestExcess + 1] = {
            {2, 4, 5, 8, 10}, {4, 5, 10, 20, 30}, {5, 10, 20, 40, 80}, {10, 30, 50, 60, 100}, {20, 50, 100, 500, 1000}};
        return kScores[gem % 5][beyond];
    }

    void clearBoard()
    {
        m_board.fill(kEmpty);
        m_preview.fill(kEmpty);
    }

    void pay(Player& player, int64_t change)
    {
        m_gamePoints = std::max<int64_t>(m_gamePoints + change, 0);
        table().settle(player, change);
    }

    // A flood fill that empties each cell as it takes it, which keeps the recursion from coming
    // back to it. The gem must not be kEmpty, or emptied cells would match again.
    static void collect(Board& board, int cell, int gem, Group& group)
    {
        if (cell < 0 || cell >= std::ssize(board) || board[cell] != gem)
            return;
        board[cell] = kEmpty;
        group.push_back(cell);
        // The top row is always empty, so no group runs over into the next column.
        for (const int step : {1, -1, kSide, -kSide})
            collect(board, cell + step, gem, group);
    }

    /// The drills, or else the groups that are large enough.
    std::vector<Group> groups() const
    {
        std::vector<Group> drills;
        std::vector<Group> gems;
        Board rest = m_board;
        for (int cell = 0; cell < std::ssize(rest); ++cell) {
            Group group;
            if (rest[cell] == kDrill)
                drills.push_back({cell});
            else if (rest[cell] != kEmpty)
                collect(rest, cell, rest[cell], group);
            if (std::ssize(group) >= side())
                gems.push_back(group);
        }
        // Drills hold back the gem groups. These are looked for again once the drills have been
        // removed and the columns refilled.
        return drills.empty() ? gems : drills;
    }

    void startTurn(Player& player)
    {
        const int64_t stake = cellScore() * m_lines * m_lineValue;
        if (m_level == 4) {
            table().broadcast(103, Bytes(44).array(0, 8, prizes()).i32(40, m_exit));
        } else if (player.account.gold < stake) {
            table().broadcast(105, Bytes(16).i64(0, player.account.gold).i64(8, m_gamePoints));
        } else {
            pay(player, -stake);
            clearBoard();
            // The cap keeps m_bricks from passing 15 * m_level, which deal tests for equality.
            // With 14 bricks at level 1, at most one drill is dealt.
            deal(std::min(random().between(0, 3), 15 * m_level - m_bricks));
        }
    }

    // Four gems of kind 0 at level 1 have a base score of 2. With one line of 10 and a cell score
    // of 100 they pay 2 * 1 * 10 * 100 / 10 = 200, against a stake of 1,000.
    void continueTurn(Player& player)
    {
        for (const Group& group : groups()) {
            const int gem = m_board[group.front()];
            // The cap keeps the index inside the score table when deal has run out of tries and
            // left a huge group. For a drill the value is negative, 1 - 4 = -3 at level 1, so it
            // must not reach baseScore.
            const int beyond = std::min<int>(group.size() - side(), kLargestExcess);
            if (gem == kDrill)
                ++m_bricks;
            else
                pay(player, baseScore(gem, beyond) * m_lines * m_lineValue * cellScore() / 10);
            for (const int cell : group)
                m_board[cell] = kEmpty;
        }
        deal(0);
    }

    /// Lets the gems land, and fills each column with its preview gem and new ones.
    void fill()
    {
        for (int column = firstColumn(); column < firstColumn() + side(); ++column) {
            // The call to remove packs the gems towards row 0 and returns the stale tail, which
            // the loop overwrites. A column of 3, empty, 5, empty becomes 3, 5, the preview gem
            // and one new draw.
            const auto cells = std::span(m_board).subspan(column * kSide, side());
            for (int& cell : std::ranges::remove(cells, kEmpty))
                cell = m_preview[column] == kEmpty ? drawGem() : std::exchange(m_preview[column], kEmpty);
            if (m_preview[column] == kEmpty)
                m_preview[column] = drawGem();
        }
    }

    void deal(int drills)
    {
        const auto isHuge = [this](const Group& group) { return std::ssize(group) > side() + kLargestExcess; };
        // A second fill would change nothing on a full board, so each new try has to start from
        // this copy.
        const auto before = std::pair(m_board, m_preview);
        fill();
        for (int tries = 0; tries < 50 && std::ranges::any_of(groups(), isHuge); ++tries) {
            std::tie(m_board, m_preview) = before;
            fill();
        }
        // Drills go in after the size check, because groups would return them in place of the
        // gems. Each one gets its own column, so none replaces another.
        for (int i = 0; i < drills; ++i)
            m_board[(firstColumn() + i) * kSide + random().between(0, side() - 1)] = kDrill;

        table().broadcast(101, Bytes(240)
                                   .array(0, 4, {firstColumn(), firstColumn() + side() - 1, 0, side() - 1})
                                   .array(16, 4, m_preview)
                                   .array(44, 4, m_board));
        // Whatever can still be removed waits for the client's next message. The level can rise
        // only after the board has come to rest.
        if (!groups().empty())
            return;
        clearBoard();
        if (m_bricks == 15 * m_level)
            table().broadcast(102, Bytes(4).i32(0, ++m_level));
    }

    void payTreasure(Player& player)
    {
        // The prize depends on m_exit and the broadcast on m_gamePoints, so both are used before
        // they are reset.
        pay(player, prizes()[m_exit]);
        table().broadcast(104, Bytes(17).u8(0, 1).i64(1, m_gamePoints).i64(9, player.account.gold));
        m_level = 1;
        m_bricks = 0;
        m_gamePoints = 0;
        m_exit = random().between(0, 4);
    }

    void saveProgress(Account& account, bool keep)
    {
        auto& saved = account.counters;
        for (const auto& [key, value] : {std::pair(kSavedLevel, m_level), {kSavedBricks, m_bricks}}) {
            if (keep)
                saved[key] = value;
            else
                saved.erase(key);
        }
    }

    void restoreProgress(Account& account)
    {
        auto& saved = account.counters;
        if (!saved.contains(kSavedLevel))
            return;
        m_level = static_cast<int>(saved[kSavedLevel]);
        m_bricks = static_cast<int>(saved[kSavedBricks]);
        // Saved progress is used up by reading it, so the next visit starts at level 1 unless the
        // player saves again.
        saved.erase(kSavedLevel);
        saved.erase(kSavedBricks);
    }

    void announceOthers()
    {
        // The callback books its own successor. It holds a bare this pointer, so it must not run
        // once the dealer is gone. Stakes and wins do not touch m_storage.
        table().after(25, [this] {
            m_storage += random().between(1'000, 900'000);
            table().broadcast(106, Bytes(8).i64(0, m_storage));
            table().broadcast(
                107,
                Bytes(82).text(0, 33, "寻宝人").i32(66, random().between(0, 14)).i32(70, 9).i64(74, 800 * cellScore()));
            announceOthers();
        });
    }

    static constexpr int kLargestExcess = 4;
    static constexpr char kSavedLevel[] = "gem.level";
    static constexpr char kSavedBricks[] = "gem.bricks";

    Board m_board{};
    std::array<int, kSide> m_preview{};
    int m_lines = 1;
    int m_lineValue = 10;
    int m_level = 1;
    int m_bricks = 0;
    int m_exit = 1;
    int64_t m_gamePoints = 0;
    int64_t m_storage = 88'888'800;
};

const DealerFor<GemDealer> kRegistration{901};

} // namespace
} // namespace standin
