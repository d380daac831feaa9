/*
 * Runs a game in which one card is drawn per round and its upper four bits name the winning area.
 * The cards drawn so far form the road, which is sent to clients and whose last card also decides
 * the results. So `draw` has to run before `resultOf` is asked.
 */
#include "tests/standin/dealers/betting/BettingDealer.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kAreas = 5;
// Tenths of the stake, which is included: 100 on area 0 returns 380, a net gain of 280, and on
// area 4 it returns 2000.
constexpr int kOddsInTenths[kAreas] = {38, 38, 40, 40, 200};
constexpr size_t kRoadLength = 100;
constexpr int kGamesBefore = 24;

class FiveSuitDealer : public BettingDealer {
public:
    explicit FiveSuitDealer(Table& table) : BettingDealer(table, {.areas = kAreas, .resultSeconds = 8, .paySeconds = 3})
    {
        for (int game = 0; game < kGamesBefore; ++game)
            draw();
    }

    SceneRecord scene(Player&) override
    {
        if (phase() == kFree)
            return {kFree, Bytes(168).u8(0, secondsLeft()).raw(66, m_road).u8(166, std::ssize(m_road))};
        return {phase(), Bytes(104).u8(0, secondsLeft()).raw(1, m_road).u8(101, std::ssize(m_road))};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (sub != 5 && sub != 11)
            return;
        Bytes echo = Bytes(48).u16(0, player.chair);
        for (int area = 0; area < kAreas; ++area) {
            // Negative amounts take bets back. Each area is booked on its own, and only the
            // accepted ones enter the echo.
            if (book(player, area, body.i64(8 * area)))
                echo.i64(8 + 8 * area, body.i64(8 * area));
        }
        table().broadcast(sub == 5 ? 110 : 111, echo);
    }

private:
    void draw()
    {
        // Clearing before the push keeps the road between 1 and 100 cards, which is what the
        // records have room for.
        if (m_road.size() == kRoadLength)
            m_road.clear();
        // The two added cards have 4 in the upper bits, so they let area 4 win.
        m_road.push_back(random().deck({0x4E, 0x4F}).front());
    }

    void announceFree() override { table().broadcast(99, Bytes(16).u8(0, secondsLeft())); }

    void announceBetting() override
    {
        // The number of the coming game: 25 after 24 cards, and 1 after 100, because `draw` will
        // then start afresh.
        table().broadcast(100, Bytes(8).u8(4, secondsLeft()).u8(6, std::ssize(m_road) % kRoadLength + 1));
    }

    void announceBet(uint16_t chair, int area, int64_t amount) override
    {
        table().broadcast(110, Bytes(48).u16(0, chair).i64(8 + 8 * area, amount));
    }

    void drawAndAnnounce() override
    {
        draw();
        Bytes record = Bytes(920).u8(0, m_road.back()).u8(1, secondsLeft()).raw(808, m_road);
        // One record carries the results of all chairs; the road at 808 leaves room for 100 of
        // them.
        for (const Player* player : table().players())
            record.i64(8 + 8 * player->chair, resultOf(player->chair));
        for (int area = 0; area < kAreas; ++area)
            record.u8(908 + area, std::ranges::count(m_road, area, [](uint8_t card) { return card >> 4; }));
        table().broadcast(101, record);
    }

    int64_t outcome(int area, int64_t amount) const override
    {
        // Multiplying before dividing keeps the tenths: 5 * 38 / 10 is 19.
        return (area == m_road.back() >> 4 ? amount * kOddsInTenths[area] / 10 : 0) - amount;
    }

    std::vector<uint8_t> m_road;
};

const DealerFor<FiveSuitDealer> kRegistration{11};

} // namespace
} // namespace standin
